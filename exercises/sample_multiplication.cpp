#include "exercises/answer.h"
#include "exercises/sampling.h"

#include <numeric>
#include <set>

namespace schriftlich::sampling {

namespace {

// A factor of D digits with K decimals: its digit string starts with 1 to 9; with
// decimals it ends in 1 to 9 as well; the lone digit 1 (the factor 1) is left out.

u64 FactorCount(int digits, int decimals) {
    if (digits == 1) return decimals == 0 ? 8 : 9;
    if (decimals == 0) return 9 * static_cast<u64>(Power10(digits - 1));
    return 9 * static_cast<u64>(Power10(digits - 2)) * 9;
}

i64 FactorAt(int digits, int decimals, u64 index) {
    const i64 i = static_cast<i64>(index);
    if (digits == 1) return decimals == 0 ? 2 + i : 1 + i;
    if (decimals == 0) return Power10(digits - 1) + i;
    constexpr i64 kLastDigits = 9; // 1 to 9
    return (Power10(digits - 2) + i / kLastDigits) * 10 + (i % kLastDigits + 1);
}

// `count` distinct indices from [0, total), uniformly, in the order drawn.
std::vector<u64> DistinctIndices(std::mt19937_64& rng, u64 total, int count) {
    std::vector<u64> chosen;
    if (total <= kEnumerateLimit) {
        // A partial shuffle: each position takes a uniform pick of the rest.
        std::vector<u64> all(total);
        std::iota(all.begin(), all.end(), u64{0});
        for (int i = 0; i < count; ++i) {
            const u64 pick = i + Uniform(rng, total - i);
            std::swap(all[i], all[pick]);
            chosen.push_back(all[i]);
        }
        return chosen;
    }
    // So many that a repeat is rare; repeats are drawn again.
    std::set<u64> seen;
    while (static_cast<int>(chosen.size()) < count) {
        const u64 index = Uniform(rng, total);
        if (seen.insert(index).second) chosen.push_back(index);
    }
    return chosen;
}

} // namespace

std::vector<ExerciseTask> Multiplications(const ExerciseOptions& o, std::mt19937_64& rng) {
    const u64 n1 = FactorCount(o.digits1, o.decimals1);
    const u64 n2 = FactorCount(o.digits2, o.decimals2);
    const u64 total = n1 * n2;
    if (total < static_cast<u64>(o.count)) TooFew(o, total);
    std::vector<ExerciseTask> exercises;
    for (const u64 index : DistinctIndices(rng, total, o.count)) {
        const i64 first = FactorAt(o.digits1, o.decimals1, index / n2);
        const i64 second = FactorAt(o.digits2, o.decimals2, index % n2);
        exercises.push_back({WrittenNumber{first, o.decimals1}.Text(),
                             WrittenNumber{second, o.decimals2}.Text(), o.mode});
    }
    return exercises;
}

} // namespace schriftlich::sampling
