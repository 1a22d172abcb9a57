/*
 * Puts a worked subtraction into sentences: in German for both methods, and in the words of an
 * English classroom for the decomposition. The calculation is already done; digits, lenders and
 * carries are read from the facts and not changed. Both overloads of SubtractionSentences follow
 * the same path: a sentence for the task, one for each column that writes a digit, and a last one
 * that takes up the columns of unwritten zeros together with the result. The columns run from the
 * lowest place upwards, so a column's lender is found at a higher index.
 */
#include "subtraction/steps.h"

#include "notation/placewords.h"
#include "notation/words.h"
#include "numbers/countwords.h"
#include "numbers/operands.h"
#include "numbers/places.h"

#include <QCoreApplication>

namespace schriftlich {

namespace {
// The minus sign U+2212 with a blank on each side is what SignsInWords in redraw/methods.cpp looks
// for; with another character or without the blanks, it would no longer be put into words.
const QString kMinus = QStringLiteral(" \u2212 ");

// Builds text such as "7203 − 2468" and has nothing to do with the struct of the same name in
// redraw/task.h.
QString TaskInput(const SubtractionFacts& facts) {
    return facts.minuend + kMinus + facts.subtrahend;
}

// The end of a column's sentence: what is written under it.
QString Writes(const SubtractionColumn& column) {
    // Returns a piece of a sentence without capital or full stop; the callers put the comma before
    // it and the stop after it.
    if (column.written) return QStringLiteral("schreibe %1").arg(column.digit);
    return QStringLiteral("die 0 vorn wird nicht geschrieben");
}

// Takes the index and not just the column, because unbundling across zeros has to name the columns
// to the left. In 7203 − 2468 the ones cannot take 8 from 3 and the tens are 0, so the hundreds
// lend: 2 becomes 1, 0 becomes 9, and the sentence ends with 13 minus 8 is 5.
QString Unbundled(const SubtractionFacts& facts, std::size_t k) {
    const SubtractionColumn& column = facts.columns[k];
    const QString name = PlaceName(column.place) + QStringLiteral(": ");
    // Without a digit below there is nothing to subtract. What remains is the column's value and
    // not its top digit, since the column may have lent a unit before.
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
        // The lender is given as a place, not as an index. The next place up is the plain case; in
        // 7203 − 2468 the ones have place 0 and the lender place 2, so the places between have to
        // be told as well.
        if (*column.lender > column.place + 1) {
            // Across zeros: the places in between have no unit to give, so one
            // of the next place that has one is unbundled first.
            QStringList none;
            QStringList changes;
            // Runs from the column next to this one up to and including the lender. The lender's
            // own change is told too, but it is not among the places that have nothing.
            for (std::size_t j = k + 1;
                 j < facts.columns.size() && facts.columns[j].place <= *column.lender; ++j) {
                const SubtractionColumn& crossed = facts.columns[j];
                if (crossed.place < *column.lender)
                    none << QStringLiteral("keine ") + PlaceName(crossed.place);
                // Said from the left, as the units go down from the lender.
                changes.prepend(QStringLiteral("%1 wird %2").arg(crossed.top).arg(crossed.lowered));
            }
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
    // The difference has just been said, so a written digit needs no further words; only a zero in
    // front has to be explained.
    if (!column.written) said += QStringLiteral(", ") + Writes(column);
    return said + u'.';
}

// Counts up from the lower digit plus the carry to the upper digit, raised by ten where needed. In
// 7203 − 2468 the ones go from 8 to 13, which is 5, carry 1; the tens then make 6 + 1 = 7, and
// from 7 to 10 it is 3, carry 1 again.
QString Complemented(const SubtractionColumn& column) {
    const QString name = PlaceName(column.place) + QStringLiteral(": ");
    if (!column.bottom && column.carryIn == 0)
        return name +
               QStringLiteral("Es bleibt %1, %2.").arg(QString::number(column.top), Writes(column));
    // A missing lower digit counts as 0, so the carry alone can be what is counted from.
    const int below = column.bottom.value_or(0) + column.carryIn;
    QString said = name;
    // The three branches differ in how the starting number is explained. The sum is shown only if
    // a digit and a carry meet; in the last branch there is a carry without a digit, because the
    // case with neither has returned above. A marker used twice in a template, like %3 here, is
    // filled in both places by one arg call.
    if (column.bottom && column.carryIn > 0)
        said += QStringLiteral("%1 + %2 = %3, von %3 bis ")
                    .arg(*column.bottom)
                    .arg(column.carryIn)
                    .arg(below);
    else if (column.bottom)
        said += QStringLiteral("Von %1 bis ").arg(below);
    else
        said += QStringLiteral("Übertrag %1, von %1 bis ").arg(column.carryIn);
    // The carry out is what raised the upper digit: with top 3 and carry 1 the count goes up to
    // 13.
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

// The number of sentences matters, since the facts of a sheet carry one sentence per step. For 105
// − 98 there are three: the task, the ones with 15 minus 8, and a last one with the zeros of the
// tens and hundreds and the result 7.
QStringList SubtractionSentences(const SubtractionFacts& facts) {
    QStringList said;

    QString task =
        QStringLiteral("Aufgabe: %1 (%2). Die Zahlen stehen stellengerecht untereinander")
            .arg(TaskInput(facts), MethodName(facts.method));
    if (facts.decimals > 0) {
        task += QStringLiteral(", Komma unter Komma");
        QStringList filled;
        // Only an operand that the filling changes is listed, so the clause is left out when both
        // already have all their decimals. In 12,5 − 3,25 just the 12,5 is named, as 12,50.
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
        // A column that writes nothing gets no sentence of its own; its words wait here and are
        // joined in front of the result.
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

namespace schriftlich {

namespace {

// The English classroom's words of the decomposition.
constexpr char kContext[] = "Subtraction";

// "the 5 tens become 4", "the 1 ten becomes 0".
QString Becomes(const Words& words, int count, int place, int now) {
    // The count decides both the verb and the form of the place word, so the two agree. Each form
    // is a complete template of its own, so that a translation can order its words freely.
    const char* text = count == 1 ? QT_TRANSLATE_NOOP("Subtraction", "the %1 %2 becomes %3")
                                  : QT_TRANSLATE_NOOP("Subtraction", "the %1 %2 become %3");
    return words.Tr(kContext, text).arg(count).arg(PlaceWord(words, place, count)).arg(now);
}

// "tens", "tens or hundreds", "tens, hundreds or thousands".
QString EitherOf(const Words& words, QStringList places) {
    // The list is taken by value because takeLast shortens it. With no entry the result is empty,
    // with one it is that entry without an "or".
    if (places.size() < 2) return places.join(QString());
    const QString last = places.takeLast();
    return words.Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "%1 or %2"))
        .arg(places.join(QStringLiteral(", ")), last);
}

// Tells the regrouping from the lender down to this column. For the ones of 7203 − 2468 it says
// that 8 can't be taken from 3 and there are no tens, regroups a hundred (the 2 hundreds become
// 1), then a ten (the 10 tens become 9 and the 3 ones become 13), and ends with 13 − 8 = 5.
QString Decomposed(const SubtractionFacts& facts, std::size_t k, const Words& words) {
    const SubtractionColumn& column = facts.columns[k];
    const QString place = PlaceWord(words, column.place);
    // A column without a lower digit returns here, which is what allows the digit to be read
    // without a test further down.
    if (!column.bottom) {
        if (!column.written)
            return words
                .Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "The %1: 0 is left, and a zero in "
                                                               "front is not written."))
                .arg(place);
        return words
            .Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "The %1: there is nothing to take from "
                                                           "%2. Write %2."))
            .arg(place)
            .arg(column.value);
    }
    const int bottom = *column.bottom;
    // Uses the value after regrouping, so the same text fits a column that took ten and one that
    // did not.
    const QString difference =
        QStringLiteral("%1 \u2212 %2 = %3").arg(column.value).arg(bottom).arg(column.digit);
    QString said;
    if (!column.lender) {
        said = words.Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "Subtract the %1: %2."))
                   .arg(place, difference);
    } else {
        // From the place that has a unit to give down to this column: each
        // place in between takes ten and gives one on, keeping nine.
        const std::size_t lender = LenderIndex(facts, k);
        QStringList none;
        for (std::size_t j = k + 1; j < lender; ++j)
            none << PlaceWord(words, facts.columns[j].place);
        said =
            none.isEmpty()
                ? words.Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "You can't take %1 from %2:"))
                      .arg(bottom)
                      .arg(column.before)
                : words
                      .Tr(kContext,
                          QT_TRANSLATE_NOOP("Subtraction", "You can't take %1 from %2, and there "
                                                           "are no %3 to regroup:"))
                      .arg(bottom)
                      .arg(column.before)
                      .arg(EitherOf(words, none));
        // Goes down from the lender and stops above k, so j - 1 is at least k and the unsigned
        // index cannot wrap. If the lender is the next column, there is a single round, which is
        // first and last at once.
        for (std::size_t j = lender; j > k; --j) {
            const SubtractionColumn& giving = facts.columns[j];
            // The first regrouping follows the colon and starts small; the later ones follow a
            // full stop and need a capital.
            const char* regroup = j == lender
                                      ? QT_TRANSLATE_NOOP("Subtraction", "regroup 1 %1 as 10 %2;")
                                      : QT_TRANSLATE_NOOP("Subtraction", "Regroup 1 %1 as 10 %2;");
            said += u' ' + words.Tr(kContext, regroup)
                               .arg(PlaceWord(words, giving.place, 1),
                                    PlaceWord(words, facts.columns[j - 1].place));
            // The lender had one unit more than it keeps; a zero on the way had
            // just been given ten.
            const int had = j == lender ? giving.lowered + 1 : 10;
            QString changes = Becomes(words, had, giving.place, giving.lowered);
            // The last round hands its ten to this column, so the column's own change, such as 3
            // to 13, is told in the same sentence.
            if (j == k + 1)
                changes =
                    words.Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "%1 and %2"))
                        .arg(changes, Becomes(words, column.before, column.place, column.value));
            said += u' ' + changes + u'.';
        }
        said += u' ' + difference + u'.';
    }
    if (!column.written)
        said += u' ' + words.Tr(kContext, QT_TRANSLATE_NOOP("Subtraction",
                                                            "A zero in front is not written."));
    return said;
}

} // namespace

