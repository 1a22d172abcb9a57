/*
 * Binds each of the four written methods to its words, its default digit counts and the functions
 * that draw, limit, answer, lay out and check its tasks. Code that handles a sheet looks up the
 * entry for its mode and calls through the pointers, so it needs no branch of its own. The
 * samplers come back here too: ColumnTasks serves both addition and subtraction and reads
 * positiveResult to tell them apart, and Fits reaches withinMaxResult through the table. Building
 * it only stores addresses and constants, so these calls back never meet a half-made table.
 */
#include "exercises/methods.h"

#include "exercises/messages.h"
#include "exercises/sampling.h"
#include "exercises/sheet_layout.h"
#include "exercises/sheet_solve.h"

namespace schriftlich {

const ExerciseMethod& ExerciseMethodOf(Mode mode) {
    // One entry per method; a method left out does not compile. Made on first
    // use, so that tables of other files may ask it while they are made.
    static const PerMethod<ExerciseMethod> kExerciseMethods{
        .multiplication = {{
            .plural = QT_TRANSLATE_NOOP("Exercises", "Multiplikationen"),
            .numbersHave = QT_TRANSLATE_NOOP("Exercises", "Ein Faktor hat"),
            .digits1 = 3,
            .digits2 = 2,
            .positiveResult = false,
            .describe = DescribeNumbers,
            .withinMaxResult = sampling::ProductWithin,
            .sample = sampling::Multiplications,
            .answer = [](const ExerciseOptions&, const WrittenNumber& first,
                         const WrittenNumber& second) { return ProductAnswer(first, second); },
            .paper = exercise_pdf::MultiplicationPaper,
            .disagreement = exercise_pdf::ResultDisagreement,
        }},
        .division = {{
            .plural = QT_TRANSLATE_NOOP("Exercises", "Divisionen"),
            .numbersHave = QT_TRANSLATE_NOOP("Exercises", "Dividend und Divisor haben"),
            .digits1 = 3,
            .digits2 = 1,
            .positiveResult = false,
            .describe = DescribeDivisions,
            .withinMaxResult = sampling::QuotientWithin,
            .sample = sampling::Divisions,
            .answer =
                [](const ExerciseOptions& o, const WrittenNumber& first,
                   const WrittenNumber& second) {
                    // Only a division's answer depends on the options: 7 : 3 is 2 remainder 1, or
                    // a quotient with the repeating decimal 3. The sampler's Allowed asks the same
                    // AnswersWithRemainder() when it admits quotients of any period, so key and
                    // sampler must keep to the same condition.
                    return QuotientAnswer(first, second, o.AnswersWithRemainder());
                },
            .paper = exercise_pdf::DivisionPaper,
            .disagreement = exercise_pdf::QuotientDisagreement,
        }},
        .addition = {{
            .plural = QT_TRANSLATE_NOOP("Exercises", "Additionen"),
            .numbersHave = QT_TRANSLATE_NOOP("Exercises", "Ein Summand hat"),
            .digits1 = 4,
            .digits2 = 3,
            .positiveResult = false,
            .describe = DescribeNumbers,
            .withinMaxResult = sampling::SumWithin,
            .sample = sampling::ColumnTasks,
            .answer = [](const ExerciseOptions&, const WrittenNumber& first,
                         const WrittenNumber& second) { return SumAnswer(first, second); },
            .paper = exercise_pdf::ColumnPaper,
            .disagreement = exercise_pdf::ResultDisagreement,
        }},
        .subtraction = {{
            .plural = QT_TRANSLATE_NOOP("Exercises", "Subtraktionen"),
            .numbersHave = QT_TRANSLATE_NOOP("Exercises", "Minuend und Subtrahend haben"),
            .digits1 = 4,
            .digits2 = 3,
            .positiveResult = true,
            .describe = DescribeNumbers,
            .withinMaxResult = sampling::DifferenceWithin,
            .sample = sampling::ColumnTasks,
            .answer = [](const ExerciseOptions&, const WrittenNumber& first,
                         const WrittenNumber& second) { return DifferenceAnswer(first, second); },
            .paper = exercise_pdf::ColumnPaper,
            .disagreement = exercise_pdf::ResultDisagreement,
        }},
    };
    // The table is a constant local static, initialised once even with several threads, so callers
    // may keep the reference without owning it.
    return kExerciseMethods[mode];
}

} // namespace schriftlich
