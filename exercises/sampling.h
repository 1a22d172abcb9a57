#pragma once

// The parts that draw an exercise sheet's tasks: the random numbers every
// method's sampler shares, and the samplers the method table names.

#include "exercises/generate.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace schriftlich::sampling {

using u64 = std::uint64_t;
using i64 = std::int64_t;

// Below this many candidate pairs every allowed task is listed and the sheet's
// tasks drawn from the list, so that a choice with too few tasks is refused with
// their exact number. Above it, tasks are drawn by rejection, at most
// kMaxProposals candidates for one sheet.
inline constexpr u64 kEnumerateLimit = 100'000;
inline constexpr int kMaxProposals = 1'000'000;

i64 Power10(int exponent);

// Uniform in [0, n), n >= 1, the same on every platform.
u64 Uniform(std::mt19937_64& rng, u64 n);

// Uniform in [low, high].
i64 UniformIn(std::mt19937_64& rng, i64 low, i64 high);

[[noreturn]] void TooFew(const ExerciseOptions& o, u64 available);
[[noreturn]] void TooRare(const ExerciseOptions& o, size_t found);

// The values of numbers of a number of digits, from `smallest` up.
struct Range {
    i64 low, high;
    u64 Size() const { return static_cast<u64>(high - low + 1); }
};
Range NumbersOf(int digits, i64 smallest);

using Pair = std::pair<i64, i64>;

// `o.count` pairs drawn without repeats from `all`, every allowed pair listed,
// uniformly and in the order drawn; TooFew when there are not enough.
std::vector<Pair> DrawFromList(const ExerciseOptions& o, std::vector<Pair> all,
                               std::mt19937_64& rng);

// Whether the task a (op) b of `o.mode`, with the decimals of `o`, keeps to the
// largest result and the carries asked for.
bool Fits(const ExerciseOptions& o, i64 a, i64 b);

// The exercises of the pairs: their values as digit strings with the decimals
// of `o`, under `o.mode`.
std::vector<ExerciseTask> ExercisesOf(const ExerciseOptions& o, const std::vector<Pair>& pairs);

// The method table's comparisons of a task's result with `o.maxResult` (not 0).
bool SumWithin(const ExerciseOptions& o, i64 a, i64 b);
bool DifferenceWithin(const ExerciseOptions& o, i64 a, i64 b);
bool ProductWithin(const ExerciseOptions& o, i64 a, i64 b);
bool QuotientWithin(const ExerciseOptions& o, i64 a, i64 b);

// The samplers of the method table: `o.count` distinct tasks of `o.mode`.
std::vector<ExerciseTask> Multiplications(const ExerciseOptions& o, std::mt19937_64& rng);
std::vector<ExerciseTask> Divisions(const ExerciseOptions& o, std::mt19937_64& rng);
// Addition and subtraction: the two numbers written under each other.
std::vector<ExerciseTask> ColumnTasks(const ExerciseOptions& o, std::mt19937_64& rng);

} // namespace schriftlich::sampling
