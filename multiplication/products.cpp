#include "multiplication/worksheet.h"

#include "numbers/operands.h"

#include "drawing/arrow.h"
#include "drawing/canvas.h"
#include "numbers/integertext.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace schriftlich {

namespace {
constexpr int kRowPitch = 30; // partial-product rows
constexpr int kRowTop = 36;   // row j has its top at kRowTop + kRowPitch * j
constexpr int kPlusX = -22;   // the "+" of rows 2 on, left of x0

constexpr int kAnnotationSize = 16;
constexpr int kAnnotationMargin = 60; // from the end of A in the annotation to the right edge
constexpr int kArrowGap = 10;         // between the arrow's start and the annotation
constexpr int kArrowLength = 40;

constexpr int kSumRuleBelowLastRow = 60;
constexpr int kProductBelowRule = 10;
constexpr int kCarriesAboveRule = 20;
constexpr int kDecimalsBelowRule = 50;
constexpr int kResultBelowRule = 75;
constexpr int kLabelX = -156;     // "Gesamtkommastellen = " and "Ergebnis = ", left of x0
constexpr int kCarryLabelX = -72; // "Übertrag", left of x0

// Columns counted from the units column of the last row leftwards. The widest
// accepted first factor (2147483647, nine characters in hexadecimal) times 9 has
// eleven digits, and the first of nine rows lies eight columns left of the last,
// so digits reach column 19 at most; the carry pass works up to column 24.
constexpr int kColumns = 24;
} // namespace

void ComputeProducts(const FactorRow& row, MultiplicationFacts& facts) {
    const QString& B = row.B;
    const int LB = row.LB;

    // Entry c is the running sum of column c; entry 0 is never used.
    std::array<std::int32_t, kColumns + 1> ColumnSums{};
    const auto AddToColumn = [&ColumnSums](int c, std::int32_t amount) {
        if (c < 1 || c > kColumns)
            throw std::out_of_range("column " + std::to_string(c) + " is outside the column sums");
        ColumnSums[c] += amount;
    };

    for (int j = 1; j <= LB; ++j) {
        const std::int64_t digit = StrToInt(B.mid(j - 1, 1));
        const QString P = IntToStr(row.VA * digit);
        facts.partials << P;
        const int LP = static_cast<int>(P.size());
        for (int k = LP; k >= 1; --k)
            AddToColumn((LP - k + 1) + (LB - j), StrToInt(P.mid(k - 1, 1)));
    }

    facts.product = IntToStr(row.VA * row.VB);
    // The comma comes from counting decimal places alone: nothing is rounded
    // and no trailing zero is dropped.
    facts.result = PlaceComma(facts.product, row.DA + row.DB);

    // The carries of the column addition, worked from the units column
    // leftwards; each goes into the next column's sum before that column's own
    // carry is taken.
    for (int e = 1; e < kColumns; ++e) {
        const std::int32_t c = ColumnSums[e] / 10;
        if (c > 0) {
            facts.carries << IntToStr(c);
            facts.carryColumns.push_back(e);
            AddToColumn(e + 1, c);
        }
    }
    facts.working = MultiplicationWorking(facts);
}