// Follows the German overload sentence by sentence but has no branch for the method, as only the
// decomposition has English words.
QStringList SubtractionSentences(const SubtractionFacts& facts, const Words& words) {
    QStringList said;
    if (facts.decimals == 0) {
        // The text names the subtrahend first, so the markers stand in reverse order: %1 is the
        // minuend and %2 the subtrahend, as in the arg call.
        said << words
                    .Tr(kContext, QT_TRANSLATE_NOOP("Subtraction",
                                                    "Subtract %2 from %1. Write the numbers in "
                                                    "columns, ones under ones."))
                    .arg(facts.minuend, facts.subtrahend);
    } else {
        QString lined = words
                            .Tr(kContext, QT_TRANSLATE_NOOP("Subtraction",
                                                            "Subtract %2 from %1. Write the "
                                                            "numbers in columns with the decimal "
                                                            "points lined up, and the point of "
                                                            "the answer under them."))
                            .arg(facts.minuend, facts.subtrahend);
        // A number with fewer decimals gets zeros in its empty places, so that
        // every column has a digit to take from and one to take.
        QStringList filled;
        // The zeros are added to the bare digits before the number is written in the country's
        // notation: 125 with one decimal becomes 1250 with two. The strict comparison keeps an
        // operand that needs no zeros off the list.
        for (const OperandDigits& operand : facts.operands)
            if (operand.decimals < facts.decimals)
                filled << WrittenWith(
                    words.Of(), operand.digits + QString(facts.decimals - operand.decimals, u'0'),
                    facts.decimals);
        if (!filled.isEmpty())
            lined += u' ' + words
                                .Tr(kContext,
                                    QT_TRANSLATE_NOOP("Subtraction", "Zeros fill the empty places: "
                                                                     "%1."))
                                .arg(filled.join(QStringLiteral(", ")));
        said << lined;
    }

    // The zeros in front write nothing: their columns are said with the answer.
    QStringList answer;
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const QString column = Decomposed(facts, k, words);
        // The same sorting as in the German overload, so both give the same number of sentences
        // for the same columns.
        if (facts.columns[k].written)
            said << column;
        else
            answer << column;
    }
    // Added after the loop so that the waiting zeros are explained before the answer they do not
    // appear in.
    answer << words.Tr(kContext, QT_TRANSLATE_NOOP("Subtraction", "Answer: %1 = %2."))
                  .arg(TaskInput(facts), facts.difference);
    said << answer.join(u' ');
    return said;
}

} // namespace schriftlich
