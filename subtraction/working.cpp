#include "subtraction/steps.h"
#include "subtraction/worksheet.h"

namespace schriftlich {

Working SubtractionWorking(const SubtractionFacts& facts) {
    Working working;
    working.first = facts.minuend;
    working.second = facts.subtrahend;
    working.result = facts.difference;
    working.steps = SubtractionSentences(facts);
    for (auto it = facts.columns.rbegin(); it != facts.columns.rend(); ++it)
        if (it->written) working.answer.value.digits += static_cast<char>('0' + it->digit);
    working.answer.value.decimals = facts.decimals;

    const SubtractionSteps steps = SubtractionSteps::Of(facts);
    CellWriter write(working.cells);
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const SubtractionColumn& column = facts.columns[k];
        write.Step(steps.Column(static_cast<int>(k) + 1));
        if (column.lender) {
            // Unbundling is noted before the column's difference, from the
            // right: the ten the column took ("1" before a new value it had
            // already been given; a value of its own, "12", is no digit), then
            // the new value of every digit that gave a unit away on the way.
            if (column.crossed) write.Add(Role::NewValue, kTenTakenRow, column.place, u'1');
            for (std::size_t j = k + 1;
                 j < facts.columns.size() && facts.columns[j].place <= *column.lender; ++j)
                write.Add(Role::NewValue, 0, facts.columns[j].place,
                          QChar(u'0' + facts.columns[j].lowered));
        }
        if (column.written) write.Add(Role::Result, 0, column.place, QChar(u'0' + column.digit));
        if (column.carryOut > 0) write.Add(Role::Carry, 0, column.place + 1, u'1');
    }
    return working;
}

} // namespace schriftlich
