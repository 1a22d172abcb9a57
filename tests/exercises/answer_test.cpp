/*
 * Checks answers worked out from two written numbers, first against fixed exercises and then
 * against a division model on random operands. Operands are WrittenNumber values, digits plus a
 * count of decimals, which the fixed cases parse from text and the random ones build directly.
 * Both compare the answer's text and the length of its repeating end. Two further tables cover the
 * parsing of such numbers and the digit-by-digit comparison of two outcomes.
 */
#include "exercises/answer.h"
#include "support/division_model.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

// gtest finds this by argument-dependent lookup, so it has to stand in QString's own namespace,
// the global one. Inside the anonymous namespace below it would not be found.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// value() throws on a text that FromText refuses, so a mistyped operand fails its test instead of
// being compared.
WrittenNumber Number(const char* text) {
    return WrittenNumber::FromText(QString::fromUtf8(text)).value();
}

// The key's answers, as a class writes them: the period as early and as short
// as it can be, every decimal of a product, the remainder named.
TEST(KeyAnswer, AsTheClassWritesIt) {
    struct Case {
        const char* first;
        // '*' asks for the product, 'R' for the quotient with a remainder, and anything else for
        // the decimal quotient: 17 and 5 give "3 Rest 2" with 'R' but "3,4" with ':'.
        char sign;
        const char* second;
        const char* text;
        // How many digits at the end of the text repeat: 1 for "0,083", where only the 3 does, and
        // 0 when the division ends.
        int periodDigits;
    };
    const Case cases[] = {
        {"4212", ':', "39", "108", 0},
        {"80", ':', "6", "13,3", 1}, // not 13,33
        {"1", ':', "3", "0,3", 1},
        {"1", ':', "12", "0,083", 1}, // the 08 before the period
        {"1458", ':', "143", "10,195804", 6},
        {"686", ':', "66", "10,39", 2}, // not 10,393
        {"17", ':', "5", "3,4", 0},
        {"17", 'R', "5", "3 Rest 2", 0},
        {"408", 'R', "4", "102", 0},
        {"12,75", ':', "1,5", "8,5", 0},
        {"16", ':', "0,25", "64", 0},
        {"0,37", ':', "0,5", "0,74", 0},
        {"1", ':', "0,3", "3,3", 1},
        {"62,2", '*', "2,5", "155,50", 0}, // the written product keeps its zero
        {"0,5", '*', "0,2", "0,10", 0},
        {"0,05", '*', "3", "0,15", 0},
        {"999999999", '*', "999999999", "999999998000000001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + c.sign + c.second);
        const WrittenNumber first = Number(c.first);
        const WrittenNumber second = Number(c.second);
        const KeyAnswer answer = c.sign == '*'   ? ProductAnswer(first, second)
                                 : c.sign == 'R' ? QuotientAnswer(first, second, true)
                                                 : QuotientAnswer(first, second, false);
        EXPECT_EQ(answer.text, QString::fromUtf8(c.text));
        EXPECT_EQ(answer.periodDigits, c.periodDigits);
    }
}

// Random divisions with commas against division by hand: the expansion in its
// shortest form, the period's length, and the steps of the school form.
TEST(KeyAnswer, AgreesWithDivisionByHand) {
    // The fixed seed draws the same operands on every run, so a failure can be repeated.
    std::mt19937_64 rng(19);
    int repeating = 0;
    for (int i = 0; i < 20000; ++i) {
        const int digitsA = 1 + int(rng() % 9), digitsB = 1 + int(rng() % 6);
        unsigned long long a = 1, b = 1;
        for (int k = 1; k < digitsA; ++k)
            a *= 10;
        for (int k = 1; k < digitsB; ++k)
            b *= 10;
        // a is still the smallest number with its count of digits, so the sum keeps that count:
        // 100 plus 0 to 899 stays within 100 to 999.
        a += rng() % (9 * a);
        // The divisor's digits are at least 2, so neither zero nor a bare 1 is drawn.
        b = std::max(2ULL, b + rng() % (9 * b));
        const int decimalsA = int(rng() % (digitsA + 1)), decimalsB = int(rng() % (digitsB + 1));
        // As an exercise writes numbers: decimals do not end in 0.
        if ((decimalsA > 0 && a % 10 == 0) || (decimalsB > 0 && b % 10 == 0)) continue;
        const WrittenNumber x{(long long)a, decimalsA}, y{(long long)b, decimalsB};
        SCOPED_TRACE((x.Text() + QStringLiteral(" : ") + y.Text()).toStdString());
        // Scaling each operand by the other's power of ten removes both commas: 12,75 : 1,5
        // becomes 12750 : 1500. Both products stay below 10^15 and cannot overflow.
        const auto model = division_model::Expand(a * division_model::Power10(decimalsB),
                                                  b * division_model::Power10(decimalsA));
        // An empty period passes too, so divisions that end go through the comparisons below as
        // well.
        const bool barred = model.known && model.period.size() <= 24;
        const auto expansion = Expand(x, y, 24);
        // This has to be an ASSERT, since the expansion is dereferenced below.
        ASSERT_EQ(expansion.has_value(), barred);
        EXPECT_EQ(PeriodLength(x, y, 24).has_value(), barred);
        if (!barred) continue;
        EXPECT_EQ(expansion->whole, (long long)model.whole);
        EXPECT_EQ(expansion->lead, model.lead);
        EXPECT_EQ(expansion->period, model.period);
        EXPECT_EQ(PeriodLength(x, y, 24), model.period.size());
        const int steps = division_model::SchoolSteps(a, decimalsA, b, decimalsB);
        EXPECT_EQ(SchoolSteps(x, y, 24), steps);
        const KeyAnswer answer = QuotientAnswer(x, y, false);
        EXPECT_EQ(answer.text,
                  QString::number(model.whole) + (model.lead.isEmpty() && model.period.isEmpty()
                                                      ? QString()
                                                      : u',' + model.lead + model.period));
        EXPECT_EQ(answer.periodDigits, model.period.size());
        if (!model.period.isEmpty()) ++repeating;
    }
    // Guards the test itself: without enough repeating quotients among the draws, the period
    // checks above would pass on empty periods.
    EXPECT_GT(repeating, 1000);
}

TEST(WrittenNumber, ReadsBackOnlyWhatItWrites) {
    const struct {
        const char* text;
        // nullopt means the text is refused. The last case is refused although its 19 digits would
        // fit a 64-bit integer.
        std::optional<WrittenNumber> number;
    } cases[] = {
        {"4212", WrittenNumber{4212, 0}},
        {"62,2", WrittenNumber{622, 1}},
        {"0,37", WrittenNumber{37, 2}},
        {"0,05", WrittenNumber{5, 2}},
        {"0", WrittenNumber{0, 0}},
        {"007", std::nullopt},
        {"1,50", WrittenNumber{150, 2}}, // a product's decimals as written
        {",5", std::nullopt},
        {"5,", std::nullopt},
        {"1.5", std::nullopt},
        {"-3", std::nullopt},
        {"1234567890123456789", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrittenNumber::FromText(QString::fromUtf8(c.text)), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(c.number->Text(), QString::fromUtf8(c.text));
        }
    }
}

} // namespace

