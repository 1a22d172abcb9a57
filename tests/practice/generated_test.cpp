// Tasks drawn at random where one typical mistake changes the answer. Each
// wrong answer is worked out here on its own terms, by place values and plain
// integer arithmetic rather than by replaying the written method, and the
// diagnosis has to name the mistake.
#include "practice/answer.h"
#include "practice/diagnosis.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

using namespace schriftlich;

namespace {

using Rng = std::mt19937_64;
using Int = std::int64_t;

// A count of 0 or less gives 1. The result fits 64 bits up to n = 18, which bounds the lengths the
// generators below may draw.
Int Pow10(int n) {
    Int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Both ends are included, so Uniform(rng, 0, 1) is a coin toss. low must not exceed high, or the
// distribution's behaviour is undefined; callers that derive an end from another draw have to keep
// that order.
Int Uniform(Rng& rng, Int low, Int high) {
    return std::uniform_int_distribution<Int>(low, high)(rng);
}

// A number of exactly `digits` digits.
Int Number(Rng& rng, int digits) {
    // Zero is never drawn: one digit gives 1 to 9, three digits give 100 to 999. Callers rely on
    // this for products that are not 0.
    return Uniform(rng, digits == 1 ? 1 : Pow10(digits - 1), Pow10(digits) - 1);
}

// Places count from the ones at 0, so place 1 of 507 is 0. A place beyond the number also reads as
// 0, which lets columns of numbers of different length be added without padding.
int DigitAt(Int value, int place) {
    return static_cast<int>(value / Pow10(place) % 10);
}

// Expects a value that is not negative. 0 counts as one digit, so an empty partial product still
// takes up a column.
int Length(Int value) {
    int length = 1;
    while (value >= 10) {
        value /= 10;
        ++length;
    }
    return length;
}

// `value` with a comma before its last `decimals` digits, as a pupil writes it.
QString Text(Int value, int decimals) {
    // Trailing zeros stay: 1200 with 2 decimals becomes "12,00".
    QString digits = QString::number(value);
    if (decimals <= 0) return digits;
    // Pads until one digit stands before the comma: 5 with 2 decimals becomes "005" and then
    // "0,05".
    if (digits.size() <= decimals) digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    return digits.left(digits.size() - decimals) + u',' + digits.right(decimals);
}

// One task with the wrong or right answer a pupil would give. An addition keeps its last summand
// in `second` and the others in `first`, joined by "+".
struct Case {
    Mode operation;
    QString first, second;
    PracticeOptions options;
    QString answer;
    // The mistake needs a case where it shows; some draws do not give one.
    bool shows = true;
};

// The id is compared with MistakeId in the first test. Several generators may share one id, since
// the same mistake can arise in different operations.
struct Generator {
    const char* mistake;
    std::function<Case(Rng&)> draw;
};

// Summands with decimals, each as an integer at the common scale.
struct Summands {
    // With "1,5" and "2,25" the common scale is 2 decimals and the values are 150 and 225, so
    // plain integer sums are exact.
    std::vector<Int> values; // at `decimals`
    QStringList texts;
    int decimals = 0;
};

// Needs a count of at least 1 for AdditionCase, which reads the last text. Values stay below 10^11
// after scaling, far from overflowing when added.
Summands DrawSummands(Rng& rng, int count) {
    Summands summands;
    std::vector<std::pair<Int, int>> drawn;
    for (int i = 0; i < count; ++i) {
        const int digits = static_cast<int>(Uniform(rng, 1, 8));
        // No more decimals than digits, so at most one 0 has to be put before the comma, as in
        // "0,5".
        const int decimals = static_cast<int>(Uniform(rng, 0, std::min(digits, 3)));
        drawn.emplace_back(Number(rng, digits), decimals);
        summands.decimals = std::max(summands.decimals, decimals);
    }
    // A second pass is needed because the common scale is known only after the last summand is
    // drawn.
    for (const auto& [value, decimals] : drawn) {
        // 15 with 1 decimal at a scale of 2 becomes 150, while its text stays "1,5".
        summands.values.push_back(value * Pow10(summands.decimals - decimals));
        summands.texts << Text(value, decimals);
    }
    return summands;
}

// `answer` has to be given at the scale of the summands, because it is both compared with their
// sum and written with their number of decimals.
Case AdditionCase(const Summands& s, Int answer) {
    Case c{Mode::Addition,
           s.texts.mid(0, s.texts.size() - 1).join(u'+'),
           s.texts.last(),
           {},
           Text(answer, s.decimals)};
    // A draw whose mistake leaves the true sum untouched, for instance one without a carry, is
    // marked here so that the test passes over it.
    c.shows = answer != std::accumulate(s.values.begin(), s.values.end(), Int{0});
    return c;
}

// The number of columns the widest value fills, without a carry that may run out on the left. An
// empty list gives 0.
int Width(const std::vector<Int>& values) {
    int width = 0;
    for (const Int value : values)
        width = std::max(width, Length(value));
    return width;
}

// A minuend and a subtrahend whose columns are drawn one by one.
struct Columns {
    // Index 0 is the ones, so {3, 0, 5} stands for 503. Both lists must be equally long where a
    // generator walks through them together.
    std::vector<int> top, bottom; // from the ones
    Int Top() const { return Value(top); }
    Int Bottom() const { return Value(bottom); }
    static Int Value(const std::vector<int>& digits) {
        Int value = 0;
        // Runs from the highest place down. The index is unsigned, so it is tested before it is
        // lowered; counting down to i >= 0 would never end.
        for (std::size_t i = digits.size(); i-- > 0;)
            value = value * 10 + digits[i];
        return value;
    }
};

// Expects the minuend to be no smaller than the subtrahend, which the generators ensure through
// the leftmost columns they draw.
Case SubtractionCase(const Columns& columns, Int answer, SubtractionMethod method) {
    return Case{Mode::Subtraction,
                QString::number(columns.Top()),
                QString::number(columns.Bottom()),
                PracticeOptions{DivisionLayout::Compact, method, false},
                QString::number(answer),
                answer != columns.Top() - columns.Bottom()};
}

// For mistakes whose wrong answer comes out the same under either written method, so both get
// tested.
SubtractionMethod AnyMethod(Rng& rng) {
    return Uniform(rng, 0, 1) ? SubtractionMethod::Unbundle : SubtractionMethod::Complement;
}

// A quotient with at least one 0 inside, a divisor and a remainder.
struct Quotient {
    Int q, divisor, remainder;
    Int Dividend() const { return q * divisor + remainder; }
};

// The quotient keeps its drawn length, because the digit set to 0 is never the first one.
Quotient DrawQuotientWithZero(Rng& rng) {
    const int digits = static_cast<int>(Uniform(rng, 2, 6));
    Int q = Number(rng, digits);
    const int zero = static_cast<int>(Uniform(rng, 0, digits - 2));
    // Taking away the digit's place value leaves a 0 there: 4725 with zero = 1 loses 20 and
    // becomes 4705.
    q -= DigitAt(q, zero) * Pow10(zero);
    const Int divisor = Uniform(rng, 2, 999);
    // The remainder stays below the divisor, so q is the true integer quotient of Dividend().
    return {q, divisor, Uniform(rng, 0, divisor - 1)};
}

// The decimal digits of q without its zeros after the first digit.
Int WithoutZeros(Int q) {
    // 4005 becomes 45 and 100 becomes 1. The first digit is kept whatever it is, so the text is
    // never empty and 0 stays 0.
    const QString text = QString::number(q);
    return (text.left(1) + text.mid(1).remove(u'0')).toLongLong();
}

// The list is built on the first call and shared afterwards. Its order matters for reproducing a
// failure, as the test feeds one random sequence through the generators in turn.
const std::vector<Generator>& Generators() {
    static const std::vector<Generator> generators = {
        {"carry-forgotten", // every carry of an addition forgotten
         [](Rng& rng) {
             const Summands s = DrawSummands(rng, static_cast<int>(Uniform(rng, 2, 5)));
             const int width = Width(s.values);
             Int answer = 0;
             for (int place = 0; place < width; ++place) {
                 Int column = 0;
                 for (const Int value : s.values)
                     column += DigitAt(value, place);
                 // The leftmost column is written in full, since there is no further column to
                 // carry into. 57 + 68 gives 5 in the ones and 11 before it, so 115 instead of
                 // 125.
                 answer += (place + 1 < width ? column % 10 : column) * Pow10(place);
             }
             return AdditionCase(s, answer);
         }},
        {"carry-forgotten", // every carry of a partial product forgotten
         [](Rng& rng) {
             const Int a = Number(rng, static_cast<int>(Uniform(rng, 2, 9)));
             const int b = static_cast<int>(Uniform(rng, 2, 9));
             const int top = Length(a) - 1;
             // The leading digit's product is written in full and the others keep just their ones:
             // 47 * 6 gives 24 tens and a 2, so 242 instead of 282.
             Int answer = DigitAt(a, top) * b * Pow10(top);
             for (int place = 0; place < top; ++place)
                 answer += DigitAt(a, place) * b % 10 * Pow10(place);
             return Case{Mode::Multiplication,    QString::number(a), QString::number(b), {},
                         QString::number(answer), answer != a * b};
         }},
        {"carry-forgotten", // every carry of the sum of the partial products forgotten
         [](Rng& rng) {
             const Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 9)));
             const Int b = Number(rng, static_cast<int>(Uniform(rng, 2, 4)));
             std::vector<Int> rows;
             const int count = Length(b);
             // The rows themselves are right and already shifted; the mistake enters when they are
             // added. 25 * 13 has the rows 75 and 250, whose tens make 12 and leave a 2, so the
             // answer is 225 instead of 325.
             for (int j = 0; j < count; ++j)
                 rows.push_back(a * DigitAt(b, j) * Pow10(j));
             const int width = Width(rows);
             Int answer = 0;
             for (int place = 0; place < width; ++place) {
                 Int column = 0;
                 for (const Int row : rows)
                     column += Length(row) > place ? DigitAt(row, place) : 0;
                 answer += (place + 1 < width ? column % 10 : column) * Pow10(place);
             }
             return Case{Mode::Multiplication,    QString::number(a), QString::number(b), {},
                         QString::number(answer), answer != a * b};
         }},
        {"last-carry-dropped",
         [](Rng& rng) {
             Summands s;
             Int sum = 0;
             // A sum of at least 10^width has one digit more than the widest summand, which is how
             // a carry out of the leftmost column is recognised.
             do { // until the leftmost column carries
                 s = DrawSummands(rng, static_cast<int>(Uniform(rng, 2, 5)));
                 sum = std::accumulate(s.values.begin(), s.values.end(), Int{0});
             } while (sum < Pow10(Width(s.values)));
             // The remainder cuts off exactly that carry: 57 + 68 = 125 at width 2 leaves 25. The
             // loop condition guarantees that this differs from the sum.
             return AdditionCase(s, sum % Pow10(Width(s.values)));
         }},
        {"smaller-from-larger",
         [](Rng& rng) {
             Columns c;
             const int width = static_cast<int>(Uniform(rng, 2, 9));
             for (int i = 0; i < width; ++i) {
                 // The leftmost digit is at least 1, so the minuend has no leading 0 and the range
                 // for the digit below it, up to one less, is not empty. That also keeps the
                 // minuend the larger number.
                 c.top.push_back(static_cast<int>(Uniform(rng, i + 1 == width ? 1 : 0, 9)));
                 c.bottom.push_back(
                     static_cast<int>(Uniform(rng, 0, i + 1 == width ? c.top.back() - 1 : 9)));
             }
             // The difference is taken in each column regardless of which digit stands on top: 52
             // - 38 gives 6 and 2, so 26 instead of 14.
             Int answer = 0;
             for (int i = 0; i < width; ++i)
                 answer += std::abs(c.top[static_cast<std::size_t>(i)] -
                                    c.bottom[static_cast<std::size_t>(i)]) *
                           Pow10(i);
             return SubtractionCase(c, answer, AnyMethod(rng));
         }},
        {"borrow-not-repaid",
         [](Rng& rng) {
             Columns c;
             const int width = static_cast<int>(Uniform(rng, 2, 9));
             for (int i = 0; i < width; ++i) {
                 // The leftmost digit starts at 2 here, and the one below it is smaller, so the
                 // leading column never needs a ten from further left.
                 c.top.push_back(static_cast<int>(Uniform(rng, i + 1 == width ? 2 : 0, 9)));
                 c.bottom.push_back(
                     static_cast<int>(Uniform(rng, 0, i + 1 == width ? c.top.back() - 1 : 9)));
             }
             // A ten is added where needed but not taken back from the next column: 52 - 38 gives
             // 4 and 2, so 24 instead of 14. Adding 10 before the remainder matters because %
             // keeps the sign of a negative difference; where no borrow is needed, the remainder
             // removes the 10 again.
             Int answer = 0;
             for (int i = 0; i < width; ++i)
                 answer += (c.top[static_cast<std::size_t>(i)] -
                            c.bottom[static_cast<std::size_t>(i)] + 10) %
                           10 * Pow10(i);
             return SubtractionCase(c, answer, AnyMethod(rng));
         }},
        {"borrow-across-zero", // one borrow, across a run of zeros that the subtrahend leaves alone
         [](Rng& rng) {
             // From the ones upwards the columns are: some without a borrow, the one that borrows,
             // the zeros, the digit that has to give the ten, and some more without a borrow.
             const int zeros = static_cast<int>(Uniform(rng, 1, 3));
             const int below = static_cast<int>(Uniform(rng, 0, 2));
             const int above = static_cast<int>(Uniform(rng, 0, 2));
             Columns c;
             for (int i = 0; i < below; ++i) { // columns without a borrow
                 c.top.push_back(static_cast<int>(Uniform(rng, 0, 9)));
                 // The digit just drawn is the upper limit, so the top digit has to be pushed
                 // before the bottom one is drawn. The same order holds in the columns that
                 // follow.
                 c.bottom.push_back(static_cast<int>(Uniform(rng, 0, c.top.back())));
             }
             const int borrowAt = below;
             // At most 8, so that a larger digit is left for the subtrahend and this column is
             // certain to borrow.
             c.top.push_back(static_cast<int>(Uniform(rng, 0, 8)));
             c.bottom.push_back(static_cast<int>(Uniform(rng, c.top.back() + 1, 9)));
             for (int i = 0; i < zeros; ++i) {
                 c.top.push_back(0);
                 // The first zero counts as 9 after unbundling, so any digit can be taken from it
                 // without a second borrow. The zeros above it face 0.
                 c.bottom.push_back(i == 0 ? static_cast<int>(Uniform(rng, 0, 9)) : 0);
             }
             c.top.push_back(static_cast<int>(Uniform(rng, 1, 9))); // the digit to reduce
             // Strictly smaller than the digit above, so that digit can give up one and the borrow
             // ends here.
             c.bottom.push_back(static_cast<int>(Uniform(rng, 0, c.top.back() - 1)));
             for (int i = 0; i < above; ++i) {
                 // Starting at 1 keeps the minuend free of a leading 0, whichever of these columns
                 // turns out to be the leftmost.
                 c.top.push_back(static_cast<int>(Uniform(rng, 1, 9)));
                 c.bottom.push_back(static_cast<int>(Uniform(rng, 0, c.top.back())));
             }
             // The first zero becomes 9 and the rest stays: ten more above it.
             const Int answer = c.Top() - c.Bottom() + Pow10(borrowAt + 2);
             // With 503 - 7 the ones give 6 and the 0 becomes 9, but the 5 is not reduced: 596
             // instead of 496. The method is fixed because turning a 0 into 9 is a step of
             // unbundling.
             return SubtractionCase(c, answer, SubtractionMethod::Unbundle);
         }},
        {"zero-minus-digit", // one column 0 minus a digit, no other borrow
         [](Rng& rng) {
             const int below = static_cast<int>(Uniform(rng, 0, 3));
             const int above = static_cast<int>(Uniform(rng, 0, 3));
             Columns c;
             for (int i = 0; i < below; ++i) {
                 c.top.push_back(static_cast<int>(Uniform(rng, 0, 9)));
                 c.bottom.push_back(static_cast<int>(Uniform(rng, 0, c.top.back())));
             }
             // In 40 - 7 the pupil writes 7 and keeps the 4, so 47 instead of 33. Writing the
             // digit d instead of 10 - d adds 2d - 10, and the ten not taken adds 10, which makes
             // 2d at this place.
             const int at = below;
             c.top.push_back(0);
             const int digit = static_cast<int>(Uniform(rng, 1, 9));
             c.bottom.push_back(digit);
             c.top.push_back(static_cast<int>(Uniform(rng, 1, 9)));
             // Smaller than the digit above it, so the ten needed by the 0 can be taken here
             // without a further borrow.
             c.bottom.push_back(static_cast<int>(Uniform(rng, 0, c.top.back() - 1)));
             for (int i = 0; i < above; ++i) {
                 c.top.push_back(static_cast<int>(Uniform(rng, 1, 9)));
                 c.bottom.push_back(static_cast<int>(Uniform(rng, 0, c.top.back())));
             }
             // The digit instead of 10 minus it, and no ten taken from the left.
             const Int answer = c.Top() - c.Bottom() + 2 * digit * Pow10(at);
             return SubtractionCase(c, answer, AnyMethod(rng));
         }},
        {"partial-not-shifted",
         [](Rng& rng) {
             // Nine digits each keep the products below 10^18, within 64 bits.
             const Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 9)));
             const Int b = Number(rng, static_cast<int>(Uniform(rng, 2, 9)));
             // Adding the rows without their shift amounts to multiplying by the digit sum of b:
             // 12 * 34 gives 48 + 36 = 84 instead of 408.
             Int answer = 0;
             for (int j = 0; j < Length(b); ++j)
                 answer += a * DigitAt(b, j);
             return Case{Mode::Multiplication,    QString::number(a), QString::number(b), {},
                         QString::number(answer), answer != a * b};
         }},
        {"zero-row-skipped", // one 0 of the second factor, or every one, left out
         [](Rng& rng) {
             const Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 9)));
             const int length = static_cast<int>(Uniform(rng, 2, 9));
             Int b = Number(rng, length);
             // The first digit is left out of the choice, so b keeps its length and does not begin
             // with 0.
             const int zero = static_cast<int>(Uniform(rng, 0, length - 2));
             b -= DigitAt(b, zero) * Pow10(zero);
             // Closes the gap by moving the digits above the 0 one place down: 4072 with zero = 2
             // becomes 400 + 72 = 472.
             Int shorter = b / Pow10(zero + 1) * Pow10(zero) + b % Pow10(zero);
             // In about half the draws every 0 goes instead of one: 4002 becomes 42 rather than
             // 402. Either way the factor gets shorter, so the product is wrong in every draw.
             if (Uniform(rng, 0, 1)) shorter = WithoutZeros(b);
             return Case{Mode::Multiplication,         QString::number(a),
                         QString::number(b),           {},
                         QString::number(a * shorter), true};
         }},
        {"decimal-places",
         [](Rng& rng) {
             const Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 8)));
             const Int b = Number(rng, static_cast<int>(Uniform(rng, 1, 8)));
             const int da = static_cast<int>(Uniform(rng, 0, 3));
             // At least one decimal in the second factor makes da + db positive, so an answer
             // without a comma is always misplaced.
             const int db = static_cast<int>(Uniform(rng, 1, 3));
             int wrong = static_cast<int>(Uniform(rng, 0, da + db + 2));
             // The one right position is replaced by 0 decimals. As the digits of the product are
             // not 0, every other position changes its value.
             if (wrong == da + db) wrong = 0;
             return Case{Mode::Multiplication, Text(a, da), Text(b, db), {},
                         Text(a * b, wrong),   true};
         }},
        {"commas-not-aligned", // summands flush right, the comma as in the one with most decimals
         [](Rng& rng) {
             const int count = static_cast<int>(Uniform(rng, 2, 5));
             QStringList texts;
             // The digits are added as if there were no commas: "1,25" and "3,5" give 125 + 35 =
             // 160, written "1,60" instead of 4,75.
             Int flush = 0;
             int most = 0;
             bool differ = false;
             for (int i = 0; i < count; ++i) {
                 const int digits = static_cast<int>(Uniform(rng, 2, 8));
                 const int decimals = static_cast<int>(Uniform(rng, 0, 3));
                 const Int value = Number(rng, digits);
                 texts << Text(value, decimals);
                 flush += value;
                 // With equal numbers of decimals, flush right is also aligned at the comma and
                 // the answer is right. `most` must therefore be compared before it is updated
                 // with the current summand.
                 differ = differ || (i > 0 && decimals != most);
                 most = std::max(most, decimals);
             }
             return Case{Mode::Addition,    texts.mid(0, count - 1).join(u'+'),
                         texts.last(),      {},
                         Text(flush, most), differ};
         }},
        {"zero-in-quotient-forgotten",
         [](Rng& rng) {
             const Quotient d = DrawQuotientWithZero(rng);
             // A division that comes out even is asked without a remainder, and its answer then
             // has no "Rest" part, so the zero in the quotient stays the one thing wrong.
             const bool remainder = d.remainder > 0;
             return Case{
                 Mode::Division,
                 QString::number(d.Dividend()),
                 QString::number(d.divisor),
                 PracticeOptions{DivisionLayout::Compact, SubtractionMethod::Unbundle, remainder},
                 QString::number(WithoutZeros(d.q)) +
                     (remainder ? QStringLiteral(" Rest %1").arg(d.remainder) : QString()),
                 true};
         }},
        {"remainder-missing",
         [](Rng& rng) {
             const Int divisor = Uniform(rng, 2, 9999);
             const Int q = Uniform(rng, 0, 99999);
             // The remainder starts at 1, so leaving it out always makes the answer incomplete. q
             // may be 0, in which case the dividend is smaller than the divisor.
             const Int dividend = q * divisor + Uniform(rng, 1, divisor - 1);
             return Case{
                 Mode::Division,
                 QString::number(dividend),
                 QString::number(divisor),
                 PracticeOptions{DivisionLayout::Compact, SubtractionMethod::Unbundle, true},
                 QString::number(q),
                 true};
         }},
        {"fact-error", // one column of an addition off, its carry unchanged
         [](Rng& rng) {
             const Summands s = DrawSummands(rng, static_cast<int>(Uniform(rng, 2, 5)));
             const Int sum = std::accumulate(s.values.begin(), s.values.end(), Int{0});
             // Chosen among the summands' own columns; a carry that runs out to the left of them
             // is not touched.
             const int place = static_cast<int>(Uniform(rng, 0, Width(s.values) - 1));
             const int digit = DigitAt(sum, place);
             // A 9 cannot be raised without changing the next column as well, so the true sum is
             // returned and the draw does not count.
             if (digit == 9) return AdditionCase(s, sum);
             // The slip stays within the digit: a 2 in the tens of 125 is raised by 1 to 7, giving
             // 135 to 195.
             return AdditionCase(s, sum + Uniform(rng, 1, 9 - digit) * Pow10(place));
         }},
        {"fact-error", // one digit of one partial product off, its carry unchanged
         [](Rng& rng) {
             const Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 9)));
             const Int b = Number(rng, static_cast<int>(Uniform(rng, 1, 4)));
             const int row = static_cast<int>(Uniform(rng, 0, Length(b) - 1));
             const int place = static_cast<int>(Uniform(rng, 0, Length(a) - 1));
             // The digit that stands in this row before the slip, counted within the unshifted
             // partial product.
             const int written = DigitAt(a * DigitAt(b, row), place);
             const bool last = place == Length(a) - 1; // written in full: any slip upwards
             // A lower digit can rise to 9 at most, or the slip would alter the carry. If it is 9
             // already, `most` is 0, the answer stays right and the draw is skipped.
             const Int most = last ? 9 : 9 - written;
             // Row j stands j places to the left, so a slip in it weighs 10^(place + row) in the
             // product.
             const Int answer = a * b + (most > 0 ? Uniform(rng, 1, most) : 0) * Pow10(place + row);
             return Case{Mode::Multiplication,    QString::number(a), QString::number(b), {},
                         QString::number(answer), answer != a * b};
         }},
        {"fact-error", // the last subtraction of a division with remainder off
         [](Rng& rng) {
             const Int divisor = Uniform(rng, 3, 9999);
             const Int q = Uniform(rng, 1, 99999);
             // Leaves room for a slip of at least 1 that still ends below the divisor. With
             // divisor 7 and remainder 3 the slip is 1 to 3, so the remainder written is 4 to 6.
             const Int remainder = Uniform(rng, 0, divisor - 2);
             return Case{
                 Mode::Division,
                 QString::number(q * divisor + remainder),
                 QString::number(divisor),
                 PracticeOptions{DivisionLayout::Compact, SubtractionMethod::Unbundle, true},
                 QStringLiteral("%1 Rest %2")
                     .arg(q)
                     .arg(remainder + Uniform(rng, 1, std::min<Int>(9, divisor - 1 - remainder))),
                 true};
         }},
    };
    return generators;
}

