/*
 * Answers lookups by name and by value from one constant table, whose row order must follow the
 * enum because NameOf indexes it by the enumerator's number.
 */
#include "multiplication/options.h"

#include <array>

namespace schriftlich {

namespace {

const std::array<MultiplicationLayoutName, 2> kLayouts{{
    {MultiplicationLayout::Compact, QStringLiteral("compact"), QStringLiteral("Kompakt")},
    {MultiplicationLayout::School, QStringLiteral("school"), QStringLiteral("Schulheft")},
}};

} // namespace

std::span<const MultiplicationLayoutName> MultiplicationLayouts() {
    return kLayouts;
}

std::optional<MultiplicationLayout> MultiplicationLayoutNamed(const QString& name) {
    // The match is exact and case-sensitive, so "School" finds nothing.
    for (const MultiplicationLayoutName& layout : kLayouts)
        if (layout.name == name) return layout.layout;
    return std::nullopt;
}

const MultiplicationLayoutName& NameOf(MultiplicationLayout layout) {
    // A value outside the table throws std::out_of_range.
    return kLayouts.at(static_cast<std::size_t>(layout));
}

} // namespace schriftlich
