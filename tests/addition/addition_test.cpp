/*
 * Draws addition worksheets onto a recording canvas and compares the recorded operations, their
 * step numbers and the returned facts with what a pupil's sheet must show. Every test goes through
 * Draw, which connects the recorders, paints, and hands back the recording together with the
 * facts. The first tests cover which field texts give a blank sheet, which are refused and which
 * are accepted; then one drawing is spelled out operation by operation and a few are checked as
 * sentences. Last, CheckAgainstModel works sums out again in whole numbers and compares the
 * drawing cell by cell, for fixed examples and for random ones from a fixed seed.
 */
#include "addition/steps.h"
#include "addition/worksheet.h"
#include "drawing/canvas.h"
#include "numbers/integertext.h"
#include "support/column_sheet.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace schriftlich {
namespace {

using namespace columns;

// `facts` stays empty for a blank sheet. In `recorded`, `ops` and `steps` run in parallel: entry i
// of `steps` is the step in which entry i of `ops` was drawn.
struct Sheet {
    Recorded recorded;
    std::optional<AdditionFacts> facts;
};

// Both recorders must be set before painting, or the operations would be missing from the result.
// An EConvertError passes through to the caller, which the test of refused input relies on.
Sheet Draw(const QString& text1, const QString& text2) {
    Sheet sheet;
    Canvas canvas(kSheet);
    canvas.SetRecorder(&sheet.recorded.ops);
    canvas.SetStepRecorder(&sheet.recorded.steps);
    sheet.facts = PaintAddition(canvas, text1, text2);
    return sheet;
}

// Unfinished or overlong input is no error: the call must return without throwing. "1234567890"
// has ten digits, one more than a field may hold.
TEST(AdditionOperands, BlankWhileAFieldOrASummandIsEmptyOrTooLong) {
    const std::pair<QString, QString> cases[] = {
        {"", "5"},
        {"5", ""},
        {"345+", "99"}, // the next summand is still being typed
        {"+5", "1"},
        {"1++2", "3"},
        {"  ", "1"},
        {"1234567890", "1"},
        {"1", "0,0000000001"}, // one digit, but ten places after the comma
        {"1+2+3+4+5+6", ""},   // an empty field before the count
    };
    for (const auto& [text1, text2] : cases) {
        SCOPED_TRACE(text1.toStdString() + " | " + text2.toStdString());
        const Sheet sheet = Draw(text1, text2);
        // Two separate promises: the caller gets nothing back, and nothing was painted before the
        // input was found to be blank.
        EXPECT_FALSE(sheet.facts);
        EXPECT_TRUE(sheet.recorded.ops.empty());
    }
}

// The message names the one summand at fault, without the blanks around it: " 7 + x " is refused
// because of ‚x‘, not because of the whole field. The summands of both fields count together, so
// five in the first and one in the second make 6.
TEST(AdditionOperands, RefusedWithTheReasonOrTheCount) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"12a", "1", "‚12a‘ ist keine Zahl."},
        {"1", "$FF", "‚$FF‘ ist keine Zahl."}, // no place values in hexadecimal
        {"1", "-5", "‚-5‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."},
        {"1,2,3", "1", "‚1,2,3‘ ist keine Zahl."},
        {"1.2.3", "1", "‚1.2.3‘ ist keine Zahl."},
        {" 7 + x ", "1", "‚x‘ ist keine Zahl."},
        {",", "1", "‚,‘ ist keine Zahl."},
        {"12a", "1234567890", "‚12a‘ ist keine Zahl."}, // before any length is looked at
        {"1", "+5", "‚+5‘ ist keine Zahl."},            // no sign in the syntax of a number
        {"1+2+3+4+5", "6", "Es können höchstens 5 Zahlen addiert werden, nicht 6"},
    };
    for (const auto& [text1, text2, message] : cases) {
        SCOPED_TRACE(text1.toStdString() + " | " + text2.toStdString());
        try {
            // The returned sheet does not matter here; getting past this call is the failure.
            // ADD_FAILURE does not leave the loop, so the remaining cases still run.
            Draw(text1, text2);
            ADD_FAILURE() << "not refused";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

// A typed point comes back as a comma: 345 + 278 + 0.5 is reported as "623,5".
TEST(AdditionOperands, BlanksAroundSummandsAndEitherSeparator) {
    const Sheet sheet = Draw(" 345 + 278 ", " 0.5");
    ASSERT_TRUE(sheet.facts);
    EXPECT_EQ(sheet.facts->summands, QStringList({"345", "278", "0,5"}));
    EXPECT_EQ(sheet.facts->sum, "623,5");
    // Nine digits as a pupil counts them, zeros after the comma too.
    const Sheet nine = Draw("00,000000001", "999999999");
    // The spare zero in front is dropped, and nine places after the comma are still accepted,
    // whereas the ten places of "0,0000000001" give a blank sheet.
    ASSERT_TRUE(nine.facts);
    EXPECT_EQ(nine.facts->summands, QStringList({"0,000000001", "999999999"}));
}

// The whole drawing of 478 + 256, operation by operation: four cells (the sign
// and three columns) and the gap after the sign centred on the sheet.
TEST(AdditionSheet, FourHundredSeventyEightAndTwoHundredFiftySix) {
    // (1022 - 8 - 84) / 2 = 465. The 29 in the next line is the sign's cell of 21 plus the gap of
    // 8, which puts the columns at 494, 515 and 536.
    const int sign = (1022 - 8 - 4 * 21) / 2;
    const int H = sign + 29, Z = H + 21, E = Z + 21; // the cells of 10^2, 10^1, 10^0
    // The second summand stands at y = 50 and the rule 60 below it, at 110. From there follow the
    // carries at 90, the sum at 120 and the result at 165.
    const int rule = 50 + 60;
    const auto Big = [](int x, int y, const QString& s) {
        return DrawOp(TextOp{x, y, s, 20, true, kBlack, 0xFFFFFF});
    };
    const auto Carry = [](int x, const QString& s, bool bold = true) {
        return DrawOp(TextOp{x, rule - 20, s, 10, bold, kBlue, 0xFFFFFF});
    };
    // The number beside each operation is its step: 1 the task, 2 to 4 the columns from the right,
    // 5 the result. The order counts too, as whole vectors are compared: a column writes its digit
    // first, then its carry into the next column. The word "Übertrag" comes once, with the first
    // carry, and ends 6 to the left of the sign.
    const std::vector<std::pair<DrawOp, int>> expected = {
        {Big(H, 20, "4"), 1},
        {Big(Z, 20, "7"), 1},
        {Big(E, 20, "8"), 1},
        {Big(sign, 50, "+"), 1},
        {Big(H, 50, "2"), 1},
        {Big(Z, 50, "5"), 1},
        {Big(E, 50, "6"), 1},
        {DrawOp(LineOp{sign, rule, E + 21, rule, 2, kBlack}), 1},
        {Big(E, rule + 10, "4"), 2},
        {Carry(Z + 5, "1"), 2},
        {Carry(sign - 6 - Width("Übertrag", 10, FontStyle::Regular), "Übertrag", false), 2},
        {Big(Z, rule + 10, "3"), 3},
        {Carry(H + 5, "1"), 3},
        {Big(H, rule + 10, "7"), 4},
        {Big(E + 21 - Width("Ergebnis = 734", 20), rule + 55, "Ergebnis = 734"), 5},
    };
    const Sheet sheet = Draw("478", "256");
    std::vector<std::pair<DrawOp, int>> drawn;
    for (std::size_t i = 0; i < sheet.recorded.ops.size(); ++i)
        drawn.emplace_back(sheet.recorded.ops[i], sheet.recorded.steps[i]);
    EXPECT_EQ(drawn, expected);
}

TEST(AdditionSheet, WorkedExamplesInWords) {
    struct Case {
        QString text1, text2;
        QStringList said;
    };
    const Case cases[] = {
        {"478",
         "256",
         {"Aufgabe: 478 + 256. Die Zahlen stehen stellengerecht untereinander.",
          "Einer: 8 + 6 = 14, schreibe 4, Übertrag 1.",
          "Zehner: 7 + 5 + 1 = 13, schreibe 3, Übertrag 1.",
          "Hunderter: 4 + 2 + 1 = 7, schreibe 7.", "Ergebnis: 478 + 256 = 734."}},
        // Three summands: carries of 2.
        {"345+278",
         "99",
         {"Aufgabe: 345 + 278 + 99. Die Zahlen stehen stellengerecht untereinander.",
          "Einer: 5 + 8 + 9 = 22, schreibe 2, Übertrag 2.",
          "Zehner: 4 + 7 + 9 + 2 = 22, schreibe 2, Übertrag 2.",
          "Hunderter: 3 + 2 + 2 = 7, schreibe 7.", "Ergebnis: 345 + 278 + 99 = 722."}},
        // A filled-in zero, a column with one digit only.
        {"3,5",
         "12,25",
         {"Aufgabe: 3,5 + 12,25. Die Zahlen stehen stellengerecht untereinander, Komma unter "
          "Komma; fehlende Stellen nach dem Komma werden mit 0 aufgefüllt: 3,50.",
          "Hundertstel: 0 + 5 = 5, schreibe 5.", "Zehntel: 5 + 2 = 7, schreibe 7.",
          "Einer: 3 + 2 = 5, schreibe 5.", "Zehner: 1, schreibe 1.",
          "Ergebnis: 3,5 + 12,25 = 15,75."}},
        // The last carry opens a new column.
        {"999",
         "1",
         {"Aufgabe: 999 + 1. Die Zahlen stehen stellengerecht untereinander.",
          "Einer: 9 + 1 = 10, schreibe 0, Übertrag 1.",
          "Zehner: 9 + 1 = 10, schreibe 0, Übertrag 1.",
          "Hunderter: 9 + 1 = 10, schreibe 0, Übertrag 1.", "Tausender: Übertrag 1, schreibe 1.",
          "Ergebnis: 999 + 1 = 1000."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text1.toStdString() + " + " + c.text2.toStdString());
        const Sheet sheet = Draw(c.text1, c.text2);
        ASSERT_TRUE(sheet.facts);
        EXPECT_EQ(AdditionSentences(*sheet.facts), c.said);
        // There must be one sentence for each step, or words and drawing would drift apart: 478 +
        // 256 has three columns and five sentences, 999 + 1 has four columns and six.
        EXPECT_EQ(static_cast<int>(c.said.size()),
                  AdditionSteps{static_cast<int>(sheet.facts->columns.size())}.Count());
    }
}

// What a written addition of `summands` must show, worked out with whole
// numbers and compared with the drawing cell by cell: the rows right-aligned
// with light zeros filled in, the sign before every summand but the first, the
// rule, the sum, each carry small in the column it goes to, and every column
// in the step of its own.
void CheckAgainstModel(const QString& text1, const QString& text2,
                       const std::vector<Number>& summands) {
    SCOPED_TRACE(text1.toStdString() + " + " + text2.toStdString());
    const Sheet sheet = Draw(text1, text2);
    ASSERT_TRUE(sheet.facts);
    const Recorded& r = sheet.recorded;

    // D is the largest number of decimals and `top` the highest place among the summands. For 3,5
    // and 12,25 they are 2 and 1, so the model adds 350 + 1225 = 1575 and writes it as 15,75.
    int D = 0;
    int top = 0;
    for (const Number& n : summands) {
        D = std::max(D, n.Decimals());
        top = std::max(top, n.Top());
    }
    // 64 bits are needed: 999999999 + 0,000000001 with nine decimals is already
    // 999999999000000001.
    std::int64_t total = 0;
    for (const Number& n : summands)
        total += n.Scaled(D);
    const Number sum = columns::Written(total, D);
    // A last carry's new column comes under the sign.
    const Grid grid{top, D};
    // Counted from 10^-D up to the first digit of the sum, not of the summands: 999 + 1 gives 3 +
    // 0 + 1 = 4 columns although the grid was laid out for three.
    const int columns = sum.Top() + D + 1;
    const int commaWidth = CommaWidth();

    const int rows = static_cast<int>(summands.size());
    for (int i = 0; i < rows; ++i) {
        auto texts = r.Texts(20 + 30 * i, 20);
        // The plus sign is checked and taken out first, so that the rest of the row can be
        // compared with the cells of the number alone.
        if (i > 0) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.front().first.x, grid.Sign());
            EXPECT_EQ(texts.front().first.s, "+");
            texts.erase(texts.begin());
        }
        EXPECT_EQ(CellsOf(texts), RowOf(summands[static_cast<std::size_t>(i)], grid, commaWidth))
            << "summand " << i + 1;
        for (const auto& [t, step] : texts)
            EXPECT_EQ(step, 1);
    }

    // Rows are 30 apart starting at 20, so the rule lies at 110 for two summands and at 200 for
    // five.
    const int rule = 20 + 30 * (rows - 1) + 60;
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, (LineOp{grid.Sign(), rule, grid.End(), rule, 2, kBlack}));

    const auto sumTexts = r.Texts(rule + 10, 20);
    EXPECT_EQ(CellsOf(sumTexts), RowOf(sum, grid, commaWidth));
    for (const auto& [t, step] : sumTexts) {
        if (t.s == ",") {
            EXPECT_EQ(step, 1); // the sum's comma is set with the task
            continue;
        }
        // Finds the place of a digit by its x. Step 2 belongs to the rightmost column 10^-D: in
        // 15,75 the last 5 comes in step 2 and the 1 at 10^1 in step 5.
        int p = -D;
        while (grid.X(p) != t.x)
            ++p;
        EXPECT_EQ(step, 2 + p + D) << "sum digit at 10^" << p;
    }

    // Column by column from the right, with whole numbers.
    std::vector<Cell> carries;
    std::vector<int> carrySteps;
    int carry = 0;
    // Runs to the top of the sum, which may lie one place beyond all summands; there `value_or(0)`
    // leaves just the carry. The ones of 345 + 278 + 99 make 22, so 2 is carried.
    for (int p = -D; p <= sum.Top(); ++p) {
        int column = carry;
        for (const Number& n : summands)
            column += n.At(p).value_or(0);
        carry = column / 10;
        if (carry > 0) {
            // A carry stands in the column to the left but belongs to the step of the column that
            // produced it.
            carries.push_back({grid.X(p + 1) + 5, QString::number(carry), kBlue});
            carrySteps.push_back(2 + p + D);
        }
    }
    std::vector<Cell> drawnCarries;
    std::vector<int> drawnSteps;
    // The label "Übertrag" shares this row and size with the carries; being the only text there
    // that is not bold, it is left out.
    for (const auto& [t, step] : r.Texts(rule - 20, 10))
        if (t.bold) {
            drawnCarries.push_back({t.x, t.s, t.color});
            drawnSteps.push_back(step);
        }
    std::reverse(drawnCarries.begin(), drawnCarries.end()); // from the right, as worked
    std::reverse(drawnSteps.begin(), drawnSteps.end());
    EXPECT_EQ(drawnCarries, carries);
    EXPECT_EQ(drawnSteps, carrySteps);

    const auto result = r.Texts(rule + 55, 20);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].first.s, "Ergebnis = " + sum.Text());
    // The task takes step 1 and the columns steps 2 to `columns` + 1, so the result comes right
    // after them.
    EXPECT_EQ(result[0].second, columns + 2);
    EXPECT_EQ(sheet.facts->sum, sum.Text());
    EXPECT_EQ(AdditionSentences(*sheet.facts).size(), columns + 2);
}

