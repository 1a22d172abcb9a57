#include "addition/steps.h"
#include "addition/worksheet.h"
#include "drawing/canvas.h"
#include "notation/words.h"
#include "support/column_sheet.h"
#include "support/exact_equations.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace schriftlich {
namespace {

using namespace columns;

struct Sheet {
    Recorded recorded;
    std::vector<int> cells;
    std::optional<AdditionFacts> facts;
};

Sheet Draw(const QString& text1, const QString& text2, AdditionLayout layout, Country country) {
    Sheet sheet;
    Canvas canvas(kSheet);
    canvas.SetRecorder(&sheet.recorded.ops);
    canvas.SetStepRecorder(&sheet.recorded.steps);
    canvas.SetCellRecorder(&sheet.cells);
    sheet.facts = PaintAddition(canvas, text1, text2, layout, Words(country));
    return sheet;
}

struct Form {
    AdditionLayout layout;
    Country country;
    const char* name;
};
const Form kForms[] = {
    {AdditionLayout::CarriesAbove, Country::UnitedStates, "us"},
    {AdditionLayout::CarriesBelow, Country::UnitedKingdom, "gb"},
};

// The English column additions against a model worked from first principles:
// per column from the right, the digits of every summand (zeros after a
// shorter one's last decimal) and the carry in make a total; its last digit is
// written, the rest carried to the next column, and a carry left over opens a
// column of its own. Cell by cell: the working's cells in the order a pupil
// writes them, each drawn once in that order where its country writes it (the
// US above the first summand, the UK under the answer), the rows on their
// places with the points in one column and the "+" only before the last, the
// exact sum, and every equation the sentences state true.
void CheckAgainstModel(const Form& form, const QStringList& task) {
    SCOPED_TRACE(std::string(form.name) + ": " + task.join(" + ").toStdString());
    std::vector<Number> summands;
    int D = 0, top = 0;
    for (const QString& s : task) {
        summands.push_back(ReadWithPoint(s));
        D = std::max(D, summands.back().Decimals());
        top = std::max(top, summands.back().Top());
    }
    const Sheet sheet =
        Draw(task.mid(0, task.size() - 1).join(u'+'), task.back(), form.layout, form.country);
    ASSERT_TRUE(sheet.facts);
    const Working& working = sheet.facts->working;

    // The model's cells and the total.
    std::vector<WorkingCell> expected;
    std::int64_t total = 0;
    for (const Number& n : summands)
        total += n.Scaled(D);
    const Number sum = columns::Written(total, D);
    int carry = 0;
    int step = 2;
    for (int p = -D; p <= sum.Top(); ++p, ++step) {
        int column = carry;
        for (const Number& n : summands)
            column += n.At(p).value_or(0);
        carry = column / 10;
        expected.push_back({Role::Result, 0, p, QChar(u'0' + column % 10), step});
        if (carry > 0) expected.push_back({Role::Carry, 0, p + 1, QChar(u'0' + carry), step});
    }
    EXPECT_EQ(carry, 0);
    EXPECT_EQ(working.cells, expected);
    EXPECT_EQ(sheet.facts->sum, WithPoint(sum));
    EXPECT_EQ(working.result, WithPoint(sum));
    EXPECT_EQ(working.answer.value.decimals, D);

    const Grid grid{top, D};
    const int rows = static_cast<int>(summands.size());
    const int rule = 40 + 30 * (rows - 1) + 40;
    const int carries = form.layout == AdditionLayout::CarriesAbove ? 40 - 14 : rule + 43;

    // Each cell drawn once, in the working's order, in its place.
    int next = 0;
    for (std::size_t i = 0; i < sheet.recorded.ops.size(); ++i) {
        if (sheet.cells[i] < 0) continue;
        ASSERT_EQ(sheet.cells[i], next) << "drawn out of the working's order";
        const WorkingCell& cell = expected[static_cast<std::size_t>(next++)];
        const auto* text = std::get_if<TextOp>(&sheet.recorded.ops[i]);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->s, QString(cell.digit));
        EXPECT_EQ(sheet.recorded.steps[i], cell.step);
        if (cell.role == Role::Result) {
            EXPECT_EQ(text->x, grid.X(cell.place));
            EXPECT_EQ(text->y, rule + 10);
            EXPECT_EQ(text->size, 20);
        } else {
            EXPECT_EQ(text->x, grid.X(cell.place) + 5);
            EXPECT_EQ(text->y, carries);
            EXPECT_EQ(text->size, 10);
        }
    }
    EXPECT_EQ(next, static_cast<int>(expected.size()));

    // The rows: digits on their places, light zeros filled in, the
    // points in one column, the sign before the last row only.
    const int pointWidth = [] {
        Canvas canvas{QSize(1, 1)};
        canvas.SetFontName(QStringLiteral("Verdana"));
        canvas.SetFontSize(20);
        canvas.SetFontStyle(FontStyle::Bold);
        return canvas.TextWidth(QStringLiteral("."));
    }();
    for (int i = 0; i <= rows; ++i) {
        const Number& n = i < rows ? summands[static_cast<std::size_t>(i)] : sum;
        std::vector<Cell> row;
        if (i == rows - 1) row.push_back({grid.Sign(), "+", kBlack});
        for (int p = n.Top(); p >= -D; --p) {
            const auto digit = n.At(p);
            row.push_back(
                {grid.X(p), digit ? QString::number(*digit) : "0", digit ? kBlack : kSilver});
            if (p == 0 && D > 0)
                row.push_back({grid.Comma() + (12 - pointWidth) / 2, ".",
                               n.Decimals() > 0 || i == rows ? kBlack : kSilver});
        }
        EXPECT_EQ(CellsOf(sheet.recorded.Texts(i < rows ? 40 + 30 * i : rule + 10, 20)), row)
            << "row " << i + 1;
    }

