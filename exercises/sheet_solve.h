#pragma once

// The solutions of an exercise sheet: each task's worksheet laid out for the
// page, and checked against the key and the options before it is printed.

#include "exercises/answer.h"
#include "exercises/generate.h"

#include <QRect>

namespace schriftlich::exercise_pdf {

// One task's worksheet on paper, laid out once to learn its extent and check
// its facts against the key.
struct Solution {
    TaskInput task;
    QRect bounds;
    KeyAnswer answer;
};

// The worksheet of task `number` (from 1) as the solutions print it. Throws
// std::logic_error when it disagrees with the key or the options.
Solution Solve(const ExerciseOptions& options, const ExerciseTask& exercise, int number);

// The checks of the method table: a result the same as the key's; a quotient of
// the kind asked for, with the key's period and digits.
const char* ResultDisagreement(const ExerciseOptions& options, const WorksheetFacts& facts,
                               const KeyAnswer& answer);
const char* QuotientDisagreement(const ExerciseOptions& options, const WorksheetFacts& facts,
                                 const KeyAnswer& answer);

} // namespace schriftlich::exercise_pdf
