/*
 * Checks the school layout of written multiplication by recording what a redraw draws and
 * comparing it with results worked out separately. School builds a task and Draw runs it through
 * Redraw, keeping the picture together with the operations and their step and cell numbers. Read
 * turns those operations into squares, commas and rules, and Model derives the same Writing from
 * the two typed factors alone, so the two can be compared directly. The other tests use the same
 * records for the spoken sentences, the steps and stages, the sheet's edges and the blank or
 * refused cases, while the estimate's rounding is tested by calling EstimateOf directly.
 */
#include "drawing/canvas.h"
#include "multiplication/school.h"
#include "numbers/integertext.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"
#include "support/squared_writing.h"

#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <tuple>

// Stays in the global namespace, where QString lives, because googletest finds PrintTo by
// argument-dependent lookup. Inside the unnamed namespace below it would not be found, and
// failures would print less readable values.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

using namespace squared_writing;

// One recorded redraw. The facts in the picture are absent when the sheet stays blank, so tests
// assert them before dereferencing.
struct Sheet {
    Picture picture;
    DrawOps ops;
    // Runs parallel to ops: steps[i] is the step that operation i belongs to, counted from 1.
    std::vector<int> steps;
    // Also parallel to ops: an index into the facts' cells, or a negative number for an operation
    // that belongs to no cell.
    std::vector<int> cells;
};

TaskInput School(const QString& a, const QString& b, bool estimate = false,
                 QSize size = kSheetSize) {
    TaskInput task{Mode::Multiplication, a, b, size};
    task.multiplication = {MultiplicationLayout::School, estimate};
    return task;
}

// A refused operand leaves here as the EConvertError that Redraw throws; a blank one returns
// normally.
Sheet Draw(const TaskInput& task) {
    Sheet sheet;
    sheet.picture = Redraw(task, &sheet.ops, &sheet.steps, &sheet.cells);
    return sheet;
}

Writing Read(const Sheet& sheet, int step = 0) {
    // The qualification is needed: a plain Read would find this function first, which hides the
    // one brought in by the using directive.
    return squared_writing::Read(sheet.ops, sheet.steps, step);
}

