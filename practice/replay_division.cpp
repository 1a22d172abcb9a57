// Written long division as German schools teach it: the first working number
// is the shortest front part of the dividend that holds the divisor (else its
// whole integer part, and the quotient starts with 0); then one digit is
// brought down per quotient digit, each step "teilen, malnehmen, abziehen,
// herunterholen"; a quotient digit 0 is a step of its own. The comma goes into
// the quotient when the first digit after the dividend's comma, or the first 0
// after its end, is brought down.
#include "practice/columns.h"
#include "practice/replay.h"

#include <unordered_map>

namespace schriftlich {

using namespace columns;

namespace {

class LongDivision {
public:
    LongDivision(std::int64_t divisor, Plan& plan) : divisor_(divisor), plan_(plan) {}

    // One step on the working number; false where it leads to nothing a pupil
    // writes down (a quotient digit that is not one digit, a negative difference).
    bool Step(std::int64_t working, std::string& quotient) {
        const std::int64_t digit =
            plan_.Step(MakeFact(':', {working, divisor_}, working / divisor_), 1);
        if (digit < 0 || digit > 9) return false;
        const std::int64_t product = plan_.Step(MakeFact('*', {digit, divisor_}, digit * divisor_));
        const std::int64_t difference =
            plan_.Step(MakeFact('-', {working, product}, working - product));
        if (product < 0 || difference < 0) return false;
        // The first digit of the quotient is always written, also a 0 before the comma.
        if (digit == 0 && written_ && plan_.Makes(Mistake::ZeroInQuotientForgotten)) {
        } else {
            quotient += static_cast<char>('0' + digit);
            written_ = true;
        }
        remainder_ = difference;
        return true;
    }

    std::int64_t Remainder() const { return remainder_; }

private:
    std::int64_t divisor_;
    Plan& plan_;
    std::int64_t remainder_ = 0;
    bool written_ = false;
};

// Ten times a remainder plus a digit, unless a slip made the remainder so large
// that the next quotient digit could not be one digit anyway.
std::optional<std::int64_t> BringDown(std::int64_t remainder, int digit, std::int64_t divisor) {
    if (remainder >= 10 * divisor) return std::nullopt;
    return remainder * 10 + digit;
}

} // namespace

std::optional<Outcome> ReplayDivision(const TaskNumbers& numbers, Plan& plan, int decimals) {
    Operand dividend = numbers.operands[0];
    // Only the divisor's comma dropped: the dividend keeps its own
    // (3 : 0,4 computed as 3 : 4).
    int shift = numbers.shift;
    if (shift > 0 && plan.Makes(Mistake::CommaNotShifted)) {
        dividend.decimals += shift;
        shift = 0;
    }
    const std::int64_t divisor = std::stoll(numbers.operands[1].digits);
    const std::size_t wholeDigits =
        dividend.digits.size() > static_cast<std::size_t>(dividend.decimals)
            ? dividend.digits.size() - static_cast<std::size_t>(dividend.decimals)
            : 0;
    const std::string whole = wholeDigits > 0 ? dividend.digits.substr(0, wholeDigits) : "0";
    const std::string fraction = std::string(static_cast<std::size_t>(dividend.decimals) -
                                                 (dividend.digits.size() - wholeDigits),
                                             '0') +
                                 dividend.digits.substr(wholeDigits);

    LongDivision division(divisor, plan);
    std::string integerPart;
    std::int64_t working = 0;
    bool started = false;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const auto next = BringDown(working, whole[i] - '0', divisor);
        if (!next) return std::nullopt;
        working = *next;
        if (!started && working < divisor && i + 1 < whole.size()) continue;
        started = true;
        if (!division.Step(working, integerPart)) return std::nullopt;
        working = division.Remainder();
    }

    std::string fractionPart;
    for (const char digit : fraction) {
        const auto next = BringDown(working, digit - '0', divisor);
        if (!next || !division.Step(*next, fractionPart)) return std::nullopt;
        working = division.Remainder();
    }

    Outcome outcome;
    // After the dividend's last digit: the remainder written as if it were
    // the decimals ("17 : 5 = 3,2"), where the quotient has none yet.
    if (working != 0 && fractionPart.empty() && plan.Makes(Mistake::RemainderAsDecimals)) {
        const std::string rest = std::to_string(working);
        outcome.value = Written{integerPart + rest, static_cast<int>(rest.size())};
        return outcome;
    }
    if (numbers.remainder) {
        outcome.value = Written{integerPart + fractionPart, static_cast<int>(fractionPart.size())};
        // The remainder of the task as given: the commas were shifted, so the
        // remainder of 17 : 5 is that of 1,7 : 0,5 times ten (0,2, not 2).
        outcome.remainder =
            Written{std::to_string(working), static_cast<int>(fraction.size()) + shift};
        return outcome;
    }
    // Stopped where a division with remainder stops, the remainder left out.
    if (working != 0 && plan.Makes(Mistake::StoppedAtRemainder)) {
        outcome.value = Written{integerPart + fractionPart, static_cast<int>(fractionPart.size())};
        return outcome;
    }

    // After the dividend's last digit only zeros come down, so once the plan has
    // nothing more to change, the same remainder leads to the same digits again:
    // the digits since it first stood there are the period.
    std::unordered_map<std::int64_t, std::size_t> seen;
    int period = 0;
    // A 0 left out of the quotient writes nothing, but at most nine steps in a
    // row bring down a 0 and give a 0.
    const int mostSteps = 10 * decimals + 20;
    for (int steps = 0; working != 0; ++steps) {
        if (steps > mostSteps) return std::nullopt;
        if (plan.Settled()) {
            const auto [at, fresh] = seen.emplace(working, fractionPart.size());
            if (!fresh) {
                period = static_cast<int>(fractionPart.size() - at->second);
                break;
            }
        }
        if (static_cast<int>(fractionPart.size()) >= decimals) {
            outcome.value =
                Written{integerPart + fractionPart, static_cast<int>(fractionPart.size())};
            outcome.cut = true;
            return outcome;
        }
        const auto next = BringDown(working, 0, divisor);
        if (!next || !division.Step(*next, fractionPart)) return std::nullopt;
        working = division.Remainder();
    }
    outcome.value =
        Written{integerPart + fractionPart, static_cast<int>(fractionPart.size()), period};
    return outcome;
}

} // namespace schriftlich
