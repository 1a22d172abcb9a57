#pragma once

#include "division/kind.h"
#include "multiplication/options.h"
#include "redraw/redraw.h"

#include "subtraction/options.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace schriftlich {

// Which carries a sheet's tasks have: any; none in any column; at least one in
// each task; (subtraction) at least one unbundling across a 0 of the minuend in
// each task. A multiplication's carries are those of its partial products.
enum class CarryRule { Any, None, Some, Zero };

// The digits and decimals of a method's two numbers.
struct NumberShape {
    int digits1 = 0, digits2 = 0;
    int decimals1 = 0, decimals2 = 0;
    bool operator==(const NumberShape&) const = default;
};

// The choices of an exercise sheet. Digits count every digit of a number as a
// pupil writes it, decimals included, but not the "0" of "0,5": a number with as
// many decimals as digits is written "0,…" (the window does not count that zero
// either).
struct ExerciseOptions {
    Mode mode = Mode::Division;
    // Whose classroom the sheet is for: its words, its numbers' separator and,
    // with the layouts below, its forms.
    Country country = Country::Germany;
    // Further methods whose tasks are mixed in with those of `mode`; the
    // numbers' digits and decimals hold for all of them.
    std::vector<Mode> mix;
    int count = 12;
    int digits1 = 3, digits2 = 1;     // first and second number
    int decimals1 = 0, decimals2 = 0; // of each number
    // Division only: the kind of the quotient; the longest period of a
    // repeating one (0: as long as the worksheet's bar reaches); divisors like
    // 10, 20 or 300, which leave only zeros to strike, only when asked for.
    DivisionKind kind = DivisionKind::Any;
    int maxPeriod = 0;
    // Division only: the most decimals of a repeating quotient up to the end of
    // its period (0: no limit), what makes its working long besides the period.
    int maxDecimals = 0;
    bool roundDivisors = false;
    // How a division's solution is written: in the school form (the default,
    // as the class writes it), the short form, or the window's compact sheet,
    // which takes whole numbers without a remainder only; subtrahends with or
    // without their minus sign.
    DivisionLayout layout = DivisionLayout::School;
    bool minus = true;
    // Division only: a quotient that does not come out answered with its
    // remainder ("17 : 5 = 3 Rest 2"), not with decimals; the kind remainder
    // always is.
    bool remainder = false;
    // Division only: quotients of at least 1, so that no task reads "19 : 79 = 0 Rest 19".
    bool quotientFromOne = false;
    // Every result at most this (0: no limit).
    std::int64_t maxResult = 0;
    CarryRule carry = CarryRule::Any;
    // How the subtractions' solutions are written.
    SubtractionMethod subtraction = SubtractionMethod::Unbundle;
    // The digits (first) and decimals (second) of one method of a mix, where
    // they differ from those above.
    std::map<Mode, std::pair<int, int>> digitsOf, decimalsOf;
    // How a multiplication's solution is written: the window's compact sheet
    // (the default) or the exercise book's squared paper.
    MultiplicationLayout multiplicationLayout = MultiplicationLayout::Compact;
    std::uint64_t seed = 0;
    bool operator==(const ExerciseOptions&) const = default;

    bool AnswersWithRemainder() const { return remainder || kind == DivisionKind::Remainder; }
    // `mode`, then the methods mixed in.
    std::vector<Mode> Modes() const;
    bool Has(Mode method) const;
    // The options of the tasks of one method of the sheet: that method alone,
    // with its own digits and decimals.
    ExerciseOptions PartFor(Mode method) const;
};

// The longest period of a repeating quotient when none is asked for: long
// periods fill a page with one task. A period of that length after decimals
// that do not repeat does too (5 : 56 = 0,089285714…), so the decimals up to
// the period's end are held to the same number.
inline constexpr int kDefaultMaxPeriod = 6;
inline constexpr int kDefaultMaxDecimals = 6;

// The safe defaults of a sheet whose kind or longest period the user did not
// choose: divisions of whole numbers that come out (unless decimals, a
// remainder, a longest period or the decimals to its end are asked for);
// periods of at most kDefaultMaxPeriod digits that end by the
// kDefaultMaxDecimals-th decimal (or by the decimals asked for); quotients of at
// least 1 (unless `belowOne`). The command settles its choices through this; the
// dialog opens with the same values.
void SettleDefaults(ExerciseOptions& options, bool kindChosen, bool periodChosen, bool belowOne);

inline constexpr int kMinTasks = 1;
inline constexpr int kMaxTasks = 40;
inline constexpr int kDefaultTasks = 12;
inline constexpr int kMinNumberDigits = 1;
inline constexpr int kMaxNumberDigits = 9;
// The largest of a largest result: products of two numbers of 9 digits stay below it.
inline constexpr std::int64_t kLargestMaxResult = 999'999'999'999'999'999;

