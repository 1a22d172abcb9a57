#pragma once

// The sums and differences an English worksheet states in its sentences
// ("5 + 8 + 9 = 22", "13 − 7 = 6", "3.5 + 12.25 = 15.75"), each worked out
// again in exact arithmetic with the decimal point.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace schriftlich::exact {

// Wide enough for five numbers of eighteen digits; a compiler extension.
__extension__ typedef __int128 Int128;

// The value of a number with a decimal point in units of 10^-18, exact for
// the nine digits and nine decimals a column operand may have.
inline Int128 Scaled(const QString& number) {
    const qsizetype point = number.indexOf(u'.');
    const QString whole = point < 0 ? number : number.left(point);
    QString fraction = point < 0 ? QString() : number.mid(point + 1);
    fraction = fraction.leftJustified(18, u'0');
    Int128 value = 0;
    for (const QChar c : whole + fraction)
        value = value * 10 + c.digitValue();
    return value;
}

struct Equations {
    int found = 0;
    QStringList wrong; // the equations that are not true
};

// Every chain "a + b − c = d" of `text`, checked.
inline Equations Check(const QString& text) {
    static const QRegularExpression kChain(
        QStringLiteral("(\\d+(?:\\.\\d+)?(?: [+\u2212] \\d+(?:\\.\\d+)?)+) = (\\d+(?:\\.\\d+)?)"));
    static const QRegularExpression kTerm(QStringLiteral("([+\u2212] )?(\\d+(?:\\.\\d+)?)"));
    Equations equations;
    for (auto found = kChain.globalMatch(text); found.hasNext();) {
        const auto chain = found.next();
        Int128 value = 0;
        for (auto terms = kTerm.globalMatch(chain.captured(1)); terms.hasNext();) {
            const auto term = terms.next();
            const Int128 number = Scaled(term.captured(2));
            value += term.captured(1).startsWith(u'\u2212') ? -number : number;
        }
        ++equations.found;
        if (value != Scaled(chain.captured(2))) equations.wrong << chain.captured(0);
    }
    return equations;
}

} // namespace schriftlich::exact
