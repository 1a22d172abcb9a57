/*
 * Reduces a typed factor to digits and a decimal count, and puts a comma back by such a count,
 * working on text throughout.
 */
#include "multiplication/operands.h"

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
    // "0,05" arrives here as "005" and leaves as "5", its decimals still 2.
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

int CharCount(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
    return count;
}

} // namespace schriftlich
