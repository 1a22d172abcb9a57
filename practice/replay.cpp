/*
 * Picks the replay for the task's mode and judges the plan afterwards, when its counters are
 * complete.
 */
#include "practice/replay.h"

#include "practice/methods.h"

namespace schriftlich {

std::optional<Outcome> Replay(const TaskNumbers& numbers, Plan& plan, int decimals) {
    const std::optional<Outcome> outcome =
        PracticeMethodOf(numbers.mode).replay(numbers, plan, decimals);
    if (plan.Void()) return std::nullopt;
    return outcome;
}

} // namespace schriftlich
