#pragma once

#include "notation/country.h"
#include "working/written.h"

#include <QString>
#include <optional>

namespace schriftlich {

// Reads an answer as a pupil writes it (blanks around it and between its parts
// do not matter, letters in any case):
//   "734", "3,75" or "3.75", ",5" (0,5)      a number with a decimal comma or point
//   "3 Rest 2", "3 R 2", "3 R2", "3 remainder 2"
//                                            a quotient with its remainder
//   "0,16 Periode 6" or "0,16 (Periode 6)"   a repeating decimal: the digits
//                                            written, the last of them under the bar
//   "0,1(6)"                                 the same, the period in brackets
//   "1.000", "1 000", "12 345"               thousands grouped by a point or a
//                                            blank: read as one number where every
//                                            group after the first has exactly three
//                                            digits ("12.5" stays 12,5; "1.234" is
//                                            1234, not 1,234)
// With "Periode", the digits named after it follow the number written before it
// when that does not already end with them ("0,1 Periode 6" is 0,1666…). Empty
// when the text is none of these, or longer than kLongestAnswer characters.
std::optional<Outcome> ParseAnswer(const QString& text);
// The same as a pupil of that country writes it: where the decimal separator
// is a point, thousands are grouped by a comma or a blank ("1,000", "12 345"),
// and "1.375" is one and three hundred seventy-five thousandths.
std::optional<Outcome> ParseAnswer(const QString& text, const Notation& notation);

inline constexpr int kLongestAnswer = 1000;

} // namespace schriftlich
