// The one number syntax every operand field is read in.

#include "numbers/decimaltext.h"

#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

TEST(DecimalSyntax, DigitsWithAtMostOneSeparatorAndBlanksAround) {
    struct Case {
        const char16_t* text;
        std::optional<DecimalNumber> number;
    };
    // Wraps the expected parts in an optional so that a row compares directly with what
    // ParseDecimal returns. The parts are strings, not numbers, so a fraction of "50" would not
    // match "5".
    const auto n = [](const char* whole, const char* fraction) {
        return std::optional(
            DecimalNumber{QString::fromLatin1(whole), QString::fromLatin1(fraction)});
    };
    // The accepted rows fix the normal form: leading zeros leave the whole part (007 gives 7), a
    // missing whole part becomes 0, a missing fraction stays empty, and 0,50 keeps its last zero.
    // Spaces around the number are dropped, but a tab is refused.
    const Case cases[] = {
        {u"12,75", n("12", "75")},
        {u"12.75", n("12", "75")},
        {u",5", n("0", "5")},
        {u"5,", n("5", "")},
        {u"007", n("7", "")},
        {u"0,50", n("0", "50")},
        {u"  3 ", n("3", "")},
        {u"0", n("0", "")},
        // A second separator, a sign, a blank inside, anything but digits.
        {u"1.5.5", std::nullopt},
        {u"1.5,", std::nullopt},
        {u"1.,5", std::nullopt},
        {u",.5", std::nullopt},
        {u",", std::nullopt},
        {u"", std::nullopt},
        {u"  ", std::nullopt},
        {u"+5", std::nullopt},
        {u"-5", std::nullopt},
        {u"1 5", std::nullopt},
        {u"$FF", std::nullopt},
        {u"5\t", std::nullopt},
        {u"\u0665", std::nullopt}, // an Arabic-Indic five is no digit of the syntax
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseDecimal(text), c.number) << "'" << text.toStdString() << "'";
    }
}

TEST(DecimalSyntax, ARefusedTextIsNamedAsTypedWithoutTheBlanksAround) {
    const EConvertError plain = NotANumberError(QStringLiteral("  1.5.5 "));
    EXPECT_EQ(plain.Message(), QStringLiteral("‚1.5.5‘ ist keine Zahl."));
    EXPECT_EQ(plain.Kind(), Refused::NotANumber);
    EXPECT_EQ(plain.Text(), QStringLiteral("1.5.5"));
    // Once the space is dropped, the leading minus selects its own kind and message, although
    // ParseDecimal answers -5 with the same nullopt as 1.5.5.
    const EConvertError negative = NotANumberError(QStringLiteral(" -5"));
    EXPECT_EQ(negative.Message(),
              QStringLiteral("‚-5‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."));
    EXPECT_EQ(negative.Kind(), Refused::Negative);
}

} // namespace
