#include "practice/replay.h"

namespace schriftlich {

std::optional<Outcome> Replay(const Exercise& exercise, Plan& plan, int decimals) {
    std::optional<Outcome> outcome;
    switch (exercise.operation) {
    case Operation::Addition:
        outcome = ReplayAddition(exercise, plan);
        break;
    case Operation::Subtraction:
        outcome = ReplaySubtraction(exercise, plan);
        break;
    case Operation::Multiplication:
        outcome = ReplayMultiplication(exercise, plan);
        break;
    case Operation::Division:
        outcome = ReplayDivision(exercise, plan, decimals);
        break;
    }
    if (plan.Void()) return std::nullopt;
    return outcome;
}

} // namespace schriftlich
