#pragma once

#include "notation/country.h"

#include <QString>
#include <optional>
#include <string>

namespace schriftlich {

// A number as it stands on paper: its digits, most significant first (leading
// zeros allowed), how many of them stand after the comma, and how many of those,
// at the end, stand under a period bar ("13,3" with the bar over the 3 is
// {"133", 1, 1}).
struct Written {
    std::string digits;
    int decimals = 0;
    int period = 0;
    bool operator==(const Written&) const = default;
};

// The one form of a written number's value: the integer part without leading
// zeros ("0" at least), the decimals before the period, and the period, as short
// as it can be and starting as early as it can, never a run of 0 or of 9
// (0,1 Periode 9 is 0,2). Two written numbers have the same value exactly when
// their canonical forms are equal.
struct Canonical {
    std::string integer = "0";
    std::string fraction;
    std::string period;
    bool operator==(const Canonical&) const = default;
};

Canonical CanonicalOf(const Written& number);

// The digits that carry the value, without the comma and without leading and
// trailing zeros ("0,0370" gives "37"): equal for two numbers that differ only in
// where their comma stands. Empty for zero and for a number with a period.
std::string SignificantDigits(const Written& number);

// A pupil's answer or a method's result: a number, and for a division with
// remainder the remainder ("3 Rest 2").
struct Outcome {
    Written value;
    std::optional<Written> remainder;
    // A quotient carried on as far as a replay follows it, ending nowhere
    // before: its digits so far, never equal to an answer.
    bool cut = false;
    bool operator==(const Outcome&) const = default;
};

// German text of a written number with every digit as written ("1,00", "0778"),
// a period as in the step sentences: "0,16 Periode 6".
QString WrittenText(const Written& number);
// German text of a value in its canonical form: "13,3 Periode 3", "778", "0,5".
QString CanonicalText(const Canonical& value);
// "3 Rest 2", or the number alone; a cut quotient ends in "…".
QString OutcomeText(const Outcome& outcome);

// An outcome as the country writes an answer: today's German text for the
// German-speaking countries; elsewhere the country's decimal separator, a
// period in brackets ("0.1(6)", as the check reads it back), the remainder
// after its letter ("72 R5", "72 r 5").
QString OutcomeText(const Outcome& outcome, const Notation& notation);

// The value of an answer as the school writes it, without leading zeros and,
// after a comma, as many decimals as the method writes ("1,00").
Written WithoutLeadingZeros(Written number);

bool IsZero(const Written& number);

} // namespace schriftlich
