#include "division/steps.h"

#include "numbers/countwords.h"
#include "numbers/integertext.h"

namespace schriftlich {

namespace {

// Upper-case first letter, for a count that opens a sentence.
QString Opening(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// "Die 8 wird heruntergeholt: 28." / "Die Ziffern 06 werden heruntergeholt: 6."
QString DigitsBroughtDown(const QString& digits, const QString& result) {
    if (digits.size() == 1)
        return QStringLiteral("Die %1 wird heruntergeholt: %2.").arg(digits, result);
    return QStringLiteral("Die Ziffern %1 werden heruntergeholt: %2.").arg(digits, result);
}

QString Step(const DivisionStepFacts& step, const QString& divisor, bool startedDecimal) {
    QStringList said;
    if (!step.broughtDown.isEmpty()) {
        // The remainder row above was still below the divisor: a 0 in the
        // quotient for each further zero brought down.
        const int zeros = step.zerosBroughtDown;
        const QString before = step.broughtDown.left(step.broughtDown.size() - zeros);
        const QString digits = zeros == 1 ? QStringLiteral("Ziffer 0")
                                          : QStringLiteral("Ziffern ") + QString(zeros, u'0');
        said << QStringLiteral("%1 ist kleiner als %2, also %3; %4 heruntergeholt: %5.")
                    .arg(before, divisor, digits,
                         CountOf(zeros, QStringLiteral("weitere Null wird"),
                                 QStringLiteral("weitere Nullen werden")),
                         step.broughtDown);
    }

    // The sheet subtracts the quotient's leading digit at its place value; in
    // words the division works on the leading digits and brings the rest down.
    const qsizetype later = step.digits.size() - 1;
    const QString partial = step.dividend.left(step.dividend.size() - later);
    const QString down = step.dividend.right(later);
    const QString rest = IntToStr(partial.toLongLong() - step.subtrahend.toLongLong());
    said
        << QStringLiteral("%1 : %2 = %3 Rest %4.").arg(partial, divisor, step.digits.left(1), rest);
    if (!down.isEmpty()) said << DigitsBroughtDown(down, step.remainder);

    if (step.decimal) {
        if (step.remainder == QStringLiteral("0"))
            said << QStringLiteral("Die Division geht auf.");
        else if (!startedDecimal)
            // The whole-number part ends because its digits are all down, not
            // because of the remainder: a remainder is always below the divisor.
            said << QStringLiteral("Alle Ziffern sind heruntergeholt: Die Ganzen sind fertig, es "
                                   "folgt das Komma. Eine Null wird heruntergeholt: %1.")
                        .arg(step.RemainderRow());
        else
            said << QStringLiteral("Eine Null wird heruntergeholt: %1.").arg(step.RemainderRow());
    }
    if (!step.wrapped.isEmpty())
        said << QStringLiteral("Die Spalte ist voll: weiter oben in der nächsten Spalte mit %1.")
                    .arg(step.wrapped);
    return said.join(u' ');
}

} // namespace

QStringList DivisionSentences(const DivisionFacts& facts) {
    const QString task = facts.dividend + QStringLiteral(" : ") + facts.divisor;
    QStringList said;
    said << QStringLiteral("Aufgabe: %1.").arg(task);

    bool decimal = false;
    if (!facts.firstRow.isEmpty()) {
        decimal = true;
        QString first = QStringLiteral("%1 ist kleiner als %2, also 0 Ganze und ein Komma. %3 "
                                       "angehängt: %4.")
                            .arg(facts.dividend, facts.divisor,
                                 Opening(CountOf(facts.leadingZeros, QStringLiteral("Null wird"),
                                                 QStringLiteral("Nullen werden"))),
                                 facts.firstRow);
        if (facts.leadingZeros > 1)
            first += QStringLiteral(" Ergebnis bisher: 0,%1.")
                         .arg(QString(facts.leadingZeros - 1, u'0'));
        said << first;
    }
    for (const DivisionStepFacts& step : facts.steps) {
        said << Step(step, facts.divisor, decimal);
        decimal = step.decimal;
    }

    // A quotient with a period or cut short is no equation with "=": the
    // period is named with it, the cut one is approximate.
    const bool remainderLeft =
        !facts.steps.empty() && facts.steps.back().remainder != QStringLiteral("0");
    if (!facts.period.isEmpty())
        said << QStringLiteral("Im Ergebnis steht %1, die Division geht nicht auf.")
                    .arg(facts.quotient);
    else if (remainderLeft)
        said << QStringLiteral("Nach %1 Schritten wird aufgehört, obwohl ein Rest bleibt. "
                               "Ergebnis: %2 \u2248 %3.")
                    .arg(facts.steps.size())
                    .arg(task, facts.quotient);
    else
        said << QStringLiteral("Ergebnis: %1 = %2.").arg(task, facts.quotient);

    if (!facts.period.isEmpty()) {
        const QString repeats = facts.period.size() == 1
                                    ? QStringLiteral("Die Ziffer %1 wiederholt sich")
                                    : QStringLiteral("Die Ziffern %1 wiederholen sich");
        said << (repeats + QStringLiteral(" immer wieder, der Strich darüber zeigt die Periode: "
                                          "%2 = %3 mit Periode %1."))
                    .arg(facts.period, task, facts.quotient);
    }
    return said;
}

} // namespace schriftlich
