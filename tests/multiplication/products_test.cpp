#include "drawing/canvas.h"
#include "multiplication/worksheet.h"
#include "numbers/integertext.h"
#include "numbers/operands.h"
#include "redraw/redraw.h"
#include "sheet_ops.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <variant>
#include <vector>

namespace schriftlich {
namespace {

using namespace sheet;

// The worksheet itself on the window's sheet, for any two texts it is given:
// also those the redraw refuses before they reach it, as the worksheet still
// computes them the way it always has.
void PaintOps(const QString& first, const QString& second, DrawOps& ops) {
    Canvas canvas(kSheet);
    canvas.SetRecorder(&ops);
    PaintMultiplication(canvas, first, second);
}

TEST(MultiplicationWorksheet, DefaultsOpByOp) {
    DrawOps ops;
    const Picture picture = Redraw(TaskInput{Mode::Multiplication, "145,8", "14,03", kSheet}, &ops);
    EXPECT_TRUE(picture.drawn);

    const QRgb ink = WindowText();
    const int x0 = X0("1458", "1403");
    const int ruleEnd = x0 + RowWidth("1458", "1403") + 90;
    const int xA = kSheet.width() - 60 - WidthOf("1458", 16); // annotations
    const int xArrow = xA - 10;                               // where the arrows start
    const int half = HeightOf(16) / 2;                        // arrows run halfway down
    const DrawOps expected = {
        // factor row and its rule
        Big(x0 + 20, 20, "1", ink, kWhite),
        Big(x0 + 41, 20, "4", ink, kWhite),
        Big(x0 + 62, 20, "5", ink, kWhite),
        Big(x0 + 83, 20, "8", ink, kWhite),
        Big(x0 + 125, 20, "\u00B7", ink, kWhite),
        Big(x0 + 146, 20, "1", ink, kWhite),
        Big(x0 + 167, 20, "4", ink, kWhite),
        Big(x0 + 188, 20, "0", ink, kWhite),
        Big(x0 + 209, 20, "3", ink, kWhite),
        Line(x0 + 10, 55, ruleEnd, 55, 2),
        // 1458 · 1, still on the surface's white brush
        Big(x0 + 41, 66, "1", ink, kWhite),
        Big(x0 + 62, 66, "4", ink, kWhite),
        Big(x0 + 83, 66, "5", ink, kWhite),
        Big(x0 + 104, 66, "8", ink, kWhite),
        Text(xA, 66, "1458 \u00B7 1", 16, kBold, kRed, kWhite),
        Line(xArrow, 66 + half, xArrow - 40, 66 + half, 1),
        LeftHead(xArrow - 40, 66 + half),
        // 1458 · 4; the arrow left the brush clear
        Big(x0 + 62, 96, "5", kBlack, kNoBg),
        Big(x0 + 83, 96, "8", kBlack, kNoBg),
        Big(x0 + 104, 96, "3", kBlack, kNoBg),
        Big(x0 + 125, 96, "2", kBlack, kNoBg),
        Big(x0 - 22, 96, "+", kBlack, kNoBg),
        Text(xA, 96, "1458 \u00B7 4", 16, kBold, kRed, kNoBg),
        Line(xArrow, 96 + half, xArrow - 40, 96 + half, 1),
        LeftHead(xArrow - 40, 96 + half),
        // 1458 · 0: one zero in the column of the row's last digit
        Big(x0 + 146, 126, "0", kBlack, kNoBg),
        Big(x0 - 22, 126, "+", kBlack, kNoBg),
        Text(xA, 126, "1458 \u00B7 0", 16, kBold, kRed, kNoBg),
        Line(xArrow, 126 + half, xArrow - 40, 126 + half, 1),
        LeftHead(xArrow - 40, 126 + half),
        // 1458 · 3, ending in the units column
        Big(x0 + 104, 156, "4", kBlack, kNoBg),
        Big(x0 + 125, 156, "3", kBlack, kNoBg),
        Big(x0 + 146, 156, "7", kBlack, kNoBg),
        Big(x0 + 167, 156, "4", kBlack, kNoBg),
        Big(x0 - 22, 156, "+", kBlack, kNoBg),
        Text(xA, 156, "1458 \u00B7 3", 16, kBold, kRed, kNoBg),
        Line(xArrow, 156 + half, xArrow - 40, 156 + half, 1),
        LeftHead(xArrow - 40, 156 + half),
        // sum rule, product, result
        Line(x0 + 10, 216, ruleEnd, 216, 2),
        Big(x0 + 41, 226, "2", kBlack, kNoBg),
        Big(x0 + 62, 226, "0", kBlack, kNoBg),
        Big(x0 + 83, 226, "4", kBlack, kNoBg),
        Big(x0 + 104, 226, "5", kBlack, kNoBg),
        Big(x0 + 125, 226, "5", kBlack, kNoBg),
        Big(x0 + 146, 226, "7", kBlack, kNoBg),
        Big(x0 + 167, 226, "4", kBlack, kNoBg),
        Big(x0 - 156, 291, "Ergebnis = ", kBlack, kNoBg),
        Big(x0 + 41, 291, "2045,574", kBlack, kNoBg),
        // carries out of columns 4, 5 and 6, then the labels
        Text(x0 + 88, 196, "1", 10, kBold, kBlue, kNoBg),
        Text(x0 + 67, 196, "1", 10, kBold, kBlue, kNoBg),
        Text(x0 + 46, 196, "1", 10, kBold, kBlue, kNoBg),
        Text(x0 - 72, 196, "\u00DCbertrag", 10, kRegular, kBlue, kNoBg),
        Text(x0 - 156, 266, "Gesamtkommastellen = 3", 10, kRegular, kBlue, kNoBg),
    };
    EXPECT_EQ(ops, expected);
}

// A text of the worksheet by its place: x relative to x0, y absolute.
struct Cell {
    int dx = 0;
    int y = 0;
    QString s;
    bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Cell& cell) {
    return os << "(x0" << (cell.dx < 0 ? " - " : " + ") << std::abs(cell.dx) << ", " << cell.y
              << ", \"" << cell.s.toStdString() << "\")";
}

// One cell per character from dx on, 21 pixels apart.
std::vector<Cell> Digits(int dx, int y, const QString& digits) {
    std::vector<Cell> cells;
    for (qsizetype k = 0; k < digits.size(); ++k)
        cells.push_back(Cell{dx + 21 * static_cast<int>(k), y, digits.mid(k, 1)});
    return cells;
}

std::vector<Cell> Cells(std::initializer_list<std::vector<Cell>> parts) {
    std::vector<Cell> cells;
    for (const auto& part : parts)
        cells.insert(cells.end(), part.begin(), part.end());
    return cells;
}

// What the recorded worksheet says in its big digits below the factor row
// (partial products, product, result; no "+" and no "Ergebnis = "), in its
// small bold blue carries, and in its decimal places.
struct Sums {
    std::vector<Cell> digits;
    std::vector<Cell> carries;
    QString decimals;
};

Sums Read(const DrawOps& ops, int x0) {
    Sums sums;
    for (const DrawOp& op : ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (!text) continue;
        const Cell cell{text->x - x0, text->y, text->s};
        if (text->size == 20 && text->y > 55 && text->s != "+" && text->s != "Ergebnis = ")
            sums.digits.push_back(cell);
        else if (text->size == 10 && text->bold)
            sums.carries.push_back(cell);
        else if (text->s.startsWith("Gesamtkommastellen = "))
            sums.decimals = text->s.mid(21);
    }
    return sums;
}

TEST(MultiplicationWorksheet, RowsProductCarriesAndResult) {
    struct Case {
        QString first, second; // as typed
        QString A, B;          // their digit strings
        std::vector<Cell> digits;
        std::vector<Cell> carries;
        QString decimals;
    };
    const Case cases[] = {
        {"3",
         "34",
         "3",
         "34",
         // 12 is longer than A, so it starts a cell further left; the sum
         // carries into a new column
         Cells({Digits(41, 66, "9"),
                Digits(41, 96, "12"),
                Digits(20, 166, "102"),
                {{41, 231, "102"}}}),
         {{25, 136, "1"}},
         "0"},
        {"5",
         "25",
         "5",
         "25",
         Cells({Digits(20, 66, "10"),
                Digits(41, 96, "25"),
                Digits(20, 166, "125"),
                {{20, 231, "125"}}}),
         {},
         "0"},
        {"1458",
         "143",
         "1458",
         "143",
         Cells({Digits(41, 66, "1458"),
                Digits(62, 96, "5832"),
                Digits(83, 126, "4374"),
                Digits(41, 196, "208494"),
                {{41, 261, "208494"}}}),
         {{88, 166, "1"}, {67, 166, "1"}, {46, 166, "1"}},
         "0"},
        {"25",
         "0",
         "25",
         "0",
         Cells({Digits(62, 66, "0"), Digits(62, 136, "0"), {{41, 201, "0"}}}),
         {},
         "0"},
        {"0",
         "25",
         "0",
         "25",
         Cells({Digits(41, 66, "0"), Digits(62, 96, "0"), Digits(62, 166, "0"), {{41, 231, "0"}}}),
         {},
         "0"},
        {"12",
         "10",
         "12",
         "10",
         Cells({Digits(41, 66, "12"),
                Digits(83, 96, "0"),
                Digits(41, 166, "120"),
                {{41, 231, "120"}}}),
         {},
         "0"},
        {"0,5",
         "0,2",
         "5",
         "2", // padded to 010, no trailing zero dropped
         Cells({Digits(20, 66, "10"), Digits(20, 136, "10"), {{20, 201, "0,10"}}}),
         {},
         "2"},
        {"0,1",
         "0,01",
         "1",
         "1",
         Cells({Digits(41, 66, "1"), Digits(41, 136, "1"), {{41, 201, "0,001"}}}),
         {},
         "3"},
        {"1,5",
         "2",
         "15",
         "2",
         Cells({Digits(41, 66, "30"), Digits(41, 136, "30"), {{41, 201, "3,0"}}}),
         {},
         "1"},
        {"-5",
         "0",
         "-5",
         "0",
         Cells({Digits(62, 66, "0"), Digits(62, 136, "0"), {{41, 201, "0"}}}),
         {},
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + " \u00B7 " + c.second.toStdString());
        DrawOps ops;
        PaintOps(c.first, c.second, ops);
        const Sums sums = Read(ops, X0(c.A, c.B));
        EXPECT_EQ(sums.digits, c.digits);
        EXPECT_EQ(sums.carries, c.carries);
        EXPECT_EQ(sums.decimals, c.decimals);
    }
}

TEST(MultiplicationWorksheet, NineNinesTimesNineNines) {
    DrawOps ops;
    Redraw(TaskInput{Mode::Multiplication, "999999999", "999999999", kSheet}, &ops);
    const Sums sums = Read(ops, X0("999999999", "999999999"));

    std::vector<Cell> digits;
    for (int j = 1; j <= 9; ++j)
        digits = Cells({digits, Digits(20 + 21 * (j - 1), 30 * j + 36, "8999999991")});
    digits =
        Cells({digits, Digits(20, 376, "999999998000000001"), {{20, 441, "999999998000000001"}}});
    EXPECT_EQ(sums.digits, digits);

    // Out of columns 2 to 17, rising and falling again.
    const char* const carried = "1234567887654321";
    std::vector<Cell> carries;
    for (int e = 2; e <= 17; ++e)
        carries.push_back(Cell{377 - 21 * e + 5, 346, QString(QChar(carried[e - 2]))});
    EXPECT_EQ(sums.carries, carries);

    // The sum rule at y = 366.
    int sumRules = 0;
    for (const DrawOp& op : ops)
        if (const auto* line = std::get_if<LineOp>(&op);
            line && line->y1 == 366 && line->width == 2)
            ++sumRules;
    EXPECT_EQ(sumRules, 1);
}

TEST(MultiplicationWorksheet, NegativeFirstFactorTimesZeroIsAnnotatedWithItsSign) {
    DrawOps ops;
    PaintOps("-5", "0", ops);
    const int xA = kSheet.width() - 60 - WidthOf("-5", 16);
    EXPECT_NE(std::find(ops.begin(), ops.end(),
                        DrawOp(Text(xA, 66, "-5 \u00B7 0", 16, kBold, kRed, kWhite))),
              ops.end());
}

int DigitSum(const QString& text) {
    int sum = 0;
    for (const QChar c : text)
        if (c.isDigit()) sum += c.digitValue();
    return sum;
}

TEST(MultiplicationWorksheet, CarriesAccountForEveryColumn) {
    // Adding the partial products by columns keeps the digit sum except that
    // each carry c turns 10c in one column into c in the next: the digits of
    // the product add up to those of the partial products less nine times the
    // carries. Hexadecimal first factors reach the widest partial products.
    const std::pair<QString, QString> cases[] = {
        {"145,8", "14,03"},
        {"999999999", "999999999"},
        {"x7FFFFFFF", "999999999"},
        {"$7FFFFFFF", "9"},
        {"xFFFFFFF", "987654321"},
        {"123456789", "987654321"},
        {"1", "19"},
        {"99", "91"},
        {"7", "0"},
        {"x7FFFFFFF", "909090909"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first.toStdString() + " \u00B7 " + second.toStdString());
        DrawOps ops;
        ASSERT_NO_THROW(PaintOps(first, second, ops));

        const std::int64_t VA = StrToInt(NormaliseFactor(first).digits);
        const std::int64_t VB = StrToInt(NormaliseFactor(second).digits);
        int partials = 0;
        for (const QChar digit : NormaliseFactor(second).digits)
            partials += DigitSum(IntToStr(VA * digit.digitValue()));
        int carries = 0;
        for (const DrawOp& op : ops)
            if (const auto* text = std::get_if<TextOp>(&op); text && text->size == 10 && text->bold)
                carries += text->s.toInt();
        EXPECT_EQ(DigitSum(IntToStr(VA * VB)), partials - 9 * carries);
    }
}

} // namespace
} // namespace schriftlich
