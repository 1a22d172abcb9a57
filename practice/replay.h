#pragma once

#include "practice/plan.h"
#include "practice/task.h"
#include "working/written.h"

#include <optional>

namespace schriftlich {

// How far a division's quotient is followed after the comma before the replay
// gives up, when it neither ends nor repeats. Longer than the longest answer, so
// a quotient cut off there is longer than anything a pupil's answer can say.
inline constexpr int kQuotientDecimals = 1200;

// The written method of `numbers`, replayed digit by digit as `plan` says:
// the result as it would stand on paper. For a division in the remainder form
// the quotient with its remainder; otherwise the quotient carried on until it
// ends or a remainder comes back, which closes its period. Empty where the plan
// leads to nothing a pupil could write down (a column result below 0 or above 9
// where one digit belongs, a ten to unbundle with no digit left to take it
// from). A quotient that goes on past `decimals` digits after the comma comes
// back cut there.
std::optional<Outcome> Replay(const TaskNumbers& numbers, Plan& plan,
                              int decimals = kQuotientDecimals);

// The methods one by one (the same contract as Replay).
std::optional<Outcome> ReplayAddition(const TaskNumbers& numbers, Plan& plan);
std::optional<Outcome> ReplaySubtraction(const TaskNumbers& numbers, Plan& plan);
std::optional<Outcome> ReplayMultiplication(const TaskNumbers& numbers, Plan& plan);
std::optional<Outcome> ReplayDivision(const TaskNumbers& numbers, Plan& plan, int decimals);

} // namespace schriftlich
