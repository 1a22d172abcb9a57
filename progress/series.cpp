#include "progress/series.h"

#include "practice/plan.h"
#include "practice/replay.h"
#include "progress/summary.h"

#include <algorithm>
#include <exception>

namespace schriftlich {

// Tasks where the aimed mistake could happen, got right, that end the aim.
constexpr int kRightToLetGo = 2;

namespace {

// How many fresh tasks are looked at for one that offers the aimed-at
// mistake before an ordinary one is taken: the choices may allow none.
constexpr int kAimTries = 200;

} // namespace

bool OffersMistake(const TaskNumbers& numbers, Mistake mistake) {
    Plan right;
    const std::optional<Outcome> expected = Replay(numbers, right);
    Plan wrong = Plan::Always(mistake);
    const std::optional<Outcome> made = Replay(numbers, wrong);
    return expected && made && !(*made == *expected);
}

TaskInput TaskOf(const ExerciseOptions& options, const ExerciseTask& exercise) {
    TaskInput task(exercise.mode, exercise.first, exercise.second);
    task.division.layout = options.layout;
    task.division.minus = options.minus;
    task.division.remainder = exercise.mode == Mode::Division && options.AnswersWithRemainder();
    return task;
}

Series::Series(const ExerciseOptions& options, bool fromSheet, std::uint64_t seed)
    : options_(options), fromSheet_(fromSheet), rng_(seed) {
    // Choices too narrow for a sheet are refused here, not at the first task.
    if (fromSheet_)
        sheet_ = GenerateExercises(options_);
    else
        Draw();
}

std::optional<ExerciseTask> Series::Next() {
    checked_ = false;
    avoided_ = false;
    if (fromSheet_) {
        if (position_ >= SheetSize()) return std::nullopt;
        last_ = sheet_[static_cast<std::size_t>(position_++)];
        return last_;
    }
    ExerciseTask task = Fresh();
    if (aim_) {
        for (int i = 0; i < kAimTries; ++i) {
            ExerciseTask candidate = i == 0 ? task : Fresh();
            try {
                if (!(last_ && candidate == *last_) &&
                    OffersMistake(ReadPracticeTask(TaskOf(options_, candidate)), *aim_)) {
                    task = candidate;
                    break;
                }
            } catch (const std::exception&) {
                // A task the practice cannot read is no candidate.
            }
        }
    }
    ++position_;
    last_ = task;
    return task;
}

void Series::Draw() {
    ExerciseOptions draw = options_;
    draw.seed = rng_();
    const std::vector<ExerciseTask> tasks = GenerateExercises(draw);
    batch_.assign(tasks.begin(), tasks.end());
    // The same task twice in a row looks like a fault of the program.
    if (last_ && batch_.size() > 1 && batch_.front() == *last_) batch_.pop_front();
}

ExerciseTask Series::Fresh() {
    if (batch_.empty()) Draw();
    ExerciseTask task = batch_.front();
    batch_.pop_front();
    return task;
}

void Series::Record(const TaskNumbers& numbers, bool correct, std::optional<Mistake> mistake) {
    if (!checked_) {
        checked_ = true;
        ++counted_;
        if (correct) ++right_;
    }
    if (!correct && mistake && *mistake != Mistake::Unknown) {
        auto found = std::find_if(found_.begin(), found_.end(),
                                  [&](const auto& seen) { return seen.first == *mistake; });
        if (found == found_.end()) found = found_.insert(found_.end(), {*mistake, 0});
        if (++found->second >= kRecurring && !aim_) {
            aim_ = *mistake;
            avoidedTimes_ = 0;
        }
    }
    // Avoided: a task that offered the mistake, got right; once per task.
    if (correct && aim_ && !avoided_ && OffersMistake(numbers, *aim_)) {
        avoided_ = true;
        if (++avoidedTimes_ >= kRightToLetGo) {
            // Done with it; should it come back twice, it is aimed at again.
            found_.erase(std::remove_if(found_.begin(), found_.end(),
                                        [&](const auto& seen) { return seen.first == *aim_; }),
                         found_.end());
            aim_.reset();
        }
    }
}

QString Series::CountLine() const {
    if (counted_ == 0) return {};
    return QStringLiteral("%1 von %2 richtig").arg(right_).arg(counted_);
}

} // namespace schriftlich
