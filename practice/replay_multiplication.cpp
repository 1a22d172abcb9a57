// Written multiplication as German schools teach it: the first factor times
// each digit of the second, from its left; each partial product ends under its
// digit, one place further right than the one before; then their sum, and as
// many decimals as both factors have together.
#include "practice/columns.h"
#include "practice/replay.h"

namespace schriftlich {

using namespace columns;

namespace {

// The first factor times one digit, from the right, carrying as it goes.
std::vector<int> PartialProduct(const std::string& factor, int digit, int row, Plan& plan,
                                bool& impossible) {
    std::vector<int> places;
    std::int64_t carry = 0;
    for (std::size_t i = factor.size(); i-- > 0;) {
        const std::int64_t a = factor[i] - '0';
        Fact fact = MakeFact('*', {a, digit}, a * digit);
        if ((a == 0) != (digit == 0) && plan.Makes(Mistake::ZeroTimesDigit, row))
            fact.result = a + digit; // "0 · 4 = 4"
        if (carry > 0 && !plan.Makes(Mistake::CarryForgotten, row)) {
            fact.terms[static_cast<std::size_t>(fact.count++)] = carry;
            fact.result += carry;
        }
        const std::int64_t result = plan.Step(fact);
        if (result < 0) impossible = true;
        if (i > 0) {
            places.push_back(static_cast<int>(result % 10));
            carry = result / 10;
        } else {
            WriteLastColumn(places, result, plan, row);
        }
    }
    return places;
}

} // namespace

std::optional<Outcome> ReplayMultiplication(const TaskNumbers& numbers, Plan& plan) {
    const Operand& first = numbers.operands[0];
    const Operand& second = numbers.operands[1];
    const int rows = static_cast<int>(second.digits.size());
    const int sumRegion = rows;

    struct Row {
        std::vector<int> places;
        int shift = 0;
    };
    std::vector<Row> kept;
    bool impossible = false;
    for (int j = 0; j < rows; ++j) {
        const int digit = second.digits[static_cast<std::size_t>(j)] - '0';
        if (digit == 0 && rows > 1 && plan.Makes(Mistake::ZeroRowSkipped)) continue;
        kept.push_back(Row{PartialProduct(first.digits, digit, j, plan, impossible), 0});
    }
    if (impossible || kept.empty()) return std::nullopt;

    // Each row ends one place right of the row above it; a row left out takes
    // its place with it.
    const bool unshifted = kept.size() > 1 && plan.Makes(Mistake::PartialNotShifted);
    for (std::size_t k = 0; k < kept.size(); ++k)
        kept[k].shift = unshifted ? 0 : static_cast<int>(kept.size() - 1 - k);

    const int decimals = first.decimals + second.decimals;
    if (kept.size() == 1) {
        std::vector<int> product(static_cast<std::size_t>(kept[0].shift), 0);
        product.insert(product.end(), kept[0].places.begin(), kept[0].places.end());
        return Outcome{FromPlaces(product, decimals), std::nullopt};
    }

    std::size_t width = 0;
    for (const Row& row : kept)
        width = std::max(width, row.places.size() + static_cast<std::size_t>(row.shift));
    std::vector<int> product;
    std::int64_t carry = 0;
    for (std::size_t column = 0; column < width; ++column) {
        Fact fact;
        fact.sign = '+';
        for (const Row& row : kept) {
            const std::size_t shift = static_cast<std::size_t>(row.shift);
            if (column >= shift && column - shift < row.places.size())
                fact.terms[static_cast<std::size_t>(fact.count++)] = row.places[column - shift];
        }
        if (carry > 0 && !plan.Makes(Mistake::CarryForgotten, sumRegion))
            fact.terms[static_cast<std::size_t>(fact.count++)] = carry;
        for (int i = 0; i < fact.count; ++i)
            fact.result += fact.terms[static_cast<std::size_t>(i)];
        const std::int64_t result = plan.Step(fact);
        if (result < 0) return std::nullopt;
        if (column + 1 < width) {
            product.push_back(static_cast<int>(result % 10));
            carry = result / 10;
            if (carry > 1 && plan.Makes(Mistake::CarryAlwaysOne, sumRegion)) carry = 1;
        } else {
            WriteLastColumn(product, result, plan, sumRegion);
        }
    }
    return Outcome{FromPlaces(product, decimals), std::nullopt};
}

} // namespace schriftlich
