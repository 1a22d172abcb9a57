/*
 * One table answers all three lookups: the offered list is its front part, a name is searched for,
 * an enum value is the index.
 */
#include "multiplication/options.h"

#include <array>

namespace schriftlich {

namespace {

// Every layout, in the order of MultiplicationLayout; the German-speaking
// schools' first.
constexpr std::size_t kGermanLayouts = 2;
const std::array<MultiplicationLayoutName, 3> kLayouts{{
    {MultiplicationLayout::Compact, QStringLiteral("compact"), QStringLiteral("Kompakt")},
    {MultiplicationLayout::School, QStringLiteral("school"), QStringLiteral("Schulheft")},
    {MultiplicationLayout::Long, QStringLiteral("long"), QStringLiteral("Long Multiplication")},
}};

} // namespace

std::span<const MultiplicationLayoutName> MultiplicationLayouts() {
    return std::span(kLayouts).first(kGermanLayouts);
}

// Searches the whole table, so "long" is found although MultiplicationLayouts() leaves it out;
// case matters, and an unknown name gives nullopt.
std::optional<MultiplicationLayout> MultiplicationLayoutNamed(const QString& name) {
    for (const MultiplicationLayoutName& layout : kLayouts)
        if (layout.name == name) return layout.layout;
    return std::nullopt;
}

const MultiplicationLayoutName& NameOf(MultiplicationLayout layout) {
    // Entries must stay in enum order; at() throws for a value past the table.
    return kLayouts.at(static_cast<std::size_t>(layout));
}

} // namespace schriftlich
