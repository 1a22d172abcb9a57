// Arbitrary field texts through one addition redraw on the window's sheet.
// Every redraw must end as the oracle says: blank (an empty field or summand,
// too many digits), refused with the exact message (not a decimal number, more
// than five summands), or drawn: every summand right-aligned in the cells of
// its places with zeros filled in light, a "+" before all but the first, the
// rule, the exact sum, and carries that make every column add up: its digits
// and the carry into it give its digit of the sum and the carry out of it.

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

void CheckDrawn(const fuzz::Fields& fields, const std::vector<oracle::Written>& summands,
                const Picture& picture, const DrawOps& ops) {
    int D = 0;
    int top = 0;
    std::int64_t total = 0;
    for (const oracle::Written& n : summands) {
        D = std::max(D, n.Decimals());
        top = std::max(top, n.Top());
    }
    for (const oracle::Written& n : summands)
        total += n.Scaled(D);
    const oracle::Written sum = oracle::FromScaled(total, D);
    // The sign just left of the longest summand; a new column of the sum under it.
    const Grid grid{top, D};

    const int rows = static_cast<int>(summands.size());
    for (int i = 0; i < rows; ++i)
        CheckRow(fields, ops, 20 + 30 * i, i > 0 ? QStringLiteral("+") : QString(),
                 summands[static_cast<size_t>(i)], grid, "summand " + std::to_string(i + 1));
    const int rule = 20 + 30 * (rows - 1) + 60;
    CheckRule(fields, ops, rule, grid);
    CheckRow(fields, ops, rule + 10, QString(), sum, grid, "the sum");
    CheckResult(fields, ops, rule + 55, sum);

    // The carries as drawn, each alone in the cell of the column it goes to.
    std::map<int, int> carryInto;
    for (const TextOp& t : TextsAt(ops, rule - 20, kSmallSize)) {
        if (!t.bold) continue; // the word "Übertrag"
        const auto place = grid.PlaceAt(t.x, sum.Top());
        if (!place || t.x != grid.X(*place) + 5 || carryInto.count(*place) || t.color != kBlue ||
            t.s.size() != 1 || t.s[0] < u'1' || t.s[0] > u'9')
            fuzz::Fail(fields, "carry " + fuzz::Quoted(t.s) + " at x " + std::to_string(t.x) +
                                   " is not one blue digit alone in a column's cell");
        carryInto[*place] = t.s[0].unicode() - u'0';
    }
    for (int p = -D; p <= sum.Top(); ++p) {
        int column = carryInto.count(p) ? carryInto[p] : 0;
        for (const oracle::Written& n : summands)
            column += n.At(p).value_or(0);
        const int next = carryInto.count(p + 1) ? carryInto[p + 1] : 0;
        if (column != sum.At(p).value_or(0) + 10 * next)
            fuzz::Fail(fields, "column 10^" + std::to_string(p) + " adds up to " +
                                   std::to_string(column) + ", but shows its digit and carry " +
                                   std::to_string(next));
    }
    if (carryInto.count(-D)) fuzz::Fail(fields, "a carry into the last column");

    // One step per column, and the task and the result.
    const int columns = sum.Top() + D + 1;
    if (picture.steps != columns + 2 || !picture.facts ||
        picture.facts->steps.size() != columns + 2)
        fuzz::Fail(fields, "not one step and one sentence per column, task and result");
    if (picture.facts->result != sum.Text())
        fuzz::Fail(fields, "the facts give the sum " + fuzz::Quoted(picture.facts->result));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Fields fields = fuzz::SplitInput(data, size);
    fuzz::CheckEveryCountrysForms(Mode::Addition, fields);
    const oracle::Columns expected = oracle::PredictAddition(fields.text1, fields.text2);

    DrawOps ops;
    Picture picture;
    try {
        picture = fuzz::DrawWorksheet(Mode::Addition, fields, ops);
    } catch (const EConvertError& e) {
        if (expected.outcome != ModelOutcome::Refused)
            fuzz::Fail(fields, std::string("refused, but should not be: ") + e.what());
        if (e.Message() != expected.message)
            fuzz::Fail(fields, std::string("refused with \"") + e.what() + "\", expected \"" +
                                   expected.message.toStdString() + "\"");
        fuzz::CheckReadsAlike(fields, TaskInput{Mode::Addition, fields.text1, fields.text2}, &e,
                              false);
        return 0;
    } catch (const std::exception& e) {
        fuzz::Fail(fields, std::string("unexpected exception: ") + e.what());
    }

    if (expected.outcome == ModelOutcome::Refused)
        fuzz::Fail(fields, "not refused; expected " + fuzz::Quoted(expected.message));
    fuzz::CheckReadsAlike(fields, TaskInput{Mode::Addition, fields.text1, fields.text2}, nullptr,
                          picture.drawn);
    if (fuzz::kPixels && picture.image.size() != fuzz::kSheetSize)
        fuzz::Fail(fields, "picture of the wrong size");
    if (expected.outcome == ModelOutcome::Blank) {
        if (picture.drawn || !ops.empty() || (fuzz::kPixels && !fuzz::AllWhite(picture.image)))
            fuzz::Fail(fields, "expected a blank sheet");
        return 0;
    }
    if (!picture.drawn || (fuzz::kPixels && fuzz::AllWhite(picture.image)))
        fuzz::Fail(fields, "accepted summands, but the sheet is blank");
    CheckDrawn(fields, expected.operands, picture, ops);
    return 0;
}
