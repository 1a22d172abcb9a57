#include "exercises/answer.h"
#include "exercises/sampling.h"

#include <optional>
#include <set>

namespace schriftlich::sampling {

// A division's numbers are digit strings like a factor's: the dividend's value
// from 10^(D1-1) (1 for one digit), the divisor's from 2 up; either may have
// decimals, and then does not end in 0.

namespace {

// The kind of a / b as the worksheet that solves it shows it, or nothing when it
// would cut the quotient short (its step limit, a period too long for its bar).
// The compact sheet counts its steps its own way; the school and the short form
// write one step per quotient digit. A repeating quotient may be solved in the
// school form on a compact sheet too (where the compact one marks its period
// late), so it must fit both.
std::optional<DivisionKind> ShownKind(const ExerciseOptions& o, const WrittenNumber& a,
                                      const WrittenNumber& b) {
    const auto steps = SchoolSteps(a, b, kLongestPeriodBar);
    if (o.layout == DivisionLayout::Compact) {
        const DivisionKind kind = KindOf(a.digits, b.digits);
        if (kind == DivisionKind::Any) return std::nullopt;
        if (kind == DivisionKind::Repeating && (!steps || *steps > kDivisionStepLimit))
            return std::nullopt;
        return kind;
    }
    if (!steps || *steps > kDivisionStepLimit) return std::nullopt;
    const Expansion e = Expand(a, b, kLongestPeriodBar).value();
    if (!e.period.isEmpty()) return DivisionKind::Repeating;
    return e.lead.isEmpty() ? DivisionKind::Exact : DivisionKind::Terminating;
}

bool Allowed(const ExerciseOptions& o, i64 a, i64 b) {
    const WrittenNumber x{a, o.decimals1};
    const WrittenNumber y{b, o.decimals2};
    // Decimals end in a digit other than 0; a round divisor (10, 20, 300) makes
    // the division a matter of striking zeros; no number is divided by itself.
    if ((o.decimals1 > 0 && a % 10 == 0) || (o.decimals2 > 0 && b % 10 == 0)) return false;
    if (!o.roundDivisors && b % 10 == 0) return false;
    if (a * Power10(o.decimals2) == b * Power10(o.decimals1)) return false;
    if (o.quotientFromOne && a * Power10(o.decimals2) < b * Power10(o.decimals1)) return false;
    if (!Fits(o, a, b)) return false;
    // Divided with a remainder, whole numbers stop after the dividend's last
    // digit: never cut short, and something is left.
    if (o.kind == DivisionKind::Remainder) return a % b != 0;
    // Answered with its remainder, any quotient ends after the dividend's last
    // digit, however long the period of its decimals would be.
    if (o.AnswersWithRemainder() && o.kind == DivisionKind::Any) return true;
    const auto kind = ShownKind(o, x, y);
    if (!kind || (o.kind != DivisionKind::Any && *kind != o.kind)) return false;
    if (*kind != DivisionKind::Repeating) return true;
    const auto shape = ShapeOfQuotient(x, y, kLongestPeriodBar);
    if (!shape) return false;
    return (o.maxPeriod == 0 || shape->period <= o.maxPeriod) &&
           (o.maxDecimals == 0 || shape->lead + shape->period <= o.maxDecimals);
}

// A proposal: a candidate pair drawn so that every allowed task is equally likely,
// or nothing for a rejected draw.
using Proposal = std::optional<Pair>;

// a : b = k, a whole k: b and k uniform in a box around the hyperbola; each exact
// task has one (b, k). With decimals the value of a is k · b shifted by the
// difference of the decimals.
Proposal ProposeExact(std::mt19937_64& rng, Range A, Range B, int shift) {
    // a = k · b · up / down. Every number has at most 9 digits and decimals, so
    // the products stay below 10^19, within 64 bits without sign.
    const u64 up = static_cast<u64>(shift >= 0 ? Power10(shift) : 1);
    const u64 down = static_cast<u64>(shift < 0 ? Power10(-shift) : 1);
    const u64 kLow =
        std::max<u64>(2, (u64(A.low) * down + u64(B.high) * up - 1) / (u64(B.high) * up));
    const u64 kHigh = u64(A.high) * down / (u64(B.low) * up);
    if (kLow > kHigh) return std::nullopt;
    const i64 b = UniformIn(rng, B.low, B.high);
    const i64 k = UniformIn(rng, i64(kLow), i64(kHigh));
    const u64 scaled = u64(k) * u64(b) * up;
    if (scaled % down != 0) return std::nullopt;
    const u64 a = scaled / down;
    if (a < u64(A.low) || a > u64(A.high)) return std::nullopt;
    return Pair{i64(a), b};
}

// A terminating quotient is a / b = j / s with b = c·s, a = c·j, s a product of
// twos and fives, c free of them and s not dividing j. Each such task has one
// (s, c, j); s is chosen in proportion to the size of its box of (c, j), then c
// and j uniformly in the box. With decimals a whole a / b may still end after
// the comma, so s = 1 and s dividing j are proposed too, and the kind decides.
struct SmoothBox {
    i64 s;
    Range c, j;
    u64 Volume() const { return c.Size() * j.Size(); }
};

std::vector<SmoothBox> TerminatingBoxes(Range A, Range B, bool wholeQuotients) {
    std::vector<SmoothBox> boxes;
    for (i64 twos = 1; twos <= B.high; twos *= 2)
        for (i64 s = twos; s <= B.high; s *= 5) {
            if (s < 2 && !wholeQuotients) continue;
            const Range c{(B.low + s - 1) / s, B.high / s};
            if (c.low > c.high) continue;
            const Range j{(A.low + c.high - 1) / c.high, A.high / c.low};
            boxes.push_back({s, c, j});
        }
    return boxes;
}

Proposal ProposeTerminating(std::mt19937_64& rng, Range A, const std::vector<SmoothBox>& boxes,
                            u64 volume, bool wholeQuotients) {
    u64 pick = Uniform(rng, volume);
    const SmoothBox* box = &boxes.front();
    for (const SmoothBox& candidate : boxes) {
        box = &candidate;
        if (pick < candidate.Volume()) break;
        pick -= candidate.Volume();
    }
    const i64 c = UniformIn(rng, box->c.low, box->c.high);
    const i64 j = UniformIn(rng, box->j.low, box->j.high);
    if (c % 2 == 0 || c % 5 == 0 || (!wholeQuotients && j % box->s == 0)) return std::nullopt;
    const i64 a = c * j;
    if (a < A.low || a > A.high) return std::nullopt;
    return Pair{a, c * box->s};
}

} // namespace

std::vector<ExerciseTask> Divisions(const ExerciseOptions& o, std::mt19937_64& rng) {
    constexpr i64 kSmallestDivisor = 2;
    const Range A = NumbersOf(o.digits1, 1);
    const Range B = NumbersOf(o.digits2, kSmallestDivisor);
    const bool decimals = o.decimals1 > 0 || o.decimals2 > 0;
    std::vector<Pair> pairs;

    if (A.Size() * B.Size() <= kEnumerateLimit) {
        std::vector<Pair> all;
        for (i64 a = A.low; a <= A.high; ++a)
            for (i64 b = B.low; b <= B.high; ++b)
                if (Allowed(o, a, b)) all.push_back({a, b});
        pairs = DrawFromList(o, std::move(all), rng);
    } else {
        const auto boxes = TerminatingBoxes(A, B, decimals);
        u64 volume = 0;
        for (const SmoothBox& box : boxes)
            volume += box.Volume();
        std::set<Pair> seen;
        for (int tries = 0; static_cast<int>(pairs.size()) < o.count; ++tries) {
            if (tries == kMaxProposals) TooRare(o, pairs.size());
            Proposal candidate;
            if (o.kind == DivisionKind::Exact)
                candidate = ProposeExact(rng, A, B, o.decimals1 - o.decimals2);
            else if (o.kind == DivisionKind::Terminating && volume > 0)
                candidate = ProposeTerminating(rng, A, boxes, volume, decimals);
            else if (o.kind != DivisionKind::Terminating)
                candidate = Pair{UniformIn(rng, A.low, A.high), UniformIn(rng, B.low, B.high)};
            if (!candidate || !Allowed(o, candidate->first, candidate->second)) continue;
            if (seen.insert(*candidate).second) pairs.push_back(*candidate);
        }
    }

    return ExercisesOf(o, pairs);
}

} // namespace schriftlich::sampling
