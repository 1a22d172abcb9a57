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

// Length in characters (code points), as the digit limit counts them.
int CharCount(const QString& text);

// At most this many characters in a digit string.
inline constexpr int kMaxDigits = 9;

} // namespace schriftlich
