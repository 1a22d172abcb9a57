#include "numbers/decimaltext.h"

namespace schriftlich {

QString DecimalNumber::Text() const {
    return fraction.isEmpty() ? whole : whole + u',' + fraction;
}

int DecimalNumber::Digits() const {
    const int before = whole == QStringLiteral("0") ? 0 : int(whole.size());
    return before + int(fraction.size());
}

bool DecimalNumber::IsZero() const {
    return whole == QStringLiteral("0") && fraction.count(u'0') == fraction.size();
}

std::optional<DecimalNumber> ParseDecimal(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && text[i] == u'+') ++i;

    QString whole, fraction;
    bool comma = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u',' || c == u'.') {
            if (comma) return std::nullopt;
            comma = true;
        } else if (c >= u'0' && c <= u'9') {
            (comma ? fraction : whole) += c;
        } else {
            return std::nullopt;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;

    qsizetype zeros = 0;
    while (zeros < whole.size() && whole[zeros] == u'0')
        ++zeros;
    DecimalNumber number;
    if (zeros < whole.size()) number.whole = whole.mid(zeros);
    number.fraction = fraction;
    return number;
}

QString NotANumberText(const QString& text) {
    return QStringLiteral("‚%1‘ ist keine Zahl.").arg(text);
}

QString NegativeNumberText(const QString& text) {
    return QStringLiteral("‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.").arg(text);
}

} // namespace schriftlich