    // One sentence per step, every equation in them true.
    const QStringList said = AdditionSentences(*sheet.facts, Words(form.country));
    EXPECT_EQ(said, working.steps);
    EXPECT_EQ(said.size(), sum.Top() + D + 3);
    for (const QString& sentence : said) {
        const exact::Equations equations = exact::Check(sentence);
        EXPECT_EQ(equations.wrong, QStringList()) << sentence.toStdString();
    }
    EXPECT_TRUE(said.back().endsWith(QStringLiteral("= ") + WithPoint(sum) + u'.'));
    EXPECT_EQ(exact::Check(said.back()).found, 1);
}

// Worked examples first, then many sums of two to five summands.
TEST(EnglishAddition, AgreesWithColumnSumsAndCarries) {
    const QStringList tasks[] = {
        {"478", "256"},
        {"345", "278", "99"},  // three summands: carries of 2
        {"3.5", "12.25"},      // a decimal filled in with a zero
        {"0.75", "12.5", "3"}, // decimals of different lengths, a whole number
        {"999", "1"},          // a carry out of the leftmost column
        {"99999", "99999", "99999", "99999", "99999"},
        {"0.000000001", "999999999"},
        {"0", "0"},
    };
    for (const Form& form : kForms)
        for (const QStringList& task : tasks)
            CheckAgainstModel(form, task);

    std::mt19937 rng(20270103);
    const auto Digit = [&rng](int from) {
        return QChar(u'0' + std::uniform_int_distribution<int>(from, 9)(rng));
    };
    for (int i = 0; i < 200 && !HasFailure(); ++i) {
        const int rows = std::uniform_int_distribution<int>(2, kMaxSummands)(rng);
        const int maxDecimals = i % 3 == 0 ? 0 : 3;
        QStringList task;
        for (int j = 0; j < rows; ++j) {
            const int decimals = std::uniform_int_distribution<int>(0, maxDecimals)(rng);
            const int integers = std::uniform_int_distribution<int>(1, 9 - decimals)(rng);
            Number n;
            n.integer = integers == 1 ? QString(Digit(0)) : QString(Digit(1));
            for (int d = 1; d < integers; ++d)
                n.integer += Digit(0);
            for (int d = 0; d < decimals; ++d)
                n.fraction += Digit(0);
            task << WithPoint(n);
        }
        CheckAgainstModel(kForms[i % 2], task);
    }
}

TEST(EnglishAddition, WorkedExamplesInTheirClassroomsWords) {
    struct Case {
        Country country;
        QString text1, text2;
        QStringList said;
    };
    const Case cases[] = {
        {Country::UnitedStates,
         "345+278",
         "99",
         {"Add 345 + 278 + 99. Write the numbers in columns, ones under ones.",
          "Add the ones: 5 + 8 + 9 = 22. Write 2, carry 2 to the tens.",
          "Add the tens and the carried 2: 4 + 7 + 9 + 2 = 22. Write 2, carry 2 to the hundreds.",
          "Add the hundreds and the carried 2: 3 + 2 + 2 = 7. Write 7.",
          "Answer: 345 + 278 + 99 = 722."}},
        {Country::UnitedStates,
         "3,5",
         "12.25",
         {"Add 3.5 + 12.25. Write the numbers in columns with the decimal points lined up, and "
          "the point of the answer under them. Zeros fill the empty places: 3.50.",
          "Add the hundredths: 0 + 5 = 5. Write 5.", "Add the tenths: 5 + 2 = 7. Write 7.",
          "Add the ones: 3 + 2 = 5. Write 5.", "The tens: there is only 1. Write 1.",
          "Answer: 3.5 + 12.25 = 15.75."}},
        {Country::UnitedKingdom,
         "999",
         "1",
         {"Add 999 + 1. Write the numbers in columns, ones under ones.",
          "Add the ones: 9 + 1 = 10. Write 0 and carry 1 under the line, in the tens.",
          "Add the tens and the carried 1: 9 + 1 = 10. Write 0 and carry 1 under the line, in "
          "the hundreds.",
          "Add the hundreds and the carried 1: 9 + 1 = 10. Write 0 and carry 1 under the line, "
          "in the thousands.",
          "The thousands: there is only the carried 1. Write 1.", "Answer: 999 + 1 = 1000."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text1.toStdString() + " + " + c.text2.toStdString());
        const AdditionLayout layout = c.country == Country::UnitedKingdom
                                          ? AdditionLayout::CarriesBelow
                                          : AdditionLayout::CarriesAbove;
        const Sheet sheet = Draw(c.text1, c.text2, layout, c.country);
        ASSERT_TRUE(sheet.facts);
        EXPECT_EQ(sheet.facts->working.steps, c.said);
    }
}

// The English sheets state their result in their words; the German one is
// drawn by the compact layout whatever words it is handed.
TEST(EnglishAddition, TheCompactLayoutIsTheGermanSheet) {
    Sheet german;
    Canvas canvas(kSheet);
    canvas.SetRecorder(&german.recorded.ops);
    canvas.SetStepRecorder(&german.recorded.steps);
    german.facts = PaintAddition(canvas, "3,5", "12,25");
    const Sheet compact = Draw("3,5", "12,25", AdditionLayout::Compact, Country::UnitedStates);
    EXPECT_EQ(compact.recorded.ops, german.recorded.ops);
    EXPECT_EQ(compact.recorded.steps, german.recorded.steps);
    EXPECT_EQ(compact.facts, german.facts);
}

} // namespace
} // namespace schriftlich