// The defaults of a mode: 12 tasks, 3:2 digits for multiplication, 3:1 for
// division (any kind), 4:3 for addition and subtraction; no decimals.
ExerciseOptions DefaultOptions(Mode mode);

// One task: its method and the two texts a pupil copies and the window accepts
// ("14,5", "3,2"; "4587", "23").
struct ExerciseTask {
    QString first, second;
    Mode mode = Mode::Division;
    bool operator==(const ExerciseTask&) const = default;
    // "14,5 · 3,2", "4587 : 23", "7203 − 2468"
    QString Text() const;
};

// Options out of range, or choices that allow too few tasks: which rule, the
// options that broke it, and how many tasks there were, so that each front end
// can say it in its own words. Message() says it in the user's language, by the
// catalogue of exercises/messages.h (German without one), as the window and
// schriftlich-sheet do.
class ExerciseError : public std::runtime_error {
public:
    enum class Problem {
        Count,                      // the number of tasks out of kMinTasks..kMaxTasks
        MixTwice,                   // a method named twice in a mix
        MixCount,                   // fewer tasks than methods in a mix
        Digits,                     // a number's digits out of kMinNumberDigits..kMaxNumberDigits
        ShortDividend,              // a dividend with fewer digits than its divisor
        KindForMultiplication,      // a kind of result asked of a sheet without divisions
        PeriodForMultiplication,    // a longest period asked of a sheet without divisions
        DivisorsForMultiplication,  // round divisors asked of a sheet without divisions
        Decimals,                   // more decimals than digits, or fewer than none
        RemainderForMultiplication, // answers with a remainder, asked without divisions
        RemainderWithDecimals,      // a remainder asked of numbers with decimals
        RemainderForKind,           // answers with a remainder for quotients with decimals
        CompactLayout,              // decimals or a remainder for the compact sheet
        PeriodForKind,              // a longest period for a kind that does not repeat
        PeriodLength,               // a longest period out of 1..kLongestPeriodBar
        PeriodEndForKind,           // decimals to a period's end for a kind that does not repeat
        PeriodEndLength,            // decimals to a period's end out of 1..kDivisionStepLimit
        PeriodEndBeforePeriod,      // decimals to a period's end fewer than the longest period
        MaxResult,                  // a largest result below 1
        CarryForDivision,           // carries asked of a sheet of divisions alone
        CarryZero,                  // unbundling across a zero asked without subtractions alone
        CheckSum,                   // a check sum of results with a period or a remainder
        NumbersForOther,            // digits or decimals of a method not on the sheet
        MethodForSubtraction,       // a subtraction method asked without subtractions
        PerPage,                    // Found() tasks a page out of 1..kMaxTasks
        TitleTooLong,               // a title longer than Found() lines of its smallest size
        TooFew,                     // the options allow only Found() distinct tasks
        TooRare,                    // Tries() proposals found only Found() distinct tasks
    };
    ExerciseError(Problem problem, const ExerciseOptions& options, std::uint64_t found = 0,
                  std::uint64_t tries = 0);
    Problem Which() const { return problem_; }
    const ExerciseOptions& Options() const { return options_; }
    std::uint64_t Found() const { return found_; }
    std::uint64_t Tries() const { return tries_; }
    const QString& Message() const { return message_; }

private:
    Problem problem_;
    ExerciseOptions options_;
    std::uint64_t found_ = 0;
    std::uint64_t tries_ = 0;
    QString message_;
};

// Throws ExerciseError when an option is out of its range or does not belong to the
// mode or the kind (a kind for a multiplication, a longest period for quotients
// that do not repeat).
void CheckOptions(const ExerciseOptions& options);

// `options.count` distinct tasks, drawn uniformly from every task the options
// allow, in the order drawn (a mix shares them out among its methods and
// shuffles them); the same options give the same tasks on every platform. No number starts with a
// zero, no factor is 1 and no divisor is 0 or 1 (nor 0,1 or 0,01), a division never divides a
// number by itself, a subtraction's difference is more than 0, and a number with decimals does not
// end in 0. A division's quotient is never cut short by
// the worksheet that solves it. Throws ExerciseError for options out of range,
// and when the options allow fewer distinct tasks than asked for or a search of
// bounded length finds too few of them.
std::vector<ExerciseTask> GenerateExercises(const ExerciseOptions& options);

// 64 bits from the system's random source.
std::uint64_t RandomSeed();
// A seed for a sheet made without one: from the system's random source, short
// enough to copy from a sheet's footer.
std::uint64_t ChooseSeed();

// A seed as typed: a whole number from 0 to 18446744073709551615 in decimal
// digits; nothing for any other text. The command and the dialog read seeds
// only through this.
std::optional<std::uint64_t> ParseSeed(const QString& text);

} // namespace schriftlich
