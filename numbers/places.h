#pragma once

#include <QString>

namespace schriftlich {

// The lowest and highest place value a column of a written addition or
// subtraction can have: nine decimals, nine digits before the comma, and the
// column a last carry opens.
inline constexpr int kLowestPlace = -9;
inline constexpr int kHighestPlace = 9;

// The column of the place value 10^place as the step sentences name it:
// "Einer" (0), "Zehner" (1), "Hunderter", ... "Milliarden" (9), and "Zehntel"
// (-1), "Hundertstel", ... "Milliardstel" (-9).
QString PlaceName(int place);

// One unit of that place as it is unbundled: "einen Zehner", "einen Einer",
// "ein Zehntel", "eine Million", "zehn Millionen".
QString OneUnitOf(int place);

} // namespace schriftlich
