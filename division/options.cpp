/*
 * One table ties each layout to its name and label, and the lookups by value and by name both read
 * it.
 */
#include "division/options.h"

#include <array>

namespace schriftlich {

namespace {

// Every layout, in the order of DivisionLayout; the German-speaking schools'
// first.
constexpr std::size_t kGermanLayouts = 3;
const std::array<DivisionLayoutName, 5> kLayouts{{
    {DivisionLayout::Compact, QStringLiteral("compact"), QStringLiteral("Kompakt")},
    {DivisionLayout::School, QStringLiteral("school"), QStringLiteral("Schulheft")},
    {DivisionLayout::Short, QStringLiteral("short"), QStringLiteral("Kurzform (Österreich)")},
    {DivisionLayout::Long, QStringLiteral("long"), QStringLiteral("Long Division")},
    {DivisionLayout::BusStop, QStringLiteral("bus-stop"),
     QStringLiteral("Short Division (Bus Stop)")},
}};

} // namespace

std::span<const DivisionLayoutName> DivisionLayouts() {
    // Views the first three entries without copying; Long and BusStop stay out of this list but
    // are still found by name.
    return std::span(kLayouts).first(kGermanLayouts);
}

std::optional<DivisionLayout> DivisionLayoutNamed(const QString& name) {
    // The match is exact and case-sensitive: "bus-stop" gives BusStop, "Bus-Stop" gives nullopt.
    for (const DivisionLayoutName& layout : kLayouts)
        if (layout.name == name) return layout.layout;
    return std::nullopt;
}

const DivisionLayoutName& NameOf(DivisionLayout layout) {
    // The enum value is the index (BusStop is 4), so reordering either side alone returns wrong
    // names; past the table, at() throws.
    return kLayouts.at(static_cast<std::size_t>(layout));
}

} // namespace schriftlich
