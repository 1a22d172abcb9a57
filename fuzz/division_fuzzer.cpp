// Arbitrary field texts through one division redraw on the window's sheet.
// A text that is no number is refused with its exact message, even beside one
// too large to divide; operands that are not both at least 1 leave the sheet
// blank; otherwise the
// header names them, the red quotient is a true prefix of the decimal expansion
// of a / b (checked by exact integer long division), and a period bar stands
// over the right end of the quotient exactly when its last digits are one full
// shortest period of at most 24 digits, and covers exactly those.

#include "drawing/canvas.h"
#include "harness.h"
#include "oracle.h"
#include "redraw/redraw.h"

#include <variant>
#include <vector>

using namespace schriftlich;

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr int kFontSize = 16;
constexpr int kHeaderX = 40;
constexpr int kHeaderY = 20;
constexpr int kQuotientGap = 10;
constexpr int kBarY = 18;
constexpr int kBarWidth = 2;
constexpr int kLongestBar = 24;

int Width(const QString& text) {
    int width = 0;
    for (const QChar c : text)
        width += CharAdvance(QStringLiteral("Verdana"), kFontSize, FontStyle::Bold, c.unicode());
    return width;
}

void CheckDrawn(const fuzz::Fields& fields, std::int64_t a, std::int64_t b, const DrawOps& ops) {
    const QString header =
        oracle::DecimalText(a) + QStringLiteral(" : ") + oracle::DecimalText(b) + " = ";
    std::vector<TextOp> redTexts;
    std::vector<LineOp> redLines;
    bool headerSeen = false;
    for (const DrawOp& op : ops) {
        if (const auto* t = std::get_if<TextOp>(&op)) {
            if (t->color == kRed) redTexts.push_back(*t);
            if (t->x == kHeaderX && t->y == kHeaderY && t->s == header && t->color == kBlack &&
                t->size == kFontSize && t->bold)
                headerSeen = true;
        }
        if (const auto* l = std::get_if<LineOp>(&op); l && l->color == kRed) redLines.push_back(*l);
    }
    if (!headerSeen) fuzz::Fail(fields, "no header " + fuzz::Quoted(header) + " at (40, 20)");
    if (redTexts.size() != 1) fuzz::Fail(fields, "expected exactly one red text, the quotient");

    const TextOp& quotient = redTexts.front();
    const QString Q = quotient.s;
    const int qx = kHeaderX + kQuotientGap + Width(header);
    if (quotient.y != kHeaderY || quotient.x != qx || quotient.size != kFontSize || !quotient.bold)
        fuzz::Fail(fields, "quotient " + fuzz::Quoted(Q) + " not at (" + std::to_string(qx) +
                               ", 20) in 16 pt bold");

    // The quotient: the integer part alone when b divides a, else the integer
    // part, a comma and at least one decimal, every digit the true one.
    const oracle::Expansion e = oracle::Expand(a, b);
    QString decimals;
    if (a % b == 0) {
        if (Q != e.integerPart)
            fuzz::Fail(fields,
                       "quotient " + fuzz::Quoted(Q) + ", expected " + fuzz::Quoted(e.integerPart));
    } else {
        const QString start = e.integerPart + ',';
        if (!Q.startsWith(start) || Q.size() == start.size())
            fuzz::Fail(fields, "quotient " + fuzz::Quoted(Q) + " does not start with " +
                                   fuzz::Quoted(start) + " and a decimal");
        decimals = Q.mid(start.size());
    }
    std::vector<std::int64_t> remainders;
    std::string why;
    if (!e.Matches(decimals, remainders, why))
        fuzz::Fail(fields, "quotient " + fuzz::Quoted(Q) + " is not a prefix of a / b: " + why);

    // A bar stands exactly when the quotient ends with a full shortest period of
    // at most 24 digits, and then over exactly those digits: the remainder before
    // them comes back after them.
    const int p = e.Period(kLongestBar);
    const size_t n = remainders.size() - 1;
    const bool endsWithPeriod = p > 0 && n >= static_cast<size_t>(p) &&
                                remainders[n - static_cast<size_t>(p)] == remainders[n];
    if (!endsWithPeriod) {
        if (!redLines.empty())
            fuzz::Fail(fields, "a period bar, but " + fuzz::Quoted(Q) +
                                   " does not end with a full period of 1 to 24 digits");
        return;
    }
    if (redLines.size() != 1)
        fuzz::Fail(fields, "no single period bar, but " + fuzz::Quoted(Q) +
                               " ends with a period of " + std::to_string(p));
    const LineOp& bar = redLines.front();
    const int left = std::min(bar.x1, bar.x2);
    const int right = std::max(bar.x1, bar.x2);
    if (bar.y1 != kBarY || bar.y2 != kBarY || bar.width != kBarWidth)
        fuzz::Fail(fields, "period bar not a 2 px line at y 18");
    if (right != qx + Width(Q))
        fuzz::Fail(fields, "period bar does not end at the quotient's right end");
    if (right - left != Width(decimals.right(p)))
        fuzz::Fail(fields, "period bar " + std::to_string(right - left) + " px wide, but the " +
                               std::to_string(p) + " digits of the period are " +
                               std::to_string(Width(decimals.right(p))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Fields fields = fuzz::SplitInput(data, size);
    fuzz::CheckEveryCountrysForms(Mode::Division, fields);
    // A text that is no number is refused; a number with a comma or beyond the
    // 32-bit range reads as 0, and only natural numbers are divided.
    const auto refusal = oracle::NumberRefusal(fields.text1, fields.text2, false);
    const std::int64_t a = oracle::ParseInteger(oracle::Trimmed(fields.text1)).value_or(0);
    const std::int64_t b = oracle::ParseInteger(oracle::Trimmed(fields.text2)).value_or(0);
    const bool accepted = a >= 1 && b >= 1;
    const TaskInput task{Mode::Division, fields.text1, fields.text2};

    DrawOps ops;
    Picture picture;
    try {
        picture = fuzz::DrawWorksheet(Mode::Division, fields, ops);
    } catch (const EConvertError& e) {
        if (!refusal) fuzz::Fail(fields, std::string("refused, but should not be: ") + e.what());
        if (e.Message() != *refusal)
            fuzz::Fail(fields, std::string("refused with \"") + e.what() + "\", expected \"" +
                                   refusal->toStdString() + "\"");
        fuzz::CheckReadsAlike(fields, task, &e, false);
        return 0;
    } catch (const std::exception& e) {
        fuzz::Fail(fields, std::string("unexpected exception: ") + e.what());
    }
    if (refusal) fuzz::Fail(fields, "not refused; expected " + fuzz::Quoted(*refusal));
    fuzz::CheckReadsAlike(fields, task, nullptr, picture.drawn);

    if (fuzz::kPixels && picture.image.size() != fuzz::kSheetSize)
        fuzz::Fail(fields, "picture of the wrong size");
    if (!accepted) {
        if (picture.drawn || !ops.empty() || (fuzz::kPixels && !fuzz::AllWhite(picture.image)))
            fuzz::Fail(fields, "expected a blank sheet");
        return 0;
    }
    if (!picture.drawn) fuzz::Fail(fields, "natural operands, but the sheet is blank");
    CheckDrawn(fields, a, b, ops);
    return 0;
}
