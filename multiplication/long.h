#pragma once

#include "notation/words.h"
#include "numbers/operands.h"
#include "working/working.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace schriftlich {

class Canvas;

// The English long multiplication: the top factor times each digit of the
// bottom factor, starting with its ones digit; each further row ends in
// placeholder zeros, one per place of its digit, so that every row is the top
// factor times a whole place value (1458 × 40 = 58320). A 0 digit of the bottom
// factor gets no row: its product is 0 and the next row's extra placeholder
// zero keeps that row in place. The rows are added under a second rule; the
// product's decimal point is counted from both factors' decimal places.
struct LongMultiplication {
    // One partial product: the top factor times `digit` tens-to-the-`place`.
    struct Row {
        int digit = 0;
        int place = 0;            // of the digit in the bottom factor; its placeholder zeros
        QString digits;           // as written, with its placeholder zeros: "58320"
        std::vector<int> carries; // per digit of the top factor from the right (0 the
                                  // ones): the carry added after multiplying it; 0 for none
        std::vector<int> skipped; // the places of the 0 digits left out just before it
        // The row as a number: a top factor 0 writes "00" for the row of a
        // tens digit, which is 0.
        QString Value() const;
    };
    OperandDigits first, second; // the factors' digits without their points, and decimals
    std::vector<Row> rows;       // in the order written: the ones digit's first
    QString product;             // without its point: "2045574"
    std::vector<int> sums;       // per column of the sum from the right: the digits added
                                 // there with the carry into it
    std::vector<int> carries;    // per column of the sum from the right: the carry into
                                 // it; 0 where there is none
    Working working;

    int Decimals() const { return first.decimals + second.decimals; }
    int Rows() const { return int(rows.size()); }
    // With one row (one digit that is not 0) that row is the product.
    bool Sum() const { return rows.size() > 1; }
};

// The steps of the long multiplication: the task, one per row, the sum (with
// several rows), the decimal point (when a factor has one).
struct LongMultiplicationSteps {
    int rows = 0;
    bool sum = false;
    bool point = false;
    int Task() const { return 1; }
    int Row(int j) const { return 1 + j; } // j from 1
    int Sum() const { return rows + 2; }
    int Point() const { return rows + 2 + (sum ? 1 : 0); }
    int Count() const { return point ? Point() : sum ? Sum() : Row(rows); }
};
LongMultiplicationSteps StepsOf(const LongMultiplication& m);

// Where a row's carries are written small: above the top factor's digit they
// are added to, each row's carries a line higher than the last's, crossed out
// when the next row starts (the US); or under the row, in the column of the
// digit they are added to (the UK, as its short multiplication does). The
// sum's carries go above the first row, or under the sum.
enum class LongCarries { AboveTopFactor, UnderRow };
LongCarries LongCarriesOf(Country country);

// The multiplication worked out for two factors; the working and its sentences
// filled in the words of `words`.
LongMultiplication WorkLongMultiplication(const OperandDigits& first, const OperandDigits& second,
                                          const Words& words);

// A number of `digits` with `decimals` of them after the point, in the
// notation's separator, padded so that one digit stands before it: "0.375".
QString LongNumber(const Notation& notation, const QString& digits, int decimals);

// The working: per row its placeholder zeros, then its digits from the right
// (place values as in the product: 10^place, negative after the point), each
// followed by the carry it makes (role Carry, the row's number, the place of
// the digit it is added to in the row); then the sum from the right with each
// carry (row 0) after the digit of the column it comes from; then the zeros in
// front of a product shorter than its decimals. With one row, its digits are
// the result and its carries stay row 1.
Working LongMultiplicationWorking(const LongMultiplication& m, const Words& words);

// One sentence per step: "1458 × 3 = 4374. 8 × 3 = 24: write 4, carry 2; ...".
QStringList LongMultiplicationSentences(const LongMultiplication& m, const Words& words);

// The sheet for the two field texts, in fixed-pitch columns without a grid;
// nothing drawn (and nothing returned) for an empty field or a factor too
// long. Throws EConvertError for a refused one.
std::optional<LongMultiplication> PaintLongMultiplication(Canvas& canvas, const QString& text1,
                                                          const QString& text2, const Words& words);

} // namespace schriftlich