// The key and the worked solution are compared as values written alike: leading
// zeros in front of the first digit before the comma do not count, every other
// digit, the remainder and the end do.
TEST(KeyAnswer, WrittenAlikeComparesTheDigitsAsWritten) {
    using schriftlich::Outcome;
    using schriftlich::Written;
    struct Case {
        // Each outcome holds its value, an optional remainder and a flag for how it ends. A
        // Written is digits, decimals, then repeating digits: {"133", 1, 1} is 13,3 with the last
        // 3 repeating.
        Outcome a, b;
        bool alike;
    };
    // Equal values are not enough: 155,50 and 155,5 differ, as do 13,3 and 13,33 with a repeating
    // 3, while ,10 and 0,10 are alike.
    const Case cases[] = {
        {{Written{"10", 2, 0}, {}, false}, {Written{"010", 2, 0}, {}, false}, true},
        {{Written{"5", 2, 0}, {}, false}, {Written{"005", 2, 0}, {}, false}, true},
        {{Written{"0778", 0, 0}, {}, false}, {Written{"778", 0, 0}, {}, false}, true},
        {{Written{"15550", 2, 0}, {}, false}, {Written{"1555", 1, 0}, {}, false}, false},
        {{Written{"3", 0, 0}, Written{"2", 0, 0}, false},
         {Written{"3", 0, 0}, Written{"1", 0, 0}, false},
         false},
        {{Written{"3", 0, 0}, Written{"2", 0, 0}, false}, {Written{"3", 0, 0}, {}, false}, false},
        {{Written{"133", 1, 1}, {}, false}, {Written{"1333", 2, 1}, {}, false}, false},
        {{Written{"133", 1, 1}, {}, false}, {Written{"133", 1, 0}, {}, false}, false},
        {{Written{"0103", 4, 0}, {}, true}, {Written{"0103", 4, 0}, {}, false}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(schriftlich::WrittenAlike(c.a, c.b), c.alike)
            << c.a.value.digits << " " << c.b.value.digits;
        // The comparison must not depend on which outcome comes first.
        EXPECT_EQ(schriftlich::WrittenAlike(c.b, c.a), c.alike) << c.a.value.digits;
    }
}
