#pragma once

#include "exercises/generate.h"
#include "practice/mistake.h"
#include "practice/task.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace schriftlich {

// True when `numbers` gives the pupil a chance to make `mistake`: the written
// method replayed with that mistake at every opportunity comes out otherwise
// than the right one (408 : 4 for a forgotten 0 in the quotient; 84 : 4 not).
bool OffersMistake(const TaskNumbers& numbers, Mistake mistake);

// The task of an exercise sheet as the window shows it: its method and fields,
// a division with the sheet's layout, minus signs and remainder.
TaskInput TaskOf(const ExerciseOptions& options, const ExerciseTask& exercise);

// The tasks a pupil practises one after the other ("Neue Aufgabe"), and their
// count. They come either from an exercise sheet's choices, drawn afresh as
// the sheet draws its tasks, or from one printed sheet: its options and number
// give the same tasks in the same order as on paper, so a class can practise
// the sheet on the screen and compare with the key.
//
// Each task counts once, by its first check ("3 von 4 richtig"). A mistake
// found kRecurring times becomes the series' aim: the tasks drawn afresh are
// then ones where it can happen again, until the pupil has got two such tasks
// right; a sheet keeps its order.
class Series {
public:
    // Throws ExerciseError when the options allow no sheet. `seed` draws the
    // fresh tasks (and is ignored for a sheet); the options' own seed is the
    // sheet's number. Next may throw ExerciseError too, where a later round of
    // fresh tasks is not found (choices that allow hardly more than a sheet).
    Series(const ExerciseOptions& options, bool fromSheet, std::uint64_t seed);

    const ExerciseOptions& Options() const { return options_; }
    bool FromSheet() const { return fromSheet_; }

    // The next task; none when the sheet's tasks are all done.
    std::optional<ExerciseTask> Next();
    // Where in the sheet the last task stands (1 for the first); 0 before one.
    int Position() const { return position_; }
    int SheetSize() const { return static_cast<int>(sheet_.size()); }

    // A check of the task last given: right, or the mistake found.
    void Record(const TaskNumbers& numbers, bool correct, std::optional<Mistake> mistake);
    int Counted() const { return counted_; }
    // "3 von 4 richtig"; empty before the first check.
    QString CountLine() const;
    // The mistake the fresh tasks are chosen for, while there is one.
    std::optional<Mistake> Aim() const { return aim_; }

private:
    // A round of fresh tasks, as one sheet of the choices with a new seed.
    void Draw();
    ExerciseTask Fresh();

    ExerciseOptions options_;
    bool fromSheet_;
    std::mt19937_64 rng_;
    std::vector<ExerciseTask> sheet_; // a sheet's tasks
    std::deque<ExerciseTask> batch_;  // fresh tasks not yet given
    int position_ = 0;
    bool checked_ = false; // the task last given has been checked
    bool avoided_ = false; // … and got right while it offered the aim
    int counted_ = 0;
    int right_ = 0;
    std::vector<std::pair<Mistake, int>> found_;
    std::optional<Mistake> aim_;
    int avoidedTimes_ = 0;
    std::optional<ExerciseTask> last_;
};

} // namespace schriftlich
