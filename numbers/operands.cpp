#include "numbers/operands.h"

#include "numbers/decimaltext.h"
#include "numbers/integertext.h"

namespace schriftlich {

OperandDigits NormaliseFactor(QString text) {
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0) text[comma] = u'.';

    OperandDigits factor;
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0) {
        factor.decimals = CharCount(text.mid(point + 1));
        text.remove(u'.');
    }
    qsizetype zeros = 0;
    while (text.size() - zeros >= 2 && text[zeros] == u'0')
        ++zeros;
    factor.digits = text.mid(zeros);
    return factor;
}

QString PlaceComma(QString digits, int decimals) {
    if (decimals <= 0) return digits;
    if (digits.size() < decimals + 1) digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    return digits.left(digits.size() - decimals) + u',' + digits.right(decimals);
}

QString FillDecimals(const QString& written, int decimals) {
    const qsizetype comma = written.indexOf(u',');
    const int has = comma < 0 ? 0 : static_cast<int>(written.size() - comma - 1);
    if (has >= decimals) return written;
    return (comma < 0 ? written + u',' : written) + QString(decimals - has, u'0');
}

int CharCount(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
    return count;
}

std::optional<std::vector<OperandDigits>> ReadColumnOperands(const QStringList& texts) {
    // An empty text leaves the sheet blank: a number may still be being typed.
    for (const QString& text : texts)
        if (WithoutBlanksAround(text).isEmpty()) return std::nullopt;
    // A text that is no number is refused before any length is looked at, so a
    // refusal is never hidden behind a blank sheet for a long neighbour.
    std::vector<DecimalNumber> numbers;
    for (const QString& text : texts) {
        const auto number = ParseDecimal(text);
        if (!number) throw NotANumberError(text);
        numbers.push_back(*number);
    }

    std::vector<OperandDigits> operands;
    for (const DecimalNumber& number : numbers) {
        if (number.Digits() > kMaxDigits) return std::nullopt;
        // As the multiplication computes with its factors: the digits without
        // the comma and without leading zeros, and the number of decimals.
        QString digits = number.whole + number.fraction;
        qsizetype zeros = 0;
        while (digits.size() - zeros >= 2 && digits[zeros] == u'0')
            ++zeros;
        operands.push_back(
            OperandDigits{digits.mid(zeros), static_cast<int>(number.fraction.size())});
    }
    return operands;
}

int HighestPlace(const OperandDigits& operand) {
    const int integerDigits = static_cast<int>(operand.digits.size()) - operand.decimals;
    return integerDigits > 1 ? integerDigits - 1 : 0;
}

std::optional<int> DigitAt(const OperandDigits& operand, int place) {
    if (place > HighestPlace(operand) || place < -operand.decimals) return std::nullopt;
    // Index from the last digit; places left of the digit string are the "0"
    // written before the comma.
    const qsizetype fromEnd = place + operand.decimals;
    if (fromEnd >= operand.digits.size()) return 0;
    return operand.digits[operand.digits.size() - 1 - fromEnd].unicode() - u'0';
}

std::optional<std::pair<OperandDigits, OperandDigits>> FactorsToWrite(const QString& text1,
                                                                      const QString& text2) {
    if (text1.isEmpty() || text2.isEmpty()) return std::nullopt;
    OperandDigits first = NormaliseFactor(text1);
    OperandDigits second = NormaliseFactor(text2);
    if (CharCount(first.digits) > kMaxDigits || CharCount(second.digits) > kMaxDigits)
        return std::nullopt;
    return std::pair{std::move(first), std::move(second)};
}

} // namespace schriftlich
