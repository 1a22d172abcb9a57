#include "drawing/canvas.h"
#include "notation/words.h"
#include "subtraction/steps.h"
#include "subtraction/worksheet.h"
#include "support/column_sheet.h"
#include "support/exact_equations.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>

namespace schriftlich {
namespace {

using namespace columns;

struct Sheet {
    Recorded recorded;
    std::vector<int> cells;
    std::optional<SubtractionFacts> facts;
};

Sheet Draw(const QString& text1, const QString& text2, SubtractionMethod method,
           SubtractionLayout layout, Country country) {
    Sheet sheet;
    Canvas canvas(kSheet);
    canvas.SetRecorder(&sheet.recorded.ops);
    canvas.SetStepRecorder(&sheet.recorded.steps);
    canvas.SetCellRecorder(&sheet.cells);
    sheet.facts = PaintSubtraction(canvas, text1, text2, method, layout, Words(country));
    return sheet;
}

Sheet Decompose(const QString& text1, const QString& text2, Country country) {
    return Draw(text1, text2, SubtractionMethod::Unbundle, SubtractionLayout::Decomposition,
                country);
}

// The decomposition worked from first principles on the minuend's digits by
// place: a column whose digit is smaller than the one taken from it goes left
// to the nearest place that has a unit, takes one from there and passes it down
// as ten, each zero on the way keeping nine of them. A pupil writes, per such
// column, the new values from that place down (each over its crossed-out
// digit), then the column's own: a "1" before the new value it already has, or
// its crossed-out digit written again after the "1" ("13"). The difference is
// written without zeros in front.
struct Model {
    std::vector<WorkingCell> cells;
    std::set<int> crossed; // the places whose digit is crossed out
    Number difference;
};

Model Decomposed(const Number& minuend, const Number& subtrahend) {
    const int D = std::max(minuend.Decimals(), subtrahend.Decimals());
    const int top = minuend.Top();
    std::vector<int> digit; // from 10^-D up
    std::vector<bool> marked;
    for (int p = -D; p <= top; ++p) {
        digit.push_back(minuend.At(p).value_or(0));
        marked.push_back(false);
    }
    const std::int64_t scaled = minuend.Scaled(D) - subtrahend.Scaled(D);
    Model model;
    model.difference = columns::Written(scaled, D);
    const int n = static_cast<int>(digit.size());
    for (int i = 0; i < n; ++i) {
        const int p = i - D;
        const int step = 2 + i;
        const int take = subtrahend.At(p).value_or(0);
        if (digit[static_cast<std::size_t>(i)] < take) {
            int from = i + 1;
            while (digit[static_cast<std::size_t>(from)] == 0)
                ++from;
            for (int j = from; j > i; --j) {
                auto& d = digit[static_cast<std::size_t>(j)];
                d = j == from ? d - 1 : 9;
                model.cells.push_back({Role::NewValue, 0, j - D, QChar(u'0' + d), step});
                model.crossed.insert(j - D);
                marked[static_cast<std::size_t>(j)] = true;
            }
            model.cells.push_back({Role::NewValue, 1, p, u'1', step});
            if (!marked[static_cast<std::size_t>(i)]) {
                model.cells.push_back(
                    {Role::NewValue, 0, p, QChar(u'0' + digit[static_cast<std::size_t>(i)]), step});
                model.crossed.insert(p);
            }
            digit[static_cast<std::size_t>(i)] += 10;
        }
        const int result = digit[static_cast<std::size_t>(i)] - take;
        if (p <= model.difference.Top())
            model.cells.push_back({Role::Result, 0, p, QChar(u'0' + result), step});
    }
    return model;
}

const Country kCountries[] = {Country::UnitedStates, Country::UnitedKingdom};

// The English decomposition against the model, cell by cell: the working's
// cells, each drawn once and in their order in their column (the new values
// small above the minuend, the difference under the rule), every digit that
// changes crossed out once, the numbers with the decimal point, the exact
// difference, and every equation the sentences state true.
void CheckAgainstModel(Country country, const QString& first, const QString& second) {
    SCOPED_TRACE(NotationOf(country).code.toStdString() + ": " + first.toStdString() + " - " +
                 second.toStdString());
    const Number minuend = ReadWithPoint(first), subtrahend = ReadWithPoint(second);
    const Model model = Decomposed(minuend, subtrahend);
    const Sheet sheet = Decompose(first, second, country);
    ASSERT_TRUE(sheet.facts);
    const Working& working = sheet.facts->working;
    EXPECT_EQ(working.cells, model.cells);
    EXPECT_EQ(sheet.facts->difference, WithPoint(model.difference));
    EXPECT_EQ(sheet.facts->minuend, first);
    EXPECT_EQ(sheet.facts->subtrahend, second);

    const int D = std::max(minuend.Decimals(), subtrahend.Decimals());
    const Grid grid{minuend.Top(), D};
    const int rule = 70 + 40;
    int next = 0;
    std::map<int, int> noteX; // per place, the last note's x
    for (std::size_t i = 0; i < sheet.recorded.ops.size(); ++i) {
        if (sheet.cells[i] < 0) continue;
        ASSERT_EQ(sheet.cells[i], next) << "drawn out of the working's order";
        ASSERT_LT(next, static_cast<int>(model.cells.size()));
        const WorkingCell& cell = model.cells[static_cast<std::size_t>(next++)];
        const auto* text = std::get_if<TextOp>(&sheet.recorded.ops[i]);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->s, QString(cell.digit));
        EXPECT_EQ(sheet.recorded.steps[i], cell.step);
        if (cell.role == Role::Result) {
            EXPECT_EQ(text->x, grid.X(cell.place));
            EXPECT_EQ(text->y, rule + 10);
            continue;
        }
        // A note stands over its column, a "1" before the digit it
        // makes a ten of.
        EXPECT_EQ(text->y, 40 - 14);
        EXPECT_EQ(text->size, 10);
        EXPECT_GE(text->x, grid.X(cell.place) - 2);
        EXPECT_LT(text->x, grid.X(cell.place) + 21);
        if (cell.row == 1 && noteX.count(cell.place)) {
            EXPECT_LT(text->x, noteX[cell.place]);
        }
        if (cell.row == 0 && noteX.count(cell.place)) {
            EXPECT_GT(text->x, noteX[cell.place]);
        }
        noteX[cell.place] = text->x;
    }
    EXPECT_EQ(next, static_cast<int>(model.cells.size()));

