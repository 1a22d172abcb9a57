#include "division/analysis.h"

#include "numbers/integertext.h"

#include <stdexcept>
#include <string>

namespace schriftlich {

namespace {

// The search for the period runs while its pass counter is below this.
constexpr std::int32_t kPeriodSearchBound = 100;
// Longest period that is still counted; a period of 99 digits, which the search
// meets in its very last pass, counts as too long like every longer one.
constexpr std::int32_t kLongestCountedPeriod = 98;
// Digit count that tells the worksheet to stop on its own limits only.
constexpr std::int32_t kUnboundedDigits = 1000;

char Digit(std::int64_t d) {
    return static_cast<char>('0' + d);
}

} // namespace

std::int32_t ReadEditInt(const QString& text) {
    return ParseInteger(text).value_or(0);
}

QuotientAnalysis AnalyseQuotient(std::int32_t dividend, std::int32_t divisor) {
    if (dividend < 1 || divisor < 1)
        throw std::invalid_argument("AnalyseQuotient needs two natural numbers");

    // Everything in 64 bits: the largest value is ten times a remainder, below 10 b.
    const std::int64_t a = dividend;
    const std::int64_t b = divisor;

    std::int64_t v = b;
    std::int64_t t = 0;
    while (v % 2 == 0) {
        v /= 2;
        ++t;
    }
    v = b;
    std::int64_t f = 0;
    while (v % 5 == 0) {
        v /= 5;
        ++f;
    }
    std::int64_t K = t;
    if (f > t) K = f;

    QuotientAnalysis result;
    result.QuotientDigits = static_cast<std::int32_t>(IntToStr(a / b).size());

    std::int64_t r = (a % b) * 10;
    std::string prePeriod;
    while (K > 0) {
        prePeriod += Digit(r / b);
        r = (r % b) * 10;
        --K;
    }
    std::int32_t n = 1;
    result.QuotientDigits += static_cast<std::int32_t>(prePeriod.size());

    // After the pre-period the remainders repeat with no further lead-in, so the
    // first one that comes back is the one the first period digit left.
    const std::int64_t s = r % b;
    std::string period(1, Digit(r / b));
    std::int64_t lastRemainder = -1;
    r = (r % b) * 10;
    while (lastRemainder != s && n < kPeriodSearchBound) {
        const std::int64_t d = r / b;
        lastRemainder = r % b;
        // The digit of the pass that meets s again begins the next period.
        if (lastRemainder != s) period += Digit(d);
        r = (r % b) * 10;
        ++n;
    }
    --n;

    if (n > kLongestCountedPeriod) {
        result.QuotientDigits = kUnboundedDigits;
        result.PeriodLength = 0;
    } else {
        result.QuotientDigits += n;
        result.PeriodLength = period == "0" ? 0 : static_cast<std::int32_t>(period.size());
    }
    return result;
}

} // namespace schriftlich
