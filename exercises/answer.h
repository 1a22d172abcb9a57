#pragma once

#include "redraw/task.h"
#include "working/written.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace schriftlich {

// A number of an exercise as it is written: its digit string's value and how
// many of its digits stand after the comma (622 and 1 for "62,2", 37 and 2 for
// "0,37").
struct WrittenNumber {
    std::int64_t digits = 0;
    int decimals = 0;
    bool operator==(const WrittenNumber&) const = default;

    // "62,2", "0,37", "4212"
    QString Text() const;
    // The number read back from Text(); nothing for any other text.
    static std::optional<WrittenNumber> FromText(const QString& text);
};

// The decimal expansion of a quotient in its shortest form, by exact
// arithmetic: the whole part, the digits before the period (as few as there
// can be) and the period (as short as it can be; empty when the expansion
// ends). 80 : 6 is 13 | "" | "3", 1 : 12 is 0 | "08" | "3".
struct Expansion {
    std::int64_t whole = 0;
    QString lead, period;
    bool operator==(const Expansion&) const = default;
};

// The expansion of dividend : divisor (the divisor not 0), or nothing when its
// period is longer than `longestPeriod` digits.
std::optional<Expansion> Expand(const WrittenNumber& dividend, const WrittenNumber& divisor,
                                int longestPeriod);

// The decimals of a quotient before its period and the length of its shortest
// period (0 when the expansion ends): 1 : 14 = 0,0714285… is 1 and 6.
struct QuotientShape {
    int lead = 0;
    int period = 0;
};

// The shape of dividend : divisor, or nothing when its period is longer than
// `longestPeriod`; cheaper than Expand.
std::optional<QuotientShape> ShapeOfQuotient(const WrittenNumber& dividend,
                                             const WrittenNumber& divisor, int longestPeriod);

// The length of the shortest period of dividend : divisor (0 when the expansion
// ends), or nothing when it is longer than `longestPeriod`.
std::optional<int> PeriodLength(const WrittenNumber& dividend, const WrittenNumber& divisor,
                                int longestPeriod);

// The quotient digits a pupil writes in the school form of the division, one
// per step: those of the whole part from the first step on (at least one, the
// 0 of a dividend smaller than the divisor), then every decimal up to the end of
// the first period. Nothing when the period is longer than `longestPeriod`.
// For numbers as an exercise writes them, whose decimals do not end in 0.
std::optional<int> SchoolSteps(const WrittenNumber& dividend, const WrittenNumber& divisor,
                               int longestPeriod);

// An answer as the key writes it: "108", "155,50", "13,3" with the bar over the
// last `periodDigits` digits, "3 Rest 2".
struct KeyAnswer {
    QString text;
    int periodDigits = 0;
    // The same answer as a value, for comparing and sizing without reading the text.
    Outcome value;
    bool operator==(const KeyAnswer&) const = default;
};

// The digits of `number` as a key writes them, at least one before the comma.
Written WrittenOf(const WrittenNumber& number);

// Two answers written alike: the same digits from the first one before the
// comma on, the same decimals, period, remainder and end.
bool WrittenAlike(const Outcome& a, const Outcome& b);

// The product as the written multiplication ends: with as many decimals as
// both factors together, none dropped ("62,2 · 2,5" is "155,50").
KeyAnswer ProductAnswer(const WrittenNumber& first, const WrittenNumber& second);

// The sum or difference as the written column methods end: with as many
// decimals as the number that has most ("1,5 + 2,5" is "4,0").
KeyAnswer SumAnswer(const WrittenNumber& first, const WrittenNumber& second);
KeyAnswer DifferenceAnswer(const WrittenNumber& minuend, const WrittenNumber& subtrahend);

// The quotient in its shortest form with the period marked, or with a
// remainder ("17 : 5" is "3 Rest 2"; whole numbers only; "831 : 3" is "277",
// as it comes out). The expansion must
// have a period of at most kLongestPeriodBar digits.
KeyAnswer QuotientAnswer(const WrittenNumber& dividend, const WrittenNumber& divisor,
                         bool remainder);

} // namespace schriftlich
