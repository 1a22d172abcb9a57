/*
 * Runs one table of texts through both ways of reading an integer: ParseInteger, which reports a
 * refusal as an empty optional, and StrToInt, which throws EConvertError. Sharing the table keeps
 * the two in agreement on each listed text. A separate case checks that percent signs in a refused
 * text survive the building of the message.
 */
#include "numbers/integertext.h"

#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

struct SyntaxCase {
    const char16_t* text;
    // Empty means refused. Decimal values must fit in signed 32 bits, so 2147483648 is refused,
    // while hexadecimal is read as a 32-bit pattern: $80000000 is the minimum and $FFFFFFFF is -1.
    std::optional<std::int32_t> value;
};

// The one integer syntax both worksheets read: what it accepts and what it
// refuses decides every multiplication error and every blank division.
const SyntaxCase kSyntax[] = {
    {u"1458", 1458},
    {u"  143", 143},
    {u"+5", 5},
    {u"-5", -5},
    {u"-0", 0},
    {u"007", 7},
    {u"0000000000000000000042", 42},
    {u"$1A", 26},
    {u"$1a", 26},
    {u"x1A", 26},
    {u"X1a", 26},
    {u"0x1A", 26},
    {u"0X1a", 26},
    {u"  $ff", 255},
    {u"$FFFFFFFF", -1},
    {u"$80000000", -2147483647 - 1},
    {u"$000000000FFFFFFFF", -1},
    {u"$100000000", std::nullopt},
    {u"2147483647", 2147483647},
    {u"2147483648", std::nullopt},
    {u"-2147483648", -2147483647 - 1},
    {u"-2147483649", std::nullopt},
    {u"99999999999999999999999", std::nullopt},
    {u"143 ", std::nullopt},
    {u"1,5", std::nullopt},
    {u"1.5", std::nullopt},
    {u"", std::nullopt},
    {u"   ", std::nullopt},
    {u"+", std::nullopt},
    {u"-", std::nullopt},
    {u"$", std::nullopt},
    {u"0x", std::nullopt},
    {u"-$10", std::nullopt},
    {u"-0x10", std::nullopt},
    {u"+$10", std::nullopt},
    {u"+ 5", std::nullopt},
    {u"\t5", std::nullopt},
    {u"\u00A05", std::nullopt}, // a no-break space is no blank
    {u"12a", std::nullopt},
    {u"abc", std::nullopt},
    {u"1e3", std::nullopt},
    {u"\u0661\u0662", std::nullopt}, // Arabic-Indic digits are not digits here
    {u"\uFF11", std::nullopt},       // nor are full-width ones
    {u"0$1", std::nullopt},
    {u"$-1", std::nullopt},
};

TEST(IntegerSyntax, AcceptsExactlyThePlatformForms) {
    for (const auto& c : kSyntax) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseInteger(text), c.value) << "text: '" << text.toStdString() << "'";
    }
}

TEST(IntegerSyntax, StrToIntRaisesWithTheRefusedTextInItsMessage) {
    for (const auto& c : kSyntax) {
        const QString text = QString::fromUtf16(c.text);
        // Asks whether a value is expected, not whether it is nonzero: "-0" expects 0 and still
        // belongs in this branch.
        if (c.value) {
            EXPECT_EQ(StrToInt(text), *c.value);
            continue;
        }
        try {
            StrToInt(text);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "accepted '" << text.toStdString() << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
            EXPECT_EQ(QString::fromUtf8(e.what()), e.Message());
        }
    }
}

TEST(IntegerSyntax, MessageKeepsPercentSignsAndPlaceholdersAsTyped) {
    try {
        // The typed text looks like QString::arg placeholders; a second substitution pass over the
        // finished message would replace its %1.
        StrToInt(QStringLiteral("%1%2"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'%1%2' is not a valid integer value"));
    }
}

} // namespace