// An independent model of the exercise book: the task as typed, one row per
// digit of the second factor ending under it (a 0 digit's row all zeros when
// there are several rows), the carries of the column addition in the row
// above the rule, the sum under it, the comma counted from both factors and
// zeros in front where the product is too short; "= 0,1" after a result with
// zeros at its end.
Writing Model(const QString& a, const QString& b) {
    Writing w;
    int column = 0;
    // Writes from the shared column onwards and leaves it just past the last square. A comma takes
    // no square of its own but is noted at the digit before it, so "14,03" fills four squares with
    // its comma at the second.
    const auto WriteNumber = [&](int row, const QString& text) {
        for (const QChar c : text) {
            if (c == u',')
                w.commas.insert({row, column - 1});
            else
                w.squares[{row, column++}] = QString(c);
        }
    };
    WriteNumber(0, a);
    WriteNumber(0, QStringLiteral("·"));
    WriteNumber(0, b);
    // The column of the second factor's last digit, to which the last row and the result are
    // aligned. For 145,8 · 14,03 the squares run from 0 to 8, so end is 8.
    const int end = column - 1;

    // The digits to calculate with: "0,25" becomes "025" and then "25", while a lone "0" keeps its
    // digit.
    const auto Significant = [](const QString& text) {
        QString digits = QString(text).remove(u',');
        while (digits.size() > 1 && digits[0] == u'0')
            digits.remove(0, 1);
        return digits;
    };
    const QString A = Significant(a);
    const QString B = Significant(b);
    const int decimals = int((a.contains(u',') ? a.size() - a.indexOf(u',') - 1 : 0) +
                             (b.contains(u',') ? b.size() - b.indexOf(u',') - 1 : 0));
    const int rows = int(B.size());
    // A column no partial product reaches reads as zero, because the map creates missing entries
    // with that value.
    std::map<int, int> columnSums; // by column on the paper
    for (int j = 0; j < rows; ++j) {
        const int digit = B[j].digitValue();
        QString row = QString::number(A.toLongLong() * digit);
        if (digit == 0 && rows > 1) row = QString(A.size(), u'0');
        // Each row ends under its own digit. With end 8 and four rows, the row for the 1 of 1403
        // ends in column 5 and the row for the 3 in column 8.
        const int last = end - (rows - 1 - j);
        for (int k = 0; k < row.size(); ++k) {
            w.squares[{1 + j, last - int(row.size()) + 1 + k}] = row.mid(k, 1);
            columnSums[last - int(row.size()) + 1 + k] += row[k].digitValue();
        }
    }
    // Two nine-digit factors give at most 999999998000000001, which fits a signed 64-bit integer.
    const QString product = QString::number(A.toLongLong() * B.toLongLong());
    // One digit more than the decimals guarantees a digit before the comma: 25 · 4 = 100 with
    // three decimals becomes "0100", later "0,100".
    QString written = product.rightJustified(decimals + 1, u'0');
    // Several rows are followed by the row of carries and then the sum. A single row is already
    // the result, so it is written again over the same digits, and only padding zeros and the
    // comma are new.
    const int resultRow = rows > 1 ? rows + 2 : rows;
    int first = end;
    // The task row is left out, since it starts in column 0 and would always stretch the rule that
    // far.
    for (const auto& [at, text] : w.squares)
        if (at.first > 0) first = std::min(first, at.second);
    first = std::min(first, end - int(written.size()) + 1);
    if (rows > 1) {
        w.rules.insert({rows + 1, first, end});
        int carry = 0;
        // Goes from right to left and stops before the product's first digit, out of which nothing
        // can carry. For 1458 · 1403, column 5 adds up to 15 and puts a 1 above column 4; that
        // column's 13 + 1 and the next one's 9 + 1 carry again, giving three carries. Nine rows
        // add up to at most 81 + 8, so a carry stays one digit.
        for (int c = end; c > end - int(product.size()) + 1; --c) {
            carry = (columnSums[c] + carry) / 10;
            if (carry > 0) w.squares[{rows + 1, c - 1}] = QString::number(carry);
        }
    }
    // The start is taken before the comma goes in, as the comma would count towards the length
    // without filling a square.
    column = end - int(written.size()) + 1;
    if (decimals > 0) written.insert(written.size() - decimals, u',');
    WriteNumber(resultRow, written);
    // Only zeros after a comma can be dropped: 0,100 is followed by "=0,1", but 1000000 stays
    // alone. The loop halts at the comma, which goes too if no decimals remain. WriteNumber
    // carries on from the column where the result ended.
    if (decimals > 0 && written.endsWith(u'0')) {
        QString shortest = written;
        while (shortest.endsWith(u'0'))
            shortest.chop(1);
        if (shortest.endsWith(u',')) shortest.chop(1);
        WriteNumber(resultRow, QStringLiteral("=") + shortest);
    }
    return w;
}

// Tasks of every kind, each drawn square by square as the model writes it.
TEST(SchoolMultiplication, AgreesSquareBySquareWithAModelOfTheExerciseBook) {
    const std::pair<const char*, const char*> tasks[] = {
        {"145,8", "14,03"},
        {"305", "24"},
        {"0,25", "0,4"},
        {"37", "24"},
        {"1458", "4"},
        {"7", "8"},
        {"123", "105"},
        {"1000", "1000"},
        {"2,5", "0,04"},
        {"0", "35"},
        {"99", "99"},
        {"0,001", "0,01"},
        {"1,5", "2,5"},
        {"4,2", "3"},
        {"987654321", "123456789"},
        {"999999999", "999999999"},
        {"6", "1234,56789"},
    };
    for (const auto& [a, b] : tasks) {
        const Sheet sheet = Draw(School(a, b));
        ASSERT_TRUE(sheet.picture.facts) << a << " · " << b;
        EXPECT_EQ(Read(sheet), Model(a, b)) << a << " · " << b;
    }
}

