#pragma once

#include "numbers/integertext.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace schriftlich {

// A non-negative decimal number as it is written: the digits before the comma
// without leading zeros ("0" when there are none) and the digits after it as
// typed, trailing zeros included ("1,50" stays 1,50).
struct DecimalNumber {
    QString whole = QStringLiteral("0");
    QString fraction;
    bool operator==(const DecimalNumber&) const = default;

    // "12,75", "0,5", "7"
    QString Text() const;
    // Digits as a pupil counts them: those before the comma without leading
    // zeros, and every one after it ("0,05": 2, "120": 3).
    int Digits() const;
    bool IsZero() const;
};

// The one number syntax of every operand field of every method: digits with at
// most one decimal comma or point among or around them ("12,75", ",5", "3."), at
// least one digit, blanks (U+0020) before and after allowed. Nothing else: no
// sign, no second separator ("1.5.5", "1,5,", ",.5"), no blank inside. Empty
// when the text is not such a number.
std::optional<DecimalNumber> ParseDecimal(QStringView text);

// The text without the blanks (U+0020) before and after it.
QString WithoutBlanksAround(const QString& text);

// The refusals of a text that is not such a number, as typed: "‚12a‘ ist keine
// Zahl.", and for one with a minus sign "‚-5‘ ist negativ: Bitte nur Zahlen ohne
// Minus eingeben." The worksheet says them in German; the programs say the same
// sentences in the user's language, from the message catalogue (context
// "Numbers", the German text its source).
inline constexpr char kNotANumber[] = QT_TRANSLATE_NOOP("Numbers", "‚%1‘ ist keine Zahl.");
inline constexpr char kNegativeNumber[] =
    QT_TRANSLATE_NOOP("Numbers", "‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.");
QString NotANumberText(const QString& text);
QString NegativeNumberText(const QString& text);

// The refusal of `text`, which is not a number: negative when it starts with a
// minus sign, else no number; named without the blanks around it.
EConvertError NotANumberError(const QString& text);

} // namespace schriftlich
