/*
 * Feeds pairs of number texts to PaintSubtraction, records the drawing operations together with
 * the step each belongs to, and judges the result by reading the sheet back. Draw is the shared
 * way in: it returns the recording and the optional facts, and lets a refusal through as an
 * exception. Two tests pin down accepted input and the spoken sentences, one compares a complete
 * drawing operation by operation, and the last sends fixed and random pairs through
 * CheckAgainstModel. That check rebuilds the expected layout from Grid and Number and tests the
 * digits, small notes, crossings and carries column by column, starting at the lowest place.
 */
#include "drawing/canvas.h"
#include "numbers/integertext.h"
#include "subtraction/steps.h"
#include "subtraction/worksheet.h"
#include "support/column_sheet.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>

namespace schriftlich {
namespace {

using namespace columns;
using Method = SubtractionMethod;

// What one painting left behind. The facts are empty when the painter drew nothing because the
// input was blank or too long; a refusal throws instead, so no Sheet comes back for it.
struct Sheet {
    Recorded recorded;
    std::optional<SubtractionFacts> facts;
};

// The sheet is declared before the canvas because the canvas gets pointers into it: the two lists
// must exist while painting runs and outlive the canvas. An EConvertError from the painter leaves
// this function uncaught, which the operand test relies on.
Sheet Draw(const QString& text1, const QString& text2, Method method) {
    Sheet sheet;
    Canvas canvas(kSheet);
    canvas.SetRecorder(&sheet.recorded.ops);
    canvas.SetStepRecorder(&sheet.recorded.steps);
    sheet.facts = PaintSubtraction(canvas, text1, text2, method);
    return sheet;
}

// Labels a failure with the exercise and the method, since the same loop body runs for many pairs.
std::string Name(const QString& text1, const QString& text2, Method method) {
    return text1.toStdString() + " - " + text2.toStdString() +
           (method == Method::Unbundle ? " (unbundle)" : " (complement)");
}

TEST(SubtractionOperands, BlankRefusedOrAccepted) {
    // Three outcomes are told apart by two fields. With a refusal the painter must throw that
    // text; with neither field it must draw nothing and return no facts; with a difference it must
    // draw. "5" minus "5" expects "0", which is not an empty string and so counts as drawn.
    struct Case {
        QString text1, text2;
        std::optional<QString> refusal; // none: blank, or drawn when `difference` is set
        QString difference;
    };
    // The accepted rows also fix the form of the result: "1,5" minus "1.50" keeps the two decimals
    // of the longer operand and gives "0,00", and " 007 " loses its blanks and leading zeros,
    // giving "6,5".
    const Case cases[] = {
        {"", "5", {}, {}},
        {"5", "", {}, {}},
        {"1234567890", "1", {}, {}},
        {"1", "0,0000000001", {}, {}},
        {"12a", "1", "‚12a‘ ist keine Zahl.", {}},
        {"5", "-3", "‚-3‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben.", {}},
        {"5", "+3", "‚+3‘ ist keine Zahl.", {}},        // no sign in the syntax of a number
        {"x", "1234567890", "‚x‘ ist keine Zahl.", {}}, // whatever the length beside it
        {"149", "572", "Das Ergebnis wäre negativ, denn 572 ist größer als 149", {}},
        {"3,75", "12,5", "Das Ergebnis wäre negativ, denn 12,5 ist größer als 3,75", {}},
        {"1,5", "1,500001", "Das Ergebnis wäre negativ, denn 1,500001 ist größer als 1,5", {}},
        {"5", "5", {}, "0"},
        {"1,5", "1.50", {}, "0,00"},
        {" 007 ", "0,5", {}, "6,5"},
    };
    for (const Case& c : cases)
        for (const Method method : {Method::Unbundle, Method::Complement}) {
            SCOPED_TRACE(Name(c.text1, c.text2, method));
            try {
                const Sheet sheet = Draw(c.text1, c.text2, method);
                // Reached only when nothing was thrown, so a case that names a refusal fails here.
                EXPECT_FALSE(c.refusal) << "not refused";
                if (c.difference.isEmpty()) {
                    EXPECT_FALSE(sheet.facts);
                    EXPECT_TRUE(sheet.recorded.ops.empty());
                } else {
                    ASSERT_TRUE(sheet.facts);
                    EXPECT_EQ(sheet.facts->difference, c.difference);
                }
            } catch (const EConvertError& error) {
                // When a case expects no refusal, the placeholder stands in for the missing text,
                // so an unexpected exception fails the comparison and shows its message instead of
                // ending the test.
                EXPECT_EQ(error.Message(), c.refusal.value_or("(not refused)"));
            }
        }
}

// The whole drawing of 572 − 149 by unbundling, operation by operation: four
// cells (the sign and three columns) and the gap after the sign centred on the
// sheet.
TEST(SubtractionSheet, FiveHundredSeventyTwoLessOneHundredFortyNineByUnbundling) {
    // Half of what is left of the width after the 8-pixel gap and four 21-pixel cells: (1022 - 8 -
    // 84) / 2 = 465. The gap follows the sign cell, so the digit cells begin at 494, 515 and 536.
    // The numbers are written out here instead of taken from Grid, so this test does not depend on
    // that helper.
    const int sign = (1022 - 8 - 4 * 21) / 2;
    const int H = sign + 29, Z = H + 21, E = Z + 21; // the cells of 10^2, 10^1, 10^0
    const int rule = 70 + 40;
    const int digit = Width("0", 20);
    const auto Big = [](int x, int y, const QString& s) {
        return DrawOp(TextOp{x, y, s, 20, true, kBlack, 0xFFFFFF});
    };
    // A small note is centred over the width of the big digit, not over the 21-pixel cell, because
    // the digit stands at the left edge of its cell. Its row lies 14 pixels above the minuend, at
    // y = 26.
    const auto Note = [digit](int cell, const QString& s) {
        return DrawOp(
            TextOp{cell + (digit - Width(s, 10)) / 2, 40 - 14, s, 10, true, kBlue, 0xFFFFFF});
    };
    // The second value is the step: 1 sets out the exercise, 2 to 4 work the ones, tens and
    // hundreds, and 5 writes the result. Crossing out the 7 belongs to step 2, because it is the
    // ones that need the ten. The order of entries counts, since whole vectors are compared.
    const std::vector<std::pair<DrawOp, int>> expected = {
        {Big(H, 40, "5"), 1},
        {Big(Z, 40, "7"), 1},
        {Big(E, 40, "2"), 1},
        {Big(sign, 70, "\u2212"), 1},
        {Big(H, 70, "1"), 1},
        {Big(Z, 70, "4"), 1},
        {Big(E, 70, "9"), 1},
        {DrawOp(LineOp{sign, rule, E + 21, rule, 2, kBlack}), 1},
        // The 7 crossed out from its bottom left to its top right, a 6 above
        // it, and the ones' twelve above the 2.
        {DrawOp(LineOp{Z + 2, 40 + 28, Z + digit - 2, 40 + 6, 2, kBlue}), 2},
        {Note(Z, "6"), 2},
        {Note(E, "12"), 2},
        {Big(E, rule + 10, "3"), 2},
        {Big(Z, rule + 10, "2"), 3},
        {Big(H, rule + 10, "4"), 4},
        {Big(E + 21 - Width("Ergebnis = 423", 20), rule + 55, "Ergebnis = 423"), 5},
    };
    const Sheet sheet = Draw("572", "149", Method::Unbundle);
    std::vector<std::pair<DrawOp, int>> drawn;
    for (std::size_t i = 0; i < sheet.recorded.ops.size(); ++i)
        drawn.emplace_back(sheet.recorded.ops[i], sheet.recorded.steps[i]);
    EXPECT_EQ(drawn, expected);
}

TEST(SubtractionSheet, WorkedExamplesInWords) {
    struct Case {
        QString text1, text2;
        Method method;
        QStringList said;
    };
    // Most exercises appear once per method, so the two wordings can be compared. The last
    // sentence depends on the leading column: 1300 − 522 leaves a zero there, which is joined with
    // the result, giving five sentences, while 5000 − 3 writes a 4 there and needs six.
    const Case cases[] = {
        {"572",
         "149",
         Method::Unbundle,
         {"Aufgabe: 572 − 149 (Abziehen mit Entbündeln). Die Zahlen stehen stellengerecht "
          "untereinander.",
          "Einer: 2 minus 9 geht nicht: einen Zehner entbündeln, 12 minus 9 ist 3.",
          "Zehner: 6 minus 4 ist 2.", "Hunderter: 5 minus 1 ist 4.", "Ergebnis: 572 − 149 = 423."}},
        {"572",
         "149",
         Method::Complement,
         {"Aufgabe: 572 − 149 (Ergänzen mit Erweitern). Die Zahlen stehen stellengerecht "
          "untereinander.",
          "Einer: Von 9 bis 12 sind es 3, schreibe 3, Übertrag 1.",
          "Zehner: 4 + 1 = 5, von 5 bis 7 sind es 2, schreibe 2.",
          "Hunderter: Von 1 bis 5 sind es 4, schreibe 4.", "Ergebnis: 572 − 149 = 423."}},
        // Across zeros: the hundreds are unbundled first; the hundreds, already
        // crossed out, take ten from the thousands later.
        {"1300",
         "522",
         Method::Unbundle,
         {"Aufgabe: 1300 − 522 (Abziehen mit Entbündeln). Die Zahlen stehen stellengerecht "
          "untereinander.",
          "Einer: 0 minus 2 geht nicht: einen Zehner entbündeln. Es sind keine Zehner da: erst "
          "einen Hunderter entbündeln, 3 wird 2 und 0 wird 9. 10 minus 2 ist 8.",
          "Zehner: 9 minus 2 ist 7.",
          "Hunderter: 2 minus 5 geht nicht: einen Tausender entbündeln, 12 minus 5 ist 7.",
          "Tausender: Es bleibt 0, die 0 vorn wird nicht geschrieben. Ergebnis: 1300 − 522 = "
          "778."}},
        {"1300",
         "522",
         Method::Complement,
         {"Aufgabe: 1300 − 522 (Ergänzen mit Erweitern). Die Zahlen stehen stellengerecht "
          "untereinander.",
          "Einer: Von 2 bis 10 sind es 8, schreibe 8, Übertrag 1.",
          "Zehner: 2 + 1 = 3, von 3 bis 10 sind es 7, schreibe 7, Übertrag 1.",
          "Hunderter: 5 + 1 = 6, von 6 bis 13 sind es 7, schreibe 7, Übertrag 1.",
          "Tausender: Übertrag 1, von 1 bis 1 sind es 0, die 0 vorn wird nicht geschrieben. "
          "Ergebnis: 1300 − 522 = 778."}},
        {"12,5",
         "3,75",
         Method::Unbundle,
         {"Aufgabe: 12,5 − 3,75 (Abziehen mit Entbündeln). Die Zahlen stehen stellengerecht "
          "untereinander, Komma unter Komma; fehlende Stellen nach dem Komma werden mit 0 "
          "aufgefüllt: 12,50.",
          "Hundertstel: 0 minus 5 geht nicht: ein Zehntel entbündeln, 10 minus 5 ist 5.",
          "Zehntel: 4 minus 7 geht nicht: einen Einer entbündeln, 14 minus 7 ist 7.",
          "Einer: 1 minus 3 geht nicht: einen Zehner entbündeln, 11 minus 3 ist 8.",
          "Zehner: Es bleibt 0, die 0 vorn wird nicht geschrieben. Ergebnis: 12,5 − 3,75 = "
          "8,75."}},
        {"12,5",
         "3,75",
         Method::Complement,
         {"Aufgabe: 12,5 − 3,75 (Ergänzen mit Erweitern). Die Zahlen stehen stellengerecht "
          "untereinander, Komma unter Komma; fehlende Stellen nach dem Komma werden mit 0 "
          "aufgefüllt: 12,50.",
          "Hundertstel: Von 5 bis 10 sind es 5, schreibe 5, Übertrag 1.",
          "Zehntel: 7 + 1 = 8, von 8 bis 15 sind es 7, schreibe 7, Übertrag 1.",
          "Einer: 3 + 1 = 4, von 4 bis 12 sind es 8, schreibe 8, Übertrag 1.",
          "Zehner: Übertrag 1, von 1 bis 1 sind es 0, die 0 vorn wird nicht geschrieben. "
          "Ergebnis: 12,5 − 3,75 = 8,75."}},
        // Nothing to take away in the higher places.
        {"5000",
         "3",
         Method::Complement,
         {"Aufgabe: 5000 − 3 (Ergänzen mit Erweitern). Die Zahlen stehen stellengerecht "
          "untereinander.",
          "Einer: Von 3 bis 10 sind es 7, schreibe 7, Übertrag 1.",
          "Zehner: Übertrag 1, von 1 bis 10 sind es 9, schreibe 9, Übertrag 1.",
          "Hunderter: Übertrag 1, von 1 bis 10 sind es 9, schreibe 9, Übertrag 1.",
          "Tausender: Übertrag 1, von 1 bis 5 sind es 4, schreibe 4.",
          "Ergebnis: 5000 − 3 = 4997."}},
        {"5070",
         "3",
         Method::Unbundle,
         {"Aufgabe: 5070 − 3 (Abziehen mit Entbündeln). Die Zahlen stehen stellengerecht "
          "untereinander.",
          "Einer: 0 minus 3 geht nicht: einen Zehner entbündeln, 10 minus 3 ist 7.",
          "Zehner: Es bleibt 6.", "Hunderter: Es bleibt 0.", "Tausender: Es bleibt 5.",
          "Ergebnis: 5070 − 3 = 5067."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.text1, c.text2, c.method));
        const Sheet sheet = Draw(c.text1, c.text2, c.method);
        ASSERT_TRUE(sheet.facts);
        EXPECT_EQ(SubtractionSentences(*sheet.facts), c.said);
        // Sentences and steps must match in number, so that a sentence can be paired with the step
        // it describes.
        EXPECT_EQ(static_cast<int>(c.said.size()), SubtractionSteps::Of(*sheet.facts).Count());
    }
}

// What a written subtraction must show, checked against whole-number
// arithmetic and the rules of each method rather than against a second copy of
// its working: the rows right-aligned, the difference without zeros in front;
// by unbundling, the small values above the minuend regroup it without changing
// it, each ten comes from the neighbour on the left, only where the top is too
// small, and a digit is crossed out exactly where it gave a unit away; by
// counting up, each column counts from subtrahend and carry up to its top, ten
// more exactly where the top is too small, and passes 1 on to the next.
void CheckAgainstModel(const QString& text1, const QString& text2, const Number& minuend,
                       const Number& subtrahend, Method method) {
    // Expects the minuend to be at least as large as the subtrahend, and neither to have
    // superfluous zeros in front. Otherwise the difference would carry a minus sign, or the
    // subtrahend could reach beyond the grid. The texts are passed separately because they may be
    // spelled differently, for instance with a point for the comma.
    SCOPED_TRACE(Name(text1, text2, method));
    const Sheet sheet = Draw(text1, text2, method);
    ASSERT_TRUE(sheet.facts);
    const Recorded& r = sheet.recorded;

    // Both operands are brought to the same number of decimals, so the expected difference comes
    // from integers: 12,5 − 3,75 becomes 1250 - 375 = 875, which Written turns back into 8,75.
    const int D = std::max(minuend.Decimals(), subtrahend.Decimals());
    // The minuend alone sets the highest column, since neither the smaller subtrahend nor the
    // difference can be longer before the comma.
    const Grid grid{minuend.Top(), D};
    const Number difference = columns::Written(minuend.Scaled(D) - subtrahend.Scaled(D), D);
    const int commaWidth = CommaWidth();
    const int digitWidth = Width("0", 20);
    // Finds the place whose 21-pixel cell contains x. The comma slot lies between two cells and
    // belongs to none, so commas must be sorted out before asking. An x outside the cells records
    // a failure and yields 99, a place no test pair reaches.
    const auto ColumnAt = [&grid, D](int x) {
        for (int p = -D; p <= grid.top; ++p)
            if (x >= grid.X(p) && x < grid.X(p) + 21) return p;
        ADD_FAILURE() << "x " << x << " in no column";
        return 99;
    };
    // One step per column that writes a digit; the zeros in front go with the
    // result.
    const int written = std::max(0, difference.Top()) + D + 1;
    // Step 1 is the exercise, so the lowest column has step 2. For 1300 − 522 = 778, three columns
    // write a digit: the ones, tens and hundreds get steps 2, 3 and 4, and the thousands fall into
    // step 5 with the result.
    const auto StepOf = [D, written](int place) {
        return place + D + 1 <= written ? 2 + place + D : written + 2;
    };

    // RowOf also expects the silver zeros that fill up missing decimals, so this comparison covers
    // position, character and colour together.
    EXPECT_EQ(CellsOf(r.Texts(40, 20)), RowOf(minuend, grid, commaWidth));
    auto subtrahendRow = r.Texts(70, 20);
    ASSERT_FALSE(subtrahendRow.empty());
    EXPECT_EQ(subtrahendRow.front().first.s, "\u2212");
    EXPECT_EQ(subtrahendRow.front().first.x, grid.Sign());
    // Texts sorts by x, which puts the minus sign first. It is removed because RowOf describes
    // only digits and comma.
    subtrahendRow.erase(subtrahendRow.begin());
    EXPECT_EQ(CellsOf(subtrahendRow), RowOf(subtrahend, grid, commaWidth));

    // Counting up puts the rule 20 pixels lower than unbundling does, at 130 instead of 110; the
    // carries are looked for 20 pixels above it.
    const int rule = 70 + (method == Method::Complement ? 60 : 40);
    const auto rows = r.Texts(rule + 10, 20);
    EXPECT_EQ(CellsOf(rows), RowOf(difference, grid, commaWidth));
    // The comma of the difference belongs to step 1, before any digit is worked out; digits follow
    // with their columns.
    for (const auto& [t, step] : rows)
        EXPECT_EQ(step, t.s == "," ? 1 : StepOf(ColumnAt(t.x)));

    // Places an operand lacks count as 0, both before and after the comma, as the column rules
    // below need a number everywhere.
    const auto Top = [&](int p) { return minuend.At(p).value_or(0); };
    const auto Bottom = [&](int p) { return subtrahend.At(p).value_or(0); };
    const auto Digit = [&](int p) { return difference.At(p).value_or(0); };

    std::map<int, QString> notes; // by column, read from left to right
    // The middle of the text decides its column, because notes of different widths start at
    // different x. Pieces over one column are joined from left to right, so a "1" standing before
    // a "2" reads as 12.
    for (const auto& [t, step] : r.Texts(40 - 14, 10))
        notes[ColumnAt(t.x + Width(t.s, 10) / 2)] += t.s;
    std::map<int, bool> crossed;
    int rules = 0;
    for (const auto& [line, step] : r.Lines()) {
        // The black line at the height of the rule is counted, and exactly one is required. Any
        // other line has to be a blue crossing with the exact end points.
        if (line.color == kBlack && line.y1 == rule) {
            ++rules;
            continue;
        }
        const int p = ColumnAt(line.x1 - 2);
        EXPECT_EQ(line,
                  (LineOp{grid.X(p) + 2, 40 + 28, grid.X(p) + digitWidth - 2, 40 + 6, 2, kBlue}));
        EXPECT_FALSE(crossed[p]) << "crossed out twice at 10^" << p;
        crossed[p] = true;
        // A digit gives its unit away while a column further right is worked, so the crossing must
        // already be there when its own column's turn comes.
        EXPECT_LT(step, StepOf(p)) << "crossed out after its own step at 10^" << p;
    }
    EXPECT_EQ(rules, 1);
    std::map<int, int> carryInto;
    for (const auto& [t, step] : r.Texts(rule - 20, 10))
        if (t.bold) {
            EXPECT_EQ(t.s, "1");
            const int p = ColumnAt(t.x);
            EXPECT_EQ(t.x, grid.X(p) + 5);
            // The carry into a column is written in the step of its right neighbour, where it
            // arises.
            EXPECT_EQ(step, StepOf(p - 1));
            carryInto[p] = 1;
        }

    if (method == Method::Unbundle) {
        EXPECT_TRUE(carryInto.empty());
        bool gave = false; // whether the column to the right took ten
        for (int p = -D; p <= grid.top; ++p) {
            SCOPED_TRACE("10^" + std::to_string(p));
            const int value = notes.count(p) ? notes[p].toInt() : Top(p);
            const int change = value - Top(p);
            // A changed top digit tells by its difference what happened: -1 means it only gave a
            // unit, 10 that it only took ten, and 9 that it did both. In 1300 − 522 the ones go
            // from 0 to 10, the tens from 0 to 9 and the hundreds from 3 to 12.
            const bool lent = change == -1 || change == 9;
            const bool took = change == 9 || change == 10;
            EXPECT_TRUE(change == 0 || lent || took) << "note " << notes[p].toStdString();
            EXPECT_EQ(notes.count(p) == 1, change != 0);
            EXPECT_EQ(crossed[p], lent);
            // Ties the columns together: a unit is given exactly when the column to the right took
            // ten. With gave starting as false, the lowest column may not give anything, and the
            // check after the loop forbids the highest to take. Together these keep the regrouped
            // value equal to the minuend.
            EXPECT_EQ(lent, gave);
            // The comparison uses the top after its loss. In 1300 − 522 the tens have 0 - 1, which
            // is below 2, so they must take ten as well.
            EXPECT_EQ(took, Top(p) - (lent ? 1 : 0) < Bottom(p));
            EXPECT_EQ(value - Bottom(p), Digit(p));
            gave = took;
        }
        EXPECT_FALSE(gave) << "the highest column took ten";
    } else {
        EXPECT_TRUE(notes.empty());
        EXPECT_TRUE(crossed.empty());
        for (int p = -D; p <= grid.top; ++p) {
            SCOPED_TRACE("10^" + std::to_string(p));
            // Looking up a missing carry with [] inserts a 0 under this place. The presence test
            // for p + 1 still works because the loop climbs and has not yet touched that key;
            // running downwards would make it see the inserted zeros.
            const int below = Bottom(p) + carryInto[p];
            const int next = carryInto.count(p + 1) ? 1 : 0;
            EXPECT_EQ(next == 1, Top(p) < below);
            // For the tens of 1300 − 522, below is 2 + 1 = 3 and the top 0 is raised by ten, so 0
            // + 10 - 3 = 7 must be the written digit.
            EXPECT_EQ(Top(p) + 10 * next - below, Digit(p));
        }
    }
    EXPECT_EQ(sheet.facts->difference, difference.Text());
    const auto result = r.Texts(rule + 55, 20);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].first.s, "Ergebnis = " + difference.Text());
    EXPECT_EQ(result[0].second, written + 2);
    EXPECT_EQ(SubtractionSentences(*sheet.facts).size(), written + 2);
}

