/*
 * Works out the answers of written arithmetic exercises exactly, in integers instead of floating
 * point, and gives them both as text and as a digit string with its decimals. Sums, differences
 * and products are computed on the scaled digits and wrapped by Key. A quotient is first reduced
 * to lowest terms, since the lengths of its pre-period and period can be read from that
 * denominator; long division then produces just that many digits. The functions keep no state
 * between calls and count on the caller for a divisor other than 0.
 */
#include "exercises/answer.h"

#include "division/kind.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace schriftlich {

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

// Exact up to 10^18, the largest power of ten an i64 holds; an exponent of 0 or less gives 1.
i64 Power10(int exponent) {
    i64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// `value` must not be 0, which stays divisible for ever and would never end the loop.
int FactorsOf(u64 value, u64 prime) {
    int count = 0;
    for (; value % prime == 0; value /= prime)
        ++count;
    return count;
}

// dividend : divisor as a fraction in lowest terms. Both commas are taken away
// by multiplying with powers of ten; every number of an exercise has at most 9
// digits and 9 decimals, so both stay below 10^18.
struct Fraction {
    u64 numerator = 0, denominator = 1;
};

// Each number is scaled by the other's decimals, so the quotient stays the same: 62,2 : 2,5
// becomes 6220 / 250, reduced 622 / 25. A dividend of 0 becomes 0 / 1.
Fraction Reduced(const WrittenNumber& dividend, const WrittenNumber& divisor) {
    const u64 n = u64(dividend.digits) * u64(Power10(divisor.decimals));
    const u64 d = u64(divisor.digits) * u64(Power10(dividend.decimals));
    const u64 g = std::gcd(n, d);
    return {n / g, d / g};
}

// The shape of a fraction in lowest terms: the pre-period is as long as the
// denominator's twos or fives (whichever are more), the period is the order of
// 10 modulo what is left.
std::optional<QuotientShape> ShapeOf(const Fraction& f, int longestPeriod) {
    QuotientShape shape;
    shape.lead = std::max(FactorsOf(f.denominator, 2), FactorsOf(f.denominator, 5));
    u64 rest = f.denominator;
    while (rest % 2 == 0)
        rest /= 2;
    while (rest % 5 == 0)
        rest /= 5;
    // Without this return an expansion that ends would search for a period in vain: modulo 1 the
    // power is 0 and never 1.
    if (rest == 1) return shape;
    shape.period = 1;
    // rest < 10^18, so power · 10 stays below 2^64.
    for (u64 power = 10 % rest; power != 1; power = power * 10 % rest)
        if (++shape.period > longestPeriod) return std::nullopt;
    return shape;
}

QString Digits(i64 value) {
    return QString::number(value);
}

} // namespace

QString WrittenNumber::Text() const {
    QString text = Digits(digits);
    if (decimals == 0) return text;
    // Zeros in front guarantee a digit before the comma: 5 with 2 decimals becomes "005", then
    // "0,05".
    text = text.rightJustified(decimals + 1, u'0');
    return text.left(text.size() - decimals) + u',' + text.right(decimals);
}

std::optional<WrittenNumber> WrittenNumber::FromText(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,18})(?:,([0-9]{1,18}))?$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    // The pattern limits each part alone; together they may have 18 digits at most, so that the
    // conversion below cannot overflow.
    if (whole.size() + fraction.size() > 18) return std::nullopt;
    WrittenNumber number{(whole + fraction).toLongLong(), int(fraction.size())};
    if (number.Text() != text) return std::nullopt; // "007", "1,50": not as we write
    return number;
}

std::optional<Expansion> Expand(const WrittenNumber& dividend, const WrittenNumber& divisor,
                                int longestPeriod) {
    const Fraction f = Reduced(dividend, divisor);
    const auto shape = ShapeOf(f, longestPeriod);
    if (!shape) return std::nullopt;
    Expansion e;
    e.whole = i64(f.numerator / f.denominator);
    u64 remainder = f.numerator % f.denominator;
    // One step of long division, carrying the remainder on to the next call, so lead and period
    // must be drawn in this order. 1 : 12 starts with remainder 1 and yields 0, 8, then 3. The
    // remainder stays below 10^18, so ten times it fits into 64 bits.
    const auto Next = [&] {
        remainder *= 10;
        const u64 digit = remainder / f.denominator;
        remainder %= f.denominator;
        return QChar(u'0' + char16_t(digit));
    };
    for (int i = 0; i < shape->lead; ++i)
        e.lead += Next();
    for (int i = 0; i < shape->period; ++i)
        e.period += Next();
    return e;
}

std::optional<QuotientShape> ShapeOfQuotient(const WrittenNumber& dividend,
                                             const WrittenNumber& divisor, int longestPeriod) {
    return ShapeOf(Reduced(dividend, divisor), longestPeriod);
}

std::optional<int> PeriodLength(const WrittenNumber& dividend, const WrittenNumber& divisor,
                                int longestPeriod) {
    const auto shape = ShapeOfQuotient(dividend, divisor, longestPeriod);
    if (!shape) return std::nullopt;
    return shape->period;
}

