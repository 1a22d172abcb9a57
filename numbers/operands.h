#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace schriftlich {

// A factor as the worksheet computes with it: its digit string (the typed text
// without the decimal separator and without leading zeros) and its number of
// decimal places.
struct OperandDigits {
    QString digits;
    int decimals = 0;
    bool operator==(const OperandDigits&) const = default;
};

// The first comma becomes the decimal point; every character after the first
// point counts as a decimal place; all points go; leading zeros go but a lone
// "0" stays.
OperandDigits NormaliseFactor(QString text);

// `digits` with a decimal comma before its last `decimals` characters, padded
// with leading zeros so that one digit stands before the comma; nothing rounded
// and no trailing zero dropped ("2045574", 3 -> "2045,574"; "5", 2 -> "0,05").
QString PlaceComma(QString digits, int decimals);

// A number as PlaceComma writes it, filled with zeros to `decimals` places
// after its comma ("3,5", 2 -> "3,50"; "5", 1 -> "5,0").
QString FillDecimals(const QString& written, int decimals);

// Length in characters (code points), as the digit limit counts them.
int CharCount(const QString& text);

// At most this many characters in a digit string.
inline constexpr int kMaxDigits = 9;

// The two factors of a multiplication written digit by digit (the school and
// the long forms): nothing for an empty field or a factor of more than
// kMaxDigits digits, which leave the sheet blank. Throws EConvertError for a
// refused one.
std::optional<std::pair<OperandDigits, OperandDigits>> FactorsToWrite(const QString& text1,
                                                                      const QString& text2);

// The operands of one column worksheet (written addition and subtraction), in
// the one number syntax (ParseDecimal), as digit string and decimal places.
// Nothing (the sheet stays blank, as for a factor) when a text is empty or
// blank; then, for the first text that is not such a number, EConvertError
// (NotANumberError); then nothing when a number has more than kMaxDigits digits
// as a pupil counts them.
std::optional<std::vector<OperandDigits>> ReadColumnOperands(const QStringList& texts);

// The places a column operand takes when written with its comma: 10^place for
// the digit `place`, place 0 the ones. The written form has at least one digit
// before its comma ("0,5"), so the highest place is at least 0.
int HighestPlace(const OperandDigits& operand);
// The digit of `operand` at 10^place as written with its comma, or nothing where
// it has no digit (left of its first digit, right of its last decimal).
std::optional<int> DigitAt(const OperandDigits& operand, int place);

} // namespace schriftlich
