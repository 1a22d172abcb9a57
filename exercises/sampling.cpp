#include "exercises/sampling.h"

#include "exercises/answer.h"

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

std::vector<ExerciseTask> ExercisesOf(const ExerciseOptions& o, const std::vector<Pair>& pairs) {
    std::vector<ExerciseTask> exercises;
    for (const auto& [a, b] : pairs)
        exercises.push_back(
            {WrittenNumber{a, o.decimals1}.Text(), WrittenNumber{b, o.decimals2}.Text(), o.mode});
    return exercises;
}

} // namespace schriftlich::sampling
