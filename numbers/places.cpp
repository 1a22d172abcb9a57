#include "numbers/places.h"

#include <array>
#include <cstddef>

namespace schriftlich {

namespace {

struct Place {
    const char* name; // the column
    const char* one;  // one unit of it
};

// From 10^-9 to 10^9. Beyond the hundred-thousands the names of the place value
// chart have no singular a class says, so a unit is named by its amount.
constexpr std::array<Place, kHighestPlace - kLowestPlace + 1> kPlaces{{
    {"Milliardstel", "ein Milliardstel"},
    {"Hundertmillionstel", "ein Hundertmillionstel"},
    {"Zehnmillionstel", "ein Zehnmillionstel"},
    {"Millionstel", "ein Millionstel"},
    {"Hunderttausendstel", "ein Hunderttausendstel"},
    {"Zehntausendstel", "ein Zehntausendstel"},
    {"Tausendstel", "ein Tausendstel"},
    {"Hundertstel", "ein Hundertstel"},
    {"Zehntel", "ein Zehntel"},
    {"Einer", "einen Einer"},
    {"Zehner", "einen Zehner"},
    {"Hunderter", "einen Hunderter"},
    {"Tausender", "einen Tausender"},
    {"Zehntausender", "einen Zehntausender"},
    {"Hunderttausender", "einen Hunderttausender"},
    {"Millionen", "eine Million"},
    {"Zehnmillionen", "zehn Millionen"},
    {"Hundertmillionen", "hundert Millionen"},
    {"Milliarden", "eine Milliarde"},
}};

// Operands of at most nine digits and nine decimals never reach past this
// range; a place outside it is named as the nearest one rather than read past
// the table.
const Place& At(int place) {
    const int clamped = place < kLowestPlace    ? kLowestPlace
                        : place > kHighestPlace ? kHighestPlace
                                                : place;
    return kPlaces[static_cast<std::size_t>(clamped - kLowestPlace)];
}

} // namespace

QString PlaceName(int place) {
    return QString::fromUtf8(At(place).name);
}

QString OneUnitOf(int place) {
    return QString::fromUtf8(At(place).one);
}

} // namespace schriftlich
