#pragma once

#include <QString>
#include <cstdint>

namespace schriftlich {

// The value of an operand field's text in the integer syntax of ParseInteger, or
// 0 when the text is not such a number. Never raises: the division answers bad
// text with a blank sheet, not with a message.
std::int32_t ReadEditInt(const QString& text);

// What the division worksheet needs to know about the decimal expansion of a / b
// before it starts drawing.
struct QuotientAnalysis {
    // Integer digits + pre-period digits + period digits (1 for a terminating
    // expansion); 1000 when the period is too long to be searched for, which
    // leaves the length of the division to its other limits.
    std::int32_t QuotientDigits = 0;
    // Length of the period that gets the bar; 0 for a terminating expansion and
    // for a period too long to be searched for.
    std::int32_t PeriodLength = 0;
    bool operator==(const QuotientAnalysis&) const = default;
};

// Works out the expansion of a / b by exact long division. The divisor is taken
// as it is, not reduced: every factor 2 or 5 of b counts towards the pre-period.
// The period search gives up after 99 passes. Both operands must be at least 1;
// anything else throws std::invalid_argument.
QuotientAnalysis AnalyseQuotient(std::int32_t a, std::int32_t b);

} // namespace schriftlich
