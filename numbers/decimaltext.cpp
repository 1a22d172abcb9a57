/*
 * Reads typed decimal numbers into digit strings and words the refusal of those it can't read.
 * ParseDecimal reports failure only as an empty optional; NotANumberError builds the matching
 * error from the same text.
 */
#include "numbers/decimaltext.h"

namespace schriftlich {

QString DecimalNumber::Text() const {
    return fraction.isEmpty() ? whole : whole + u',' + fraction;
}

int DecimalNumber::Digits() const {
    // A lone 0 before the comma doesn't count, but zeros after it do: 0,05 has two digits.
    const int before = whole == QStringLiteral("0") ? 0 : int(whole.size());
    return before + int(fraction.size());
}

bool DecimalNumber::IsZero() const {
    // An empty fraction passes too, since both counts are 0.
    return whole == QStringLiteral("0") && fraction.count(u'0') == fraction.size();
}

std::optional<DecimalNumber> ParseDecimal(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    qsizetype end = text.size();
    while (end > i && text[end - 1] == u' ')
        --end;

    QString whole, fraction;
    bool comma = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (c == u',' || c == u'.') {
            // Comma and point mean the same and only one may occur: 1.000 is one with three
            // decimals, and 1.000,5 is refused.
            if (comma) return std::nullopt;
            comma = true;
        } else if (c >= u'0' && c <= u'9') {
            (comma ? fraction : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    // Either side may be missing, as in ",5" or "5,", but not both.
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;

    qsizetype zeros = 0;
    while (zeros < whole.size() && whole[zeros] == u'0')
        ++zeros;
    DecimalNumber number;
    // Leading zeros go, so 007,50 becomes 7 and 50. With only zeros or nothing before the comma,
    // whole keeps its default; zeros ending the fraction stay.
    if (zeros < whole.size()) number.whole = whole.mid(zeros);
    number.fraction = fraction;
    return number;
}

QString WithoutBlanksAround(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

QString NotANumberText(const QString& text) {
    return QString::fromUtf8(kNotANumber).arg(text);
}

QString NegativeNumberText(const QString& text) {
    return QString::fromUtf8(kNegativeNumber).arg(text);
}

// Returns the error for the caller to throw. Blanks go first, so " -5" still counts as negative; a
// minus sign alone decides that, whatever follows it.
EConvertError NotANumberError(const QString& text) {
    const QString typed = WithoutBlanksAround(text);
    if (typed.startsWith(u'-'))
        return EConvertError(NegativeNumberText(typed), Refused::Negative, typed);
    return EConvertError(NotANumberText(typed), Refused::NotANumber, typed);
}

} // namespace schriftlich
