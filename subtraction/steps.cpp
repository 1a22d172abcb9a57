/*
 * Puts a finished column subtraction into German sentences; the digits, loans and carries are read
 * from the facts, not worked out again. The task comes first, then the columns from the lowest
 * place up, each worded by the method the facts name, then the result. Unbundling needs the whole
 * list of columns, because a loan changes columns further left, while complementing finds its
 * carries in the column itself.
 */
#include "subtraction/steps.h"

#include "numbers/countwords.h"
#include "numbers/operands.h"
#include "numbers/places.h"

namespace schriftlich {

namespace {
const QString kMinus = QStringLiteral(" \u2212 ");

QString TaskInput(const SubtractionFacts& facts) {
    return facts.minuend + kMinus + facts.subtrahend;
}

// The end of a column's sentence: what is written under it.
QString Writes(const SubtractionColumn& column) {
    // An unwritten column lies left of the units and of the highest nonzero digit, so its digit is
    // 0: 105 − 98 = 7 leaves out tens and hundreds.
    if (column.written) return QStringLiteral("schreibe %1").arg(column.digit);
    return QStringLiteral("die 0 vorn wird nicht geschrieben");
}

QString Unbundled(const SubtractionFacts& facts, std::size_t k) {
    const SubtractionColumn& column = facts.columns[k];
    const QString name = PlaceName(column.place) + QStringLiteral(": ");
    // Only places left of the subtrahend have no bottom digit, as missing decimals count as 0. The
    // value may already be lowered: in 52 − 9 the tens keep 4.
    if (!column.bottom) {
        const QString stays = name + QStringLiteral("Es bleibt %1").arg(column.value);
        return column.written ? stays + u'.' : stays + QStringLiteral(", ") + Writes(column) + u'.';
    }
    const int bottom = *column.bottom;
    QString said = name;
    if (column.lender) {
        said += QStringLiteral("%1 minus %2 geht nicht: %3 entbündeln")
                    .arg(column.before)
                    .arg(bottom)
                    .arg(OneUnitOf(column.place + 1));
        if (*column.lender > column.place + 1) {
            // Across zeros: the places in between have no unit to give, so one
            // of the next place that has one is unbundled first.
            QStringList none;
            QStringList changes;
            // The lender is a place, not an index: with two decimals the tens are place 1 but
            // index 3.
            for (std::size_t j = k + 1;
                 j < facts.columns.size() && facts.columns[j].place <= *column.lender; ++j) {
                // A digit is crossed out at most once, since a zero passed over becomes 9 and
                // needs no loan itself. So `top` is still the digit that stood there before this
                // loan.
                const SubtractionColumn& crossed = facts.columns[j];
                if (crossed.place < *column.lender)
                    none << QStringLiteral("keine ") + PlaceName(crossed.place);
                // Said from the left, as the units go down from the lender.
                changes.prepend(QStringLiteral("%1 wird %2").arg(crossed.top).arg(crossed.lowered));
            }
            // In 502 − 7 the tens are missing, so "5 wird 4" is said before "0 wird 9", and the
            // units then go on with "12 minus 7 ist 5".
            said += QStringLiteral(". Es sind %1 da: erst %2 entbündeln, %3")
                        .arg(Enumeration(none), OneUnitOf(*column.lender), Enumeration(changes));
            said += QStringLiteral(". %1 minus %2 ist %3")
                        .arg(column.value)
                        .arg(bottom)
                        .arg(column.digit);
        } else {
            said += QStringLiteral(", %1 minus %2 ist %3")
                        .arg(column.value)
                        .arg(bottom)
                        .arg(column.digit);
        }
    } else {
        said +=
            QStringLiteral("%1 minus %2 ist %3").arg(column.value).arg(bottom).arg(column.digit);
    }
    // A written digit was already named after "ist"; only a zero in front needs more words, as the
    // tens of 52 − 49.
    if (!column.written) said += QStringLiteral(", ") + Writes(column);
    return said + u'.';
}

QString Complemented(const SubtractionColumn& column) {
    const QString name = PlaceName(column.place) + QStringLiteral(": ");
    if (!column.bottom && column.carryIn == 0)
        return name +
               QStringLiteral("Es bleibt %1, %2.").arg(QString::number(column.top), Writes(column));
    // At most 10, when a 9 meets a carry: the tens of 190 − 91 count from 10 to 19, write 9 and
    // carry 1 again.
    const int below = column.bottom.value_or(0) + column.carryIn;
    QString said = name;
    if (column.bottom && column.carryIn > 0)
        said += QStringLiteral("%1 + %2 = %3, von %3 bis ")
                    .arg(*column.bottom)
                    .arg(column.carryIn)
                    .arg(below);
    else if (column.bottom)
        said += QStringLiteral("Von %1 bis ").arg(below);
    else
        said += QStringLiteral("Übertrag %1, von %1 bis ").arg(column.carryIn);
    // The target is raised by ten exactly when the column carries, so the count up from `below` is
    // never negative and stays one digit.
    said += QStringLiteral("%1 sind es %2, %3")
                .arg(column.top + 10 * column.carryOut)
                .arg(column.digit)
                .arg(Writes(column));
    if (column.carryOut > 0) said += QStringLiteral(", Übertrag %1").arg(column.carryOut);
    return said + u'.';
}
} // namespace

QString MethodName(SubtractionMethod method) {
    return method == SubtractionMethod::Complement ? QStringLiteral("Ergänzen mit Erweitern")
                                                   : QStringLiteral("Abziehen mit Entbündeln");
}

QStringList SubtractionSentences(const SubtractionFacts& facts) {
    QStringList said;

    QString task =
        QStringLiteral("Aufgabe: %1 (%2). Die Zahlen stehen stellengerecht untereinander")
            .arg(TaskInput(facts), MethodName(facts.method));
    if (facts.decimals > 0) {
        task += QStringLiteral(", Komma unter Komma");
        QStringList filled;
        // An operand that comes back unchanged already has all its decimals and is not listed: of
        // 3,5 and 1,25 only the first is.
        for (const QString& operand : {facts.minuend, facts.subtrahend})
            if (const QString full = FillDecimals(operand, facts.decimals); full != operand)
                filled << full;
        if (!filled.isEmpty())
            task += QStringLiteral("; fehlende Stellen nach dem Komma werden mit 0 aufgefüllt: %1")
                        .arg(filled.join(QStringLiteral(", ")));
    }
    said << task + u'.';

    // The zeros in front write nothing: their columns are said with the result.
    QStringList result;
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const QString column = facts.method == SubtractionMethod::Complement
                                   ? Complemented(facts.columns[k])
                                   : Unbundled(facts, k);
        // Unwritten columns all come after the written ones, so holding them back keeps the order.
        // 105 − 98 gives three entries: the task, the units, and tens, hundreds and result in one.
        if (facts.columns[k].written)
            said << column;
        else
            result << column;
    }
    result << QStringLiteral("Ergebnis: %1 = %2.").arg(TaskInput(facts), facts.difference);
    said << result.join(u' ');
    return said;
}

} // namespace schriftlich