std::optional<int> SchoolSteps(const WrittenNumber& dividend, const WrittenNumber& divisor,
                               int longestPeriod) {
    const auto shape = ShapeOf(Reduced(dividend, divisor), longestPeriod);
    if (!shape) return std::nullopt;
    // Both commas move right until the divisor is whole; the whole part of the
    // moved dividend is where the first step takes its digits from.
    const int moved = dividend.decimals - divisor.decimals;
    const i64 whole =
        moved >= 0 ? dividend.digits / Power10(moved) : dividend.digits * Power10(-moved);
    const QString wholeDigits = Digits(whole);
    const i64 by = divisor.digits;
    int first = 1;
    // Takes digits from the front until they reach the divisor or run out. For 62,2 : 2,5 these
    // are 622 and 25: 6 is too small, 62 is enough, so `first` is 2. That leaves 2 steps in the
    // whole part, and the 2 decimals of 24,88 make 4.
    for (i64 part = wholeDigits.left(1).toLongLong(); part < by && first < wholeDigits.size();
         part = wholeDigits.left(++first).toLongLong()) {
    }
    return int(wholeDigits.size()) - first + 1 + shape->lead + shape->period;
}

// The digit string holds no comma: 0,05 becomes "005" with 2 decimals.
Written WrittenOf(const WrittenNumber& number) {
    std::string digits = Digits(number.digits).toStdString();
    if (int(digits.size()) <= number.decimals)
        digits.insert(0, std::size_t(number.decimals + 1) - digits.size(), '0');
    return Written{digits, number.decimals, 0};
}

namespace {

// Brings the digits to exactly one form before the comma, adding missing zeros or removing surplus
// ones. Zeros at the end stay, so 1,5 and 1,50 remain different.
Written Padded(Written number) {
    if (int(number.digits.size()) <= number.decimals)
        number.digits.insert(0, std::size_t(number.decimals + 1) - number.digits.size(), '0');
    while (int(number.digits.size()) > number.decimals + 1 && number.digits.front() == '0')
        number.digits.erase(0, 1);
    return number;
}

KeyAnswer Key(const WrittenNumber& number) {
    return {number.Text(), 0, Outcome{WrittenOf(number), std::nullopt, false}};
}

} // namespace

// A missing remainder stays missing, so an answer without one differs from an answer with
// remainder 0.
bool WrittenAlike(const Outcome& a, const Outcome& b) {
    const auto padded = [](const std::optional<Written>& number) {
        return number ? std::optional<Written>(Padded(*number)) : std::nullopt;
    };
    return Padded(a.value) == Padded(b.value) && padded(a.remainder) == padded(b.remainder) &&
           a.cut == b.cut;
}

KeyAnswer ProductAnswer(const WrittenNumber& first, const WrittenNumber& second) {
    return Key(WrittenNumber{first.digits * second.digits, first.decimals + second.decimals});
}

// Both numbers are brought to the same decimals before adding: 1,5 + 0,25 is 150 + 25 = 175 with 2
// decimals, "1,75".
KeyAnswer SumAnswer(const WrittenNumber& first, const WrittenNumber& second) {
    const int decimals = std::max(first.decimals, second.decimals);
    return Key(WrittenNumber{first.digits * Power10(decimals - first.decimals) +
                                 second.digits * Power10(decimals - second.decimals),
                             decimals});
}

// The subtrahend must not be the larger number, because the padding with zeros counts on digits
// without a minus sign.
KeyAnswer DifferenceAnswer(const WrittenNumber& minuend, const WrittenNumber& subtrahend) {
    const int decimals = std::max(minuend.decimals, subtrahend.decimals);
    return Key(WrittenNumber{minuend.digits * Power10(decimals - minuend.decimals) -
                                 subtrahend.digits * Power10(decimals - subtrahend.decimals),
                             decimals});
}

// The branch with a remainder divides the bare digits and ignores decimals, hence whole numbers
// only.
KeyAnswer QuotientAnswer(const WrittenNumber& dividend, const WrittenNumber& divisor,
                         bool remainder) {
    // A division with remainder that comes out is written as one without.
    if (remainder && dividend.digits % divisor.digits != 0) {
        const i64 quotient = dividend.digits / divisor.digits;
        const i64 rest = dividend.digits % divisor.digits;
        return {QStringLiteral("%1 Rest %2").arg(quotient).arg(rest), 0,
                Outcome{Written{Digits(quotient).toStdString(), 0, 0},
                        Written{Digits(rest).toStdString(), 0, 0}, false}};
    }
    // value() throws when the period is longer than the bar allows.
    const Expansion e = Expand(dividend, divisor, kLongestPeriodBar).value();
    const QString decimals = e.lead + e.period;
    // The value holds whole part, lead and one period in a single string: 1 : 12 gives "0083" with
    // 3 decimals, the last 1 of them periodic, and the text "0,083".
    KeyAnswer answer{Digits(e.whole), int(e.period.size()),
                     Outcome{Written{(Digits(e.whole) + decimals).toStdString(),
                                     int(decimals.size()), int(e.period.size())},
                             std::nullopt, false}};
    if (!decimals.isEmpty()) answer.text += u',' + decimals;
    return answer;
}

} // namespace schriftlich
