/*
 * Packs finished facts into a Working: operands, result, sentences, answer digits and one set of
 * cells per column. AddInColumns calls it last, because sum and columns must be set by then, and
 * PaintAddition looks the cells up again by role, row 0 and place.
 */
#include "addition/steps.h"
#include "addition/worksheet.h"

namespace schriftlich {

Working AdditionWorking(const AdditionFacts& facts) {
    Working working;
    // The task reads "345 + 278 + 99": every summand but the last is the first
    // operand.
    working.first = facts.summands.mid(0, facts.summands.size() - 1).join(QStringLiteral(" + "));
    working.second = facts.summands.back();
    working.result = facts.sum;
    working.steps = AdditionSentences(facts);
    // Columns run from the right, so reading them backwards puts the highest place first: 7 + 5
    // gives "12".
    for (auto it = facts.columns.rbegin(); it != facts.columns.rend(); ++it)
        working.answer.value.digits += static_cast<char>('0' + it->digit);
    working.answer.value.decimals = facts.decimals;

    const AdditionSteps steps{static_cast<int>(facts.columns.size())};
    CellWriter write(working.cells);
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const AdditionColumn& column = facts.columns[k];
        write.Step(steps.Column(static_cast<int>(k) + 1));
        write.Add(Role::Result, 0, column.place, QChar(u'0' + column.digit));
        // With five summands a column totals at most 5 * 9 + 4 = 49, so the carry stays a single
        // digit.
        if (column.carryOut > 0)
            write.Add(Role::Carry, 0, column.place + 1, QChar(u'0' + column.carryOut));
    }
    return working;
}

} // namespace schriftlich
