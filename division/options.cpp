/*
 * Answers every question about layouts from one constant table, by list, name or enum value.
 */
#include "division/options.h"

#include <array>

namespace schriftlich {

namespace {

// NameOf uses the enum value as index, so rows must keep the enum's order: School is 1, the second
// row.
const std::array<DivisionLayoutName, 3> kLayouts{{
    {DivisionLayout::Compact, QStringLiteral("compact"), QStringLiteral("Kompakt")},
    {DivisionLayout::School, QStringLiteral("school"), QStringLiteral("Schulheft")},
    {DivisionLayout::Short, QStringLiteral("short"), QStringLiteral("Kurzform (Österreich)")},
}};

} // namespace

std::span<const DivisionLayoutName> DivisionLayouts() {
    return kLayouts;
}

std::optional<DivisionLayout> DivisionLayoutNamed(const QString& name) {
    // The comparison is case-sensitive: "school" matches, "School" yields nullopt.
    for (const DivisionLayoutName& layout : kLayouts)
        if (layout.name == name) return layout.layout;
    return std::nullopt;
}

const DivisionLayoutName& NameOf(DivisionLayout layout) {
    return kLayouts.at(static_cast<std::size_t>(layout));
}

} // namespace schriftlich