// Also the base for the minimum number of cases that have to show their mistake, which is more
// than half.
constexpr int kDrawsPerGenerator = 150;

} // namespace

// Draws from each generator, passes task and answer through ParseAnswer and CheckAnswer, and
// expects a single finding that is the built-in mistake or an accepted simpler one.
TEST(GeneratedMistakes, EachIsNamedWhereverItChangesTheAnswer) {
    // The fixed seed repeats the same tasks from run to run with the same standard library. All
    // generators share this sequence, so an extra draw in one changes the tasks of those after it.
    Rng rng(20261215);
    for (const Generator& generator : Generators()) {
        int shown = 0;
        for (int draw = 0; draw < kDrawsPerGenerator; ++draw) {
            const Case c = generator.draw(rng);
            if (!c.shows) continue;
            ++shown;
            const std::string task = c.first.toStdString() + " ? " + c.second.toStdString() +
                                     " = " + c.answer.toStdString();
            const auto answer = ParseAnswer(c.answer);
            // Has to be an ASSERT, since the answer is dereferenced next. The same goes for the
            // number of findings below, before the first one is read.
            ASSERT_TRUE(answer) << task;
            const Verdict verdict =
                CheckAnswer(PracticeInput(c.operation, c.first, c.second, c.options), *answer);
            EXPECT_FALSE(verdict.correct) << generator.mistake << ": " << task;
            ASSERT_EQ(verdict.findings.size(), 1u) << generator.mistake << ": " << task;
            // The mistake built in, or one as simple that gives the same answer
            // and is more common (a 0 row left out with its shift is also
            // "not shifted"; a 1 not added when counting up is a forgotten carry).
            const Mistake named = verdict.findings[0].mistake;
            const QString id = QString::fromLatin1(generator.mistake);
            // Translates the generator's id into the enum value by searching the known mistakes,
            // so a mistyped id fails the test instead of being compared with nothing.
            const auto built = std::find_if(kMistakes.begin(), kMistakes.end(),
                                            [&id](Mistake m) { return MistakeId(m) == id; });
            ASSERT_NE(built, kMistakes.end()) << generator.mistake;
            // A lower Commonness ranks as more common. A calculation slip or a misplaced comma is
            // not accepted in place of another mistake, even if it would rank that way.
            EXPECT_TRUE(named == *built ||
                        (named != Mistake::FactError && named != Mistake::DecimalPlaces &&
                         Commonness(named) < Commonness(*built)))
                << generator.mistake << ": " << task << " named " << MistakeId(named).toStdString();
        }
        // Keeps the test from passing on skipped draws alone: at least 76 of the 150 must show the
        // mistake.
        EXPECT_GT(shown, kDrawsPerGenerator / 2) << generator.mistake << ": too few cases show it";
    }
}

