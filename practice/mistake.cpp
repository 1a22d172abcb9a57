/*
 * Turns the outcome of a diagnosis into things that can be shown or compared: a fixed id, a rank,
 * a German sentence, or a sentence in another worksheet language. The functions share no changing
 * state and can be called in any order. Two orderings meet here: the numeric value of the enum
 * picks the sentence in MistakeWords, while the position in kMistakes gives the rank, so a new
 * mistake needs a place in both and a case in each of the two switches over Mistake. FactText
 * stands apart from these: it works from one recorded calculation step and the wrong result, not
 * from a kind of mistake.
 */
#include "practice/mistake.h"

#include "practice/methods.h"
#include "practice/plan.h"
#include "practice/task.h"

#include <array>

namespace schriftlich {

// The ids are plain ASCII and independent of the pupil's language and of the task, so the wording
// of the sentences can change without affecting whatever reads the ids.
QString MistakeId(Mistake mistake) {
    // Without a default label a compiler can warn when an enumerator has no case; adding one would
    // silence that.
    switch (mistake) {
    case Mistake::CarryForgotten:
        return QStringLiteral("carry-forgotten");
    case Mistake::LastCarryDropped:
        return QStringLiteral("last-carry-dropped");
    case Mistake::SmallerFromLarger:
        return QStringLiteral("smaller-from-larger");
    case Mistake::BorrowNotRepaid:
        return QStringLiteral("borrow-not-repaid");
    case Mistake::BorrowAcrossZero:
        return QStringLiteral("borrow-across-zero");
    case Mistake::ZeroMinusDigit:
        return QStringLiteral("zero-minus-digit");
    case Mistake::PartialNotShifted:
        return QStringLiteral("partial-not-shifted");
    case Mistake::ZeroRowSkipped:
        return QStringLiteral("zero-row-skipped");
    case Mistake::DecimalPlaces:
        return QStringLiteral("decimal-places");
    case Mistake::CommasNotAligned:
        return QStringLiteral("commas-not-aligned");
    case Mistake::ZeroInQuotientForgotten:
        return QStringLiteral("zero-in-quotient-forgotten");
    case Mistake::RemainderMissing:
        return QStringLiteral("remainder-missing");
    case Mistake::PeriodMissing:
        return QStringLiteral("period-missing");
    case Mistake::FactError:
        return QStringLiteral("fact-error");
    case Mistake::Unknown:
        return QStringLiteral("unknown");
    case Mistake::RemainderAsDecimals:
        return QStringLiteral("remainder-as-decimals");
    case Mistake::CommaNotShifted:
        return QStringLiteral("comma-not-shifted");
    case Mistake::StoppedAtRemainder:
        return QStringLiteral("stopped-at-remainder");
    case Mistake::CarryAlwaysOne:
        return QStringLiteral("carry-always-one");
    case Mistake::ZeroTimesDigit:
        return QStringLiteral("zero-times-digit");
    case Mistake::PeriodWrong:
        return QStringLiteral("period-wrong");
    }
    // Reached only by a value that is no enumerator, for instance from a cast; the id is then a
    // null string.
    return {};
}

// The rank is the position in kMistakes, not the enum value: RemainderAsDecimals has the value 15
// but ranks 2, behind CarryForgotten (0) and ZeroInQuotientForgotten (1). Reordering the list
// therefore changes which of two equal explanations counts as more common, while reordering the
// enum does not.
int Commonness(Mistake mistake) {
    for (std::size_t i = 0; i < kMistakes.size(); ++i)
        if (kMistakes[i] == mistake) return static_cast<int>(i);
    // A mistake absent from the list ranks one past the last entry, 21 for the present 21 entries,
    // and so behind even Unknown.
    return static_cast<int>(kMistakes.size());
}

QString MistakeText(Mistake mistake, const TaskNumbers& numbers) {
    // Both conditions are needed: the method matters for a subtraction alone, so an addition or
    // multiplication gets the general carry sentence whatever its method field holds. Two cases
    // below depend on this flag, CarryForgotten and ZeroMinusDigit.
    const bool complement =
        numbers.mode == Mode::Subtraction && numbers.method == SubtractionMethod::Complement;
    switch (mistake) {
    case Mistake::CarryForgotten:
        return complement
                   ? QStringLiteral("Du hast den Übertrag vergessen: Die 1, die du beim "
                                    "Ergänzen bekommst, schreibst du klein in die nächste "
                                    "Spalte unten und zählst sie dort dazu.")
                   : QStringLiteral("Du hast einen Übertrag vergessen: Die kleine Zahl, die du "
                                    "dir merkst, musst du beim nächsten Schritt dazuzählen.");
    case Mistake::LastCarryDropped:
        return QStringLiteral("Du hast den letzten Übertrag weggelassen: Was in der letzten "
                              "Spalte übrig bleibt, schreibst du vorne ganz hin.");
    // Example: 52 − 38 becomes 26 instead of 14, because 8 − 2 = 6 is written in the ones column
    // where 2 − 8 needs a ten first.
    case Mistake::SmallerFromLarger:
        return QStringLiteral("Du hast die kleinere Ziffer von der größeren abgezogen: Es wird "
                              "immer die untere Ziffer von der oberen abgezogen, auch wenn die "
                              "obere kleiner ist.");
    case Mistake::BorrowNotRepaid:
        return QStringLiteral("Du hast entbündelt, aber die nächste Ziffer oben nicht "
                              "durchgestrichen: Sie wird um 1 kleiner.");
    // Example: 402 − 137. The ones give 12 − 7 = 5 and the 0 turned into 9 gives 9 − 3 = 6, but
    // the 4 stays a 4, so the answer is 365 instead of 265.
    case Mistake::BorrowAcrossZero:
        return QStringLiteral("Beim Entbündeln über eine 0 hast du nur die 0 zur 9 gemacht: "
                              "Auch die Ziffer links daneben wird um 1 kleiner.");
    case Mistake::ZeroMinusDigit:
        // The cure differs by method: completing goes up to 10 and passes a 1 to the next column,
        // the other way takes a ten from the digit on the left. For 50 − 23 the mistake gives 33
        // instead of 27 in both.
        return complement
                   ? QStringLiteral("Bei 0 minus eine Ziffer hast du die Ziffer hingeschrieben: "
                                    "Ergänze bis 10 und schreib die 1 in die nächste Spalte.")
                   : QStringLiteral("Bei 0 minus eine Ziffer hast du die Ziffer hingeschrieben: "
                                    "Entbündle dafür bei der Ziffer links daneben.");
    // Example: 12 · 34 has the rows 36 and 48; added without a shift they give 84 instead of 360 +
    // 48 = 408.
    case Mistake::PartialNotShifted:
        return QStringLiteral("Du hast die Teilergebnisse nicht eingerückt: Jedes Teilergebnis "
                              "endet genau unter der Ziffer, mit der du malnimmst.");
    // Example: 12 · 304 loses the row of the 0, so 36 moves one place instead of two: 360 + 48 =
    // 408 instead of 3600 + 48 = 3648.
    case Mistake::ZeroRowSkipped:
        return QStringLiteral("Du hast die Zeile für die 0 weggelassen und bist dabei verrutscht: "
                              "Auch dann endet das nächste Teilergebnis unter seiner Ziffer.");
    case Mistake::DecimalPlaces:
        // Where the comma belongs depends on the kind of calculation, so this sentence comes from
        // the table of methods, looked up by the mode of the task.
        return PracticeMethodOf(numbers.mode).commaAdvice;
    case Mistake::CommasNotAligned:
        return QStringLiteral("Du hast die letzten Ziffern untereinandergeschrieben statt die "
                              "Kommas: Schreib Komma unter Komma und füll fehlende Stellen mit 0 "
                              "auf.");
    // Example: 612 : 6 is 102. The 1 brought down is smaller than 6, and without a 0 for that step
    // the answer reads 12.
    case Mistake::ZeroInQuotientForgotten:
        return QStringLiteral("Du hast eine 0 im Ergebnis vergessen: Wenn die Zahl kleiner ist "
                              "als die, durch die du teilst, kommt eine 0 ins Ergebnis.");
    case Mistake::RemainderMissing:
        return QStringLiteral("Du hast den Rest vergessen: Was am Ende übrig bleibt, schreibst du "
                              "dazu, zum Beispiel „3 Rest 2“.");
    case Mistake::PeriodMissing:
        return QStringLiteral("Die Ziffern hören nie auf, sie wiederholen sich: Schreib die "
                              "Periode dazu, zum Beispiel „0,3 Periode 3“.");
    // No step is passed in, so this sentence stays general; FactText is the one that can name the
    // step and both results.
    case Mistake::FactError:
        return QStringLiteral("Du hast dich bei einer einzelnen Rechnung vertan, alles andere "
                              "ist richtig: Rechne die Schritte noch einmal nach.");
    case Mistake::Unknown:
        return QStringLiteral("Das Ergebnis stimmt nicht, und ich finde keinen typischen Fehler: "
                              "Rechne noch einmal Schritt für Schritt.");
    // Example: 17 : 5 leaves 2. Bringing down a 0 makes 20, and 20 : 5 = 4, so the decimal answer
    // is 3,4 and not 3,2.
    case Mistake::RemainderAsDecimals:
        return QStringLiteral("Du hast den Rest hinter ein Komma geschrieben: Der Rest sind keine "
                              "Zehntel. Hol eine 0 herunter und teile weiter.");
    // Example: 3 : 0,4 has to become 30 : 4 = 7,5; dropping the comma of the divisor alone
    // computes 3 : 4 = 0,75.
    case Mistake::CommaNotShifted:
        return QStringLiteral("Du hast nur beim Teiler das Komma weggelassen: Verschieb das Komma "
                              "bei beiden Zahlen um gleich viele Stellen, bis der Teiler keins "
                              "mehr hat.");
    // Example: 0,5 : 2 gives 0,2 with 1 left over; the next 0 makes 10, and 10 : 2 = 5 completes
    // 0,25.
    case Mistake::StoppedAtRemainder:
        return QStringLiteral("Du hast aufgehört, obwohl noch ein Rest da war: Hol eine 0 "
                              "herunter und teile weiter, bis nichts mehr übrig bleibt oder sich "
                              "die Ziffern wiederholen.");
    case Mistake::CarryAlwaysOne:
        return QStringLiteral("Du hast als Übertrag immer 1 gemerkt: Bei vielen Zahlen kann der "
                              "Übertrag auch 2 oder mehr sein, zum Beispiel bei 22 die 2.");
    case Mistake::ZeroTimesDigit:
        return QStringLiteral("Du hast bei 0 mal einer Zahl die Zahl hingeschrieben: 0 mal "
                              "irgendetwas ist immer 0.");
    case Mistake::PeriodWrong:
        return QStringLiteral("Die Ziffern stimmen, aber der Strich steht über den falschen "
                              "Ziffern: Er kommt nur über die Ziffern, die sich immer wieder "
                              "wiederholen.");
    }
    return {};
}

// The sign and count of the fact choose among three sentence forms. {'*', {7, 8, 2}} with the
// result 58 and a wrong 57 reads "7 · 8 + 2 ist 58, nicht 57"; {':', {17, 5}} with 3 and a wrong 4
// reads "5 passt 3-mal in 17, nicht 4-mal".
QString FactText(const Fact& fact, std::int64_t wrong) {
    QString task;
    // The index is not checked against count. The unused slots of terms hold 0, so a loop running
    // past count would add false zeros to the sentence.
    const auto term = [&fact](int i) {
        return QString::number(fact.terms[static_cast<std::size_t>(i)]);
    };
    switch (fact.sign) {
    case '*':
        task = term(0) + QStringLiteral(" · ") + term(1);
        // Starts at 2 because the first two terms are the factors; what follows, such as a carry,
        // is added to their product.
        for (int i = 2; i < fact.count; ++i)
            task += QStringLiteral(" + ") + term(i);
        break;
    case ':':
        task = term(0) + QStringLiteral(" : ") + term(1);
        break;
    default:
        task = term(0);
        // Handles sums and differences alike, repeating the sign before each further term: {'-',
        // {12, 5, 1}} becomes "12 − 5 − 1". A single term skips the loop.
        for (int i = 1; i < fact.count; ++i)
            task += (fact.sign == '-' ? QStringLiteral(" − ") : QStringLiteral(" + ")) + term(i);
        break;
    }
    // Has to come before the general sentence, which would state a lone digit as equal to itself:
    // "4 ist 4, nicht 5" instead of "statt 4 steht 5 da".
    if (fact.count == 1) // a digit carried down into the sum alone
        return QStringLiteral("statt %1 steht %2 da").arg(fact.result).arg(wrong);
    // A quotient digit is no equation of its own: 17 : 5 leaves a remainder.
    if (fact.sign == ':')
        return QStringLiteral("%1 passt %2-mal in %3, nicht %4-mal")
            .arg(term(1))
            .arg(fact.result)
            .arg(term(0))
            .arg(wrong);
    return QStringLiteral("%1 ist %2, nicht %3").arg(task).arg(fact.result).arg(wrong);
}

// Takes no task numbers, so one sentence has to fit both subtraction methods and all modes. The
// macro merely marks each literal for translation and leaves it as it is; the lookup happens in
// the Tr call at the end, whose context "Findings" must match the one in the macros.
QString MistakeWords(Mistake mistake, const Words& words) {
    // A table with one entry per mistake, in the order of Mistake.
    static const std::array<const char*, 21> kWords = {
        QT_TRANSLATE_NOOP("Findings", "A carry was not added: add the carried digit to the next "
                                      "column."),
        QT_TRANSLATE_NOOP("Findings", "The carry out of the leftmost column is missing: write it "
                                      "as the answer's first digit."),
        QT_TRANSLATE_NOOP("Findings", "In a column the smaller digit was taken from the larger "
                                      "one: where the top digit is smaller, regroup first."),
        QT_TRANSLATE_NOOP("Findings", "You regrouped, but the place you took the ten from "
                                      "still shows its old digit: cross it out and write its new "
                                      "value above it."),
        QT_TRANSLATE_NOOP("Findings", "Regrouping across a 0: the 0 becomes 9, and the digit to "
                                      "its left becomes one smaller too."),
        QT_TRANSLATE_NOOP("Findings", "0 minus a digit is not that digit: regroup from the next "
                                      "place first."),
        QT_TRANSLATE_NOOP("Findings", "The rows were added without placeholder zeros: each row "
                                      "moves one place to the left."),
        QT_TRANSLATE_NOOP("Findings", "The row of a 0 digit was left out together with its "
                                      "placeholder zero."),
        QT_TRANSLATE_NOOP("Findings", "The digits are right, but the decimal point is in the "
                                      "wrong place: count the decimal places again."),
        QT_TRANSLATE_NOOP("Findings", "The numbers were lined up on the right, not decimal point "
                                      "under decimal point."),
        QT_TRANSLATE_NOOP("Findings", "A 0 in the quotient is missing: where the divisor does not "
                                      "go, write 0 above."),
        QT_TRANSLATE_NOOP("Findings", "The remainder is missing: write what is left over after "
                                      "R."),
        QT_TRANSLATE_NOOP("Findings", "The quotient repeats: mark its repeating digits instead of "
                                      "stopping or rounding."),
        QT_TRANSLATE_NOOP("Findings", "One single fact is wrong and everything else is right: "
                                      "check each step again."),
        QT_TRANSLATE_NOOP("Findings", "This answer is not right, and no usual mistake explains "
                                      "it: work through the steps again."),
        QT_TRANSLATE_NOOP("Findings", "The remainder was written after a decimal point: a "
                                      "remainder is written after R."),
        QT_TRANSLATE_NOOP("Findings", "The divisor's decimal point was dropped but the "
                                      "dividend's was kept: move both by the same places."),
        QT_TRANSLATE_NOOP("Findings", "You stopped after the dividend's last digit: write zeros "
                                      "after the decimal point and go on dividing."),
        QT_TRANSLATE_NOOP("Findings", "A carry of 2 or more was carried as 1: carry the whole "
                                      "tens digit."),
        QT_TRANSLATE_NOOP("Findings", "0 times a digit is 0, not the digit."),
        QT_TRANSLATE_NOOP("Findings", "The digits are right, but the repeating part is marked on "
                                      "the wrong digits."),
    };
    // Ties the declared length to the enum. PeriodWrong must stay the last enumerator for this to
    // count them all, and the sentences must keep the order of the enum, since a swapped pair has
    // the same length.
    static_assert(kWords.size() == static_cast<std::size_t>(Mistake::PeriodWrong) + 1,
                  "one sentence per mistake, the last of Mistake included");
    // at() checks the index: a value outside the enum throws std::out_of_range here, whereas
    // MistakeId and MistakeText return an empty string for it.
    return words.Tr("Findings", kWords.at(static_cast<std::size_t>(mistake)));
}

} // namespace schriftlich
