#include "practice/replay.h"

namespace schriftlich {

std::optional<Outcome> Replay(const TaskNumbers& numbers, Plan& plan, int decimals) {
    std::optional<Outcome> outcome;
    switch (numbers.operation) {
    case Operation::Addition:
        outcome = ReplayAddition(numbers, plan);
        break;
    case Operation::Subtraction:
        outcome = ReplaySubtraction(numbers, plan);
        break;
    case Operation::Multiplication:
        outcome = ReplayMultiplication(numbers, plan);
        break;
    case Operation::Division:
        outcome = ReplayDivision(numbers, plan, decimals);
        break;
    }
    if (plan.Void()) return std::nullopt;
    return outcome;
}

} // namespace schriftlich
