// Arbitrary field texts through one multiplication redraw on the window's sheet.
// Every redraw must end in one of three ways, and the harness knows which:
// blank (an empty field, too many digits), refused with the conversion error
// naming the right text, or drawn with the exact product in the product row, each
// digit in the column of its place value, and the result with its comma placed by
// the decimal places of both factors.

#include "harness.h"
#include "oracle.h"
#include "worksheet/integertext.h"
#include "worksheet/redraw.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

using namespace schriftlich;
using Outcome = oracle::Multiplication::Outcome;

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr int kDigitSize = 20; // points, factor row, partial products, product, result
constexpr int kFactorRowY = 20;
constexpr int kFirstCell = 20; // the first factor's first digit, right of x0
constexpr int kCellPitch = 21;

int SumRuleY(int LB) {
    return 30 * LB + 96;
}

void CheckDrawn(const fuzz::Fields& fields, const oracle::Multiplication& m, const DrawOps& ops) {
    const int yS = SumRuleY(m.b.length);
    std::optional<int> x0;
    std::vector<TextOp> product;
    std::vector<TextOp> resultLine;
    for (const DrawOp& op : ops) {
        const auto* t = std::get_if<TextOp>(&op);
        if (!t || t->size != kDigitSize) continue;
        if (t->y == kFactorRowY && !x0) x0 = t->x - kFirstCell;
        if (t->y == yS + 10 && t->bold && t->color == kBlack) product.push_back(*t);
        if (t->y == yS + 75 && t->s != QStringLiteral("Ergebnis = ")) resultLine.push_back(*t);
    }
    if (!x0) fuzz::Fail(fields, "no factor row at y 20");

    std::sort(product.begin(), product.end(),
              [](const TextOp& l, const TextOp& r) { return l.x < r.x; });
    QString Q;
    for (const TextOp& t : product)
        Q += t.s;
    const QString expected = oracle::DecimalText(m.VA * m.VB);
    if (Q != expected)
        fuzz::Fail(fields,
                   "product row reads " + fuzz::Quoted(Q) + ", expected " + fuzz::Quoted(expected));

    // One digit per cell, the last one in the units column under the last digit
    // of the last partial product.
    const int xU = *x0 + kFirstCell + kCellPitch * (m.a.length + m.b.length - 1);
    const int LQ = static_cast<int>(product.size());
    for (int k = 1; k <= LQ; ++k) {
        const TextOp& t = product[static_cast<size_t>(k - 1)];
        if (t.s.size() != 1 || t.x != xU - kCellPitch * (LQ - k))
            fuzz::Fail(fields, "product digit " + std::to_string(k) + " " + fuzz::Quoted(t.s) +
                                   " at x " + std::to_string(t.x) + ", expected one digit at " +
                                   std::to_string(xU - kCellPitch * (LQ - k)));
    }

    const QString R = oracle::WithComma(m.VA * m.VB, m.a.decimals + m.b.decimals);
    if (resultLine.size() != 1 || resultLine.front().s != R)
        fuzz::Fail(fields, "result line does not show " + fuzz::Quoted(R) + " alone");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Fields fields = fuzz::SplitInput(data, size);
    const oracle::Multiplication m = oracle::PredictMultiplication(fields.text1, fields.text2);

    DrawOps ops;
    Picture picture;
    try {
        picture = Redraw(Mode::Multiplication, fields.text1, fields.text2, fuzz::kSheetSize, &ops);
    } catch (const EConvertError& e) {
        const QString message = oracle::ConversionMessage(m.refused);
        if (m.outcome != Outcome::Refused)
            fuzz::Fail(fields, std::string("refused, but should not be: ") + e.what());
        if (e.Message() != message || e.what() != message.toStdString())
            fuzz::Fail(fields, std::string("refused with \"") + e.what() + "\", expected \"" +
                                   message.toStdString() + "\"");
        return 0;
    } catch (const std::exception& e) {
        fuzz::Fail(fields, std::string("unexpected exception: ") + e.what());
    }

    if (m.outcome == Outcome::Refused)
        fuzz::Fail(fields, "not refused; expected the error naming " + fuzz::Quoted(m.refused));
    if (picture.image.size() != fuzz::kSheetSize) fuzz::Fail(fields, "picture of the wrong size");
    if (m.outcome == Outcome::Blank) {
        if (picture.drawn || !ops.empty() || !fuzz::AllWhite(picture.image))
            fuzz::Fail(fields, "expected a blank sheet");
        return 0;
    }
    if (!picture.drawn) fuzz::Fail(fields, "accepted factors, but the sheet is blank");
    CheckDrawn(fields, m, ops);
    return 0;
}
