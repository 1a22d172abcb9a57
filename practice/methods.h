#pragma once

#include "practice/mistake.h"
#include "practice/plan.h"
#include "practice/task.h"
#include "redraw/task.h"
#include "working/written.h"

#include <QString>
#include <optional>

namespace schriftlich {

// What differs between the written methods when a pupil's answer is read and
// judged. A new method is one more entry in this table (PerMethod does not
// compile without it).
struct PracticeMethod {
    // Reads the two field texts into `numbers` as the method computes with
    // them; throws RefusedOperand for what it does not take.
    void (*read)(TaskNumbers& numbers, const QString& text1, const QString& text2,
                 const PracticeOptions& options);
    // The method replayed with the plan's mistakes built in (a division to
    // `decimals` places after the comma at most).
    std::optional<Outcome> (*replay)(const TaskNumbers& numbers, Plan& plan, int decimals);
    // Written in columns, one digit of each number per column: its mistakes
    // are told by the column they happen in.
    bool columns;
    // The sign between the numbers of a column, as a sentence names it.
    QString columnSign;
    // What is told when the digits are right but the comma stands wrong.
    QString commaAdvice;
};

const PracticeMethod& PracticeMethodOf(Mode mode);

// The readers of the table, one per method.
void ReadAdditionNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                         const PracticeOptions& options);
void ReadSubtractionNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                            const PracticeOptions& options);
void ReadMultiplicationNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                               const PracticeOptions& options);
void ReadDivisionNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                         const PracticeOptions& options);

} // namespace schriftlich
