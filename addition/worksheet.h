#pragma once

#include "addition/options.h"
#include "numbers/operands.h"
#include "working/working.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace schriftlich {

class Canvas;
class Words;

// At most this many summands in all, those of the first field and the second.
inline constexpr int kMaxSummands = 5;

// One column of a written addition.
struct AdditionColumn {
    int place = 0;           // its place value 10^place; 0 the ones
    std::vector<int> digits; // the summands' digits in it, top to bottom; filled-in zeros too
    int carryIn = 0;         // the carry written into it from the right
    int digit = 0;           // the digit of the sum written under it
    int carryOut = 0;        // the carry it passes to the next column
    bool operator==(const AdditionColumn&) const = default;

    int Total() const;
};

// The task and its result as the worksheet writes them, and the columns worked
// from the right, for saying the steps in words.
struct AdditionFacts {
    std::vector<OperandDigits> operands; // the summands as computed with
    QStringList summands;                // with their commas: "3,5", "12,25"
    QString sum;                         // with its comma: "15,75"
    int decimals = 0;                    // of the sum: the most of any summand
    std::vector<AdditionColumn> columns; // from the right; the last may be a new one for a carry
    Working working;                     // the written working, computed once from the above
    bool operator==(const AdditionFacts&) const = default;
};

// The steps of an addition worksheet of `columns` columns, as a teacher
// develops it: the task (summands, signs, rule, the sum's comma), one step per
// column from the right (its digit of the sum and its carry), the result.
struct AdditionSteps {
    int columns = 0;
    int Task() const { return 1; }
    int Column(int k) const { return 1 + k; } // k = 1 is the rightmost column
    int Result() const { return columns + 2; }
    int Count() const { return columns + 2; }
};

// The summands of the two fields: the first field may hold several joined by
// "+". Nothing (a blank sheet) while a field or a summand is empty or has more
// than nine digits or decimals; EConvertError for more than kMaxSummands
// summands or a summand that is not a decimal number.
std::optional<std::vector<OperandDigits>> ReadSummands(const QString& text1, const QString& text2);

// The written addition of `summands`, column by column from the right, with
// its working.
AdditionFacts AddInColumns(const std::vector<OperandDigits>& summands);

// The same written addition as an English classroom writes it: the same
// columns, the numbers with the country's decimal point, and the working in
// its words.
AdditionFacts AddInColumns(const std::vector<OperandDigits>& summands, const Words& words);

// The working of an addition: per column from the right its digit of the sum,
// then the carry it passes on; the sum as the answer; the sentences of its steps.
// The English classrooms write the same digits in the same order (a carry
// before the next column's digit, wherever it stands), and say them in `words`.
Working AdditionWorking(const AdditionFacts& facts);
Working AdditionWorking(const AdditionFacts& facts, const Words& words);

// The whole addition worksheet for the two field texts. Draws nothing for a
// blank sheet (and returns nothing); throws EConvertError for refused input.
std::optional<AdditionFacts> PaintAddition(Canvas& canvas, const QString& text1,
                                           const QString& text2);
// The same in the form `layout`, its words and numbers those of `words`; the
// compact layout is the German sheet above.
std::optional<AdditionFacts> PaintAddition(Canvas& canvas, const QString& text1,
                                           const QString& text2, AdditionLayout layout,
                                           const Words& words);

} // namespace schriftlich
