#pragma once

// What a redraw must show, worked out from scratch: a second, deliberately plain
// implementation of the integer syntax, the factor normalisation, the operands
// of the column methods and the long division, so that the fuzzers compare the
// worksheets against something that does not share their code.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oracle {

// The integer syntax of both operand fields: blanks (U+0020), then a signed
// decimal number in the 32-bit range, or "$", "x", "X", "0x", "0X" and at most
// $FFFFFFFF in hexadecimal, read as two's complement; nothing after the digits.
std::optional<std::int32_t> ParseInteger(const QString& text);

// The text without the blanks (U+0020) around it.
QString Trimmed(const QString& text);

// The one number syntax of every field: digits with at most one comma or point,
// at least one digit, blanks around. The refusal, word for word, of the first
// field text that is not blank and not such a number (with `summands`, each
// part of the first field between its "+" signs, an empty part naming the whole
// field); nothing when every field passes.
std::optional<QString> NumberRefusal(const QString& text1, const QString& text2, bool summands);

// A multiplication factor: the typed text without its decimal separator and
// leading zeros, and the number of characters after the first separator.
struct OperandDigits {
    QString digits;
    int decimals = 0;
    int length = 0; // characters of `digits`, as the digit limit counts them
};
OperandDigits Normalise(const QString& text);

// Every way a multiplication redraw can end.
struct Multiplication {
    enum class Outcome { Blank, Refused, Drawn } outcome = Outcome::Blank;
    QString message; // the refusal, word for word
    OperandDigits a, b;
    std::int64_t VA = 0, VB = 0;
};
Multiplication PredictMultiplication(const QString& text1, const QString& text2);

// The product as a decimal text, and the result with its comma `decimals`
// places from the right ("0,010" for 10 and 3).
QString DecimalText(std::int64_t value);
QString WithComma(std::int64_t value, int decimals);

// The decimal expansion of a / b for a, b >= 1: the integer part, and the
// remainder after each decimal digit, so that a digit string can be checked
// against it and repeating blocks found by equal remainders.
struct Expansion {
    std::int64_t a = 0, b = 0;
    QString integerPart;
    // Checks `decimals` digit by digit against the expansion; on success fills
    // `remainders` with the remainder before the first digit and after each one.
    bool Matches(const QString& decimals, std::vector<std::int64_t>& remainders,
                 std::string& why) const;
    // The length of the shortest repeating block of the expansion when it is at
    // most `longest` digits; 0 for a longer one and for a terminating expansion.
    int Period(int longest) const;
};
Expansion Expand(std::int64_t a, std::int64_t b);

// An operand of the written addition or subtraction as the worksheet should
// write it: the digits before its comma (at least one) and after it.
struct Written {
    QString integer, fraction;
    int Top() const { return static_cast<int>(integer.size()) - 1; }
    int Decimals() const { return static_cast<int>(fraction.size()); }
    // The digit at the place 10^place; none outside the number.
    std::optional<int> At(int place) const;
    // "12,5"
    QString Text() const;
    // The value in units of 10^-decimals, for decimals >= Decimals().
    std::int64_t Scaled(int decimals) const;
};
Written FromScaled(std::int64_t scaled, int decimals);

// Every way an addition or subtraction redraw can end.
struct Columns {
    enum class Outcome { Blank, Refused, Drawn } outcome = Outcome::Blank;
    QString message;               // the refusal, word for word
    std::vector<Written> operands; // the summands, or minuend and subtrahend
};
// The first field may hold up to five summands in all, joined by "+"; each a
// decimal number with blanks around it, at most nine digits as a pupil counts
// them.
Columns PredictAddition(const QString& text1, const QString& text2);
// The same operand syntax; a subtrahend larger than the minuend is refused.
Columns PredictSubtraction(const QString& text1, const QString& text2);

} // namespace oracle
