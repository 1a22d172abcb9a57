#include "addition/steps.h"
#include "addition/worksheet.h"
#include "notation/words.h"

namespace schriftlich {

namespace {

// What the working holds besides its texts: the sum as the answer, and per
// column from the right its digit of the sum, then the carry it passes on. The
// same in every classroom, wherever it writes the carry.
Working Cells(const AdditionFacts& facts) {
    Working working;
    for (auto it = facts.columns.rbegin(); it != facts.columns.rend(); ++it)
        working.answer.value.digits += static_cast<char>('0' + it->digit);
    working.answer.value.decimals = facts.decimals;

    const AdditionSteps steps{static_cast<int>(facts.columns.size())};
    CellWriter write(working.cells);
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const AdditionColumn& column = facts.columns[k];
        write.Step(steps.Column(static_cast<int>(k) + 1));
        write.Add(Role::Result, 0, column.place, QChar(u'0' + column.digit));
        if (column.carryOut > 0)
            write.Add(Role::Carry, 0, column.place + 1, QChar(u'0' + column.carryOut));
    }
    return working;
}

Working WithTexts(Working working, const AdditionFacts& facts, QStringList steps) {
    // The task reads "345 + 278 + 99": every summand but the last is the first
    // operand.
    working.first = facts.summands.mid(0, facts.summands.size() - 1).join(QStringLiteral(" + "));
    working.second = facts.summands.back();
    working.result = facts.sum;
    working.steps = std::move(steps);
    return working;
}

} // namespace

Working AdditionWorking(const AdditionFacts& facts) {
    return WithTexts(Cells(facts), facts, AdditionSentences(facts));
}

Working AdditionWorking(const AdditionFacts& facts, const Words& words) {
    Working working = WithTexts(Cells(facts), facts, AdditionSentences(facts, words));
    working.country = words.CountryOf();
    return working;
}

} // namespace schriftlich