// Decimals and integer digits together are at most nine, so the sheet is never blank for length.
// Only a lone integer digit may be 0: a longer number with a zero in front would be drawn without
// it and no longer match the model.
Number RandomNumber(std::mt19937& rng, int maxDecimals) {
    const auto Digit = [&rng](int from) {
        return QChar(u'0' + std::uniform_int_distribution<int>(from, 9)(rng));
    };
    const int decimals = std::uniform_int_distribution<int>(0, maxDecimals)(rng);
    const int integers = std::uniform_int_distribution<int>(1, 9 - decimals)(rng);
    Number n;
    n.integer = integers == 1 ? QString(Digit(0)) : QString(Digit(1));
    for (int i = 1; i < integers; ++i)
        n.integer += Digit(0);
    for (int i = 0; i < decimals; ++i)
        n.fraction += Digit(0);
    return n;
}

// Picks comma or point at random, since both are accepted and the drawing must be the same.
QString Typed(const Number& n, std::mt19937& rng) {
    if (n.fraction.isEmpty()) return n.integer;
    return n.integer + (rng() % 2 ? u',' : u'.') + n.fraction;
}

TEST(AdditionSheet, AgreesWithTheModelOverManySums) {
    // The text before the bar goes into the first field, the rest into the second. The summands
    // are listed separately so that the model does not depend on how the worksheet splits its
    // input. Five times 999999999 passes on a carry of 4 in each column and opens a tenth one.
    const std::vector<std::pair<QString, std::vector<Number>>> examples = {
        {"478|256", {{"478", ""}, {"256", ""}}},
        {"345+278|99", {{"345", ""}, {"278", ""}, {"99", ""}}},
        {"3,5|12,25", {{"3", "5"}, {"12", "25"}}},
        {"999|1", {{"999", ""}, {"1", ""}}},
        {"999999999+999999999+999999999+999999999|999999999",
         std::vector<Number>(5, {"999999999", ""})},
        {"0,000000001|999999999", {{"0", "000000001"}, {"999999999", ""}}},
        {"0|0", {{"0", ""}, {"0", ""}}},
        {"5|0,25", {{"5", ""}, {"0", "25"}}},
        {"0,5+0,5|0,5", {{"0", "5"}, {"0", "5"}, {"0", "5"}}},
    };
    for (const auto& [texts, summands] : examples) {
        const QStringList fields = texts.split(u'|');
        CheckAgainstModel(fields[0], fields[1], summands);
    }

    std::mt19937 rng(20261215);
    for (int i = 0; i < 400; ++i) {
        const int rows = std::uniform_int_distribution<int>(2, kMaxSummands)(rng);
        const int maxDecimals = i % 4 == 0 ? 0 : i % 4; // whole numbers, and up to three decimals
        std::vector<Number> summands;
        QStringList typed;
        for (int j = 0; j < rows; ++j) {
            summands.push_back(RandomNumber(rng, maxDecimals));
            typed << Typed(summands.back(), rng);
        }
        // The last summand goes into the second field and must be taken off before the others are
        // joined for the first. Every third sum has blanks around its plus signs.
        const QString second = typed.takeLast();
        CheckAgainstModel(typed.join(i % 3 ? "+" : " + "), second, summands);
        // One failing sum can report many cells, so the loop ends at the first.
        if (HasFailure()) break;
    }
}

} // namespace
} // namespace schriftlich