// Right answers of random tasks, worked out with plain integer arithmetic (the
// quotient's period from the divisor's factors), are right.
TEST(GeneratedMistakes, RightAnswersAreRight) {
    Rng rng(4711);
    for (int draw = 0; draw < 300; ++draw) {
        const Summands s = DrawSummands(rng, static_cast<int>(Uniform(rng, 2, 5)));
        const Int sum = std::accumulate(s.values.begin(), s.values.end(), Int{0});
        const Case add = AdditionCase(s, sum);
        // With nine digits per factor and up to four decimals each, the product still fits 64 bits
        // as a plain integer.
        const Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 9)));
        const Int b = Number(rng, static_cast<int>(Uniform(rng, 1, 9)));
        const int da = static_cast<int>(Uniform(rng, 0, 4));
        const int db = static_cast<int>(Uniform(rng, 0, 4));
        // The larger number goes first, so that the difference is never negative.
        const Int big = std::max(a, b);
        const Int small = std::min(a, b);
        const Int dividend = Uniform(rng, 0, 999999);
        const Int divisor = Uniform(rng, 1, 999);

        // Digits after the comma before the period (the larger power of 2 or 5
        // in the reduced divisor) and the period's length (the order of 10 modulo
        // what is left of it).
        const Int reduced = divisor / std::gcd(dividend, divisor);
        // For 5 : 12 the reduced divisor is 12, with two factors of 2 and a 3 left over. That
        // means two digits before the period and a period of one digit: 0,41(6). A dividend of 0
        // reduces the divisor to 1 and gives no decimals.
        Int rest = reduced;
        int twos = 0;
        int fives = 0;
        while (rest % 2 == 0) {
            rest /= 2;
            ++twos;
        }
        while (rest % 5 == 0) {
            rest /= 5;
            ++fives;
        }
        const int before = std::max(twos, fives);
        int period = 0;
        // With nothing left but 1 the decimals end and there is no period. The check is needed, as
        // every power modulo 1 is 0 and the loop would never see a 1.
        if (rest > 1) {
            Int power = 10 % rest;
            period = 1;
            // Ends because `rest` no longer shares a factor with 10, so the powers of 10 come back
            // to 1.
            while (power != 1) {
                power = power * 10 % rest;
                ++period;
            }
        }
        QString fraction;
        Int r = dividend % divisor;
        // Long division, one digit per step. r is below the divisor before it is multiplied by 10,
        // so each quotient is a single digit from 0 to 9.
        for (int i = 0; i < before + period; ++i) {
            r *= 10;
            fraction += QString::number(r / divisor);
            r %= divisor;
        }
        QString quotient = QString::number(dividend / divisor);
        // A division without decimals is written as a whole number, with no comma.
        if (!fraction.isEmpty())
            quotient += u',' + fraction.left(before) +
                        (period > 0 ? u'(' + fraction.mid(before) + u')' : QString());

        // The same division appears twice, once with its full decimal expansion and once with a
        // remainder, which is written with the short "R" here. `shows` keeps its default and is
        // not read in this test.
        const Case cases[] = {
            add,
            {Mode::Subtraction, QString::number(big), QString::number(small),
             PracticeOptions{DivisionLayout::Compact, AnyMethod(rng), false},
             QString::number(big - small)},
            {Mode::Multiplication,
             Text(a, da),
             Text(b, db),
             {},
             // A decimal point too, except before exactly three decimals,
             // which read as thousands grouped ("5.698" is 5698).
             Text(a * b, da + db).replace(u',', da + db == 3 ? u',' : u'.')},
            {Mode::Division, QString::number(dividend), QString::number(divisor), {}, quotient},
            {Mode::Division, QString::number(dividend), QString::number(divisor),
             PracticeOptions{DivisionLayout::Compact, SubtractionMethod::Unbundle, true},
             QStringLiteral("%1 R %2").arg(dividend / divisor).arg(dividend % divisor)},
        };
        for (const Case& c : cases) {
            const auto answer = ParseAnswer(c.answer);
            ASSERT_TRUE(answer) << c.answer.toStdString();
            const Verdict verdict =
                CheckAnswer(PracticeInput(c.operation, c.first, c.second, c.options), *answer);
            EXPECT_TRUE(verdict.correct)
                << c.first.toStdString() << " ? " << c.second.toStdString() << " = "
                << c.answer.toStdString() << " expected " << verdict.expected.toStdString();
        }
    }
}