// The pictures of the school forms, with every sentence.
TEST(SchoolMultiplication, SaysEachStepAsTheBoardDoes) {
    struct Case {
        QString a, b;
        bool estimate;
        QStringList sentences;
    };
    // The number of sentences depends on the task. Four rows with decimals give seven; 305 · 24
    // gives four, its result joined to the sum; 0,25 · 0,4 has a single row and therefore no
    // addition, which leaves three.
    const Case cases[] = {
        {"145,8",
         "14,03",
         true,
         {"Aufgabe: 145,8 · 14,03. Überschlag: 145,8 ≈ 150 und 14,03 ≈ 14, also 150 · 14 = 2100. "
          "Gerechnet wird zuerst ohne Komma: 1458 · 1403.",
          "1458 · 1 = 1458, die 8 steht unter der 1.",
          "1458 · 4 = 5832, die 2 steht unter der 4. Von rechts: 8 · 4 = 32, schreibe 2, merke 3; "
          "5 · 4 + 3 = 23, schreibe 3, merke 2; 4 · 4 + 2 = 18, schreibe 8, merke 1; 1 · 4 + 1 = "
          "5, "
          "schreibe 5.",
          "1458 · 0 = 0: eine Reihe aus vier Nullen, die letzte steht unter der 0.",
          "1458 · 3 = 4374, die 4 steht unter der 3. Von rechts: 8 · 3 = "
          "24, schreibe 4, merke 2; 5 · 3 + 2 = 17, schreibe 7, merke 1; 4 · 3 + 1 = 13, schreibe "
          "3, merke 1; 1 · 3 + 1 = 4, schreibe 4.",
          "Unter dem Strich werden die Teilprodukte spaltenweise von rechts addiert, die Überträge "
          "klein über dem Strich: 1 in die Zehntausenderspalte, 1 in die Hunderttausenderspalte "
          "und 1 in die Millionenspalte. Summe: 2045574.",
          "145,8 hat 1 Nachkommastelle, 14,03 hat 2 Nachkommastellen: 1 + 2 = 3 Nachkommastellen. "
          "Das Komma kommt drei Stellen von rechts: 145,8 · 14,03 = 2045,574."}},
        {"305",
         "24",
         false,
         {"Aufgabe: 305 · 24.",
          "305 · 2 = 610, die 0 steht unter der 2. Von rechts: 5 · 2 = 10, schreibe 0, merke 1; 0 "
          "· 2 + 1 = 1, schreibe 1; 3 · 2 = 6, schreibe 6.",
          "305 · 4 = 1220, die 0 steht unter der 4. Von rechts: 5 · 4 = 20, schreibe 0, merke 2; 0 "
          "· 4 + 2 = 2, schreibe 2; 3 · 4 = 12, schreibe 12.",
          "Unter dem Strich werden die Teilprodukte spaltenweise von rechts addiert, ohne "
          "Übertrag. Summe: 7320. Ergebnis: 305 · 24 = 7320."}},
        {"0,25",
         "0,4",
         false,
         {"Aufgabe: 0,25 · 0,4. Gerechnet wird zuerst ohne Komma: 25 · 4.",
          "25 · 4 = 100, die 0 steht unter der 4. Von rechts: 5 · 4 = 20, schreibe 0, merke 2; 2 · "
          "4 + 2 = 10, schreibe 10.",
          "0,25 hat 2 Nachkommastellen, 0,4 hat 1 Nachkommastelle: 2 + 1 = 3 Nachkommastellen. Das "
          "Komma kommt drei Stellen von rechts, vorne wird eine 0 ergänzt: 0,25 · 0,4 = 0,100 = "
          "0,1."}},
    };
    for (const Case& c : cases) {
        const Sheet sheet = Draw(School(c.a, c.b, c.estimate));
        ASSERT_TRUE(sheet.picture.facts);
        EXPECT_EQ(sheet.picture.facts->steps, c.sentences);
    }
}

// Every operation belongs to one step, every step draws, and each digit the
// pupil writes is drawn in its cell's step; a stage draws its steps alone.
TEST(SchoolMultiplication, StepsPartitionTheSheet) {
    for (const auto& [a, b] : {std::pair{"145,8", "14,03"},
                               {"305", "24"},
                               {"0,25", "0,4"},
                               {"1458", "4"},
                               {"1,5", "3"},
                               {"987654321", "123456789"}}) {
        for (const bool estimate : {false, true}) {
            const TaskInput task = School(a, b, estimate);
            const Sheet sheet = Draw(task);
            ASSERT_TRUE(sheet.picture.facts);
            const auto& facts = *sheet.picture.facts;
            const int count = int(facts.steps.size());
            // Steps count from 1, so slot 0 stays unused. The range assertions below come before
            // the indexing they protect.
            std::vector<int> drawn(std::size_t(count + 1), 0);
            for (std::size_t i = 0; i < sheet.ops.size(); ++i) {
                ASSERT_GE(sheet.steps[i], 1) << a << " · " << b;
                ASSERT_LE(sheet.steps[i], count) << a << " · " << b;
                ++drawn[std::size_t(sheet.steps[i])];
                if (sheet.cells[i] >= 0) {
                    EXPECT_EQ(facts.cells[std::size_t(sheet.cells[i])].step, sheet.steps[i]);
                }
            }
            for (int s = 1; s <= count; ++s)
                EXPECT_GT(drawn[std::size_t(s)], 0) << a << " · " << b << " step " << s;
            // Stages are cumulative: stage 3 must draw as many operations as steps 1 to 3 have
            // together in the full sheet.
            for (int s = 1; s <= count; ++s) {
                TaskInput stage = task;
                stage.view.last = s;
                DrawOps ops;
                Redraw(stage, &ops);
                std::size_t expected = 0;
                for (std::size_t i = 0; i < sheet.ops.size(); ++i)
                    expected += sheet.steps[i] <= s ? 1 : 0;
                EXPECT_EQ(ops.size(), expected) << a << " · " << b << " stage " << s;
            }
        }
    }
}

