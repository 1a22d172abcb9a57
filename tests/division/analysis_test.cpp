#include "division/analysis.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

using namespace schriftlich;

namespace {

TEST(ReadEditInt, ReadsTheIntegerSyntaxAndZeroForAnythingElse) {
    const struct {
        QString text;
        std::int32_t value;
    } cases[] = {
        {"1458", 1458},
        {"  143", 143},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"007", 7},
        {"$1A", 26},
        {"$1a", 26},
        {"x1A", 26},
        {"X1a", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$100000000", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", 0},
        {"143 ", 0},
        {"1,5", 0},
        {"1.5", 0},
        {"", 0},
        {"   ", 0},
        {"+", 0},
        {"-", 0},
        {"$", 0},
        {"0x", 0},
        {"-$10", 0},
        {"-0x10", 0},
        {"+ 5", 0},
        {"\t5", 0},
        {"12a", 0},
        {"abc", 0},
        {"1e3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadEditInt(c.text), c.value) << '"' << c.text.toStdString() << '"';
}

TEST(AnalyseQuotient, WorkedExpansions) {
    const struct {
        std::int32_t a, b;
        QuotientAnalysis expected;
    } cases[] = {
        {1458, 143, {8, 6}}, // default operands: 10,195804...
        {1, 3, {2, 1}},      //
        {1, 7, {7, 6}},      //
        {1, 4, {4, 0}},      // terminates: 0,25
        {1, 6, {3, 1}},      // pre-period 1, period 6
        {2, 4, {4, 0}},      // unreduced: K = 2, pre-period 50
        {22, 7, {7, 6}},     //
        {1, 97, {97, 96}},   // longest period a default-sized sheet meets
        {1, 109, {1000, 0}}, // period 108: the search stops after 99 passes
        {7, 1, {2, 0}},      //
        {100, 8, {6, 0}},    // 12,5 with pre-period 500
        {4, 12, {4, 1}},     // unreduced: pre-period 33, period 3
        {1, 12, {4, 1}},     // pre-period 08
        {1, 250, {5, 0}},    // fives win: t = 1, f = 3
        {1, 40, {5, 0}},     // twos win: t = 3, f = 1
        {8, 8, {5, 0}},      // pre-period 000
        {1, 81, {10, 9}},    // 012345679
        {1, 197, {99, 98}},  // longest period still counted
        {1, 199, {1000, 0}}, // period of exactly 99 digits counts as too long
        {1, 1024, {12, 0}},  // 0009765625
        {2147483647, 1, {11, 0}},
        {999999999, 234881024, {32, 6}}, // 2^25 * 7: pre-period 25, period 6
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyseQuotient(c.a, c.b), c.expected) << c.a << " : " << c.b;
}

// Multiplicative order of 10 modulo m (m coprime to 10), 1 for m = 1.
int OrderOfTen(int m) {
    int order = 1;
    for (int power = 10 % m; power != 1 % m; power = power * 10 % m)
        ++order;
    return order;
}

int Multiplicity(int n, int p) {
    int count = 0;
    for (; n % p == 0; n /= p)
        ++count;
    return count;
}

// The period of a / b is the order of 10 modulo the reduced divisor without its
// factors 2 and 5; the pre-period counted is that of b itself, unreduced.
TEST(AnalyseQuotient, AgreesWithNumberTheoryForAllOperandsUpTo300) {
    constexpr int kTooLong = 99;
    for (int a = 1; a <= 300; ++a) {
        for (int b = 1; b <= 300; ++b) {
            int m = b / std::gcd(a, b);
            while (m % 2 == 0)
                m /= 2;
            while (m % 5 == 0)
                m /= 5;
            const int order = OrderOfTen(m);
            const bool terminates = m == 1;
            const int integerDigits = static_cast<int>(std::to_string(a / b).size());
            const int K = std::max(Multiplicity(b, 2), Multiplicity(b, 5));

            QuotientAnalysis expected;
            if (order >= kTooLong) {
                expected = {1000, 0};
            } else {
                expected.QuotientDigits = integerDigits + K + order;
                expected.PeriodLength = terminates ? 0 : order;
            }
            ASSERT_EQ(AnalyseQuotient(a, b), expected) << a << " : " << b;
        }
    }
}

TEST(AnalyseQuotient, RefusesOperandsBelowOne) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 3}, {3, 0}, {-1, 3}, {3, -1}};
    for (const auto& [a, b] : cases)
        EXPECT_THROW(AnalyseQuotient(a, b), std::invalid_argument) << a << " : " << b;
}

} // namespace
