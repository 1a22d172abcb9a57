#pragma once

#include "multiplication/options.h"
#include "working/working.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace schriftlich {

class Canvas;

// The Überschlag: each factor rounded to its highest place, or to its two
// highest where the first digit is a 1 (145,8 to 150, 14,03 to 14, 37 to 40),
// and the product of the rounded numbers, worked out exactly.
struct Estimate {
    QString first, second, product; // "150", "14", "2100"
    bool operator==(const Estimate&) const = default;
};

// The Überschlag of A · B, each given by its digits and decimals.
Estimate EstimateOf(const QString& A, int DA, const QString& B, int DB);

// A multiplication as the exercise book writes it: the task with its commas,
// one partial product per digit of the second factor (from its left digit),
// each ending under its digit; their sum under a rule with the sum's carries
// small above it; the comma counted from both factors.
struct SchoolMultiplication {
    QString first, second; // as written: "145,8", "14,03", "0,25"
    QString A, B;          // the digits computed with: "1458", "1403", "25"
    int decimalsFirst = 0, decimalsSecond = 0;
    QStringList rows;         // per digit of B: its partial product as written ("0000" for a 0)
    QString product;          // the sum without its comma: "2045574"
    std::vector<int> carries; // per column of the sum from the right (0 the last): the
                              // carry written over it; 0 where there is none
    QString result;           // with its comma: "2045,574", "0,100"
    std::optional<Estimate> estimate;
    Working working;

    int Decimals() const { return decimalsFirst + decimalsSecond; }
    int Rows() const { return int(rows.size()); }
    // Whether the partial products are added: with one digit in the second
    // factor its partial product is the product.
    bool Sum() const { return rows.size() > 1; }
};

// The steps of the school sheet: the task (with its Überschlag), one per
// partial product, the sum (when there are several), the comma (when a factor
// has one).
struct SchoolMultiplicationSteps {
    int rows = 0;
    bool sum = false;
    bool comma = false;
    int Task() const { return 1; }
    int Row(int j) const { return 1 + j; } // j from 1
    int Sum() const { return rows + 2; }
    int Comma() const { return rows + 2 + (sum ? 1 : 0); }
};
SchoolMultiplicationSteps StepsOf(const SchoolMultiplication& m);

// The multiplication worked out for two factors' digits and decimals; the
// working and its sentences filled in.
SchoolMultiplication WorkSchoolMultiplication(const QString& A, int DA, const QString& B, int DB,
                                              bool estimate);

// The working: per partial product its digits from the right (place values as
// in the product: 10^place, negative after the comma), then the sum from the
// right with each carry after the digit of the column it comes from, then the
// zeros in front of the comma where the product is shorter than its decimals.
Working SchoolMultiplicationWorking(const SchoolMultiplication& m);

// One sentence per step: "1458 · 4 = 5832, die 2 steht unter der 4. ...".
QStringList SchoolMultiplicationSentences(const SchoolMultiplication& m);

// The school sheet for the two field texts, on squared paper; nothing drawn
// (and nothing returned) for an empty field or a factor too long. Throws
// EConvertError for a refused one.
std::optional<SchoolMultiplication> PaintSchoolMultiplication(Canvas& canvas, const QString& text1,
                                                              const QString& text2,
                                                              const MultiplicationOptions& options);

} // namespace schriftlich
