// Arbitrary field texts through one multiplication redraw on the window's sheet.
// Every redraw must end in one of three ways, and the harness knows which:
// blank (an empty field, too many digits), refused naming the text that is no
// number (even beside a factor too long to draw), or drawn with the exact product in the product
// row, each digit in the column of its place value, and the result with its comma placed by the
// decimal places of both factors. The carries must make the column addition of the partial products
// come out at the product, column by column, and with a first factor of decimal digits each partial
// product must end in its own column.

#include "harness.h"
#include "numbers/integertext.h"
#include "oracle.h"
#include "redraw/redraw.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace schriftlich;
using ModelOutcome = oracle::Multiplication::Outcome;

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kBlue = 0x0000FF;
constexpr int kDigitSize = 20; // points, factor row, partial products, product, result
constexpr int kCarrySize = 10;
constexpr int kCarryInset = 5; // a carry sits this far inside its column's cell
constexpr int kColumns = 24;   // no carry reaches further left than this
constexpr int kFactorRowY = 20;
constexpr int kFirstCell = 20; // the first factor's first digit, right of x0
constexpr int kCellPitch = 21;

int SumRuleY(int LB) {
    return 30 * LB + 96;
}

int RowY(int j) {
    return 30 * j + 36;
}

bool DecimalDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digit `column` of `value`, counted from the units, 1-based; 0 beyond its length.
int DigitAt(const std::string& value, int column) {
    const int length = static_cast<int>(value.size());
    return column <= length ? value[static_cast<size_t>(length - column)] - '0' : 0;
}

// Column c lies at xU - 21 (c - 1); row j's partial product ends in column LB - j + 1.
void CheckRowsAndCarries(const fuzz::Fields& fields, const oracle::Multiplication& m, int xU,
                         const DrawOps& ops) {
    const int LB = m.b.length;
    const int yS = SumRuleY(LB);

    // The column sums of the written addition, from the partial products by place value.
    std::array<int, kColumns + 2> sums{};
    for (int j = 1; j <= LB; ++j) {
        const int digit = m.b.digits[j - 1].unicode() - u'0';
        const std::string P = std::to_string(m.VA * digit);
        for (int c = 1; c <= static_cast<int>(P.size()); ++c)
            sums[static_cast<size_t>(c + LB - j)] += DigitAt(P, c);

        if (!DecimalDigits(m.a.digits)) continue; // a prefix or a blank takes cells of its own
        std::vector<TextOp> row;
        for (const DrawOp& op : ops)
            if (const auto* t = std::get_if<TextOp>(&op);
                t && t->y == RowY(j) && t->size == kDigitSize && t->s != QStringLiteral("+"))
                row.push_back(*t);
        std::sort(row.begin(), row.end(),
                  [](const TextOp& l, const TextOp& r) { return l.x < r.x; });
        QString drawn;
        for (const TextOp& t : row)
            drawn += t.s;
        const int last = xU - kCellPitch * (LB - j);
        bool inCells = !row.empty() && row.back().x == last;
        for (size_t k = 0; k < row.size(); ++k)
            inCells = inCells && row[k].s.size() == 1 &&
                      row[k].x == last - kCellPitch * static_cast<int>(row.size() - 1 - k);
        if (drawn != QString::fromStdString(P) || !inCells)
            fuzz::Fail(fields, "row " + std::to_string(j) + " shows " + fuzz::Quoted(drawn) +
                                   ", expected " + P + " ending at x " + std::to_string(last));
    }

    // The carries as drawn: each a single digit in the cell of the column it goes to.
    std::array<int, kColumns + 2> carryInto{};
    for (const DrawOp& op : ops) {
        const auto* t = std::get_if<TextOp>(&op);
        if (!t || t->y != yS - 20 || t->size != kCarrySize || !t->bold || t->color != kBlue)
            continue;
        const int offset = xU + kCarryInset - t->x; // 21 (c - 1) for column c
        const int c = offset / kCellPitch + 1;
        if (offset % kCellPitch != 0 || c < 2 || c > kColumns || carryInto[static_cast<size_t>(c)])
            fuzz::Fail(fields, "carry " + fuzz::Quoted(t->s) + " at x " + std::to_string(t->x) +
                                   " is not alone in the cell of a column");
        if (t->s.size() != 1 || t->s[0] < u'1' || t->s[0] > u'9')
            fuzz::Fail(fields, "carry " + fuzz::Quoted(t->s) + " is not a digit 1 to 9");
        carryInto[static_cast<size_t>(c)] = t->s[0].unicode() - u'0';
    }

    // Written addition: column sum plus the carry into it gives the product's digit
    // there and the carry into the next column.
    const std::string Q = std::to_string(m.VA * m.VB);
    for (int c = 1; c <= kColumns; ++c) {
        const int total = sums[static_cast<size_t>(c)] + carryInto[static_cast<size_t>(c)];
        if (total % 10 != DigitAt(Q, c) || total / 10 != carryInto[static_cast<size_t>(c + 1)])
            fuzz::Fail(fields, "column " + std::to_string(c) + ": sum " + std::to_string(total) +
                                   " does not give digit " + std::to_string(DigitAt(Q, c)) +
                                   " and carry " +
                                   std::to_string(carryInto[static_cast<size_t>(c + 1)]));
    }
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

    CheckRowsAndCarries(fields, m, xU, ops);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Fields fields = fuzz::SplitInput(data, size);
    fuzz::CheckEveryCountrysForms(Mode::Multiplication, fields);
    const oracle::Multiplication m = oracle::PredictMultiplication(fields.text1, fields.text2);

    DrawOps ops;
    Picture picture;
    try {
        picture = fuzz::DrawWorksheet(Mode::Multiplication, fields, ops);
    } catch (const EConvertError& e) {
        if (m.outcome != ModelOutcome::Refused)
            fuzz::Fail(fields, std::string("refused, but should not be: ") + e.what());
        if (e.Message() != m.message || e.what() != m.message.toStdString())
            fuzz::Fail(fields, std::string("refused with \"") + e.what() + "\", expected \"" +
                                   m.message.toStdString() + "\"");
        fuzz::CheckReadsAlike(fields, TaskInput{Mode::Multiplication, fields.text1, fields.text2},
                              &e, false);
        return 0;
    } catch (const std::exception& e) {
        fuzz::Fail(fields, std::string("unexpected exception: ") + e.what());
    }

    if (m.outcome == ModelOutcome::Refused)
        fuzz::Fail(fields, "not refused; expected " + fuzz::Quoted(m.message));
    fuzz::CheckReadsAlike(fields, TaskInput{Mode::Multiplication, fields.text1, fields.text2},
                          nullptr, picture.drawn);
    if (fuzz::kPixels && picture.image.size() != fuzz::kSheetSize)
        fuzz::Fail(fields, "picture of the wrong size");
    if (m.outcome == ModelOutcome::Blank) {
        if (picture.drawn || !ops.empty() || (fuzz::kPixels && !fuzz::AllWhite(picture.image)))
            fuzz::Fail(fields, "expected a blank sheet");
        return 0;
    }
    if (!picture.drawn) fuzz::Fail(fields, "accepted factors, but the sheet is blank");
    CheckDrawn(fields, m, ops);
    return 0;
}
