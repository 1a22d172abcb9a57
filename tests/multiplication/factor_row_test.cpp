#include "numbers/integertext.h"
#include "numbers/operands.h"
#include "redraw/redraw.h"
#include "sheet_ops.h"

#include <gtest/gtest.h>
#include <variant>

namespace schriftlich {
namespace {

using namespace sheet;

TEST(NormaliseFactor, SeparatorAndLeadingZerosGoDecimalsAreCounted) {
    struct Case {
        QString typed;
        OperandDigits expected;
    };
    const Case cases[] = {
        {"145,8", {"1458", 1}},
        {"14,03", {"1403", 2}},
        {"0,5", {"5", 1}},
        {"0.5", {"5", 1}}, // a point means the same as a comma
        {"007", {"7", 0}},
        {"000", {"0", 0}}, // a lone zero stays
        {"0,0", {"0", 1}},
        {",5", {"5", 1}},
        {"5,", {"5", 0}},
        {"1.2.3", {"123", 3}},  // every character after the first point counts
        {"1,2,3", {"12,3", 3}}, // only the first comma becomes a point
        {",", {"", 0}},
        {"000000001234567,89", {"123456789", 2}},
        {"12a,5", {"12a5", 1}},
        {" 5", {" 5", 0}}, // a leading blank is not a zero
        {"-05", {"-05", 0}},
        {"0x1F", {"x1F", 0}}, // still a hexadecimal number
        {"", {"", 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const OperandDigits factor = NormaliseFactor(c.typed);
        EXPECT_EQ(factor.digits, c.expected.digits);
        EXPECT_EQ(factor.decimals, c.expected.decimals);
    }
}

DrawOps FactorRowOps(const QString& first, const QString& second, QSize size = kSheet) {
    DrawOps ops;
    Redraw(TaskInput{Mode::Multiplication, first, second, size}, &ops);
    // The factor row ends with its rule, the first line drawn.
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (std::holds_alternative<LineOp>(ops[i]))
            return DrawOps(ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return ops;
}

TEST(FactorRow, OneCharacterPerCellWithAnEmptyCellBeforeTheSign) {
    const QRgb ink = WindowText();
    const int x0 = X0("1458", "1403");
    const DrawOps expected = {
        Big(x0 + 20, 20, "1", ink, kWhite),
        Big(x0 + 41, 20, "4", ink, kWhite),
        Big(x0 + 62, 20, "5", ink, kWhite),
        Big(x0 + 83, 20, "8", ink, kWhite),
        Big(x0 + 125, 20, "\u00B7", ink, kWhite),
        Big(x0 + 146, 20, "1", ink, kWhite),
        Big(x0 + 167, 20, "4", ink, kWhite),
        Big(x0 + 188, 20, "0", ink, kWhite),
        Big(x0 + 209, 20, "3", ink, kWhite),
        Line(x0 + 10, 55, x0 + RowWidth("1458", "1403") + 90, 55, 2),
    };
    EXPECT_EQ(FactorRowOps("145,8", "14,03"), expected);
}

TEST(FactorRow, SignsAndBlanksTakeCellsOfTheirOwn) {
    const QRgb ink = WindowText();
    {
        const int x0 = X0("3", "34");
        const DrawOps expected = {
            Big(x0 + 20, 20, "3", ink, kWhite),
            Big(x0 + 62, 20, "\u00B7", ink, kWhite),
            Big(x0 + 83, 20, "3", ink, kWhite),
            Big(x0 + 104, 20, "4", ink, kWhite),
            Line(x0 + 10, 55, x0 + RowWidth("3", "34") + 90, 55, 2),
        };
        EXPECT_EQ(FactorRowOps("3", "34"), expected);
    }
    // Blanks around a factor are no part of it.
    EXPECT_EQ(FactorRowOps(" 5 ", "3"), FactorRowOps("5", "3"));
}

TEST(FactorRow, CentringTruncatesTowardZeroOnANarrowSheet) {
    // W - TW - 100 = -7 gives x0 = -3, not -4.
    const int W = RowWidth("12", "3") + 93;
    const DrawOps row = FactorRowOps("12", "3", QSize(W, 609));
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(std::get<TextOp>(row.front()).x, -3 + 20);
    EXPECT_EQ(std::get<LineOp>(row.back()).x1, -3 + 10);
}

TEST(MultiplicationOperands, EmptyOrTooLongDrawsNothingAndSaysNothing) {
    const std::pair<QString, QString> cases[] = {
        {"", "5"},
        {"5", ""},
        {"", ""},
        {"1234567890", "1"},
        {"1", "1234567890"},
        {"123456789,1", "1"}, // ten digits once the comma is gone
        {"   ", "1"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first.toStdString() + " | " + second.toStdString());
        DrawOps ops;
        Picture picture;
        EXPECT_NO_THROW(picture =
                            Redraw(TaskInput{Mode::Multiplication, first, second, kSheet}, &ops));
        EXPECT_FALSE(picture.drawn);
        EXPECT_TRUE(ops.empty());
    }
}

TEST(MultiplicationOperands, NineDigitsAreAcceptedWhateverZerosAndSeparator) {
    const std::pair<QString, QString> cases[] = {
        {"123456789", "987654321"},
        {"000000001234567,89", "1"},
        {" 3 ", ",5"},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first.toStdString() + " | " + second.toStdString());
        EXPECT_TRUE(Redraw(TaskInput{Mode::Multiplication, first, second, kSheet}).drawn);
    }
}

// A factor is a number in the one syntax of every method: digits with at most
// one comma or point. Anything else ends the redraw naming the text as typed,
// even beside a factor too long to draw.
TEST(MultiplicationOperands, RefusedTextEndsTheRedrawNamingWhatWasTyped) {
    struct Case {
        QString first, second;
        QString refused;
    };
    const Case cases[] = {
        {"12a", "1", "12a"},
        {"12a,5", "1", "12a,5"},
        {"1,2,3", "1", "1,2,3"},
        {"1.5.5", "17", "1.5.5"}, // once read as 0,155
        {"1.5,", "17", "1.5,"},
        {",.5", "17", ",.5"},
        {",", "1", ","},
        {"12a", "1x", "12a"}, // the first factor is read first
        {"1", "1x", "1x"},
        {"1234567890", "x", "x"},
        {"5", "+3", "+3"},
        {"5", "3 4", "3 4"},
        {"5", "$A", "$A"},
        {"5", "0x3", "0x3"},
        {"xFFFFFFFF", "2", "xFFFFFFFF"},
        {QString("\U0001F600").repeated(9), "1", QString("\U0001F600").repeated(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + " | " + c.second.toStdString());
        try {
            Redraw(TaskInput{Mode::Multiplication, c.first, c.second, kSheet});
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("‚%1‘ ist keine Zahl.").arg(c.refused));
        }
    }
    for (const auto& [first, second] : {std::pair{"-5", "3"}, {"5", "-3"}}) {
        try {
            Redraw(TaskInput{Mode::Multiplication, first, second, kSheet});
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Kind(), Refused::Negative);
        }
    }
}

} // namespace
} // namespace schriftlich
