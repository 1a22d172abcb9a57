#include "notation/words.h"
#include "subtraction/steps.h"
#include "subtraction/worksheet.h"

namespace schriftlich {

namespace {

Working WithTexts(const SubtractionFacts& facts, QStringList steps) {
    Working working;
    working.first = facts.minuend;
    working.second = facts.subtrahend;
    working.result = facts.difference;
    working.steps = std::move(steps);
    for (auto it = facts.columns.rbegin(); it != facts.columns.rend(); ++it)
        if (it->written) working.answer.value.digits += static_cast<char>('0' + it->digit);
    working.answer.value.decimals = facts.decimals;
    return working;
}

} // namespace

Working SubtractionWorking(const SubtractionFacts& facts) {
    Working working = WithTexts(facts, SubtractionSentences(facts));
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

Working SubtractionWorking(const SubtractionFacts& facts, const Words& words) {
    Working working = WithTexts(facts, SubtractionSentences(facts, words));
    working.country = words.CountryOf();
    const SubtractionSteps steps = SubtractionSteps::Of(facts);
    CellWriter write(working.cells);
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const SubtractionColumn& column = facts.columns[k];
        write.Step(steps.Column(static_cast<int>(k) + 1));
        if (column.lender) {
            // A pupil goes left to the place that has a unit to give, crosses
            // it out and writes its new value, then each zero on the way
            // becomes 9, and last the column's own digit gets its ten.
            const std::size_t lender = LenderIndex(facts, k);
            for (std::size_t j = lender; j > k; --j)
                write.Add(Role::NewValue, 0, facts.columns[j].place,
                          QChar(u'0' + facts.columns[j].lowered));
            write.Add(Role::NewValue, kTenTakenRow, column.place, u'1');
            if (!column.crossed)
                write.Add(Role::NewValue, 0, column.place, QChar(u'0' + column.top));
        }
        if (column.written) write.Add(Role::Result, 0, column.place, QChar(u'0' + column.digit));
    }
    return working;
}

} // namespace schriftlich