    // The crossings: one line over each digit that changes.
    std::multiset<int> crossings;
    for (const auto& [line, step] : sheet.recorded.Lines())
        if (line.y1 != line.y2) crossings.insert(line.x1);
    std::multiset<int> expected;
    for (const int place : model.crossed)
        expected.insert(grid.X(place) + 2);
    EXPECT_EQ(crossings, expected);

    // The point in one column, the sign before the subtrahend.
    const auto subtrahendRow = sheet.recorded.Texts(70, 20);
    ASSERT_FALSE(subtrahendRow.empty());
    EXPECT_EQ(subtrahendRow.front().first.s, "\u2212");
    EXPECT_EQ(subtrahendRow.front().first.x, grid.Sign());
    for (const int y : {40, 70, rule + 10}) {
        int points = 0;
        for (const auto& [t, step] : sheet.recorded.Texts(y, 20)) {
            EXPECT_NE(t.s, ",");
            if (t.s == ".") {
                ++points;
                EXPECT_GT(t.x, grid.X(0));
                EXPECT_LT(t.x, grid.X(-1));
            }
        }
        EXPECT_EQ(points, D > 0 ? 1 : 0) << "row at " << y;
    }

    const QStringList said = SubtractionSentences(*sheet.facts, Words(country));
    EXPECT_EQ(said, working.steps);
    EXPECT_EQ(said.size(), model.difference.Top() + D + 3);
    for (const QString& sentence : said)
        EXPECT_EQ(exact::Check(sentence).wrong, QStringList()) << sentence.toStdString();
    EXPECT_TRUE(said.back().endsWith(QStringLiteral("\u2212 ") + second + QStringLiteral(" = ") +
                                     WithPoint(model.difference) + u'.'));
}

// Worked examples first, then many pairs whose digits are often 0, for long
// ways across zeros and new values that take ten again.
TEST(EnglishSubtraction, AgreesWithDecompositionAcrossZeros) {
    const std::pair<QString, QString> tasks[] = {
        {"753", "427"},        // one ten regrouped
        {"1300", "522"},       // across a zero, and a new value taking ten again
        {"1000", "1"},         // across every zero, the zeros in front unwritten
        {"503", "27"},         // across a zero into a digit of its own
        {"12.5", "3.75"},      // decimals of different lengths, into a filled-in zero
        {"5", "0.25"},         // a whole number less a decimal
        {"100.01", "99.99"},   // across the point
        {"999999999", "1"},    // nothing regrouped
        {"5", "5"},            // nothing left
        {"10", "0.000000001"}, // nine decimals
    };
    for (const Country country : kCountries)
        for (const auto& [first, second] : tasks)
            CheckAgainstModel(country, first, second);

    std::mt19937 rng(20270103);
    const auto Digit = [&rng](int from) {
        const int d = std::uniform_int_distribution<int>(from - 3, 9)(rng);
        return QChar(u'0' + std::max(d, from)); // a 0 as often as 1 to 3 others
    };
    const auto Random = [&](int maxDecimals) {
        const int decimals = std::uniform_int_distribution<int>(0, maxDecimals)(rng);
        const int integers = std::uniform_int_distribution<int>(1, 9 - decimals)(rng);
        Number n;
        n.integer = integers == 1 ? QString(Digit(0)) : QString(Digit(1));
        for (int i = 1; i < integers; ++i)
            n.integer += Digit(0);
        for (int i = 0; i < decimals; ++i)
            n.fraction += Digit(0);
        return n;
    };
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        const int maxDecimals = i % 3 == 0 ? 0 : 3;
        Number a = Random(maxDecimals), b = Random(maxDecimals);
        const int D = std::max(a.Decimals(), b.Decimals());
        if (a.Scaled(D) < b.Scaled(D)) std::swap(a, b);
        CheckAgainstModel(kCountries[i % 2], WithPoint(a), WithPoint(b));
    }
}

