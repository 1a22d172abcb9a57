// Written addition and subtraction, column by column from the right.
#include "practice/columns.h"
#include "practice/replay.h"

namespace schriftlich {

using namespace columns;

// Column 0 is the rightmost. Rows may differ in length, and the longest sets how many columns are
// worked through; the comma plays no part until FromPlaces puts it back.
std::optional<Outcome> ReplayAddition(const TaskNumbers& numbers, Plan& plan) {
    const int decimals = DecimalsOf(numbers.operands);
    const std::vector<std::vector<int>> rows = ColumnsOf(numbers.operands, plan);
    std::size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());

    std::vector<int> sum;
    std::int64_t carry = 0;
    for (std::size_t column = 0; column < width; ++column) {
        Fact fact;
        fact.sign = '+';
        // A row that has ended adds no term, so the fact names only digits that stand in the
        // column. The rows and the carry together must fit the twelve terms.
        for (const auto& row : rows)
            if (column < row.size())
                fact.terms[static_cast<std::size_t>(fact.count++)] = row[column];
        // The carry is tested first, so a carry of 0 is not counted as an opportunity to forget
        // one.
        if (carry > 0 && !plan.Makes(Mistake::CarryForgotten))
            fact.terms[static_cast<std::size_t>(fact.count++)] = carry;
        for (int i = 0; i < fact.count; ++i)
            fact.result += fact.terms[static_cast<std::size_t>(i)];
        const std::int64_t result = plan.Step(fact);
        // A slip can push a small column below 0, for example 3 with a delta of −4.
        if (result < 0) return std::nullopt;
        // The last column hands its whole result to WriteLastColumn instead of splitting off a
        // carry, as no column follows to take one.
        if (column + 1 < width) {
            sum.push_back(static_cast<int>(result % 10));
            carry = result / 10;
            if (carry > 1 && plan.Makes(Mistake::CarryAlwaysOne)) carry = 1;
        } else {
            WriteLastColumn(sum, result, plan);
        }
    }
    return Outcome{FromPlaces(sum, decimals), std::nullopt};
}

namespace {

// Abziehen mit Entbündeln: where a column's upper digit is too small, a ten is
// taken from the next digit of the minuend, across zeros (each becomes 9).
std::optional<std::vector<int>> Unbundle(std::vector<int> top, const std::vector<int>& bottom,
                                         Plan& plan) {
    std::vector<int> difference;
    const std::size_t width = top.size();
    for (std::size_t column = 0; column < width; ++column) {
        // Read only when the column's turn comes, because borrowing further right may have changed
        // this digit of the copied minuend.
        std::int64_t upper = top[column];
        const std::int64_t lower = bottom[column];
        std::int64_t digit = 0;
        if (upper >= lower) {
            digit = plan.Step(MakeFact('-', {upper, lower}, upper - lower));
        } else if (upper == 0 && plan.Makes(Mistake::ZeroMinusDigit)) {
            // The digit is just copied, so no basic step is counted here.
            digit = lower;
        } else if (plan.Makes(Mistake::SmallerFromLarger)) {
            digit = plan.Step(MakeFact('-', {lower, upper}, lower - upper));
        } else {
            upper += 10;
            if (!plan.Makes(Mistake::BorrowNotRepaid)) {
                std::size_t next = column + 1;
                bool stopped = false;
                // In 302 − 17 the ones become 12 − 7 = 5, the 0 becomes 9 and the 3 becomes 2,
                // which gives 285. The loop ends at a digit other than 0, so lowering it cannot go
                // below 0.
                while (next < width && top[next] == 0) {
                    top[next] = 9;
                    if (plan.Makes(Mistake::BorrowAcrossZero)) {
                        stopped = true;
                        break;
                    }
                    ++next;
                }
                if (!stopped) {
                    // Only zeros were left of this column, so there is no ten to take.
                    if (next >= width) return std::nullopt;
                    --top[next];
                }
            }
            digit = plan.Step(MakeFact('-', {upper, lower}, upper - lower));
        }
        if (digit < 0 || digit > 9) return std::nullopt;
        difference.push_back(static_cast<int>(digit));
    }
    return difference;
}

// Ergänzen mit Erweitern: counting up from the lower digit; where the upper one
// needs a ten more, a 1 goes to the next digit of the subtrahend. Nothing is
// unbundled here: the 1 not counted with the next digit is a forgotten carry.
std::optional<std::vector<int>> Complement(const std::vector<int>& top,
                                           const std::vector<int>& bottom, Plan& plan) {
    std::vector<int> difference;
    std::int64_t carry = 0;
    for (std::size_t column = 0; column < top.size(); ++column) {
        const std::int64_t upper = top[column];
        // With a 9 below and a carry this is 10. Under an upper 0 it is no single digit to copy,
        // hence the check for at most 9; the regular way gives 10 − 10 = 0 and a new carry.
        const std::int64_t lower = bottom[column] + carry;
        std::int64_t digit = 0;
        // Cleared once used, so only the branch that adds ten hands a 1 on.
        carry = 0;
        if (upper >= lower) {
            digit = plan.Step(MakeFact('-', {upper, lower}, upper - lower));
        } else if (upper == 0 && lower <= 9 && plan.Makes(Mistake::ZeroMinusDigit)) {
            digit = lower;
        } else if (plan.Makes(Mistake::SmallerFromLarger)) {
            digit = plan.Step(MakeFact('-', {lower, upper}, lower - upper));
        } else {
            digit = plan.Step(MakeFact('-', {upper + 10, lower}, upper + 10 - lower));
            carry = plan.Makes(Mistake::CarryForgotten) ? 0 : 1;
        }
        if (digit < 0 || digit > 9) return std::nullopt;
        difference.push_back(static_cast<int>(digit));
    }
    // A 1 left after the last column has no digit to go to: the subtrahend was larger than the
    // minuend as computed.
    if (carry > 0) return std::nullopt;
    return difference;
}

} // namespace

// Takes exactly the first two rows, minuend and then subtrahend.
std::optional<Outcome> ReplaySubtraction(const TaskNumbers& numbers, Plan& plan) {
    const int decimals = DecimalsOf(numbers.operands);
    const std::vector<std::vector<int>> rows = ColumnsOf(numbers.operands, plan);
    std::vector<int> top = rows[0];
    std::vector<int> bottom = rows[1];
    const std::size_t width = std::max(top.size(), bottom.size());
    // Both are filled with zeros on the left to one width, since the two methods index them by the
    // same column without checking the length.
    top.resize(width, 0);
    bottom.resize(width, 0);
    const auto difference = numbers.method == SubtractionMethod::Unbundle
                                ? Unbundle(top, bottom, plan)
                                : Complement(top, bottom, plan);
    if (!difference) return std::nullopt;
    return Outcome{FromPlaces(*difference, decimals), std::nullopt};
}

} // namespace schriftlich
