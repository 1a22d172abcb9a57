#include "numbers/operands.h"

#include "numbers/integertext.h"

#include <algorithm>

namespace schriftlich {

Factor NormaliseFactor(QString text) {
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0) text[comma] = u'.';

    Factor factor;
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

namespace {

// The operand as normalised, or nothing when it leaves the sheet blank.
std::optional<Factor> NormaliseColumnOperand(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    if (first == end) return std::nullopt;

    Factor operand = NormaliseFactor(text.mid(first, end - first));
    // Decimals count too: "0,0000000001" has only one digit once its zeros are
    // gone, but would still need ten columns after the comma.
    if (CharCount(operand.digits) > kMaxDigits || operand.decimals > kMaxDigits)
        return std::nullopt;
    return operand;
}

void CheckDecimalDigits(const Factor& operand) {
    const bool digits =
        !operand.digits.isEmpty() && std::all_of(operand.digits.begin(), operand.digits.end(),
                                                 [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digits) throw EConvertError(ConversionErrorText(operand.digits));
}

} // namespace

std::optional<Factor> ReadColumnOperand(const QString& text) {
    auto operand = NormaliseColumnOperand(text);
    if (operand) CheckDecimalDigits(*operand);
    return operand;
}

std::optional<std::vector<Factor>> ReadColumnOperands(const QStringList& texts) {
    // Every operand is looked at for a blank sheet before any is refused, as the
    // multiplication checks both lengths before it converts.
    std::vector<Factor> operands;
    for (const QString& text : texts) {
        auto operand = NormaliseColumnOperand(text);
        if (!operand) return std::nullopt;
        operands.push_back(std::move(*operand));
    }
    for (const Factor& operand : operands)
        CheckDecimalDigits(operand);
    return operands;
}

int HighestPlace(const Factor& operand) {
    const int integerDigits = static_cast<int>(operand.digits.size()) - operand.decimals;
    return integerDigits > 1 ? integerDigits - 1 : 0;
}

std::optional<int> DigitAt(const Factor& operand, int place) {
    if (place > HighestPlace(operand) || place < -operand.decimals) return std::nullopt;
    // Index from the last digit; places left of the digit string are the "0"
    // written before the comma.
    const qsizetype fromEnd = place + operand.decimals;
    if (fromEnd >= operand.digits.size()) return 0;
    return operand.digits[operand.digits.size() - 1 - fromEnd].unicode() - u'0';
}

} // namespace schriftlich
