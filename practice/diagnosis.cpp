#include "practice/diagnosis.h"

#include "redraw/methods.h"

#include "practice/methods.h"

#include "practice/replay.h"
#include "redraw/redraw.h"

#include "numbers/integertext.h"
#include "numbers/places.h"
#include "practice/columns.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <optional>

namespace schriftlich {

namespace {

// The mistakes of the method itself, each replayed on its own.
constexpr std::array kProcedural = {
    Mistake::CarryForgotten,          Mistake::LastCarryDropped,    Mistake::SmallerFromLarger,
    Mistake::BorrowNotRepaid,         Mistake::BorrowAcrossZero,    Mistake::ZeroMinusDigit,
    Mistake::PartialNotShifted,       Mistake::ZeroRowSkipped,      Mistake::CommasNotAligned,
    Mistake::ZeroInQuotientForgotten, Mistake::RemainderAsDecimals, Mistake::CommaNotShifted,
    Mistake::StoppedAtRemainder,      Mistake::CarryAlwaysOne,      Mistake::ZeroTimesDigit,
};

// Mistakes that say little about how the pupil worked (how the result is
// written down, a single slip): where a mistake of the method explains the
// same answer as well, that one is named. 100 : 7 = 14,2 is the remainder
// written as decimals, not the period cut off after one digit.
bool Vague(Mistake mistake) {
    return mistake == Mistake::DecimalPlaces || mistake == Mistake::FactError ||
           mistake == Mistake::PeriodMissing || mistake == Mistake::PeriodWrong;
}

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

bool HasCommas(const TaskNumbers& numbers) {
    return std::any_of(numbers.operands.begin(), numbers.operands.end(),
                       [](const Operand& operand) { return operand.decimals > 0; }) ||
           numbers.shift > 0;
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
    if (!result.period.empty() && answer.value.period > 0) {
        // The digits written are the right ones, the bar over others.
        Written unbarred = answer.value;
        unbarred.period = 0;
        if (CutOrRounded(result, CanonicalOf(unbarred))) return Found{Mistake::PeriodWrong};
    }
    return std::nullopt;
}

// Calls `visit` with every plan that makes `mistake`: at every opportunity, in
// each region, at each opportunity alone.
template <typename Visit>
void ForEachPlan(Mistake mistake, const TaskNumbers& numbers, int decimals, Visit visit) {
    Plan always = Plan::Always(mistake);
    const auto first = Replay(numbers, always, decimals);
    visit(first, always);
    if (always.Opportunities() == 0) return;
    // Regions come in order; the mistake made in one of them changes what
    // later ones offer, so each is tried until one shows no later opportunity.
    for (int region = 0; region < kMostOpportunities; ++region) {
        Plan within = Plan::Within(mistake, region);
        const auto outcome = Replay(numbers, within, decimals);
        if (within.Regions() <= region) break;
        visit(outcome, within);
    }
    for (int index = 0; index < kMostOpportunities; ++index) {
        Plan once = Plan::Once(mistake, index);
        const auto outcome = Replay(numbers, once, decimals);
        if (once.Opportunities() <= index) break;
        visit(outcome, once);
    }
}

// One way the answer comes about: the mistakes made, the one to name first,
// and how many basic steps came before the first of them.
struct Explanation {
    std::vector<Mistake> mistakes;
    int firstMadeAt = -1;
    QString factText; // a single slip: the step, with the result written instead
};

// "Einern", "Zehnern", "Zehnteln": the place's name after "aus 4 …".
QString Dative(const QString& name) {
    return name.endsWith(u'n') ? name : name + u'n';
}

QString ColumnName(int place) {
    return PlaceName(place) + QStringLiteral("spalte");
}

// The digits of the task's numbers in one column, as the pupil sees them.
QString ColumnDigits(const TaskNumbers& numbers, std::size_t column) {
    const int decimals = columns::DecimalsOf(numbers.operands);
    QStringList digits;
    for (const Operand& operand : numbers.operands) {
        const auto places = columns::Places(operand, decimals);
        digits << (column < places.size() ? QString::number(places[column]) : QStringLiteral("0"));
    }
    return digits.join(PracticeMethodOf(numbers.mode).columnSign);
}

bool ByColumns(const TaskNumbers& numbers) {
    return PracticeMethodOf(numbers.mode).columns;
}

// What is right in one column, said as the worksheet works it ("In der
// Einerspalte: 3 − 8 geht nicht: entbündeln, 13 − 8 = 5, aus 4 Zehnern werden 3.").
QString RightInColumn(const TaskNumbers& numbers, const std::vector<Fact>& facts,
                      std::size_t column) {
    const Fact& fact = facts[column];
    const int decimals = columns::DecimalsOf(numbers.operands);
    const int place = static_cast<int>(column) - decimals;
    const QString where = QStringLiteral("In der %1: ").arg(ColumnName(place));
    if (numbers.mode == Mode::Addition) {
        QStringList terms;
        for (int i = 0; i < fact.count; ++i)
            terms << QString::number(fact.terms[static_cast<std::size_t>(i)]);
        QString said = where + terms.join(QStringLiteral(" + ")) +
                       QStringLiteral(" = %1, schreibe %2").arg(fact.result).arg(fact.result % 10);
        if (fact.result >= 10 && column + 1 < facts.size())
            said += QStringLiteral(", Übertrag %1").arg(fact.result / 10);
        return said + u'.';
    }
    const std::int64_t upper = fact.terms[0];
    const std::int64_t lower = fact.terms[1];
    if (numbers.method == SubtractionMethod::Complement) {
        const auto bottom = columns::Places(numbers.operands[1], decimals);
        const int digit = column < bottom.size() ? bottom[column] : 0;
        QString said = where;
        if (lower != digit)
            said += QStringLiteral("%1 + %2 = %3, von").arg(digit).arg(lower - digit).arg(lower);
        else
            said += QStringLiteral("Von");
        said += QStringLiteral(" %1 bis %2 sind es %3").arg(lower).arg(upper).arg(fact.result);
        if (upper >= 10) said += QStringLiteral(", Übertrag 1");
        return said + u'.';
    }
    if (upper < 10)
        return where + QStringLiteral("%1 \u2212 %2 = %3.").arg(upper).arg(lower).arg(fact.result);
    const auto top = columns::Places(numbers.operands[0], decimals);
    const int next = column + 1 < top.size() ? top[column + 1] : 0;
    QString said = where + QStringLiteral("%1 \u2212 %2 geht nicht: entbündeln, %3 \u2212 %2 = %4")
                               .arg(upper - 10)
                               .arg(lower)
                               .arg(upper)
                               .arg(fact.result);
    const QString lender = Dative(PlaceName(place + 1));
    if (next > 0)
        said += QStringLiteral(", aus %1 %2 werden %3").arg(next).arg(lender).arg(next - 1);
    else
        said += QStringLiteral(", die 0 bei den %1 wird zur 9 und die Ziffer links davon um 1 "
                               "kleiner")
                    .arg(lender);
    return said + u'.';
}

// Where a mistake of the column methods or of a row of partial products was
// made: "In der Zehnerspalte (4 + 7 + 9) hast du …"; the sentence alone
// where the place is not one column or row.
QString Placed(const TaskNumbers& numbers, Mistake mistake, int at, QString text) {
    static constexpr std::array kInColumn = {
        Mistake::CarryForgotten,   Mistake::SmallerFromLarger, Mistake::BorrowNotRepaid,
        Mistake::BorrowAcrossZero, Mistake::ZeroMinusDigit,    Mistake::CarryAlwaysOne,
    };
    const bool located =
        std::find(kInColumn.begin(), kInColumn.end(), mistake) != kInColumn.end() ||
        mistake == Mistake::ZeroTimesDigit;
    if (at < 0 || !located) return text;
    QString where;
    if (ByColumns(numbers)) {
        // A carry counted wrong is the mistake of the column it comes from,
        // which lies before the step where it is added.
        if (mistake == Mistake::CarryAlwaysOne && at > 0) --at;
        const auto column = static_cast<std::size_t>(at);
        const int place = at - columns::DecimalsOf(numbers.operands);
        where =
            QStringLiteral("In der %1 (%2)").arg(ColumnName(place), ColumnDigits(numbers, column));
    } else if (numbers.mode == Mode::Multiplication && at >= 0) {
        const auto length = static_cast<int>(numbers.operands[0].digits.size());
        const auto& second = numbers.operands[1].digits;
        const int row = at / length;
        if (row >= static_cast<int>(second.size())) return text;
        where =
            QStringLiteral("Beim Malnehmen mit der %1").arg(second[static_cast<std::size_t>(row)]);
    } else {
        return text;
    }
    if (text.startsWith(QStringLiteral("Du hast ")))
        return where + QStringLiteral(" hast du ") + text.mid(8);
    return where + QStringLiteral(": ") + text;
}

// The mistake's sentence for the column it was made in: unbundled without
// touching the 0 beside it, the 0 is what was left as it stood (503 − 27 =
// 486), not a digit that "becomes 1 smaller".
QString TextAt(const TaskNumbers& numbers, Mistake mistake, int at) {
    if (mistake == Mistake::BorrowNotRepaid && ByColumns(numbers) && at >= 0) {
        const auto top =
            columns::Places(numbers.operands[0], columns::DecimalsOf(numbers.operands));
        const auto next = static_cast<std::size_t>(at) + 1;
        if (next < top.size() && top[next] == 0)
            return QStringLiteral("Du hast entbündelt, aber die 0 daneben nicht verändert: Über "
                                  "eine 0 hinweg wird sie zur 9, und die Ziffer links von ihr "
                                  "wird um 1 kleiner.");
    }
    return MistakeText(mistake, numbers);
}

Finding Named(const TaskNumbers& numbers, const Explanation& explanation) {
    const Mistake first = explanation.mistakes.front();
    QString text = Placed(numbers, first, explanation.firstMadeAt,
                          TextAt(numbers, first, explanation.firstMadeAt));
    if (first == Mistake::FactError && !explanation.factText.isEmpty())
        text = QStringLiteral("Du hast dich bei einer einzelnen Rechnung vertan: %1. Alles "
                              "andere ist richtig.")
                   .arg(explanation.factText);
    // A second mistake on top: its sentence without "Die Ziffern stimmen",
    // which after the first mistake no longer holds.
    static const QString kRightDigits = QStringLiteral("Die Ziffern stimmen, aber ");
    for (std::size_t i = 1; i < explanation.mistakes.size(); ++i) {
        const QString also = MistakeText(explanation.mistakes[i], numbers);
        if (also.startsWith(kRightDigits)) {
            QString rest = also.mid(kRightDigits.size());
            const qsizetype verb = rest.indexOf(QStringLiteral(" steht "));
            text += QStringLiteral(" Außerdem steht ") + rest.left(verb) +
                    rest.mid(verb + 6); // "das Komma" + " falsch: …"
        } else {
            text += QStringLiteral(" Außerdem: ") + also;
        }
    }
    return Finding{first, text};
}

// The right answer as it is told: a quotient in its canonical form, any other
// result without leading zeros, a remainder of 0 not written.
Outcome Shown(const TaskNumbers& numbers, const Outcome& expected) {
    Outcome shown = expected;
    if (numbers.mode == Mode::Division && !expected.remainder && !expected.cut) {
        const Canonical value = CanonicalOf(expected.value);
        shown.value = Written{value.integer + value.fraction + value.period,
                              static_cast<int>(value.fraction.size() + value.period.size()),
                              static_cast<int>(value.period.size())};
        return shown;
    }
    shown.value = WithoutLeadingZeros(shown.value);
    if (shown.remainder) {
        shown.remainder = WithoutLeadingZeros(*shown.remainder);
        if (IsZero(*shown.remainder)) shown.remainder.reset();
    }
    return shown;
}

// `working`, the right answer as a worksheet writes it, where it writes the
// whole of it; else the method replayed without a mistake, carried on as far
// as an answer can be long (a period longer than a sheet shows).
std::optional<Outcome> Complete(const std::optional<Outcome>& working, const TaskNumbers& numbers) {
    if (working && !working->cut) return working;
    Plan right;
    return Replay(numbers, right, kQuotientDecimals);
}

} // namespace

Verdict Judge(const TaskNumbers& numbers, const Outcome& answer, const RightAnswer& right) {
    TaskNumbers task = numbers;
    task.remainder = numbers.mode == Mode::Division && (numbers.remainder || answer.remainder);

    Verdict verdict;
    verdict.answer = OutcomeText(answer);
    verdict.answerValue = answer;
    std::optional<Outcome> expected = Complete(right.asked, task);
    if (!expected) return verdict; // the right method always gets through
    // A division with remainder that comes out is written without one ("geht
    // auf"); as a remainder it is 0.
    if (task.remainder && !expected->remainder && !expected->cut)
        expected->remainder = Written{"0", 0, 0};
    verdict.expectedValue = Shown(task, *expected);
    verdict.expected = OutcomeText(verdict.expectedValue);
    const bool commas = HasCommas(task);
    const auto same = Explains(*expected, answer, commas);
    verdict.correct = same && same->empty();
    if (!verdict.correct && numbers.remainder && !answer.remainder) {
        TaskNumbers exact = task;
        exact.remainder = false;
        const auto quotient = Complete(right.exact, exact);
        const auto equal = quotient ? Explains(*quotient, answer, commas) : std::nullopt;
        verdict.correct = equal && equal->empty();
    }
    if (verdict.correct) return verdict;

    std::vector<Explanation> found;
    if (same && !same->empty()) found.push_back(Explanation{*same, -1, {}});

    const int decimals =
        std::min(kQuotientDecimals,
                 2 * static_cast<int>(answer.value.digits.size()) + kDecimalsBeyondAnswer);
    for (const Mistake mistake : kProcedural) {
        std::optional<Explanation> best;
        ForEachPlan(
            mistake, task, decimals, [&](const std::optional<Outcome>& outcome, const Plan& plan) {
                if (!outcome || (best && best->mistakes.size() == 1)) return;
                const auto also = Explains(*outcome, answer, commas);
                if (!also || (best && best->mistakes.size() <= also->size() + 1)) return;
                Explanation explanation{{mistake}, plan.FirstMadeAt(), {}};
                explanation.mistakes.insert(explanation.mistakes.end(), also->begin(), also->end());
                best = explanation;
            });
        if (best) found.push_back(*best);
    }

    const auto fewest = [&found] {
        std::size_t least = SIZE_MAX;
        for (const Explanation& explanation : found)
            least = std::min(least, explanation.mistakes.size());
        return least;
    };
    if (fewest() > 1) {
        // A slip in one single basic step, where no mistake of the method
        // explains the answer alone. Slips behind the last digit an answer of
        // this length can show change nothing in it.
        Plan bounded;
        Replay(task, bounded, decimals);
        int facts = 0;
        QString factText;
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
            }
        }
        if (facts > 0) found.push_back(Explanation{{Mistake::FactError}, -1, factText});
    }
    if (found.empty()) {
        verdict.findings.push_back(Finding{Mistake::Unknown, MistakeText(Mistake::Unknown, task)});
        return verdict;
    }

    // The fewest mistakes first; among as few, the more common one, and a
    // mistake of the method before one that says little.
    for (Explanation& explanation : found)
        std::stable_sort(explanation.mistakes.begin(), explanation.mistakes.end(),
                         [](Mistake a, Mistake b) { return Commonness(a) < Commonness(b); });
    const auto rank = [](const Explanation& explanation) {
        return std::pair(explanation.mistakes.size(), Commonness(explanation.mistakes.front()));
    };
    std::stable_sort(
        found.begin(), found.end(),
        [&rank](const Explanation& a, const Explanation& b) { return rank(a) < rank(b); });
    const Explanation& named = found.front();
    verdict.findings.push_back(Named(task, named));

    // Two mistakes of the method that give this answer alike: neither story
    // is told, only what is right where the first of them happens.
    const auto rival = std::find_if(found.begin() + 1, found.end(), [&](const Explanation& other) {
        return other.mistakes.size() == named.mistakes.size() &&
               other.mistakes.front() != named.mistakes.front() && !Vague(other.mistakes.front()) &&
               !Vague(named.mistakes.front());
    });
    if (rival != found.end() && named.firstMadeAt >= 0) {
        // The first place where any of the stories that explain it starts.
        int first = named.firstMadeAt;
        for (const Explanation& other : found)
            if (other.mistakes.size() == named.mistakes.size() && other.firstMadeAt >= 0 &&
                !Vague(other.mistakes.front()))
                first = std::min(first, other.firstMadeAt);
        Plan recorded;
        Replay(task, recorded, decimals);
        const auto& facts = recorded.Facts();
        const auto at = static_cast<std::size_t>(first);
        // In the column methods the place is a column; in a multiplication
        // or division the stories differ in more than one step, and the
        // sentence of the commoner mistake stays.
        if (ByColumns(task) && !facts.empty())
            verdict.findings.front().text =
                RightInColumn(task, facts, std::min(at, facts.size() - 1));
    }
    return verdict;
}

RightAnswer RightAnswerOf(const TaskInput& task, const Outcome& answer) {
    // The worksheet in the form the answer is judged in, the layout that
    // writes it: a remainder is written in the school layouts only.
    const auto Of = [&task](bool remainder) -> std::optional<Outcome> {
        TaskInput form = task.Whole();
        if (form.mode == Mode::Division) {
            form.division.remainder = remainder;
            if (remainder && form.division.layout == DivisionLayout::Compact)
                form.division.layout = DivisionLayout::School;
        }
        try {
            // The method's working, computed without drawing it.
            if (const auto working = WorkOf(form)) return working->answer;
        } catch (const EConvertError&) {
            // The remainder of a division with commas is no worksheet's.
        }
        return std::nullopt;
    };
    const bool remainder =
        task.mode == Mode::Division && (task.division.remainder || answer.remainder);
    RightAnswer right{Of(remainder), std::nullopt};
    if (task.mode == Mode::Division && task.division.remainder) right.exact = Of(false);
    return right;
}

Verdict CheckAnswer(const TaskInput& task, const Outcome& answer) {
    const TaskNumbers numbers = ReadPracticeTask(task);
    return Judge(numbers, answer, RightAnswerOf(task, answer));
}

} // namespace schriftlich
