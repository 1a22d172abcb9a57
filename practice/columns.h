#pragma once

#include "practice/plan.h"
#include "practice/task.h"
#include "working/written.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

// Helpers of the replays that work column by column.
namespace schriftlich::columns {

// The digits of `number` by place, the last decimal of `decimals` first: index
// i holds the digit of 10^(i - decimals). Missing decimals are zeros.
inline std::vector<int> Places(const Operand& number, int decimals) {
    std::vector<int> places(static_cast<std::size_t>(decimals - number.decimals), 0);
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit)
        places.push_back(*digit - '0');
    return places;
}

// A number from its digits by place (lowest first).
inline Written FromPlaces(const std::vector<int>& places, int decimals) {
    Written number;
    number.decimals = decimals;
    for (auto digit = places.rbegin(); digit != places.rend(); ++digit)
        number.digits += static_cast<char>('0' + *digit);
    return number;
}

// Writes the last column's result in full, digit by digit (a 14 is a 4 and
// then a 1 in a new column); or, where the pupil drops the last carry, only its
// ones.
inline void WriteLastColumn(std::vector<int>& places, std::int64_t result, Plan& plan,
                            int region = 0) {
    places.push_back(static_cast<int>(result % 10));
    std::int64_t rest = result / 10;
    if (rest > 0 && plan.Makes(Mistake::LastCarryDropped, region)) return;
    for (; rest > 0; rest /= 10)
        places.push_back(static_cast<int>(rest % 10));
}

inline Fact MakeFact(char sign, std::initializer_list<std::int64_t> terms, std::int64_t result) {
    Fact fact;
    fact.sign = sign;
    for (const std::int64_t term : terms)
        fact.terms[static_cast<std::size_t>(fact.count++)] = term;
    fact.result = result;
    return fact;
}

inline int DecimalsOf(const std::vector<Operand>& operands) {
    int decimals = 0;
    for (const Operand& operand : operands)
        decimals = std::max(decimals, operand.decimals);
    return decimals;
}

// The places of the operands of a column method, comma under comma; or, where
// the pupil writes them flush right whatever their commas, each number's own
// digits from its last one.
inline std::vector<std::vector<int>> ColumnsOf(const std::vector<Operand>& operands, Plan& plan) {
    const int decimals = DecimalsOf(operands);
    const bool commasDiffer =
        std::any_of(operands.begin(), operands.end(),
                    [decimals](const Operand& operand) { return operand.decimals != decimals; });
    const bool flush = commasDiffer && plan.Makes(Mistake::CommasNotAligned);
    std::vector<std::vector<int>> rows;
    for (const Operand& operand : operands)
        rows.push_back(Places(operand, flush ? operand.decimals : decimals));
    return rows;
}

} // namespace schriftlich::columns
