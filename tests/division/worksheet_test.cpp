#include "drawing/canvas.h"
#include "numbers/integertext.h"
#include "redraw/redraw.h"

#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

const QSize kWindow(1022, 609);
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kWhite = 0xFFFFFF;

// Expected drawings are written like the worked examples: texts at their
// top-left corners, rules and bars from x1 to x2, every position built from
// fixed offsets and the widths of texts in the worksheet's font.
class DivisionSheet : public ::testing::Test {
protected:
    DivisionSheet() : surface_(QSize(1, 1)) {
        Canvas& canvas = surface_.GetCanvas();
        canvas.SetFontName(QStringLiteral("Verdana"));
        canvas.SetFontSize(16);
        canvas.SetFontStyle(FontStyle::Bold);
    }

    int W(const QString& s) { return surface_.GetCanvas().TextWidth(s); }

    static DrawOps Draw(const QString& a, const QString& b, QSize size = kWindow) {
        DrawOps ops;
        Redraw(TaskInput{Mode::Division, a, b, size}, &ops);
        return ops;
    }

    static TextOp Black(int x, int y, const QString& s) {
        return TextOp{x, y, s, 16, true, kBlack, kWhite};
    }
    static TextOp Red(int x, int y, const QString& s) {
        return TextOp{x, y, s, 16, true, kRed, kWhite};
    }
    static LineOp Rule(int y, int x1, int x2) { return LineOp{x1, y, x2, y, 2, kBlack}; }
    static LineOp Bar(int x1, int x2) { return LineOp{x1, 18, x2, 18, 2, kRed}; }

    // Rows of a column whose offset is the width of `shift`: dividends and
    // remainders at 40, subtrahends at 22, each subtrahend with its rule.
    TextOp Row(const QString& shift, int y, const QString& s) { return Black(40 + W(shift), y, s); }
    TextOp Sub(const QString& shift, int y, const QString& s) { return Black(22 + W(shift), y, s); }
    LineOp RuleUnder(const QString& shift, int y, const QString& s) {
        return Rule(y + 29, 18 + W(shift), 38 + W(shift) + W(s));
    }

    // The quotient in red after the header, and the bar over its last digits.
    DrawOps Quotient(const QString& header, const QString& quotient, int barred = 0) {
        DrawOps ops{Red(W(header) + 50, 20, quotient)};
        if (barred > 0) {
            const int R = W(header + quotient) + 50;
            ops.push_back(Bar(R - W(quotient.right(barred)), R));
        }
        return ops;
    }

    static DrawOps Cat(DrawOps ops, const DrawOps& more) {
        ops.insert(ops.end(), more.begin(), more.end());
        return ops;
    }

private:
    Surface surface_;
};

TEST_F(DivisionSheet, DefaultOperandsOpForOp) {
    const int x1 = W("1") + W("4");
    const int x2 = x1 + W("1") + W("3");
    const int x3 = x2 + W("1") + W("1") + W("5");
    const int x4 = x3 + W("6");
    const int R = W("1458 : 143 = 10,195804") + 50;
    const DrawOps expected = {
        Black(40, 20, "1458 : 143 = "),
        Black(22, 50, "- 143"),
        Rule(79, 18, 38 + W("- 143")),
        Black(40 + x1, 83, "280"),
        Black(22 + x1, 109, "- 143"),
        Rule(138, 18 + x1, 38 + x1 + W("- 143")),
        Black(40 + x1, 142, "1370"),
        Black(22 + x1, 168, "- 1287"),
        Rule(197, 18 + x1, 38 + x1 + W("- 1287")),
        Black(40 + x2, 201, "830"),
        Black(22 + x2, 227, "- 715"),
        Rule(256, 18 + x2, 38 + x2 + W("- 715")),
        Black(40 + x2, 260, "1150"),
        Black(22 + x2, 286, "- 1144"),
        Rule(315, 18 + x2, 38 + x2 + W("- 1144")),
        Black(40 + x3, 319, "60"),
        Black(40 + x3, 345, "600"),
        Black(22 + x3, 371, "- 572"),
        Rule(400, 18 + x3, 38 + x3 + W("- 572")),
        Black(40 + x4, 404, "280"),
        Red(W("1458 : 143 = ") + 50, 20, "10,195804"),
        Bar(R - W("195804"), R),
    };
    EXPECT_EQ(Draw("1458", "143"), expected);
}