void DrawProducts(Canvas& canvas, const FactorRow& row, const MultiplicationFacts& facts) {
    const QString& A = row.A;
    const QString& B = row.B;
    const int LA = row.LA;
    const int LB = row.LB;
    const int x0 = row.x0;
    const int W = row.W;
    const int D = row.DA + row.DB;
    const Working& working = facts.working;

    const MultiplicationSteps steps{LB};
    const int xU = x0 + kFirstCell + kCellPitch * (LA + LB - 1);
    int xF = 0;
    for (int j = 1; j <= LB; ++j) {
        const QString digitOfB = B.mid(j - 1, 1);
        const QString& P = facts.partials[j - 1];
        const int LP = static_cast<int>(P.size());
        // The place of the k-th digit of P in the product: row j ends in the
        // column of its digit of B.
        const auto PlaceOf = [&](int k) { return (LP - k) + (LB - j) - D; };

        // A partial product one digit longer than A starts one cell further left.
        const int xR = x0 + kFirstCell + kCellPitch * (LP > LA ? j - 1 : j);
        if (j == 1) xF = xR;
        const int y = kRowPitch * j + kRowTop;
        canvas.SetStep(steps.Row(j));
        if (P == QStringLiteral("0")) {
            canvas.SetCell(working.Find(Role::Partial, j, PlaceOf(1)));
            canvas.TextOut(xR + kCellPitch * (LA - 1), y, P);
        } else {
            for (int k = 1; k <= LP; ++k) {
                canvas.SetCell(working.Find(Role::Partial, j, PlaceOf(k)));
                canvas.TextOut(xR + kCellPitch * (k - 1), y, P.mid(k - 1, 1));
            }
        }
        canvas.SetCell(Canvas::kGiven);
        if (j > 1) canvas.TextOut(x0 + kPlusX, y, QStringLiteral("+"));

        canvas.SetCell(Canvas::kMark);
        canvas.SetFontColor(clRed);
        canvas.SetFontSize(kAnnotationSize);
        const int WA = canvas.TextWidth(A);
        const int xA = W - kAnnotationMargin - WA;
        canvas.TextOut(xA, y, A + QStringLiteral(" \u00B7 ") + digitOfB);

        canvas.SetPenWidth(1);
        const int HA = canvas.TextHeight(A);
        const int yArrow = y + HA / 2;
        DrawArrow(canvas, xA - kArrowGap, yArrow, xA - kArrowGap - kArrowLength, yArrow);
        canvas.SetCell(Canvas::kGiven);

        canvas.SetPenWidth(2);
        canvas.SetFontSize(kDigitSize);
        canvas.SetFontColor(clBlack);
    }

    const int yS = kRowPitch * LB + kRowTop + kSumRuleBelowLastRow;
    canvas.SetStep(steps.SumRule());
    canvas.MoveTo(x0 + kRuleFrom, yS);
    canvas.LineTo(x0 + row.TW + kRuleTo, yS);

    const QString& Q = facts.product;
    const int LQ = static_cast<int>(Q.size());
    canvas.SetStep(steps.Addition());
    for (int k = 1; k <= LQ; ++k) {
        canvas.SetCell(working.Find(Role::Result, 0, (LQ - k) - D));
        canvas.TextOut(xU - kCellPitch * (LQ - k), yS + kProductBelowRule, Q.mid(k - 1, 1));
    }

    canvas.SetStep(steps.Result());
    canvas.SetCell(Canvas::kMark);
    canvas.TextOut(x0 + kLabelX, yS + kResultBelowRule, QStringLiteral("Ergebnis = "));
    canvas.TextOut(xF, yS + kResultBelowRule, facts.result);

    canvas.SetStep(steps.Addition());
    canvas.SetFontColor(clBlue);
    canvas.SetFontSize(kCarrySize);
    for (qsizetype i = 0; i < facts.carries.size(); ++i) {
        const int e = facts.carryColumns[static_cast<std::size_t>(i)];
        canvas.SetCell(working.Find(Role::Carry, 0, e - D));
        canvas.TextOut(xU - kCellPitch * e + kCarryInset, yS - kCarriesAboveRule, facts.carries[i]);
    }

    canvas.SetCell(Canvas::kMark);
    canvas.SetFontStyle(FontStyle::Regular);
    canvas.TextOut(x0 + kCarryLabelX, yS - kCarriesAboveRule, QStringLiteral("\u00DCbertrag"));
    canvas.SetStep(steps.Decimals());
    canvas.TextOut(x0 + kLabelX, yS + kDecimalsBelowRule,
                   QStringLiteral("Gesamtkommastellen = ") + IntToStr(D));
    canvas.SetCell(Canvas::kGiven);
}

} // namespace schriftlich
