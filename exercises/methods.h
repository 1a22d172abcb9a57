#pragma once

#include "exercises/answer.h"
#include "exercises/columns.h"
#include "exercises/generate.h"

#include <QString>
#include <random>
#include <vector>

namespace schriftlich {

// What differs between the methods on an exercise sheet: its words, its
// defaults, how its tasks are drawn, the paper a pupil needs for one, and how
// its answer is found and checked. Everything else in exercises/ is the same
// for every method and asks this table, never which method it has.
struct ExerciseMethod {
    // Texts of the messages, to be translated in the context kMessageContext
    // (marked with QT_TRANSLATE_NOOP where they are written):
    const char* plural;      // the tasks: "Multiplikationen"
    const char* numbersHave; // the rule of decimals names the numbers: "Ein Faktor hat"
    int digits1, digits2;    // the digits of the first and second number by default
    // The result is more than 0: the first number is larger than the second.
    bool positiveResult;
    // The tasks the options allow, for a message that there are too few of them
    // ("Multiplikationen mit 3:2 Stellen und 0:0 Nachkommastellen").
    QString (*describe)(const ExerciseOptions& o);
    // Whether the result of a (op) b, the numbers' digits with the decimals of
    // `o`, stays within `o.maxResult` (not 0).
    bool (*withinMaxResult)(const ExerciseOptions& o, std::int64_t a, std::int64_t b);
    // `o.count` distinct tasks, uniformly from every task the options allow.
    std::vector<ExerciseTask> (*sample)(const ExerciseOptions& o, std::mt19937_64& rng);
    // The key's answer, by exact arithmetic.
    KeyAnswer (*answer)(const ExerciseOptions& o, const WrittenNumber& first,
                        const WrittenNumber& second);
    // The paper in squares that a pupil needs for the task in the school form,
    // from `task`: the squares of its number and its task.
    ItemSize (*paper)(const ExerciseOptions& o, const ExerciseTask& exercise,
                      const KeyAnswer& answer, ItemSize task);
    // Why the worksheet that solves a task disagrees with the key or with the
    // options; nothing when it agrees.
    const char* (*disagreement)(const ExerciseOptions& o, const WorksheetFacts& facts,
                                const KeyAnswer& answer);
};

const ExerciseMethod& ExerciseMethodOf(Mode mode);

} // namespace schriftlich
