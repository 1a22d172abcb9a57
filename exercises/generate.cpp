#include "exercises/generate.h"

#include "exercises/answer.h"
#include "redraw/methods.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <utility>

namespace schriftlich {

namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;

// Below this many candidate pairs every allowed task is listed and the sheet's
// tasks drawn from the list, so that a choice with too few tasks is refused with
// their exact number. Above it, tasks are drawn by rejection, at most
// kMaxProposals candidates for one sheet.
constexpr u64 kEnumerateLimit = 100'000;
constexpr int kMaxProposals = 1'000'000;

i64 Power10(int exponent) {
    i64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// Uniform in [0, n), n >= 1, the same on every platform: std::mt19937_64 is fully
// specified, and the mapping rejects the values that would bias the remainder.
u64 Uniform(std::mt19937_64& rng, u64 n) {
    const u64 biased = (u64{0} - n) % n; // 2^64 mod n
    for (;;) {
        const u64 x = rng();
        if (x >= biased) return x % n;
    }
}

// Uniform in [low, high].
i64 UniformIn(std::mt19937_64& rng, i64 low, i64 high) {
    return low + static_cast<i64>(Uniform(rng, static_cast<u64>(high - low) + 1));
}

[[noreturn]] void TooFew(const ExerciseOptions& o, u64 available) {
    throw ExerciseError(ExerciseError::Problem::TooFew, o, available);
}

[[noreturn]] void TooRare(const ExerciseOptions& o, size_t found) {
    throw ExerciseError(ExerciseError::Problem::TooRare, o, found, kMaxProposals);
}

// "Divisionen mit 1:1 Stellen und ganzzahligem Ergebnis"
QString Describe(const ExerciseOptions& o) {
    if (o.mode != Mode::Division) {
        const QString kinds = o.mode == Mode::Multiplication ? QStringLiteral("Multiplikationen")
                              : o.mode == Mode::Addition     ? QStringLiteral("Additionen")
                                                             : QStringLiteral("Subtraktionen");
        QString text = QStringLiteral("%1 mit %2:%3 Stellen und %4:%5 Nachkommastellen")
                           .arg(kinds)
                           .arg(o.digits1)
                           .arg(o.digits2)
                           .arg(o.decimals1)
                           .arg(o.decimals2);
        if (o.mode == Mode::Subtraction) text += QStringLiteral(" ohne negatives Ergebnis");
        return text;
    }
    QStringList parts{QStringLiteral("Divisionen mit %1:%2 Stellen").arg(o.digits1).arg(o.digits2)};
    if (o.decimals1 > 0 || o.decimals2 > 0)
        parts << QStringLiteral("%1:%2 Nachkommastellen").arg(o.decimals1).arg(o.decimals2);
    if (o.kind == DivisionKind::Repeating && o.maxPeriod > 0)
        parts << (o.maxPeriod == 1
                      ? QStringLiteral("periodischem Ergebnis (Periode von 1 Stelle)")
                      : QStringLiteral("periodischem Ergebnis (Periode von 1 bis %1 Stellen)")
                            .arg(o.maxPeriod));
    else if (o.kind != DivisionKind::Any)
        parts << NameOf(o.kind).phrase;
    else if (o.maxPeriod > 0)
        parts << (o.maxPeriod == 1
                      ? QStringLiteral("einer Periode von höchstens 1 Stelle")
                      : QStringLiteral("einer Periode von höchstens %1 Stellen").arg(o.maxPeriod));
    QString text = parts.join(QStringLiteral(" und "));
    if (o.digits2 > 1 && !o.roundDivisors)
        text += QStringLiteral(" ohne Divisoren wie 10, 20 oder 100");
    return text;
}

QString GermanMessage(ExerciseError::Problem problem, const ExerciseOptions& o, u64 found,
                      u64 tries) {
    using Problem = ExerciseError::Problem;
    switch (problem) {
    case Problem::Count:
        return QStringLiteral("Die Anzahl der Aufgaben muss von %1 bis %2 reichen, nicht %3.")
            .arg(kMinTasks)
            .arg(kMaxTasks)
            .arg(o.count);
    case Problem::Digits:
        return QStringLiteral("Jede Zahl hat %1 bis %2 Stellen, nicht %3:%4.")
            .arg(kMinNumberDigits)
            .arg(kMaxNumberDigits)
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::ShortDividend:
        return QStringLiteral("Der Dividend braucht mindestens so viele Stellen wie der Divisor, "
                              "nicht %1:%2.")
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::KindForMultiplication:
        return QStringLiteral("Die Art des Ergebnisses gibt es nur bei der Division.");
    case Problem::Decimals:
        return QStringLiteral("%1 höchstens so viele Nachkommastellen wie Stellen, "
                              "nicht %2:%3 bei %4:%5 Stellen.")
            .arg(o.mode == Mode::Division ? QStringLiteral("Dividend und Divisor haben")
                                          : QStringLiteral("Ein Faktor hat"))
            .arg(o.decimals1)
            .arg(o.decimals2)
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::MixTwice:
        return QStringLiteral("Jede Rechenart kommt in einer Mischung nur einmal vor.");
    case Problem::MixCount:
        return QStringLiteral("%1 Rechenarten brauchen mindestens %1 Aufgaben, nicht %2.")
            .arg(o.Modes().size())
            .arg(o.count);
    case Problem::PeriodForMultiplication:
        return QStringLiteral("Eine Periode gibt es nur bei der Division.");
    case Problem::DivisorsForMultiplication:
        return QStringLiteral("Divisoren gibt es nur bei der Division.");
    case Problem::RemainderForMultiplication:
        return QStringLiteral("Einen Rest gibt es nur bei der Division.");
    case Problem::RemainderForKind:
        return QStringLiteral("Mit Rest angegeben hat ein Ergebnis keine Nachkommastellen: "
                              "das passt nicht zu %1.")
            .arg(NameOf(o.kind).phrase);
    case Problem::RemainderWithDecimals:
        return QStringLiteral("Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit %1:%2 "
                              "Nachkommastellen.")
            .arg(o.decimals1)
            .arg(o.decimals2);
    case Problem::CompactLayout:
        return QStringLiteral("Divisionen mit Komma oder mit Rest zeigt die Darstellung "
                              "‚Kompakt‘ nicht; bitte ‚Schulheft‘ oder ‚Kurzform‘ wählen.");
    case Problem::PeriodForKind:
        return QStringLiteral("Eine längste Periode passt nur zu periodischem oder beliebigem "
                              "Ergebnis, nicht zu %1.")
            .arg(NameOf(o.kind).phrase);
    case Problem::PeriodLength:
        return QStringLiteral("Die längste Periode hat 1 bis %1 Stellen, nicht %2.")
            .arg(kLongestPeriodBar)
            .arg(o.maxPeriod);
    case Problem::PerPage:
        return QStringLiteral("Auf einer Seite stehen 1 bis %1 Aufgaben, nicht %2.")
            .arg(kMaxTasks)
            .arg(static_cast<qint64>(found));
    case Problem::TitleTooLong:
        return QStringLiteral("Die Überschrift ist zu lang: In %1 Zeilen passt sie nicht aufs "
                              "Blatt.")
            .arg(found);
    case Problem::TooFew:
        if (found == 0) return QStringLiteral("Es gibt keine %1.").arg(Describe(o));
        return QStringLiteral("Es gibt nur %1 verschiedene %2, nicht %3.")
            .arg(found)
            .arg(Describe(o))
            .arg(o.count);
    case Problem::TooRare:
        return QStringLiteral("%1 sind zu selten: in %2 Versuchen fanden sich nur %3 von %4 "
                              "Aufgaben. Bitte andere Stellenzahlen oder eine andere Art wählen.")
            .arg(Describe(o))
            .arg(tries)
            .arg(found)
            .arg(o.count);
    }
    return {};
}

// --- Multiplication -------------------------------------------------------------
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

std::vector<Exercise> Multiplications(const ExerciseOptions& o, std::mt19937_64& rng) {
    const u64 n1 = FactorCount(o.digits1, o.decimals1);
    const u64 n2 = FactorCount(o.digits2, o.decimals2);
    const u64 total = n1 * n2;
    if (total < static_cast<u64>(o.count)) TooFew(o, total);
    std::vector<Exercise> tasks;
    for (const u64 index : DistinctIndices(rng, total, o.count)) {
        const i64 first = FactorAt(o.digits1, o.decimals1, index / n2);
        const i64 second = FactorAt(o.digits2, o.decimals2, index % n2);
        tasks.push_back({WrittenNumber{first, o.decimals1}.Text(),
                         WrittenNumber{second, o.decimals2}.Text(), o.mode});
    }
    return tasks;
}

// --- Division -------------------------------------------------------------------
// A division's numbers are digit strings like a factor's: the dividend's value
// from 10^(D1-1) (1 for one digit), the divisor's from 2 up; either may have
// decimals, and then does not end in 0.

struct Range {
    i64 low, high;
    u64 Size() const { return static_cast<u64>(high - low + 1); }
};

Range NumbersOf(int digits, i64 smallest) {
    return {std::max(smallest, Power10(digits - 1)), Power10(digits) - 1};
}

using Pair = std::pair<i64, i64>;

// The kind of a / b as the worksheet that solves it shows it, or nothing when it
// would cut the quotient short (its step limit, a period too long for its bar).
// The compact sheet counts its steps its own way; the school and the short form
// write one step per quotient digit.
std::optional<DivisionKind> ShownKind(const ExerciseOptions& o, const WrittenNumber& a,
                                      const WrittenNumber& b) {
    if (o.layout == DivisionLayout::Compact) {
        const DivisionKind kind = KindOf(a.digits, b.digits);
        if (kind == DivisionKind::Any) return std::nullopt;
        return kind;
    }
    const auto steps = SchoolSteps(a, b, kLongestPeriodBar);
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
    // Divided with a remainder, whole numbers stop after the dividend's last
    // digit: never cut short, and something is left.
    if (o.kind == DivisionKind::Remainder) return a % b != 0;
    const auto kind = ShownKind(o, x, y);
    if (!kind || (o.kind != DivisionKind::Any && *kind != o.kind)) return false;
    return o.maxPeriod == 0 || *kind != DivisionKind::Repeating ||
           PeriodLength(x, y, o.maxPeriod).has_value();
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

std::vector<Exercise> Divisions(const ExerciseOptions& o, std::mt19937_64& rng) {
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
        if (all.size() < static_cast<size_t>(o.count)) TooFew(o, all.size());
        for (int i = 0; i < o.count; ++i) {
            const u64 pick = i + Uniform(rng, all.size() - i);
            std::swap(all[i], all[pick]);
            pairs.push_back(all[i]);
        }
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

    std::vector<Exercise> tasks;
    for (const auto& [a, b] : pairs)
        tasks.push_back(
            {WrittenNumber{a, o.decimals1}.Text(), WrittenNumber{b, o.decimals2}.Text()});
    return tasks;
}

// --- Addition and subtraction ---------------------------------------------------
// Numbers like a dividend: D digits from 10^(D-1) (1 for one digit), with
// decimals not ending in 0. A subtraction's minuend is larger than its
// subtrahend: the difference is never negative, nor 0.

bool ColumnAllowed(const ExerciseOptions& o, i64 a, i64 b) {
    if ((o.decimals1 > 0 && a % 10 == 0) || (o.decimals2 > 0 && b % 10 == 0)) return false;
    return o.mode == Mode::Addition || a * Power10(o.decimals2) > b * Power10(o.decimals1);
}

std::vector<Exercise> ColumnTasks(const ExerciseOptions& o, std::mt19937_64& rng) {
    const Range A = NumbersOf(o.digits1, 1);
    const Range B = NumbersOf(o.digits2, 1);
    std::vector<Pair> pairs;
    // Even the largest minuend is no larger than the smallest subtrahend.
    if (o.mode == Mode::Subtraction &&
        A.high * Power10(o.decimals2) <= B.low * Power10(o.decimals1))
        TooFew(o, 0);
    if (A.Size() * B.Size() <= kEnumerateLimit) {
        std::vector<Pair> all;
        for (i64 a = A.low; a <= A.high; ++a)
            for (i64 b = B.low; b <= B.high; ++b)
                if (ColumnAllowed(o, a, b)) all.push_back({a, b});
        if (all.size() < static_cast<size_t>(o.count)) TooFew(o, all.size());
        for (int i = 0; i < o.count; ++i) {
            const u64 pick = i + Uniform(rng, all.size() - i);
            std::swap(all[i], all[pick]);
            pairs.push_back(all[i]);
        }
    } else {
        std::set<Pair> seen;
        for (int tries = 0; static_cast<int>(pairs.size()) < o.count; ++tries) {
            if (tries == kMaxProposals) TooRare(o, pairs.size());
            const Pair candidate{UniformIn(rng, A.low, A.high), UniformIn(rng, B.low, B.high)};
            if (!ColumnAllowed(o, candidate.first, candidate.second)) continue;
            if (seen.insert(candidate).second) pairs.push_back(candidate);
        }
    }
    std::vector<Exercise> tasks;
    for (const auto& [a, b] : pairs)
        tasks.push_back(
            {WrittenNumber{a, o.decimals1}.Text(), WrittenNumber{b, o.decimals2}.Text(), o.mode});
    return tasks;
}

// The tasks of one method.
std::vector<Exercise> TasksOf(const ExerciseOptions& o) {
    std::mt19937_64 rng(o.seed);
    switch (o.mode) {
    case Mode::Multiplication:
        return Multiplications(o, rng);
    case Mode::Division:
        return Divisions(o, rng);
    case Mode::Addition:
    case Mode::Subtraction:
        return ColumnTasks(o, rng);
    }
    return {};
}

} // namespace

ExerciseError::ExerciseError(Problem problem, const ExerciseOptions& options, std::uint64_t found,
                             std::uint64_t tries)
    : std::runtime_error(GermanMessage(problem, options, found, tries).toStdString()),
      problem_(problem), options_(options), found_(found), tries_(tries),
      message_(GermanMessage(problem, options, found, tries)) {}

QString Exercise::Text() const {
    return first + MethodOf(mode).sign + second;
}

std::vector<Mode> ExerciseOptions::Modes() const {
    std::vector<Mode> modes{mode};
    modes.insert(modes.end(), mix.begin(), mix.end());
    return modes;
}

bool ExerciseOptions::Has(Mode method) const {
    const std::vector<Mode> modes = Modes();
    return std::find(modes.begin(), modes.end(), method) != modes.end();
}

ExerciseOptions DefaultOptions(Mode mode) {
    ExerciseOptions options;
    options.mode = mode;
    options.count = kDefaultTasks;
    switch (mode) {
    case Mode::Multiplication:
        options.digits1 = 3;
        options.digits2 = 2;
        break;
    case Mode::Division:
        options.digits1 = 3;
        options.digits2 = 1;
        break;
    case Mode::Addition:
    case Mode::Subtraction:
        options.digits1 = 4;
        options.digits2 = 3;
        break;
    }
    return options;
}

void CheckOptions(const ExerciseOptions& o) {
    using Problem = ExerciseError::Problem;
    if (o.count < kMinTasks || o.count > kMaxTasks) throw ExerciseError(Problem::Count, o);
    for (const int digits : {o.digits1, o.digits2})
        if (digits < kMinNumberDigits || digits > kMaxNumberDigits)
            throw ExerciseError(Problem::Digits, o);
    if (o.decimals1 < 0 || o.decimals2 < 0 || o.decimals1 > o.digits1 || o.decimals2 > o.digits2)
        throw ExerciseError(Problem::Decimals, o);
    const std::vector<Mode> modes = o.Modes();
    for (size_t i = 0; i < modes.size(); ++i)
        if (std::find(modes.begin(), modes.begin() + i, modes[i]) != modes.begin() + i)
            throw ExerciseError(Problem::MixTwice, o);
    if (o.count < static_cast<int>(modes.size())) throw ExerciseError(Problem::MixCount, o);
    if (!o.Has(Mode::Division)) {
        if (o.kind != DivisionKind::Any) throw ExerciseError(Problem::KindForMultiplication, o);
        if (o.maxPeriod != 0) throw ExerciseError(Problem::PeriodForMultiplication, o);
        if (o.roundDivisors) throw ExerciseError(Problem::DivisorsForMultiplication, o);
        if (o.remainder) throw ExerciseError(Problem::RemainderForMultiplication, o);
        return;
    }
    if (o.digits1 < o.digits2) throw ExerciseError(Problem::ShortDividend, o);
    if (o.AnswersWithRemainder() && (o.decimals1 > 0 || o.decimals2 > 0))
        throw ExerciseError(Problem::RemainderWithDecimals, o);
    if (o.remainder && (o.kind == DivisionKind::Terminating || o.kind == DivisionKind::Repeating))
        throw ExerciseError(Problem::RemainderForKind, o);
    if (o.layout == DivisionLayout::Compact &&
        (o.AnswersWithRemainder() || o.decimals1 > 0 || o.decimals2 > 0))
        throw ExerciseError(Problem::CompactLayout, o);
    if (o.maxPeriod != 0) {
        if (o.kind != DivisionKind::Repeating && o.kind != DivisionKind::Any)
            throw ExerciseError(Problem::PeriodForKind, o);
        if (o.maxPeriod < 1 || o.maxPeriod > kLongestPeriodBar)
            throw ExerciseError(Problem::PeriodLength, o);
    }
}

std::vector<Exercise> GenerateExercises(const ExerciseOptions& options) {
    CheckOptions(options);
    if (options.mix.empty()) return TasksOf(options);

    // A mix: the tasks shared out among the methods as evenly as they go, the
    // first ones taking one more; each method's tasks drawn from a seed of its
    // own, then all of them shuffled by the sheet's seed.
    const std::vector<Mode> modes = options.Modes();
    const int parts = static_cast<int>(modes.size());
    std::vector<Exercise> tasks;
    for (int i = 0; i < parts; ++i) {
        ExerciseOptions part = options;
        part.mode = modes[i];
        part.mix.clear();
        part.count = options.count / parts + (i < options.count % parts ? 1 : 0);
        part.seed = options.seed ^ (u64{0x9E3779B97F4A7C15} * static_cast<u64>(i));
        if (part.mode != Mode::Division) {
            const ExerciseOptions defaults = DefaultOptions(part.mode);
            part.kind = defaults.kind;
            part.maxPeriod = defaults.maxPeriod;
            part.roundDivisors = defaults.roundDivisors;
        }
        const std::vector<Exercise> own = TasksOf(part);
        tasks.insert(tasks.end(), own.begin(), own.end());
    }
    std::mt19937_64 rng(options.seed);
    for (size_t i = 0; i + 1 < tasks.size(); ++i)
        std::swap(tasks[i], tasks[i + Uniform(rng, tasks.size() - i)]);
    return tasks;
}

std::optional<std::uint64_t> ParseSeed(const QString& text) {
    constexpr qsizetype kMostDigits = 20; // 18446744073709551615
    if (text.isEmpty() || text.size() > kMostDigits) return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return seed;
}

std::uint64_t ChooseSeed() {
    constexpr u64 kLowest = 100000;
    constexpr u64 kHighest = 999999;
    std::random_device device;
    std::mt19937_64 rng((u64{device()} << 32) | device());
    return kLowest + Uniform(rng, kHighest - kLowest + 1);
}

} // namespace schriftlich
