#include "practice/diagnosis.h"

#include "practice/replay.h"

#include <algorithm>
#include <array>
#include <optional>

namespace schriftlich {

namespace {

// The mistakes of the method itself, each replayed on its own.
constexpr std::array kProcedural = {
    Mistake::CarryForgotten,          Mistake::LastCarryDropped, Mistake::SmallerFromLarger,
    Mistake::BorrowNotRepaid,         Mistake::BorrowAcrossZero, Mistake::ZeroMinusDigit,
    Mistake::PartialNotShifted,       Mistake::ZeroRowSkipped,   Mistake::CommasNotAligned,
    Mistake::ZeroInQuotientForgotten,
};

// A mistaken quotient is followed this far beyond the length of the answer it
// is compared with: further on it could no longer be equal to it.
constexpr int kDecimalsBeyondAnswer = 40;
// Safety bound of the opportunities tried one by one.
constexpr int kMostOpportunities = 10000;
constexpr int kLargestSlip = 9;
// The search for a single slip replays the method once per step and per slip:
// for a quotient with a long period and an answer that writes it out, that is a
// few thousand steps times as many replays. It stops after this many steps in
// all (some tens of milliseconds), which no answer of everyday length reaches.
constexpr std::int64_t kSlipSearchSteps = 5'000'000;

bool HasCommas(const Exercise& exercise) {
    return std::any_of(exercise.operands.begin(), exercise.operands.end(),
                       [](const Operand& operand) { return operand.decimals > 0; }) ||
           exercise.shift > 0;
}

// The digits of a repeating quotient, cut off or rounded after as many decimals
// as `answer` has, at least one of the period among them.
bool CutOrRounded(const Canonical& quotient, const Canonical& answer) {
    const std::size_t places = answer.fraction.size();
    if (places < quotient.fraction.size() + 1) return false;
    std::string expansion = quotient.fraction;
    while (expansion.size() < places + 1)
        expansion += quotient.period;
    Canonical cut{quotient.integer, expansion.substr(0, places), {}};
    if (cut == answer) return true;
    if (expansion[places] < '5') return false;
    std::string all = cut.integer + cut.fraction;
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9')
        all[--i] = '0';
    if (i == 0)
        all.insert(all.begin(), '1');
    else
        ++all[i - 1];
    Canonical rounded{all.substr(0, all.size() - places), all.substr(all.size() - places), {}};
    rounded.fraction.erase(rounded.fraction.find_last_not_of('0') + 1);
    return rounded == answer;
}

// What, besides the mistakes of the replay that gave `replayed`, explains
// `answer`: nothing more when they are the same, the comma, the remainder or
// the period where only these differ; empty when the replay does not explain it.
std::optional<std::vector<Mistake>> Explains(const Outcome& replayed, const Outcome& answer,
                                             bool commas) {
    using Found = std::vector<Mistake>;
    if (replayed.cut) return std::nullopt;
    const Canonical value = CanonicalOf(answer.value);
    if (replayed.remainder) {
        if (CanonicalOf(replayed.value) != value) return std::nullopt;
        if (answer.remainder)
            return CanonicalOf(*answer.remainder) == CanonicalOf(*replayed.remainder)
                       ? std::optional(Found{})
                       : std::nullopt;
        return IsZero(*replayed.remainder) ? Found{} : Found{Mistake::RemainderMissing};
    }
    if (answer.remainder) return std::nullopt;
    const Canonical result = CanonicalOf(replayed.value);
    if (result == value) return Found{};
    if (commas || answer.value.decimals > 0 || replayed.value.decimals > 0) {
        const std::string digits = SignificantDigits(answer.value);
        if (!digits.empty() && digits == SignificantDigits(replayed.value))
            return Found{Mistake::DecimalPlaces};
    }
    if (!result.period.empty() && answer.value.period == 0 && CutOrRounded(result, value))
        return Found{Mistake::PeriodMissing};
    return std::nullopt;
}

// Calls `visit` with every plan that makes `mistake`: at every opportunity, in
// each region, at each opportunity alone.
template <typename Visit>
void ForEachPlan(Mistake mistake, const Exercise& exercise, int decimals, Visit visit) {
    Plan always = Plan::Always(mistake);
    visit(Replay(exercise, always, decimals));
    if (always.Opportunities() == 0) return;
    // Regions come in order; the mistake made in one of them changes what
    // later ones offer, so each is tried until one shows no later opportunity.
    for (int region = 0; region < kMostOpportunities; ++region) {
        Plan within = Plan::Within(mistake, region);
        const auto outcome = Replay(exercise, within, decimals);
        if (within.Regions() <= region) break;
        visit(outcome);
    }
    for (int index = 0; index < kMostOpportunities; ++index) {
        Plan once = Plan::Once(mistake, index);
        const auto outcome = Replay(exercise, once, decimals);
        if (once.Opportunities() <= index) break;
        visit(outcome);
    }
}

class Findings {
public:
    explicit Findings(const Exercise& exercise) : exercise_(exercise) {}
    void Add(Mistake mistake) {
        if (std::find(found_.begin(), found_.end(), mistake) == found_.end())
            found_.push_back(mistake);
    }
    bool Empty() const { return found_.empty(); }
    std::vector<Finding> Sorted(const QString& factText) {
        std::sort(found_.begin(), found_.end());
        std::vector<Finding> findings;
        for (const Mistake mistake : found_) {
            QString text = MistakeText(mistake, exercise_);
            if (mistake == Mistake::FactError && !factText.isEmpty())
                text = QStringLiteral("Du hast dich bei einer einzelnen Rechnung vertan: %1. Alles "
                                      "andere ist richtig.")
                           .arg(factText);
            findings.push_back(Finding{mistake, text});
        }
        return findings;
    }

private:
    const Exercise& exercise_;
    std::vector<Mistake> found_;
};

QString ExpectedText(const Exercise& exercise, const Outcome& expected) {
    if (exercise.operation == Operation::Division && !expected.remainder && !expected.cut)
        return CanonicalText(CanonicalOf(expected.value));
    Outcome shown = expected;
    shown.value = WithoutLeadingZeros(shown.value);
    if (shown.remainder) {
        shown.remainder = WithoutLeadingZeros(*shown.remainder);
        if (IsZero(*shown.remainder)) shown.remainder.reset();
    }
    return OutcomeText(shown);
}

} // namespace

Verdict Judge(const Exercise& exercise, const Outcome& answer) {
    Exercise task = exercise;
    task.remainder =
        exercise.operation == Operation::Division && (exercise.remainder || answer.remainder);

    Verdict verdict;
    verdict.answer = OutcomeText(answer);
    Plan right;
    // The right quotient is followed further than any answer can be long, so a
    // quotient that is cut there is no answer's.
    const auto expected = Replay(task, right, kQuotientDecimals);
    if (!expected) return verdict; // the right method always gets through
    verdict.expected = ExpectedText(task, *expected);
    const bool commas = HasCommas(task);
    const auto same = Explains(*expected, answer, commas);
    verdict.correct = same && same->empty();
    if (!verdict.correct && exercise.remainder && !answer.remainder) {
        Exercise exact = task;
        exact.remainder = false;
        Plan plan;
        const auto quotient = Replay(exact, plan, kQuotientDecimals);
        const auto equal = quotient ? Explains(*quotient, answer, commas) : std::nullopt;
        verdict.correct = equal && equal->empty();
    }
    if (verdict.correct) return verdict;

    Findings findings(task);
    if (same)
        for (const Mistake mistake : *same)
            findings.Add(mistake);

    const int decimals =
        std::min(kQuotientDecimals,
                 2 * static_cast<int>(answer.value.digits.size()) + kDecimalsBeyondAnswer);
    for (const Mistake mistake : kProcedural) {
        std::optional<std::vector<Mistake>> best;
        ForEachPlan(mistake, task, decimals, [&](const std::optional<Outcome>& outcome) {
            if (!outcome || (best && best->empty())) return;
            if (auto also = Explains(*outcome, answer, commas); also && (!best || also->empty()))
                best = also;
        });
        if (!best) continue;
        findings.Add(mistake);
        for (const Mistake also : *best)
            findings.Add(also);
    }

    QString factText;
    if (findings.Empty()) {
        // Slips behind the last digit an answer of this length can show change nothing in it.
        Plan bounded;
        Replay(task, bounded, decimals);
        int facts = 0;
        std::int64_t work = 0;
        for (int index = 0; index < bounded.Steps() && facts < 2 && work < kSlipSearchSteps;
             ++index) {
            for (int delta = -kLargestSlip; delta <= kLargestSlip && facts < 2; ++delta) {
                if (delta == 0) continue;
                Plan slip = Plan::Slip(index, delta);
                const auto outcome = Replay(task, slip, decimals);
                work += slip.Steps();
                if (!outcome) continue;
                const auto also = Explains(*outcome, answer, commas);
                if (!also || !also->empty()) continue;
                const QString text = FactText(slip.Slipped(), slip.SlippedTo());
                if (facts == 0) {
                    factText = text;
                    facts = 1;
                } else if (text != factText) {
                    factText.clear();
                    facts = 2;
                }
                findings.Add(Mistake::FactError);
            }
        }
    }
    if (findings.Empty()) findings.Add(Mistake::Unknown);
    verdict.findings = findings.Sorted(factText);
    return verdict;
}

} // namespace schriftlich
