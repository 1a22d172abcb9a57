/*
 * Draws the top of a multiplication worksheet, two factors in digit cells above a rule, and
 * collects the numbers for the rest. Both texts are normalised, measured and converted before the
 * first stroke, so a refused input leaves nothing drawn. The row layout then goes to
 * ComputeProducts and DrawProducts, which share it and the facts.
 */
#include "multiplication/worksheet.h"

#include "drawing/canvas.h"
#include "numbers/integertext.h"
#include "numbers/operands.h"

namespace schriftlich {

namespace {
constexpr int kFactorRowY = 20;
constexpr int kRuleY = 55;
constexpr int kCentringMargin = 100;
} // namespace

std::optional<MultiplicationFacts> PaintMultiplication(Canvas& canvas, const QString& text1,
                                                       const QString& text2) {
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(kDigitSize);
    canvas.SetFontStyle(FontStyle::Bold);

    const QString T1 = text1;
    const QString T2 = text2;
    if (T1.isEmpty() || T2.isEmpty()) return std::nullopt;

    const OperandDigits first = NormaliseFactor(T1);
    const OperandDigits second = NormaliseFactor(T2);
    FactorRow row;
    row.A = first.digits;
    row.B = second.digits;
    row.DA = first.decimals;
    row.DB = second.decimals;
    row.LA = CharCount(row.A);
    row.LB = CharCount(row.B);
    // The length is checked before the conversion, so a string that is too long returns nothing
    // instead of reaching StrToInt.
    if (row.LA > kMaxDigits || row.LB > kMaxDigits) return std::nullopt;

    row.VA = StrToInt(row.A);
    row.VB = StrToInt(row.B);

    // From here on both digit strings passed the conversion, so every character
    // is a single ASCII one and stands in a cell of its own.
    row.W = canvas.Width();
    row.TW = canvas.TextWidth(row.A + QStringLiteral("  ") + row.B);
    // Centres the rule: with W = 700 and TW = 200, x0 is 200 and the rule runs from 210 to 490,
    // leaving 210 on both sides.
    row.x0 = (row.W - row.TW - kCentringMargin) / 2;
    const int x0 = row.x0;

    canvas.SetStep(MultiplicationSteps{row.LB}.Task());
    for (int i = 1; i <= row.LA; ++i)
        canvas.TextOut(x0 + kFirstCell + kCellPitch * (i - 1), kFactorRowY, row.A.mid(i - 1, 1));
    // One cell stays empty before the sign: for 145 · 23 the digits take cells 0 to 2, the sign 4,
    // the second factor 5 and 6.
    canvas.TextOut(x0 + kFirstCell + kCellPitch * (row.LA + 1), kFactorRowY,
                   QStringLiteral("\u00B7"));
    for (int m = 1; m <= row.LB; ++m)
        canvas.TextOut(x0 + kFirstCell + kCellPitch * (row.LA + 1 + m), kFactorRowY,
                       row.B.mid(m - 1, 1));

    canvas.SetPenWidth(2);
    canvas.MoveTo(x0 + kRuleFrom, kRuleY);
    canvas.LineTo(x0 + row.TW + kRuleTo, kRuleY);

    MultiplicationFacts facts;
    facts.first = PlaceComma(row.A, row.DA);
    facts.second = PlaceComma(row.B, row.DB);
    facts.A = row.A;
    facts.B = row.B;
    facts.decimalsFirst = row.DA;
    facts.decimalsSecond = row.DB;
    // Needs the six fields set above, and must run before DrawProducts, which draws what it worked
    // out.
    ComputeProducts(row, facts);
    DrawProducts(canvas, row, facts);
    return facts;
}

} // namespace schriftlich
