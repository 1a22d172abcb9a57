/*
 * Puts an already calculated addition into German sentences: the task, one sentence per column,
 * then the result. AdditionSentences takes digits and carries from the facts as they stand; only
 * the total after "=" is summed here, by Total(). The sentences must keep this order, since
 * AdditionSteps numbers its steps the same way: sentence 1 is the task and sentence k + 1 the k-th
 * column from the right.
 */
#include "addition/steps.h"

#include "numbers/operands.h"
#include "numbers/places.h"

namespace schriftlich {

namespace {
const QString kPlus = QStringLiteral(" + ");

QString TaskInput(const AdditionFacts& facts) {
    return facts.summands.join(kPlus);
}

// What a column adds, as said while pointing at it from top to bottom, the
// carry last: "7 + 5 + 1 = 13", "4", "Übertrag 1".
QString Addition(const AdditionColumn& column) {
    QStringList terms;
    for (const int digit : column.digits)
        terms << QString::number(digit);
    if (column.carryIn > 0) {
        // A column without digits exists only for a last carry: 95 + 7 ends with a hundreds column
        // that holds nothing but the carried 1.
        if (terms.isEmpty()) return QStringLiteral("Übertrag %1").arg(column.carryIn);
        terms << QString::number(column.carryIn);
    }
    if (terms.size() == 1) return terms.front();
    return terms.join(kPlus) + QStringLiteral(" = ") + QString::number(column.Total());
}
} // namespace

QStringList AdditionSentences(const AdditionFacts& facts) {
    QStringList said;

    QString task = QStringLiteral("Aufgabe: %1. Die Zahlen stehen stellengerecht untereinander")
                       .arg(TaskInput(facts));
    if (facts.decimals > 0) {
        task += QStringLiteral(", Komma unter Komma");
        QStringList filled;
        // Only summands that filling changes are listed; if none changes, the whole clause is
        // dropped.
        for (const QString& summand : facts.summands)
            if (const QString full = FillDecimals(summand, facts.decimals); full != summand)
                filled << full;
        if (!filled.isEmpty())
            task += QStringLiteral("; fehlende Stellen nach dem Komma werden mit 0 aufgefüllt: %1")
                        .arg(filled.join(QStringLiteral(", ")));
    }
    said << task + u'.';

    for (const AdditionColumn& column : facts.columns) {
        QString step = PlaceName(column.place) + QStringLiteral(": ") + Addition(column) +
                       QStringLiteral(", schreibe %1").arg(column.digit);
        if (column.carryOut > 0) step += QStringLiteral(", Übertrag %1").arg(column.carryOut);
        said << step + u'.';
    }

    said << QStringLiteral("Ergebnis: %1 = %2.").arg(TaskInput(facts), facts.sum);
    return said;
}

} // namespace schriftlich
