/*
 * Maps each written method to what practising it needs: the function that reads its numbers, the
 * one that replays it with planned mistakes, and the sentence for a misplaced comma. Callers go
 * through PracticeMethodOf and need no switch over the mode.
 */
#include "practice/methods.h"

#include "practice/replay.h"

namespace schriftlich {

namespace {

// Drops the int so that the signature fits the table, where ReplayDivision stands without a
// wrapper. The next two functions do the same.
std::optional<Outcome> Addition(const TaskNumbers& numbers, Plan& plan, int) {
    return ReplayAddition(numbers, plan);
}

std::optional<Outcome> Subtraction(const TaskNumbers& numbers, Plan& plan, int) {
    return ReplaySubtraction(numbers, plan);
}

std::optional<Outcome> Multiplication(const TaskNumbers& numbers, Plan& plan, int) {
    return ReplayMultiplication(numbers, plan);
}

// Initialised at program start, so PracticeMethodOf must not be called from a static initialiser
// elsewhere that might run earlier.
const QString kCommaUnderComma =
    QStringLiteral("Die Ziffern stimmen, aber das Komma steht falsch: Schreib Komma unter Komma.");

} // namespace

const PracticeMethod& PracticeMethodOf(Mode mode) {
    // Built on first use: the strings are made when the table is first read.
    static const PerMethod<PracticeMethod> kMethods{
        .multiplication = {{ReadMultiplicationNumbers, Multiplication, false, QString(),
                            QStringLiteral("Die Ziffern stimmen, aber das Komma steht falsch: Das "
                                           "Ergebnis hat so viele Stellen nach dem Komma wie "
                                           "beide Zahlen zusammen.")}},
        .division = {{ReadDivisionNumbers, ReplayDivision, false, QString(),
                      QStringLiteral("Die Ziffern stimmen, aber das Komma steht falsch: Setz es, "
                                     "sobald du die erste Ziffer nach dem Komma herunterholst.")}},
        .addition = {{ReadAdditionNumbers, Addition, true, QStringLiteral(" + "),
                      kCommaUnderComma}},
        .subtraction = {{ReadSubtractionNumbers, Subtraction, true, QStringLiteral(" \u2212 "),
                         kCommaUnderComma}},
    };
    // The reference points into the static table and stays valid until the program ends.
    return kMethods[mode];
}

} // namespace schriftlich
