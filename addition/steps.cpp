/*
 * Turns a worked-out addition into sentences, once in German and once through the translatable
 * English texts of a Words object. Both versions calculate nothing new: they read the written
 * summands, the columns and the sum from the facts, so these must be filled in first. Each returns
 * one entry for the task, one per column in the stored order, and one for the result, which
 * matches the step numbers of AdditionSteps. An entry may hold several sentences, but splitting it
 * would shift the entries after it against the steps.
 */
#include "addition/steps.h"

#include "notation/placewords.h"
#include "notation/words.h"
#include "numbers/operands.h"
#include "numbers/places.h"

#include <QCoreApplication>

namespace schriftlich {

namespace {
const QString kPlus = QStringLiteral(" + ");

// The summands are joined as the facts write them, so their decimal sign is already the
// classroom's and both languages can share this.
QString TaskInput(const AdditionFacts& facts) {
    return facts.summands.join(kPlus);
}

// What a column adds, as said while pointing at it from top to bottom, the
// carry last: "7 + 5 + 1 = 13", "4", "Übertrag 1".
QString Addition(const AdditionColumn& column) {
    QStringList terms;
    for (const int digit : column.digits)
        terms << QString::number(digit);
    // A carry of 0 means there is none and goes unsaid. A column without digits exists only to
    // take the last carry, so it is named as a carry instead of being shown as a sum.
    if (column.carryIn > 0) {
        if (terms.isEmpty()) return QStringLiteral("Übertrag %1").arg(column.carryIn);
        terms << QString::number(column.carryIn);
    }
    // A single digit with no carry is said alone, since "4 = 4" would add nothing.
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
        // Only summands that filling changes are listed: with two decimals in the sum, "3,5" is
        // named as "3,50" while "12,25" is left out.
        for (const QString& summand : facts.summands)
            if (const QString full = FillDecimals(summand, facts.decimals); full != summand)
                filled << full;
        if (!filled.isEmpty())
            task += QStringLiteral("; fehlende Stellen nach dem Komma werden mit 0 aufgefüllt: %1")
                        .arg(filled.join(QStringLiteral(", ")));
    }
    // The full stop comes last because the clauses about the decimals are optional.
    said << task + u'.';

    for (const AdditionColumn& column : facts.columns) {
        QString step = PlaceName(column.place) + QStringLiteral(": ") + Addition(column) +
                       QStringLiteral(", schreibe %1").arg(column.digit);
        // For 7 + 5 + 1 = 13 the column says to write 3 and then names the carry 1; without a
        // carry the sentence ends at the digit.
        if (column.carryOut > 0) step += QStringLiteral(", Übertrag %1").arg(column.carryOut);
        said << step + u'.';
    }

    said << QStringLiteral("Ergebnis: %1 = %2.").arg(TaskInput(facts), facts.sum);
    return said;
}

} // namespace schriftlich

namespace schriftlich {

namespace {

// The English classroom's words of the written addition.
constexpr char kContext[] = "Addition";

// What a column adds, top to bottom and the carry last: "4 + 7 + 9 + 2 = 22";
// empty where there is only one number, which is not added to anything.
QString EnglishSum(const AdditionColumn& column) {
    QStringList terms;
    for (const int digit : column.digits)
        terms << QString::number(digit);
    if (column.carryIn > 0) terms << QString::number(column.carryIn);
    // The carry counts as a term here, so a lone digit and a lone carry both give an empty text,
    // which EnglishColumn takes as its sign to use the "there is only" wording.
    if (terms.size() < 2) return {};
    return terms.join(kPlus) + QStringLiteral(" = ") + QString::number(column.Total());
}

QString EnglishColumn(const AdditionColumn& column, const Words& words) {
    const QString place = PlaceWord(words, column.place);
    const QString sum = EnglishSum(column);
    QString said;
    // With an empty sum, a carry above 0 must be the column's only number, as a digit beside it
    // would have made two terms. Otherwise the lone digit is also the digit written, so
    // column.digit can stand for it.
    if (sum.isEmpty()) {
        // One number alone in its column: a digit, or a carry into a new column.
        said = column.carryIn > 0
                   ? words
                         .Tr(kContext,
                             QT_TRANSLATE_NOOP("Addition", "The %1: there is only the carried %2."))
                         .arg(place)
                         .arg(column.carryIn)
                   : words.Tr(kContext, QT_TRANSLATE_NOOP("Addition", "The %1: there is only %2."))
                         .arg(place)
                         .arg(column.digit);
    } else if (column.carryIn > 0) {
        said =
            words.Tr(kContext, QT_TRANSLATE_NOOP("Addition", "Add the %1 and the carried %2: %3."))
                .arg(place)
                .arg(column.carryIn)
                .arg(sum);
    } else {
        said = words.Tr(kContext, QT_TRANSLATE_NOOP("Addition", "Add the %1: %2.")).arg(place, sum);
    }
    said += u' ';
    // The carry goes one place to the left, hence place + 1: a total of 22 in the ones writes 2
    // and carries 2 to the tens.
    if (column.carryOut > 0)
        said += words.Tr(kContext, QT_TRANSLATE_NOOP("Addition", "Write %1, carry %2 to the %3."))
                    .arg(column.digit)
                    .arg(column.carryOut)
                    .arg(PlaceWord(words, column.place + 1));
    else
        said += words.Tr(kContext, QT_TRANSLATE_NOOP("Addition", "Write %1.")).arg(column.digit);
    return said;
}

} // namespace

QStringList AdditionSentences(const AdditionFacts& facts, const Words& words) {
    QStringList said;
    const QString task = TaskInput(facts);
    if (facts.decimals == 0) {
        said << words
                    .Tr(kContext,
                        QT_TRANSLATE_NOOP("Addition", "Add %1. Write the numbers in columns, ones "
                                                      "under ones."))
                    .arg(task);
    } else {
        QString lined =
            words
                .Tr(kContext,
                    QT_TRANSLATE_NOOP("Addition", "Add %1. Write the numbers in columns with the "
                                                  "decimal points lined up, and the point of the "
                                                  "answer under them."))
                .arg(task);
        // A summand with fewer decimals gets zeros in its empty places, so
        // that every column has a digit of every summand.
        QStringList filled;
        // The zeros are added to the bare digits before the number is written: digits "35" with
        // one decimal become "350" with two, so the decimal point lands in the right place, as in
        // 3.50.
        for (const OperandDigits& summand : facts.operands)
            if (summand.decimals < facts.decimals)
                filled << WrittenWith(
                    words.Of(), summand.digits + QString(facts.decimals - summand.decimals, u'0'),
                    facts.decimals);
        if (!filled.isEmpty())
            lined += u' ' + words
                                .Tr(kContext, QT_TRANSLATE_NOOP("Addition",
                                                                "Zeros fill the empty places: %1."))
                                .arg(filled.join(QStringLiteral(", ")));
        said << lined;
    }
    // Both sentences of a column go in as one entry, keeping one entry per step.
    for (const AdditionColumn& column : facts.columns)
        said << EnglishColumn(column, words);
    said << words.Tr(kContext, QT_TRANSLATE_NOOP("Addition", "Answer: %1 = %2."))
                .arg(task, facts.sum);
    return said;
}

} // namespace schriftlich
