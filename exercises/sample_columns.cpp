#include "exercises/methods.h"
#include "exercises/sampling.h"

#include <set>

namespace schriftlich::sampling {

// Numbers like a dividend: D digits from 10^(D-1) (1 for one digit), with
// decimals not ending in 0. Where the method asks for a positive result (a
// subtraction's), the first number is larger than the second: the difference
// is never negative, nor 0.

namespace {

bool ColumnAllowed(const ExerciseOptions& o, bool positive, i64 a, i64 b) {
    if ((o.decimals1 > 0 && a % 10 == 0) || (o.decimals2 > 0 && b % 10 == 0)) return false;
    if (positive && a * Power10(o.decimals2) <= b * Power10(o.decimals1)) return false;
    return Fits(o, a, b);
}

} // namespace

std::vector<ExerciseTask> ColumnTasks(const ExerciseOptions& o, std::mt19937_64& rng) {
    const Range A = NumbersOf(o.digits1, 1);
    const Range B = NumbersOf(o.digits2, 1);
    const bool positive = ExerciseMethodOf(o.mode).positiveResult;
    std::vector<Pair> pairs;
    // Even the largest first number is no larger than the smallest second one.
    if (positive && A.high * Power10(o.decimals2) <= B.low * Power10(o.decimals1)) TooFew(o, 0);
    if (A.Size() * B.Size() <= kEnumerateLimit) {
        std::vector<Pair> all;
        for (i64 a = A.low; a <= A.high; ++a)
            for (i64 b = B.low; b <= B.high; ++b)
                if (ColumnAllowed(o, positive, a, b)) all.push_back({a, b});
        pairs = DrawFromList(o, std::move(all), rng);
    } else {
        std::set<Pair> seen;
        for (int tries = 0; static_cast<int>(pairs.size()) < o.count; ++tries) {
            if (tries == kMaxProposals) TooRare(o, pairs.size());
            const Pair candidate{UniformIn(rng, A.low, A.high), UniformIn(rng, B.low, B.high)};
            if (!ColumnAllowed(o, positive, candidate.first, candidate.second)) continue;
            if (seen.insert(candidate).second) pairs.push_back(candidate);
        }
    }
    return ExercisesOf(o, pairs);
}

} // namespace schriftlich::sampling