// The Überschlag: the highest place, or the two highest after a first 1; a
// true "=" between the rounded numbers.
TEST(SchoolMultiplication, EstimateRoundsToTheHighestPlace) {
    struct Case {
        const char* a;
        int da;
        const char* b;
        int db;
        Estimate expected;
    };
    // Factors come as digits plus a count of decimals, so "25" with 2 is 0,25. After a first 1 two
    // places are kept, as in 145,8 to 150 and 195 to 200; otherwise one, as in 305 to 300.
    // Rounding up may add a place, as in 96 to 100. The product is that of the rounded numbers.
    const Case cases[] = {
        {"1458", 1, "1403", 2, {"150", "14", "2100"}},
        {"305", 0, "24", 0, {"300", "20", "6000"}},
        {"25", 2, "4", 1, {"0,3", "0,4", "0,12"}},
        {"37", 0, "24", 0, {"40", "20", "800"}},
        {"96", 0, "7", 0, {"100", "7", "700"}},
        {"195", 0, "5", 3, {"200", "0,005", "1"}},
        {"0", 0, "35", 0, {"0", "40", "0"}},
        {"987654321", 0, "987654321", 0, {"1000000000", "1000000000", "1000000000000000000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EstimateOf(c.a, c.da, c.b, c.db), c.expected) << c.a << " · " << c.b;
}

// Everything drawn stays on the window's sheet, the Überschlag moving below
// the result or onto smaller squares where it must.
TEST(SchoolMultiplication, LongTasksStayOnTheSheet) {
    // Long in different ways: nine rows of ten digits with an eighteen-digit sum, or a single row
    // whose product 1 is padded to sixteen decimals.
    for (const auto& [a, b] : {std::pair{"987654321", "123456789"},
                               {"999999999", "999999999"},
                               {"0,00000001", "0,00000001"},
                               {"99999,9999", "9999,99999"}}) {
        for (const bool estimate : {false, true}) {
            std::vector<std::pair<int, QRect>> extents;
            TaskInput task = School(a, b, estimate);
            const WorksheetDrawing drawing = LayOutWorksheet(task);
            ASSERT_TRUE(drawing.facts);
            const Sheet sheet = Draw(task);
            for (const DrawOp& op : sheet.ops) {
                if (const auto* text = std::get_if<TextOp>(&op)) {
                    EXPECT_GE(text->x, 0) << a << " · " << b;
                    EXPECT_LT(text->x + 10, kSheetSize.width()) << a << " · " << b;
                    EXPECT_LT(text->y + 10, kSheetSize.height()) << a << " · " << b;
                }
            }
        }
    }
}

// The compact sheet stays as it was, whatever the school options say but the
// layout.
TEST(SchoolMultiplication, CompactIsUnchanged) {
    // The layout is left at its default, and the two redraws differ in nothing but the estimate
    // option.
    TaskInput compact{Mode::Multiplication, "145,8", "14,03"};
    DrawOps plain;
    Redraw(compact, &plain);
    compact.multiplication.estimate = true;
    DrawOps withEstimate;
    Redraw(compact, &withEstimate);
    EXPECT_EQ(plain, withEstimate);
}

// An empty field or a factor too long leaves the sheet blank; a refused one is
// told.
TEST(SchoolMultiplication, BlankAndRefusedSheets) {
    EXPECT_FALSE(Draw(School("", "5")).picture.facts);
    // Ten digits, one more than the longest factors drawn above.
    EXPECT_FALSE(Draw(School("1234567890", "5")).picture.facts);
    EXPECT_THROW(Draw(School("12a", "5")), EConvertError);
}

} // namespace