TEST_F(DivisionSheet, ShortDivisionsOpForOp) {
    const int w1 = W("1");
    const struct {
        QString a, b;
        DrawOps expected;
    } cases[] = {
        // "10" sorts before "9": the subtrahend moves under the next digit.
        {"1", "3",
         Cat(
             {
                 Black(40, 20, "1 : 3 = "),
                 Black(40, 50, "10"),
                 Black(22 + w1, 76, "- 9"),
                 Rule(105, 18 + w1, 38 + w1 + W("- 9")),
                 Black(40 + w1, 109, "10"),
             },
             Quotient("1 : 3 = ", "0,3", 1))},
        // Terminates: the zero remainder is drawn "00" and ends the division.
        {"1", "4",
         Cat(
             {
                 Black(40, 20, "1 : 4 = "),
                 Black(40, 50, "10"),
                 Black(22 + w1, 76, "- 8"),
                 Rule(105, 18 + w1, 38 + w1 + W("- 8")),
                 Black(40 + w1, 109, "20"),
                 Black(22 + w1, 135, "- 20"),
                 Rule(164, 18 + w1, 38 + w1 + W("- 20")),
                 Black(40 + w1 + W("2"), 168, "00"),
             },
             Quotient("1 : 4 = ", "0,25"))},
        // No comma and no decimals, but the remainder row still has its "0".
        {"7", "1",
         Cat(
             {
                 Black(40, 20, "7 : 1 = "),
                 Black(22, 50, "- 7"),
                 Rule(79, 18, 38 + W("- 7")),
                 Black(40, 83, "00"),
             },
             Quotient("7 : 1 = ", "7"))},
        // Integer phase: the leading digit at its place value, the bare remainder.
        {"1000", "3",
         Cat(
             {
                 Black(40, 20, "1000 : 3 = "),
                 Black(22 + w1, 50, "- 9"),
                 Rule(79, 18 + w1, 38 + w1 + W("- 9")),
                 Black(40 + w1, 83, "100"),
                 Black(22 + 2 * w1, 109, "- 9"),
                 Rule(138, 18 + 2 * w1, 38 + 2 * w1 + W("- 9")),
                 Black(40 + 2 * w1, 142, "10"),
                 Black(22 + 3 * w1, 168, "- 9"),
                 Rule(197, 18 + 3 * w1, 38 + 3 * w1 + W("- 9")),
                 Black(40 + 3 * w1, 201, "10"),
                 Black(22 + 4 * w1, 227, "- 9"),
                 Rule(256, 18 + 4 * w1, 38 + 4 * w1 + W("- 9")),
                 Black(40 + 4 * w1, 260, "10"),
             },
             Quotient("1000 : 3 = ", "333,3", 1))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Draw(c.a, c.b), c.expected) << c.a.toStdString() << " : " << c.b.toStdString();
}

// 26 steps, three new columns, no bar for a period of 96 digits. Offsets are
// widths of digit strings: within a column the offset grows by the digits that
// vanished, a subtrahend moved under the next digit adds that digit (the "1" of
// steps 1, 10, 16 and 24), and a new column starts further right by the width of
// the subtrahend of the step that filled the one before.
TEST_F(DivisionSheet, OneBy97RunsTheStepLimitOverFourColumns) {
    const QString col2 = QStringLiteral("103092783") + "291";
    const QString col3 = col2 + "49515463" + "291";
    const QString col4 = col3 + "81752577" + "679";
    const DrawOps expected = Cat(
        {
            Black(40, 20, "1 : 97 = "),
            Row("", 50, "100"),
            // step 1
            Sub("1", 76, "- 97"),
            RuleUnder("1", 76, "- 97"),
            Row("10", 109, "30"),
            // step 2
            Row("10", 135, "300"),
            Sub("10", 161, "- 291"),
            RuleUnder("10", 161, "- 291"),
            Row("1030", 194, "90"),
            // step 3
            Row("1030", 220, "900"),
            Sub("1030", 246, "- 873"),
            RuleUnder("1030", 246, "- 873"),
            Row("10309", 279, "270"),
            // step 4
            Sub("10309", 305, "- 194"),
            RuleUnder("10309", 305, "- 194"),
            Row("103092", 338, "760"),
            // step 5
            Sub("103092", 364, "- 679"),
            RuleUnder("103092", 364, "- 679"),
            Row("1030927", 397, "810"),
            // step 6
            Sub("1030927", 423, "- 776"),
            RuleUnder("1030927", 423, "- 776"),
            Row("10309278", 456, "340"),
            // step 7
            Sub("10309278", 482, "- 291"),
            RuleUnder("10309278", 482, "- 291"),
            Row("103092783", 515, "490"),
            Row(col2, 50, "490"),
            // step 8
            Sub(col2, 76, "- 485"),
            RuleUnder(col2, 76, "- 485"),
            Row(col2 + "49", 109, "50"),
            // step 9
            Row(col2 + "49", 135, "500"),
            Sub(col2 + "49", 161, "- 485"),
            RuleUnder(col2 + "49", 161, "- 485"),
            Row(col2 + "495", 194, "150"),
            // step 10
            Sub(col2 + "495" + "1", 220, "- 97"),
            RuleUnder(col2 + "495" + "1", 220, "- 97"),
            Row(col2 + "4951", 253, "530"),
            // step 11
            Sub(col2 + "4951", 279, "- 485"),
            RuleUnder(col2 + "4951", 279, "- 485"),
            Row(col2 + "49515", 312, "450"),
            // step 12
            Sub(col2 + "49515", 338, "- 388"),
            RuleUnder(col2 + "49515", 338, "- 388"),
            Row(col2 + "495154", 371, "620"),
            // step 13
            Sub(col2 + "495154", 397, "- 582"),
            RuleUnder(col2 + "495154", 397, "- 582"),
            Row(col2 + "4951546", 430, "380"),
            // step 14
            Sub(col2 + "4951546", 456, "- 291"),
            RuleUnder(col2 + "4951546", 456, "- 291"),
            Row(col2 + "49515463", 489, "890"),
            Row(col3, 50, "890"),
            // step 15
            Sub(col3, 76, "- 873"),
            RuleUnder(col3, 76, "- 873"),
            Row(col3 + "8", 109, "170"),
            // step 16
            Sub(col3 + "8" + "1", 135, "- 97"),
            RuleUnder(col3 + "8" + "1", 135, "- 97"),
            Row(col3 + "81", 168, "730"),
            // step 17
            Sub(col3 + "81", 194, "- 679"),
            RuleUnder(col3 + "81", 194, "- 679"),
            Row(col3 + "817", 227, "510"),
            // step 18
            Sub(col3 + "817", 253, "- 485"),
            RuleUnder(col3 + "817", 253, "- 485"),
            Row(col3 + "8175", 286, "250"),
            // step 19
            Sub(col3 + "8175", 312, "- 194"),
            RuleUnder(col3 + "8175", 312, "- 194"),
            Row(col3 + "81752", 345, "560"),
            // step 20
            Sub(col3 + "81752", 371, "- 485"),
            RuleUnder(col3 + "81752", 371, "- 485"),
            Row(col3 + "817525", 404, "750"),
            // step 21
            Sub(col3 + "817525", 430, "- 679"),
            RuleUnder(col3 + "817525", 430, "- 679"),
            Row(col3 + "8175257", 463, "710"),
            // step 22
            Sub(col3 + "8175257", 489, "- 679"),
            RuleUnder(col3 + "8175257", 489, "- 679"),
            Row(col3 + "81752577", 522, "310"),
            Row(col4, 50, "310"),
            // step 23
            Sub(col4, 76, "- 291"),
            RuleUnder(col4, 76, "- 291"),
            Row(col4 + "3", 109, "190"),
            // step 24
            Sub(col4 + "3" + "1", 135, "- 97"),
            RuleUnder(col4 + "3" + "1", 135, "- 97"),
            Row(col4 + "31", 168, "930"),
            // step 25
            Sub(col4 + "31", 194, "- 873"),
            RuleUnder(col4 + "31", 194, "- 873"),
            Row(col4 + "319", 227, "570"),
            // step 26
            Sub(col4 + "319", 253, "- 485"),
            RuleUnder(col4 + "319", 253, "- 485"),
            Row(col4 + "3195", 286, "850"),
        },
        Quotient("1 : 97 = ", "0,010309278350515463917525773195"));
    EXPECT_EQ(Draw("1", "97"), expected);
}

// The rows that start a column: the first row and the dividend repeated at the
// top of every new column.
std::vector<int> ColumnTops(const DrawOps& ops) {
    std::vector<int> xs;
    for (const DrawOp& op : ops)
        if (const auto* text = std::get_if<TextOp>(&op); text && text->y == 50)
            xs.push_back(text->x);
    return xs;
}

TEST_F(DivisionSheet, TallerSurfaceWrapsLater) {
    const struct {
        int height;
        std::size_t columns;
    } cases[] = {{300, 14}, {609, 4}, {1000, 2}, {2000, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ColumnTops(Draw("1", "97", QSize(1022, c.height))).size(), c.columns) << c.height;
}

// The column offset never goes back, and even a surface so low that every step
// starts a new column keeps every position within a few thousand pixels.
TEST_F(DivisionSheet, ColumnsOnlyMoveRight) {
    const std::pair<QString, QString> operands[] = {
        {"1458", "143"},     {"1", "97"},         {"999999999", "234881024"},
        {"1", "1999999999"}, {"2147483647", "1"}, {"2147483647", "2147483646"},
        {"1", "2147483647"}, {"1000000000", "7"},
    };
    for (const int height : {1, 130, 609, 5000}) {
        for (const auto& [a, b] : operands) {
            const DrawOps ops = Draw(a, b, QSize(1022, height));
            int previous = 0;
            for (const DrawOp& op : ops) {
                const auto* text = std::get_if<TextOp>(&op);
                if (!text || text->y < 50 || text->s.startsWith('-')) continue;
                EXPECT_GE(text->x, previous) << a.toStdString() << " : " << b.toStdString()
                                             << " height " << height << " at " << *text;
                EXPECT_LT(text->x, 10000);
                previous = text->x;
            }
        }
    }
}

// A text that is no number, or a negative one, is refused as in every method;
// blanks around a number are not part of it.
TEST_F(DivisionSheet, TextsThatAreNoNumbersAreRefused) {
    const std::pair<QString, QString> refused[] = {
        {"abc", "3"},       {"-6", "3"},    {"6", "-3"},
        {"$FFFFFFFF", "3"}, {"1.5.5", "3"}, {"x", "99999999999"},
    };
    for (const auto& [a, b] : refused)
        EXPECT_THROW(Redraw(TaskInput{Mode::Division, a, b, kWindow}), EConvertError)
            << a.toStdString() << " : " << b.toStdString();
    EXPECT_EQ(Draw(" 6 ", "3"), Draw("6", "3"));
}

TEST_F(DivisionSheet, RejectedOperandsLeaveTheSheetBlank) {
    const std::pair<QString, QString> cases[] = {
        {"0", "3"}, {"3", "0"},   {"0", "0"},          {"", "143"},  {"1458", ""},
        {"", ""},   {"6", "1,5"}, {"6", "2147483648"}, {"   ", "3"}, {"0,0", "3"},
    };
    QImage white(kWindow, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (const auto& [a, b] : cases) {
        DrawOps ops;
        Picture picture;
        EXPECT_NO_THROW(picture = Redraw(TaskInput{Mode::Division, a, b, kWindow}, &ops));
        EXPECT_FALSE(picture.drawn)
            << '"' << a.toStdString() << "\" : \"" << b.toStdString() << '"';
        EXPECT_EQ(ops, DrawOps{}) << '"' << a.toStdString() << "\" : \"" << b.toStdString() << '"';
        EXPECT_TRUE(picture.image == white);
    }
}

DrawOps RedOps(const DrawOps& ops) {
    DrawOps red;
    for (const DrawOp& op : ops) {
        const auto* text = std::get_if<TextOp>(&op);
        const auto* line = std::get_if<LineOp>(&op);
        if ((text && text->color == kRed) || (line && line->color == kRed)) red.push_back(op);
    }
    return red;
}

// The bar stands over a full period only. When the digit budget ends the
// division, the quotient ends with a full period. When the step limit ends it
// first, the last digits get the bar exactly when they truly repeat: not for
// digits that lead up to the period, but for an unreduced fraction whose divisor's
// factors 2 and 5 make the analysis expect a longer lead than there is. Periods
// of 25 digits or more never get a bar.
TEST_F(DivisionSheet, PeriodBarOnlyOverAFullPeriod) {
    const struct {
        QString a, b;
        QString quotient;
        int barred;
    } cases[] = {
        {"1458", "143", "10,195804", 6},
        {"999999999", "234881024", "4,2574746225561414446149553", 0},   // 25 pre-period decimals
        {"999999", "92", "10869,55434782608695652173913", 0},           // budget left: exactly 0
        {"999999", "46", "21739,10869565217391304347826", 22},          // budget ends in step 26
        {"1", "97", "0,010309278350515463917525773195", 0},             // period too long for a bar
        {"536870912", "1610612736", "0,33333333333333333333333333", 1}, // 1 : 3 unreduced
        {"268435456", "805306368", "0,33333333333333333333333333", 1},  // 1 : 3 unreduced
        {"1000000000", "1879048192", "0,53218432835170200892857142857", 6}, // 5^9 : (7 * 2^19)
        {"1", "3", "0,3", 1},
        {"2", "90", "0,02", 1},
        {"1", "511", "0,001956947162426614481409", 24},   // the longest period with a bar
        {"1", "21401", "0,0000467267884678286061399", 0}, // period 25
    };
    for (const auto& c : cases) {
        const QString header = c.a + " : " + c.b + " = ";
        EXPECT_EQ(RedOps(Draw(c.a, c.b)), Quotient(header, c.quotient, c.barred))
            << c.a.toStdString() << " : " << c.b.toStdString();
    }
}

} // namespace