// Whatever a pupil writes, the verdict holds together: right with no mistake,
// or wrong with mistakes in their order, each once; "unknown" and a slip only
// where nothing else explains the answer.
TEST(GeneratedMistakes, EveryAnswerGetsAVerdictThatHoldsTogether) {
    // The answers here are drawn independently of the tasks, so the test checks how the parts of a
    // verdict fit together and not which mistake is named.
    Rng rng(1978);
    const Mode operations[] = {Mode::Addition, Mode::Subtraction, Mode::Multiplication,
                               Mode::Division};
    for (int draw = 0; draw < 400; ++draw) {
        const Mode operation = operations[Uniform(rng, 0, 3)];
        Int a = Number(rng, static_cast<int>(Uniform(rng, 1, 6)));
        Int b = Number(rng, static_cast<int>(Uniform(rng, 1, 4)));
        // Keeps the difference from being negative, as in the other tests.
        if (operation == Mode::Subtraction && a < b) std::swap(a, b);
        // Subtractions are kept to whole numbers. A task with decimals is never combined with the
        // option for a remainder.
        const bool decimals = operation != Mode::Subtraction && Uniform(rng, 0, 1);
        const PracticeOptions options{decimals ? DivisionLayout::School : DivisionLayout::Compact,
                                      AnyMethod(rng), !decimals && Uniform(rng, 0, 1) == 1};
        const QString first = Text(a, decimals ? static_cast<int>(Uniform(rng, 0, 2)) : 0);
        const QString second = Text(b, decimals ? static_cast<int>(Uniform(rng, 0, 2)) : 0);
        QString answer = Text(Uniform(rng, 0, 9999999), static_cast<int>(Uniform(rng, 0, 3)));
        // About a quarter of the answers get a remainder, whether or not the task is a division
        // that asks for one.
        if (Uniform(rng, 0, 3) == 0) answer += QStringLiteral(" Rest %1").arg(Uniform(rng, 0, 99));
        // A period is added only behind decimals and never after a remainder, so that the text
        // stays one ParseAnswer is expected to read, such as "3,25(7)".
        if (Uniform(rng, 0, 3) == 0 && answer.contains(u',') && !answer.contains(u'R'))
            answer += QStringLiteral("(%1)").arg(Uniform(rng, 1, 999));
        const std::string task =
            first.toStdString() + " ? " + second.toStdString() + " = " + answer.toStdString();

        const auto parsed = ParseAnswer(answer);
        ASSERT_TRUE(parsed) << task;
        const Verdict verdict =
            CheckAnswer(PracticeInput(operation, first, second, options), *parsed);
        // Ties both directions together: a right answer has no findings, and a wrong one has at
        // least one.
        EXPECT_EQ(verdict.correct, verdict.findings.empty()) << task;
        EXPECT_FALSE(verdict.expected.isEmpty()) << task;
        // Strictly ascending neighbours prove both the order and that no mistake occurs twice.
        // Starting at 1 also covers an empty list without an index below 0.
        for (std::size_t i = 1; i < verdict.findings.size(); ++i)
            EXPECT_LT(verdict.findings[i - 1].mistake, verdict.findings[i].mistake) << task;
        for (const Finding& finding : verdict.findings) {
            EXPECT_FALSE(finding.text.isEmpty()) << task;
            // These two must stand alone; beside another finding they would offer a second
            // explanation for an answer already explained.
            if (finding.mistake == Mistake::Unknown || finding.mistake == Mistake::FactError) {
                EXPECT_EQ(verdict.findings.size(), 1u) << task;
            }
        }
    }
}
