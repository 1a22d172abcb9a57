#include "exercises/sampling.h"

#include "exercises/methods.h"

#include "exercises/answer.h"

#include <algorithm>

namespace schriftlich::sampling {

i64 Power10(int exponent) {
    i64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// std::mt19937_64 is fully specified, and the mapping rejects the values that
// would bias the remainder.
u64 Uniform(std::mt19937_64& rng, u64 n) {
    const u64 biased = (u64{0} - n) % n; // 2^64 mod n
    for (;;) {
        const u64 x = rng();
        if (x >= biased) return x % n;
    }
}

i64 UniformIn(std::mt19937_64& rng, i64 low, i64 high) {
    return low + static_cast<i64>(Uniform(rng, static_cast<u64>(high - low) + 1));
}

void TooFew(const ExerciseOptions& o, u64 available) {
    throw ExerciseError(ExerciseError::Problem::TooFew, o, available);
}

void TooRare(const ExerciseOptions& o, size_t found) {
    throw ExerciseError(ExerciseError::Problem::TooRare, o, found, kMaxProposals);
}

Range NumbersOf(int digits, i64 smallest) {
    return {std::max(smallest, Power10(digits - 1)), Power10(digits) - 1};
}

std::vector<Pair> DrawFromList(const ExerciseOptions& o, std::vector<Pair> all,
                               std::mt19937_64& rng) {
    if (all.size() < static_cast<size_t>(o.count)) TooFew(o, all.size());
    std::vector<Pair> pairs;
    // A partial shuffle: each position takes a uniform pick of the rest.
    for (int i = 0; i < o.count; ++i) {
        const u64 pick = i + Uniform(rng, all.size() - i);
        std::swap(all[i], all[pick]);
        pairs.push_back(all[i]);
    }
    return pairs;
}

namespace {

// Products of a result of 18 digits and a power of ten need more than 64 bits.
__extension__ typedef __int128 i128;

i128 Scaled(i64 value, int by) {
    i128 scaled = value;
    for (int i = 0; i < by; ++i)
        scaled *= 10;
    return scaled;
}

// The result's value compared with the largest asked for, both times the
// same power of ten: the method's own comparison.
bool WithinMaxResult(const ExerciseOptions& o, i64 a, i64 b) {
    if (o.maxResult == 0) return true;
    return ExerciseMethodOf(o.mode).withinMaxResult(o, a, b);
}

// What the carries of a task are: none, some, and (subtraction) whether one
// unbundling goes across a 0 of the minuend.
struct Carries {
    bool any = false;
    bool acrossZero = false;
};

Carries CarriesOf(const ExerciseOptions& o, i64 a, i64 b) {
    Carries c;
    if (o.mode == Mode::Multiplication) {
        // Each digit of the second factor times the first, from the right; a
        // carry is what is passed on to the next digit.
        for (i64 m = b; m > 0; m /= 10) {
            const i64 digit = m % 10;
            i64 carry = 0;
            for (i64 f = a; f > 0; f /= 10) {
                carry = (f % 10 * digit + carry) / 10;
                if (carry > 0 && f >= 10) c.any = true;
            }
        }
        return c;
    }
    // The two numbers in columns, commas under each other.
    const int decimals = std::max(o.decimals1, o.decimals2);
    i64 x = static_cast<i64>(Scaled(a, decimals - o.decimals1));
    i64 y = static_cast<i64>(Scaled(b, decimals - o.decimals2));
    i64 carry = 0;
    for (; x > 0 || y > 0; x /= 10, y /= 10) {
        const i64 top = x % 10, bottom = y % 10;
        if (o.mode == Mode::Addition) {
            carry = (top + bottom + carry) / 10;
            if (carry > 0) c.any = true;
            continue;
        }
        // A unit unbundled into this column goes across a 0 of the minuend.
        if (carry > 0 && top == 0) c.acrossZero = true;
        carry = top - carry < bottom ? 1 : 0;
        if (carry > 0) c.any = true;
    }
    return c;
}

} // namespace

bool Fits(const ExerciseOptions& o, i64 a, i64 b) {
    if (!WithinMaxResult(o, a, b)) return false;
    if (o.carry == CarryRule::Any || o.mode == Mode::Division) return true;
    const Carries c = CarriesOf(o, a, b);
    switch (o.carry) {
    case CarryRule::Any:
        return true;
    case CarryRule::None:
        return !c.any;
    case CarryRule::Some:
        return c.any;
    case CarryRule::Zero:
        return c.acrossZero;
    }
    return true;
}

std::vector<ExerciseTask> ExercisesOf(const ExerciseOptions& o, const std::vector<Pair>& pairs) {
    std::vector<ExerciseTask> exercises;
    for (const auto& [a, b] : pairs)
        exercises.push_back(
            {WrittenNumber{a, o.decimals1}.Text(), WrittenNumber{b, o.decimals2}.Text(), o.mode});
    return exercises;
}

bool SumWithin(const ExerciseOptions& o, i64 a, i64 b) {
    const int decimals = std::max(o.decimals1, o.decimals2);
    return Scaled(a, decimals - o.decimals1) + Scaled(b, decimals - o.decimals2) <=
           Scaled(o.maxResult, decimals);
}

bool DifferenceWithin(const ExerciseOptions& o, i64 a, i64 b) {
    const int decimals = std::max(o.decimals1, o.decimals2);
    return Scaled(a, decimals - o.decimals1) - Scaled(b, decimals - o.decimals2) <=
           Scaled(o.maxResult, decimals);
}

bool ProductWithin(const ExerciseOptions& o, i64 a, i64 b) {
    return i128(a) * b <= Scaled(o.maxResult, o.decimals1 + o.decimals2);
}

bool QuotientWithin(const ExerciseOptions& o, i64 a, i64 b) {
    // a·10^-K1 : (b·10^-K2) <= N
    return Scaled(a, o.decimals2) <= Scaled(o.maxResult, o.decimals1) * b;
}

} // namespace schriftlich::sampling
