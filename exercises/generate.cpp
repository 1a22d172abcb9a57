/*
 * Checks the options of an exercise sheet, settles their defaults and draws the sheet's tasks from
 * seeded generators. GenerateExercises runs CheckOptions first, then reduces the options to one
 * method with PartFor and lets that method's own sample function draw. A mix repeats this for each
 * method and shuffles the result. PartFor also serves SettleDefaults and CheckOptions, so that a
 * division's own decimals count there as they do in drawing. Only RandomSeed and ChooseSeed touch
 * the system's random source.
 */
#include "exercises/generate.h"

#include "division/kind.h"
#include "exercises/methods.h"
#include "exercises/sampling.h"
#include "redraw/methods.h"

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>

namespace schriftlich {

using sampling::u64;

namespace {

// The tasks of one method.
std::vector<ExerciseTask> ExercisesOfOneMethod(const ExerciseOptions& o) {
    std::mt19937_64 rng(o.seed);
    return ExerciseMethodOf(o.mode).sample(o, rng);
}

} // namespace

QString ExerciseTask::Text() const {
    return first + MethodOf(mode).sign + second;
}

// Keeps a method named twice twice, which is how CheckOptions finds it. `mode` stands at index 0,
// and GenerateExercises derives each part's seed from that index, so another order gives another
// sheet.
std::vector<Mode> ExerciseOptions::Modes() const {
    std::vector<Mode> modes{mode};
    modes.insert(modes.end(), mix.begin(), mix.end());
    return modes;
}

bool ExerciseOptions::Has(Mode method) const {
    const std::vector<Mode> modes = Modes();
    return std::find(modes.begin(), modes.end(), method) != modes.end();
}

// Copies the whole sheet, then narrows it. A method's own entry replaces both numbers of its pair:
// with 3:1 digits and an entry 2:2 for multiplication, that part gets 2:2 and the others keep 3:1.
// Count and seed remain the sheet's until GenerateExercises sets them. The method need not be on
// the sheet.
ExerciseOptions ExerciseOptions::PartFor(Mode method) const {
    ExerciseOptions part = *this;
    part.mode = method;
    part.mix.clear();
    part.digitsOf.clear();
    part.decimalsOf.clear();
    if (const auto digits = digitsOf.find(method); digits != digitsOf.end())
        std::tie(part.digits1, part.digits2) = digits->second;
    if (const auto decimals = decimalsOf.find(method); decimals != decimalsOf.end())
        std::tie(part.decimals1, part.decimals2) = decimals->second;
    // DefaultOptions leaves these fields at the struct's initial values, so what was asked of a
    // mix's divisions does not reach its other methods.
    if (method != Mode::Division) {
        const ExerciseOptions defaults = DefaultOptions(method);
        part.kind = defaults.kind;
        part.maxPeriod = defaults.maxPeriod;
        part.maxDecimals = defaults.maxDecimals;
        part.roundDivisors = defaults.roundDivisors;
        part.remainder = defaults.remainder;
        part.quotientFromOne = defaults.quotientFromOne;
    } else {
        // Carries belong to the other methods of a mix.
        part.carry = CarryRule::Any;
    }
    return part;
}

// The kind is settled first because the period's rule reads it: once it is Exact, no period limits
// are set. Without a division nothing may change, since CheckOptions refuses a kind or a period
// there.
void SettleDefaults(ExerciseOptions& o, bool kindChosen, bool periodChosen, bool belowOne) {
    if (!o.Has(Mode::Division)) return;
    // Read through the division's part, as a mix can give its divisions decimals of their own.
    const ExerciseOptions division = o.PartFor(Mode::Division);
    const bool decimals = division.decimals1 > 0 || division.decimals2 > 0;
    // A longest period or the decimals to its end asked for say that quotients
    // may repeat.
    if (!kindChosen && !periodChosen && o.maxDecimals == 0 && !decimals && !o.remainder)
        o.kind = DivisionKind::Exact;
    // A longest period asked for says how long a quotient may repeat; without
    // one, the decimals to the period's end are held too unless asked for, and
    // a period never runs past them.
    if (!periodChosen && !o.AnswersWithRemainder() &&
        (o.kind == DivisionKind::Any || o.kind == DivisionKind::Repeating)) {
        // Must come before the minimum below, which would otherwise be 0 and mean no limit. With 3
        // decimals asked for, the period is held to min(6, 3) = 3.
        if (o.maxDecimals == 0) o.maxDecimals = kDefaultMaxDecimals;
        o.maxPeriod = std::min(kDefaultMaxPeriod, o.maxDecimals);
    }
    o.quotientFromOne = !belowOne;
}

ExerciseOptions DefaultOptions(Mode mode) {
    ExerciseOptions options;
    options.mode = mode;
    options.count = kDefaultTasks;
    options.digits1 = ExerciseMethodOf(mode).digits1;
    options.digits2 = ExerciseMethodOf(mode).digits2;
    return options;
}

namespace {

// The numbers of one method's tasks.
void CheckNumbers(const ExerciseOptions& o) {
    using Problem = ExerciseError::Problem;
    for (const int digits : {o.digits1, o.digits2})
        if (digits < kMinNumberDigits || digits > kMaxNumberDigits)
            throw ExerciseError(Problem::Digits, o);
    // As many decimals as digits are allowed: 2 digits with 2 decimals is a number like 0,25.
    if (o.decimals1 < 0 || o.decimals2 < 0 || o.decimals1 > o.digits1 || o.decimals2 > o.digits2)
        throw ExerciseError(Problem::Decimals, o);
    if (o.mode == Mode::Division && o.digits1 < o.digits2)
        throw ExerciseError(Problem::ShortDividend, o);
}

} // namespace

// Stops at the first broken rule, so the order of the checks decides which message the user sees.
// Each error carries the options whose numbers its message prints, at times one method's part
// rather than the sheet.
void CheckOptions(const ExerciseOptions& o) {
    using Problem = ExerciseError::Problem;
    if (o.count < kMinTasks || o.count > kMaxTasks) throw ExerciseError(Problem::Count, o);
    const std::vector<Mode> modes = o.Modes();
    for (size_t i = 0; i < modes.size(); ++i)
        if (std::find(modes.begin(), modes.begin() + i, modes[i]) != modes.begin() + i)
            throw ExerciseError(Problem::MixTwice, o);
    // PartFor puts the foreign method into `mode`, from which the message takes its name.
    for (const auto* own : {&o.digitsOf, &o.decimalsOf})
        for (const auto& [method, numbers] : *own)
            if (!o.Has(method)) throw ExerciseError(Problem::NumbersForOther, o.PartFor(method));
    if (o.digitsOf.empty() && o.decimalsOf.empty()) {
        CheckNumbers(o);
    } else {
        for (const Mode method : modes)
            CheckNumbers(o.PartFor(method));
        CheckNumbers(o.PartFor(o.mode));
    }
    // With fewer tasks than methods some part would get none: 2 tasks for 3 methods are shared out
    // as 1, 1 and 0.
    if (o.count < static_cast<int>(modes.size())) throw ExerciseError(Problem::MixCount, o);
    if (o.maxResult < 0) throw ExerciseError(Problem::MaxResult, o);
    // In a mix a carry rule is fine beside divisions, since PartFor drops it for them.
    const bool onlyDivisions = modes.size() == 1 && o.mode == Mode::Division;
    if (o.carry != CarryRule::Any && onlyDivisions)
        throw ExerciseError(Problem::CarryForDivision, o);
    if (o.carry == CarryRule::Zero && !(modes.size() == 1 && o.mode == Mode::Subtraction))
        throw ExerciseError(Problem::CarryZero, o);
    if (o.subtraction != SubtractionMethod::Unbundle && !o.Has(Mode::Subtraction))
        throw ExerciseError(Problem::MethodForSubtraction, o);
    // Read from the sheet itself: PartFor sets these fields back for other methods and would hide
    // a wrong choice.
    if (!o.Has(Mode::Division)) {
        if (o.kind != DivisionKind::Any) throw ExerciseError(Problem::KindForMultiplication, o);
        if (o.maxPeriod != 0 || o.maxDecimals != 0)
            throw ExerciseError(Problem::PeriodForMultiplication, o);
        if (o.roundDivisors) throw ExerciseError(Problem::DivisorsForMultiplication, o);
        if (o.remainder) throw ExerciseError(Problem::RemainderForMultiplication, o);
        return;
    }
    const ExerciseOptions d = o.PartFor(Mode::Division);
    if (o.AnswersWithRemainder() && (d.decimals1 > 0 || d.decimals2 > 0))
        throw ExerciseError(Problem::RemainderWithDecimals, d);
    if (o.remainder && (o.kind == DivisionKind::Terminating || o.kind == DivisionKind::Repeating))
        throw ExerciseError(Problem::RemainderForKind, o);
    if (o.layout == DivisionLayout::Compact &&
        (o.AnswersWithRemainder() || d.decimals1 > 0 || d.decimals2 > 0))
        throw ExerciseError(Problem::CompactLayout, o);
    if (o.maxPeriod != 0) {
        if (o.kind != DivisionKind::Repeating && o.kind != DivisionKind::Any)
            throw ExerciseError(Problem::PeriodForKind, o);
        if (o.maxPeriod < 1 || o.maxPeriod > kLongestPeriodBar)
            throw ExerciseError(Problem::PeriodLength, o);
    }
    if (o.maxDecimals != 0) {
        if (o.kind != DivisionKind::Repeating && o.kind != DivisionKind::Any)
            throw ExerciseError(Problem::PeriodEndForKind, o);
        if (o.maxDecimals < 1 || o.maxDecimals > kDivisionStepLimit)
            throw ExerciseError(Problem::PeriodEndLength, o);
        // A period lies within the decimals up to its end, so 6 digits cannot end by the 3rd
        // decimal. A period of 0, no limit, passes.
        if (o.maxPeriod > o.maxDecimals) throw ExerciseError(Problem::PeriodEndBeforePeriod, o);
    }
}

std::vector<ExerciseTask> GenerateExercises(const ExerciseOptions& options) {
    CheckOptions(options);
    // Goes through PartFor even without a mix, so that digits or decimals given for this one
    // method take effect.
    if (options.mix.empty()) return ExercisesOfOneMethod(options.PartFor(options.mode));

    // A mix: the tasks shared out among the methods as evenly as they go, the
    // first ones taking one more; each method's tasks drawn from a seed of its
    // own, then all of them shuffled by the sheet's seed.
    const std::vector<Mode> modes = options.Modes();
    const int parts = static_cast<int>(modes.size());
    std::vector<ExerciseTask> exercises;
    for (int i = 0; i < parts; ++i) {
        ExerciseOptions part = options.PartFor(modes[i]);
        // 14 tasks for 4 methods: 14 / 4 = 3 and 2 left over, so 4, 4, 3 and 3.
        part.count = options.count / parts + (i < options.count % parts ? 1 : 0);
        // The first part keeps the sheet's seed. The factor is odd, so its multiples modulo 2^64
        // differ for each index and no two parts share a seed.
        part.seed = options.seed ^ (u64{0x9E3779B97F4A7C15} * static_cast<u64>(i));
        const std::vector<ExerciseTask> own = ExercisesOfOneMethod(part);
        exercises.insert(exercises.end(), own.begin(), own.end());
    }
    std::mt19937_64 rng(options.seed);
    // Swaps each place with itself or a later one. std::shuffle leaves its order to the library,
    // so using it here could give one seed different sheets on different platforms.
    for (size_t i = 0; i + 1 < exercises.size(); ++i)
        std::swap(exercises[i], exercises[i + sampling::Uniform(rng, exercises.size() - i)]);
    return exercises;
}

std::optional<std::uint64_t> ParseSeed(const QString& text) {
    constexpr qsizetype kMostDigits = 20; // 18446744073709551615
    if (text.isEmpty() || text.size() > kMostDigits) return std::nullopt;
    // Needed before the conversion, which would accept surrounding spaces. A 20-digit number above
    // the maximum passes here and fails in toULongLong.
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return seed;
}

std::uint64_t RandomSeed() {
    std::random_device device;
    return (u64{device()} << 32) | device();
}

std::uint64_t ChooseSeed() {
    constexpr u64 kLowest = 100000;
    constexpr u64 kHighest = 999999;
    std::mt19937_64 rng(RandomSeed());
    // The + 1 makes the upper end reachable: 900000 seeds, each of six digits.
    return kLowest + sampling::Uniform(rng, kHighest - kLowest + 1);
}

} // namespace schriftlich
