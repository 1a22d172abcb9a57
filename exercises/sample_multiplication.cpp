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
    const auto pair = [&](u64 index) {
        return Pair{FactorAt(o.digits1, o.decimals1, index / n2),
                    FactorAt(o.digits2, o.decimals2, index % n2)};
    };
    std::vector<Pair> pairs;
    if (o.maxResult == 0 && o.carry == CarryRule::Any) {
        if (total < static_cast<u64>(o.count)) TooFew(o, total);
        for (const u64 index : DistinctIndices(rng, total, o.count))
            pairs.push_back(pair(index));
    } else if (total <= kEnumerateLimit) {
        // Only some products keep to the largest result or the carries.
        std::vector<Pair> all;
        for (u64 index = 0; index < total; ++index)
            if (const Pair p = pair(index); Fits(o, p.first, p.second)) all.push_back(p);
        pairs = DrawFromList(o, std::move(all), rng);
    } else {
        std::set<u64> seen;
        for (int tries = 0; static_cast<int>(pairs.size()) < o.count; ++tries) {
            if (tries == kMaxProposals) TooRare(o, pairs.size());
            const u64 index = Uniform(rng, total);
            const Pair p = pair(index);
            if (Fits(o, p.first, p.second) && seen.insert(index).second) pairs.push_back(p);
        }
    }
    return ExercisesOf(o, pairs);
}

} // namespace schriftlich::sampling