Number RandomNumber(std::mt19937& rng, int maxDecimals) {
    // Zeros come often, so that unbundling crosses them.
    const auto Digit = [&rng](int from) {
        // Values under the lower bound are lifted to it, which makes the bound more frequent: from
        // 0, four of thirteen draws give 0; from 1, four of twelve give 1.
        const int d = std::uniform_int_distribution<int>(from - 3, 9)(rng);
        return QChar(u'0' + std::max(d, from));
    };
    const int decimals = std::uniform_int_distribution<int>(0, maxDecimals)(rng);
    // Keeps the digits before and after the comma to nine at most in total.
    const int integers = std::uniform_int_distribution<int>(1, 9 - decimals)(rng);
    Number n;
    // Only a single integer digit may be 0; a longer number starts with at least 1, so its length
    // is the true number of places.
    n.integer = integers == 1 ? QString(Digit(0)) : QString(Digit(1));
    for (int i = 1; i < integers; ++i)
        n.integer += Digit(0);
    for (int i = 0; i < decimals; ++i)
        n.fraction += Digit(0);
    return n;
}

TEST(SubtractionSheet, AgreesWithTheModelOverManyPairs) {
    // Chosen for the edges: a ten fetched across a row of zeros, a difference of 0 in which eight
    // columns write nothing, zero minus zero, a minuend filled up with nine decimals, and operands
    // with different numbers of decimals.
    const std::vector<std::pair<Number, Number>> examples = {
        {{"572", ""}, {"149", ""}},
        {{"1300", ""}, {"522", ""}},
        {{"12", "5"}, {"3", "75"}},
        {{"100000000", ""}, {"1", ""}},
        {{"999999999", ""}, {"999999999", ""}},
        {{"0", ""}, {"0", ""}},
        {{"1", ""}, {"0", "000000001"}},
        {{"5", ""}, {"4", "99"}},
        {{"10", "01"}, {"9", "1"}},
    };
    for (const auto& [minuend, subtrahend] : examples)
        for (const Method method : {Method::Unbundle, Method::Complement})
            CheckAgainstModel(minuend.Text(), subtrahend.Text(), minuend, subtrahend, method);

    // The fixed seed repeats the same pairs on each run with the same standard library, so a
    // failing pair can be found again.
    std::mt19937 rng(4711);
    for (int i = 0; i < 400; ++i) {
        const int maxDecimals = i % 4;
        Number minuend = RandomNumber(rng, maxDecimals);
        Number subtrahend = RandomNumber(rng, maxDecimals);
        const int D = std::max(minuend.Decimals(), subtrahend.Decimals());
        // Swapping the larger number to the front meets the precondition of CheckAgainstModel;
        // equal numbers stay and test a difference of 0.
        if (minuend.Scaled(D) < subtrahend.Scaled(D)) std::swap(minuend, subtrahend);
        QString text2 = subtrahend.Text();
        // Odd rounds spell the subtrahend with a point, after the swap so that it is really the
        // second operand. Combined with i % 4 and i % 3, the choice of decimals, spelling and
        // method repeats only every twelve rounds.
        if (i % 2) text2.replace(u',', u'.');
        CheckAgainstModel(minuend.Text(), text2, minuend, subtrahend,
                          i % 3 ? Method::Unbundle : Method::Complement);
        // Stops after the first failing pair to keep the output readable. An ASSERT inside
        // CheckAgainstModel leaves only that function, so the loop has to ask for itself; a
        // failure among the fixed examples also ends it after one round.
        if (HasFailure()) break;
    }
}

} // namespace
} // namespace schriftlich
