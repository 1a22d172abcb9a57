#pragma once

#include "numbers/operands.h"
#include "subtraction/options.h"
#include "working/working.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace schriftlich {

class Canvas;
class Words;

// One column of a written subtraction.
struct SubtractionColumn {
    int place = 0;             // its place value 10^place; 0 the ones
    int top = 0;               // the minuend's digit as written (a filled-in 0 too)
    std::optional<int> bottom; // the subtrahend's digit; none left of its first digit
    int digit = 0;             // the digit of the difference
    bool written = true;       // false for a zero in front of the difference

    // Abziehen mit Entbündeln. The top digit is crossed out when it gives a unit
    // to the right, and its new value (`lowered`) written small above it; a
    // column that takes ten units from the left (`lender`, the place they come
    // from, across zeros) computes with `before` + 10.
    bool crossed = false;
    int lowered = 0;
    std::optional<int> lender;
    int before = 0; // the top value before it takes ten: its digit, or `lowered`
    int value = 0;  // what it subtracts from: `before`, plus ten with a lender

    // Ergänzen mit Erweitern: the carry written small in the subtrahend's
    // column, and the one this column passes on.
    int carryIn = 0;
    int carryOut = 0;

    bool operator==(const SubtractionColumn&) const = default;
};

// The task and its result as the worksheet writes them, and the columns worked
// from the right, for saying the steps in words.
struct SubtractionFacts {
    SubtractionMethod method = SubtractionMethod::Unbundle;
    std::vector<OperandDigits> operands;    // minuend and subtrahend as computed with
    QString minuend, subtrahend;            // with their commas
    QString difference;                     // with its comma, no zeros in front
    int decimals = 0;                       // of the difference: the more of the two
    std::vector<SubtractionColumn> columns; // from the right
    Working working;                        // the written working, computed once from the above
    bool operator==(const SubtractionFacts&) const = default;
};

// The index in `facts.columns` of the column that gives the ten column `k`
// takes (its `lender`): the next one, or across zeros one further left.
std::size_t LenderIndex(const SubtractionFacts& facts, std::size_t k);

// The steps of a subtraction worksheet: the task (minuend, sign, subtrahend,
// rule, the comma of the difference), one step per column from the right that
// writes a digit of the difference, the result. The columns of zeros in front,
// which are not written, are worked in the result's step.
struct SubtractionSteps {
    int written = 0; // the columns that write a digit
    int Task() const { return 1; }
    // k = 1 is the rightmost column; those past the written ones go with the result.
    int Column(int k) const { return k <= written ? 1 + k : Result(); }
    int Result() const { return written + 2; }
    int Count() const { return written + 2; }

    static SubtractionSteps Of(const SubtractionFacts& facts);
};

// Minuend and subtrahend of the two fields. Nothing (a blank sheet) while a
// field is empty or has more than nine digits or decimals; EConvertError for a
// text that is not a decimal number, and for a subtrahend larger than the
// minuend, whose difference would be negative.
std::optional<std::vector<OperandDigits>> ReadSubtraction(const QString& text1,
                                                          const QString& text2);

// The written subtraction of `subtrahend` from `minuend` (not larger) by
// `method`, column by column from the right.
SubtractionFacts SubtractInColumns(const OperandDigits& minuend, const OperandDigits& subtrahend,
                                   SubtractionMethod method);

// The same subtraction by decomposition as an English classroom writes it:
// the columns of unbundling, the numbers with the country's decimal point, and
// the working in its words.
SubtractionFacts SubtractInColumns(const OperandDigits& minuend, const OperandDigits& subtrahend,
                                   const Words& words);

// The working of a subtraction: per column from the right the new values of
// unbundled digits, the digit of the difference, the carry it passes on; the
// difference as the answer; the sentences of its steps. The "1" of the ten a
// column took, written before a new value it already had, is a new value in the
// row kTenTakenRow, above that one.
inline constexpr int kTenTakenRow = 1;
Working SubtractionWorking(const SubtractionFacts& facts);
// The English decomposition's working: per column that takes ten, from the left
// as a pupil goes to the place that has one, the new value of every digit that
// gives a unit away, then the column's own new value above its crossed-out
// digit (the "1" of the ten in the row kTenTakenRow and, unless it had a new
// value already, its digit in the row 0: "13" above the 3); then the digit of
// the difference.
Working SubtractionWorking(const SubtractionFacts& facts, const Words& words);

// The whole subtraction worksheet for the two field texts. Draws nothing for a
// blank sheet (and returns nothing); throws EConvertError for refused input.
std::optional<SubtractionFacts> PaintSubtraction(Canvas& canvas, const QString& text1,
                                                 const QString& text2, SubtractionMethod method);
// The same in the form `layout`, its words and numbers those of `words`. The
// decomposition is the English form of unbundling; the compact layout, and the
// complement method, which the English classrooms do not write, are the
// German sheets above.
std::optional<SubtractionFacts> PaintSubtraction(Canvas& canvas, const QString& text1,
                                                 const QString& text2, SubtractionMethod method,
                                                 SubtractionLayout layout, const Words& words);

} // namespace schriftlich
