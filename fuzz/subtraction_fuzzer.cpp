// Arbitrary field texts through the subtraction redraws of both methods on the
// window's sheet. Every redraw must end as the oracle says: blank, refused with
// the exact message (not a decimal number, a negative difference), or drawn:
// minuend and subtrahend right-aligned in the cells of their places, the sign,
// the rule and the exact difference without zeros in front. The working is
// checked against the rules of each method, not against a second copy of it.
// Unbundling: the small values above the minuend only regroup it, each ten
// comes from the neighbour on the left and only where the top is too small,
// and a digit is crossed out exactly where it gave a unit away. Counting up:
// each column counts from its subtrahend and carry to its top, ten more exactly
// where the top is too small, and then passes a carry of 1 on.

#include "columns.h"
#include "harness.h"
#include "numbers/integertext.h"
#include "oracle.h"
#include "redraw/redraw.h"

#include <map>
#include <string>

using namespace schriftlich;
using namespace columns;
using ModelOutcome = oracle::Columns::Outcome;

namespace {

constexpr int kMinuendY = 40;
constexpr int kSubtrahendY = 70;
constexpr int kNotesY = 26;

void CheckDrawn(const fuzz::Fields& fields, SubtractionMethod method,
                const oracle::Written& minuend, const oracle::Written& subtrahend,
                const Picture& picture, const DrawOps& ops) {
    const bool unbundle = method == SubtractionMethod::Unbundle;
    const std::string name = unbundle ? "unbundling: " : "counting up: ";
    const int D = std::max(minuend.Decimals(), subtrahend.Decimals());
    const oracle::Written difference =
        oracle::FromScaled(minuend.Scaled(D) - subtrahend.Scaled(D), D);
    const Grid grid{minuend.Top(), D};

    CheckRow(fields, ops, kMinuendY, QString(), minuend, grid, name + "minuend");
    CheckRow(fields, ops, kSubtrahendY, QStringLiteral("\u2212"), subtrahend, grid,
             name + "subtrahend");
    const int rule = kSubtrahendY + (unbundle ? 40 : 60);
    CheckRule(fields, ops, rule, grid);
    CheckRow(fields, ops, rule + 10, QString(), difference, grid, name + "difference");
    CheckResult(fields, ops, rule + 55, difference);

    const auto Top = [&](int p) { return minuend.At(p).value_or(0); };
    const auto Bottom = [&](int p) { return subtrahend.At(p).value_or(0); };
    const auto Digit = [&](int p) { return difference.At(p).value_or(0); };
    const auto Fail = [&](int p, const std::string& what) {
        fuzz::Fail(fields, name + "column 10^" + std::to_string(p) + ": " + what);
    };

    // Small values above the minuend, by the column under their middle.
    std::map<int, QString> notes;
    for (const TextOp& t : TextsAt(ops, kNotesY, kSmallSize)) {
        const auto place = grid.PlaceAt(t.x + Advance(t.s, kSmallSize) / 2, grid.top);
        if (!place || t.color != kBlue || !t.bold)
            fuzz::Fail(fields, name + "a note " + fuzz::Quoted(t.s) + " over no column");
        notes[*place] += t.s;
    }
    // Blue lines cross out minuend digits, from the bottom left of their cell.
    std::map<int, bool> crossed;
    for (const DrawOp& op : ops)
        if (const auto* l = std::get_if<LineOp>(&op); l && l->color != kBlack) {
            const auto place = grid.PlaceAt(l->x1 - 2, grid.top);
            const int right = grid.X(place.value_or(0)) + Advance(QStringLiteral("0"), 20) - 2;
            if (!place ||
                *l != LineOp{grid.X(*place) + 2, kMinuendY + 28, right, kMinuendY + 6, 2, kBlue})
                fuzz::Fail(fields, name + "a line that crosses out no digit of the minuend");
            if (crossed[*place]) Fail(*place, "crossed out twice");
            crossed[*place] = true;
        }
    // Carries just above the rule, each a 1 in the cell of its column.
    std::map<int, int> carryInto;
    for (const TextOp& t : TextsAt(ops, rule - 20, kSmallSize)) {
        if (!t.bold) continue; // the word "Übertrag"
        const auto place = grid.PlaceAt(t.x, grid.top);
        if (!place || t.x != grid.X(*place) + 5 || t.s != QStringLiteral("1") || t.color != kBlue ||
            carryInto.count(*place))
            fuzz::Fail(fields, name + "carry " + fuzz::Quoted(t.s) + " at x " +
                                   std::to_string(t.x) + " is not a blue 1 alone in a cell");
        carryInto[*place] = 1;
    }

    if (unbundle) {
        if (!carryInto.empty()) fuzz::Fail(fields, name + "carries written");
        bool gave = false; // the column to the right took ten from this one
        for (int p = -D; p <= grid.top; ++p) {
            int value = Top(p);
            if (notes.count(p)) {
                bool ok = false;
                value = notes[p].toInt(&ok);
                if (!ok) Fail(p, "the note " + fuzz::Quoted(notes[p]) + " is no number");
            }
            const int change = value - Top(p);
            const bool lent = change == -1 || change == 9;
            const bool took = change == 9 || change == 10;
            if (!lent && !took && change != 0) Fail(p, "the note is no regrouping of its digit");
            if (notes.count(p) && change == 0) Fail(p, "a note that changes nothing");
            if (crossed[p] != lent) Fail(p, "crossed out, but gave nothing away, or the reverse");
            if (lent != gave) Fail(p, "a unit given away that its right neighbour did not take");
            if (took != (Top(p) - (lent ? 1 : 0) < Bottom(p)))
                Fail(p, "ten taken though the top was big enough, or not taken though needed");
            if (value - Bottom(p) != Digit(p))
                Fail(p, std::to_string(value) + " minus " + std::to_string(Bottom(p)) +
                            " does not give the digit " + std::to_string(Digit(p)));
            gave = took;
        }
        if (gave) fuzz::Fail(fields, name + "the highest column took ten from nowhere");
    } else {
        if (!notes.empty() || !crossed.empty())
            fuzz::Fail(fields, name + "notes above the minuend or crossed digits");
        for (int p = -D; p <= grid.top; ++p) {
            const int below = Bottom(p) + (carryInto.count(p) ? 1 : 0);
            const int next = carryInto.count(p + 1) ? 1 : 0;
            if ((next == 1) != (Top(p) < below))
                Fail(p, "a carry passed on though the top was big enough, or the reverse");
            if (Top(p) + 10 * next - below != Digit(p))
                Fail(p, "counting up does not give the digit " + std::to_string(Digit(p)));
        }
        if (carryInto.count(-D)) fuzz::Fail(fields, name + "a carry into the last column");
    }

    // The zeros in front write nothing and have no step of their own.
    const int written = difference.Top() + D + 1;
    if (picture.steps != written + 2 || !picture.facts ||
        picture.facts->steps.size() != written + 2)
        fuzz::Fail(fields, name + "not one step and one sentence per written column, task and "
                                  "result");
    if (picture.facts->result != difference.Text())
        fuzz::Fail(fields, name + "the facts give " + fuzz::Quoted(picture.facts->result));
}

void Check(const fuzz::Fields& fields, const oracle::Columns& expected, SubtractionMethod method) {
    TaskInput task{Mode::Subtraction, fields.text1, fields.text2};
    task.subtraction = method;
    DrawOps ops;
    Picture picture;
    try {
        picture = fuzz::DrawWorksheet(task, ops);
    } catch (const EConvertError& e) {
        if (expected.outcome != ModelOutcome::Refused)
            fuzz::Fail(fields, std::string("refused, but should not be: ") + e.what());
        if (e.Message() != expected.message)
            fuzz::Fail(fields, std::string("refused with \"") + e.what() + "\", expected \"" +
                                   expected.message.toStdString() + "\"");
        fuzz::CheckReadsAlike(fields, task, &e, false);
        return;
    } catch (const std::exception& e) {
        fuzz::Fail(fields, std::string("unexpected exception: ") + e.what());
    }

    if (expected.outcome == ModelOutcome::Refused)
        fuzz::Fail(fields, "not refused; expected " + fuzz::Quoted(expected.message));
    fuzz::CheckReadsAlike(fields, task, nullptr, picture.drawn);
    if (fuzz::kPixels && picture.image.size() != fuzz::kSheetSize)
        fuzz::Fail(fields, "picture of the wrong size");
    if (expected.outcome == ModelOutcome::Blank) {
        if (picture.drawn || !ops.empty() || (fuzz::kPixels && !fuzz::AllWhite(picture.image)))
            fuzz::Fail(fields, "expected a blank sheet");
        return;
    }
    if (!picture.drawn || (fuzz::kPixels && fuzz::AllWhite(picture.image)))
        fuzz::Fail(fields, "accepted operands, but the sheet is blank");
    CheckDrawn(fields, method, expected.operands[0], expected.operands[1], picture, ops);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Fields fields = fuzz::SplitInput(data, size);
    fuzz::CheckEveryCountrysForms(Mode::Subtraction, fields);
    const oracle::Columns expected = oracle::PredictSubtraction(fields.text1, fields.text2);
    Check(fields, expected, SubtractionMethod::Unbundle);
    Check(fields, expected, SubtractionMethod::Complement);
    return 0;
}
