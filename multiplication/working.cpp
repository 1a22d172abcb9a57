#include "multiplication/steps.h"
#include "multiplication/worksheet.h"

namespace schriftlich {

Working MultiplicationWorking(const MultiplicationFacts& facts) {
    Working working;
    working.first = facts.first;
    working.second = facts.second;
    working.result = facts.result;
    working.steps = MultiplicationSentences(facts);
    const int D = facts.decimalsFirst + facts.decimalsSecond;
    working.answer.value = Written{facts.product.toStdString(), D, 0};

    const int LB = static_cast<int>(facts.partials.size());
    const MultiplicationSteps steps{LB};
    CellWriter write(working.cells);
    for (int j = 1; j <= LB; ++j) {
        // Row j ends in the column of the j-th digit of the second factor.
        const QString& P = facts.partials[j - 1];
        const int LP = static_cast<int>(P.size());
        write.Step(steps.Row(j));
        for (int k = LP; k >= 1; --k)
            write.Add(Role::Partial, j, (LP - k) + (LB - j) - D, P[k - 1]);
    }
    write.Step(steps.Addition());
    const int LQ = static_cast<int>(facts.product.size());
    for (int k = LQ; k >= 1; --k)
        write.Add(Role::Result, 0, (LQ - k) - D, facts.product[k - 1]);
    // A carry of column e (the units column 1) is written over column e + 1.
    for (qsizetype i = 0; i < facts.carries.size(); ++i)
        if (facts.carries[i].size() == 1)
            write.Add(Role::Carry, 0, facts.carryColumns[static_cast<std::size_t>(i)] - D,
                      facts.carries[i][0]);
    return working;
}

} // namespace schriftlich