TEST(EnglishSubtraction, WorkedExamplesInTheirClassroomsWords) {
    struct Case {
        Country country;
        QString text1, text2;
        QStringList said;
    };
    const Case cases[] = {
        {Country::UnitedStates,
         "753",
         "427",
         {"Subtract 427 from 753. Write the numbers in columns, ones under ones.",
          "You can't take 7 from 3: regroup 1 ten as 10 ones; the 5 tens become 4 and the 3 "
          "ones become 13. 13 − 7 = 6.",
          "Subtract the tens: 4 − 2 = 2.", "Subtract the hundreds: 7 − 4 = 3.",
          "Answer: 753 − 427 = 326."}},
        {Country::UnitedKingdom,
         "1300",
         "522",
         {"Subtract 522 from 1300. Write the numbers in columns, ones under ones.",
          "You can't take 2 from 0, and there are no tens to exchange: exchange 1 hundred for 10 "
          "tens; the 3 hundreds become 2. Exchange 1 ten for 10 ones; the 10 tens become 9 and "
          "the 0 ones become 10. 10 − 2 = 8.",
          "Subtract the tens: 9 − 2 = 7.",
          "You can't take 5 from 2: exchange 1 thousand for 10 hundreds; the 1 thousand becomes "
          "0 and the 2 hundreds become 12. 12 − 5 = 7.",
          "The thousands: 0 is left, and a zero in front is not written. Answer: 1300 − 522 = "
          "778."}},
        {Country::UnitedStates,
         "5,25",
         "0.5",
         {"Subtract 0.5 from 5.25. Write the numbers in columns with the decimal points lined "
          "up, and the point of the answer under them. Zeros fill the empty places: 0.50.",
          "Subtract the hundredths: 5 − 0 = 5.",
          "You can't take 5 from 2: regroup 1 one as 10 tenths; the 5 ones become 4 and the 2 "
          "tenths become 12. 12 − 5 = 7.",
          "Subtract the ones: 4 − 0 = 4.", "Answer: 5.25 − 0.5 = 4.75."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text1.toStdString() + " - " + c.text2.toStdString());
        const Sheet sheet = Decompose(c.text1, c.text2, c.country);
        ASSERT_TRUE(sheet.facts);
        EXPECT_EQ(sheet.facts->working.steps, c.said);
    }
}

// The compact layout, and the complement method, which has no English form,
// are the German sheets whatever words they are handed.
TEST(EnglishSubtraction, OtherFormsAreTheGermanSheets) {
    for (const auto& [method, layout] :
         {std::pair{SubtractionMethod::Unbundle, SubtractionLayout::Compact},
          std::pair{SubtractionMethod::Complement, SubtractionLayout::Decomposition}}) {
        Sheet german;
        Canvas canvas(kSheet);
        canvas.SetRecorder(&german.recorded.ops);
        canvas.SetStepRecorder(&german.recorded.steps);
        german.facts = PaintSubtraction(canvas, "1300", "522", method);
        const Sheet other = Draw("1300", "522", method, layout, Country::UnitedKingdom);
        EXPECT_EQ(other.recorded.ops, german.recorded.ops);
        EXPECT_EQ(other.recorded.steps, german.recorded.steps);
        EXPECT_EQ(other.facts, german.facts);
    }
}

} // namespace
} // namespace schriftlich
