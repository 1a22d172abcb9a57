#pragma once

#include "drawing/cells.h"
#include "working/working.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace schriftlich {

class Canvas;

// What the factor row leaves for the rows below it.
struct FactorRow {
    QString A, B;       // digit strings of the two factors
    int LA = 0, LB = 0; // their lengths
    int DA = 0, DB = 0; // their decimal places
    std::int64_t VA = 0, VB = 0;
    int TW = 0; // width of A + "  " + B in the factor font
    int x0 = 0; // left reference of the worksheet
    int W = 0;  // width of the paint box
};

// The first cell of the factor row lies this far right of x0.
inline constexpr int kFirstCell = 20;
// Both rules run from x0 + kRuleFrom to x0 + TW + kRuleTo, centred like the row.
inline constexpr int kRuleFrom = 10;
inline constexpr int kRuleTo = 90;

// The task and its result as the worksheet writes them: the factors with their
// commas ("145,8", "14,03") and the result ("2045,574"); and the numbers each
// step shows, for saying the steps in words.
struct MultiplicationFacts {
    QString first, second, result;
    QString A, B; // the digit strings the rows are computed with
    int decimalsFirst = 0, decimalsSecond = 0;
    QStringList partials;          // the partial product of each digit of B, in order
    QStringList carries;           // as drawn: from the units column leftwards
    std::vector<int> carryColumns; // the column each carry arises in, the units column 1
    QString product;               // the product without its comma
    Working working;               // the written working, computed once from the above
    bool operator==(const MultiplicationFacts&) const = default;
};

// The steps of a multiplication worksheet whose second factor has `rows`
// digits, in the order a teacher develops it: the task (factor row and rule),
// one step per partial product with its annotation and arrow, the sum rule, the
// column addition (carries and product), the decimal places, the result.
struct MultiplicationSteps {
    int rows = 0;
    int Task() const { return 1; }
    int Row(int j) const { return 1 + j; }
    int SumRule() const { return rows + 2; }
    int Addition() const { return rows + 3; }
    int Decimals() const { return rows + 4; }
    int Result() const { return rows + 5; }
    int Count() const { return rows + 5; }
};

// The whole multiplication worksheet for the two field texts. Draws nothing for
// an empty field or a digit string that is too long (and returns nothing);
// throws EConvertError for a refused one.
std::optional<MultiplicationFacts> PaintMultiplication(Canvas& canvas, const QString& text1,
                                                       const QString& text2);

// Fills in the rows, carries, product and result of `facts` for the factors of
// `row`, and the working computed from them.
void ComputeProducts(const FactorRow& row, MultiplicationFacts& facts);

// The working of a multiplication: per row its partial product from the right,
// then the product from the right and the carries of its column addition; the
// product with as many decimals as both factors as the answer; the sentences.
Working MultiplicationWorking(const MultiplicationFacts& facts);

// Everything below the factor row's rule, as ComputeProducts worked it out.
void DrawProducts(Canvas& canvas, const FactorRow& row, const MultiplicationFacts& facts);

} // namespace schriftlich
