#pragma once

#include <QString>

namespace schriftlich {

// A factor as the worksheet computes with it: its digit string (the typed text
// without the decimal separator and without leading zeros) and its number of
// decimal places.
struct Factor {
    QString digits;
    int decimals = 0;
    bool operator==(const Factor&) const = default;
};

// The first comma becomes the decimal point; every character after the first
// point counts as a decimal place; all points go; leading zeros go but a lone
// "0" stays.
Factor NormaliseFactor(QString text);

// `digits` with a decimal comma before its last `decimals` characters, padded
// with leading zeros so that one digit stands before the comma; nothing rounded
// and no trailing zero dropped ("2045574", 3 -> "2045,574"; "5", 2 -> "0,05").
QString PlaceComma(QString digits, int decimals);

// Length in characters (code points), as the digit limit counts them.
int CharCount(const QString& text);

// At most this many characters in a digit string.
inline constexpr int kMaxDigits = 9;

} // namespace schriftlich
