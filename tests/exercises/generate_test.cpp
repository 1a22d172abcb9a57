/*
 * Checks the generator of written arithmetic tasks from outside: options go into
 * GenerateExercises, and the tasks that come back are recomputed here with whole numbers, with
 * Expand, or column by column. Read turns a number's text into digits, decimals and a value;
 * ExpectTasksMeet compares these with the options and with the facts of the worksheet that Redraw
 * draws. The small builders change a copy of an ExerciseOptions and return it, so their calls can
 * be nested. Other tests pin the output of given seeds, compare the spread of divisors with a
 * brute-force count, and hold refusals to their German messages.
 */
#include "exercises/generate.h"
#include "support/division_model.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <set>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;
using namespace division_model;

namespace {

// A number as the task writes it: digits (the "0," of a number below 1 not
// counted), decimals, and its digit string's value.
struct Written {
    int digits = 0, decimals = 0;
    long long value = 0;
    // trailingZero concerns decimals alone: "1,50" sets it, "150" does not. Whether a whole
    // divisor may end in 0 is a matter of roundDivisors, checked elsewhere.
    bool leadingZero = false, trailingZero = false;
};

// Works on the text twice: the comma's place gives the decimals, and the text without its comma
// gives digits and value. "12,75" becomes 4 digits, 2 decimals, value 1275; "0,15" becomes "015",
// loses the 0 before the comma and counts 2 digits, value 15. A text of the wrong form is reported
// with EXPECT, since ASSERT cannot be used in a function that returns a value, and is still read
// on.
Written Read(const QString& text) {
    // The optional first group takes "0," or a whole part that starts with 1 to 9. A text such as
    // "05" still matches through the last group alone, which is why leadingZero is worked out
    // separately. Static, so the pattern is built once for the many calls.
    static const QRegularExpression form(QStringLiteral("^(0,|([1-9][0-9]*),?)?([0-9]*)$"));
    const auto match = form.match(text);
    EXPECT_TRUE(match.hasMatch()) << text.toStdString();
    const qsizetype comma = text.indexOf(u',');
    QString digits = text;
    digits.remove(u',');
    Written w;
    w.decimals = comma < 0 ? 0 : static_cast<int>(text.size() - comma - 1);
    w.leadingZero = digits.startsWith(u'0') && !text.startsWith(QStringLiteral("0,"));
    // Only the 0 in front of the comma goes, because the options do not count it as a digit; "0,7"
    // has to pass as a one-digit number.
    if (text.startsWith(QStringLiteral("0,"))) digits = digits.mid(1);
    w.trailingZero = w.decimals > 0 && text.endsWith(u'0');
    w.digits = static_cast<int>(digits.size());
    w.value = digits.toLongLong();
    return w;
}

// A number of digits with `decimals` of them after the comma, as written by
// hand: "0,15", "155,50".
QString Decimal(long long value, int decimals) {
    // Padding to one place more than the decimals guarantees a digit before the comma: 15 with 2
    // decimals becomes "015" and then "0,15". Without decimals the text is returned at once, as
    // the last line would otherwise leave a bare comma at its end.
    QString digits = QString::number(value);
    if (decimals == 0) return digits;
    digits = digits.rightJustified(decimals + 1, u'0');
    return digits.left(digits.size() - decimals) + u',' + digits.right(decimals);
}

// The product of two written factors with its comma, as written by hand.
QString Product(const Written& x, const Written& y) {
    // Multiplies as if there were no commas and then sets off the decimals of both factors
    // together: "0,7 · 0,3" gives 21 with 2 decimals, "0,21". Zeros at the end stay, so "2,5 ·
    // 0,4" is "1,00". Two factors of 9 digits stay below 10^18 and fit a long long.
    return Decimal(x.value * y.value, x.decimals + y.decimals);
}

// In this and the next two builders the number 1 belongs to the first number of the task and 2 to
// the second: d for digits, k for decimals. What is not set keeps the defaults of the method.
ExerciseOptions Multiplication(int count, int d1, int d2, int k1, int k2, std::uint64_t seed) {
    ExerciseOptions o = DefaultOptions(Mode::Multiplication);
    o.count = count;
    o.digits1 = d1;
    o.digits2 = d2;
    o.decimals1 = k1;
    o.decimals2 = k2;
    o.seed = seed;
    return o;
}

// Takes no decimals; a case that needs them wraps the call in WithDecimals.
ExerciseOptions Division(int count, int d1, int d2, DivisionKind kind, std::uint64_t seed) {
    ExerciseOptions o = DefaultOptions(Mode::Division);
    o.count = count;
    o.digits1 = d1;
    o.digits2 = d2;
    o.kind = kind;
    o.seed = seed;
    return o;
}

// For the methods that write both numbers under each other; the same arguments serve addition and
// subtraction, so only the mode tells them apart.
ExerciseOptions Column(Mode mode, int count, int d1, int d2, int k1, int k2, std::uint64_t seed) {
    ExerciseOptions o = DefaultOptions(mode);
    o.count = count;
    o.digits1 = d1;
    o.digits2 = d2;
    o.decimals1 = k1;
    o.decimals2 = k2;
    o.seed = seed;
    return o;
}

// The methods in `more` come on top of o.mode, and o.count stays the number of tasks of the whole
// sheet, not of each method.
ExerciseOptions Mixed(ExerciseOptions o, std::vector<Mode> more) {
    o.mix = std::move(more);
    return o;
}

// The checks below read a maxPeriod of 0 as no limit of the sheet's own.
ExerciseOptions WithMaxPeriod(ExerciseOptions o, int digits) {
    o.maxPeriod = digits;
    return o;
}

// The decimals of a repeating quotient up to its period's end, and its period.
ExerciseOptions WithMaxDecimals(ExerciseOptions o, int decimals, int period) {
    o.maxDecimals = decimals;
    o.maxPeriod = period;
    return o;
}

// Sets both numbers at once, so a later call replaces what an earlier one chose for either of
// them.
ExerciseOptions WithDecimals(ExerciseOptions o, int k1, int k2) {
    o.decimals1 = k1;
    o.decimals2 = k2;
    return o;
}

ExerciseOptions InLayout(ExerciseOptions o, DivisionLayout layout) {
    o.layout = layout;
    return o;
}

// Without this flag ExpectTasksMeet turns down each divisor that ends in 0.
ExerciseOptions WithRoundDivisors(ExerciseOptions o) {
    o.roundDivisors = true;
    return o;
}

// One size for all redraws here, so that the facts compared never differ because of the space a
// worksheet had.
const QSize kWindowSheet(1022, 609);

// Every task: the digits and decimals asked for, nothing trivial, of its kind by
// exact arithmetic, and drawn by the window's worksheet with the right result.
void ExpectTasksMeet(const ExerciseOptions& o, const std::vector<ExerciseTask>& tasks) {
    // ASSERT leaves only this function: the loop over the cases goes on with the next sheet.
    ASSERT_EQ(tasks.size(), static_cast<size_t>(o.count));
    // The pairs are ordered, so "3 · 4" and "4 · 3" are two tasks. The method is not part of the
    // key: in a mix the same two numbers under two methods count as a repeat.
    std::set<std::pair<QString, QString>> distinct;
    for (const ExerciseTask& task : tasks) {
        SCOPED_TRACE(task.Text().toStdString());
        distinct.insert({task.first, task.second});
        const Written x = Read(task.first);
        const Written y = Read(task.second);
        // Compared with the digits and decimals of the sheet as a whole. A sheet with digitsOf or
        // decimalsOf for one method does not fit here; such sheets are checked through PartFor in
        // GradeSheetsKeepToTheirControls.
        EXPECT_EQ(x.digits, o.digits1);
        EXPECT_EQ(y.digits, o.digits2);
        EXPECT_EQ(x.decimals, o.decimals1);
        EXPECT_EQ(y.decimals, o.decimals2);
        EXPECT_FALSE(x.leadingZero || y.leadingZero);
        EXPECT_FALSE(x.trailingZero || y.trailingZero);

        EXPECT_TRUE(o.Has(task.mode));
        // Drawn by the worksheet that solves it on the sheet.
        TaskInput drawn{task.mode, task.first, task.second, kWindowSheet};
        // The worksheet has to be told that a remainder is wanted, or it would go on into decimals
        // and its result could not match the "Rest" text expected below.
        drawn.division = {o.layout, o.minus, o.kind == DivisionKind::Remainder};
        const Picture picture = Redraw(drawn);
        // Fatal, because the facts are dereferenced in the next line.
        ASSERT_TRUE(picture.drawn && picture.facts);
        const WorksheetFacts& facts = *picture.facts;
        EXPECT_EQ(facts.first, task.first);
        EXPECT_EQ(facts.second, task.second);

        if (task.mode == Mode::Multiplication) {
            // Only a plain 1 is trivial. "0,1" has the value 1 too, but with one decimal, and is a
            // proper factor.
            EXPECT_FALSE(x.value == 1 && x.decimals == 0);
            EXPECT_FALSE(y.value == 1 && y.decimals == 0);
            EXPECT_EQ(facts.result, Product(x, y));
            continue;
        }
        if (task.mode == Mode::Addition || task.mode == Mode::Subtraction) {
            const bool plus = task.mode == Mode::Addition;
            const int decimals = std::max(x.decimals, y.decimals);
            // Brings both numbers to the same count of decimals so that whole numbers can be added
            // or subtracted. For "45,6 − 3,75" that is 4560 and 375; the difference 4185 with 2
            // decimals is written "41,85".
            const long long first = x.value * (long long)Power10(decimals - x.decimals);
            const long long second = y.value * (long long)Power10(decimals - y.decimals);
            if (!plus) {
                // Strictly greater, so two equal numbers are turned down as well as a negative
                // result.
                EXPECT_GT(first, second) << "a difference of 0 or below";
            }
            EXPECT_EQ(facts.result, Decimal(plus ? first + second : first - second, decimals));
            continue;
        }
        const unsigned long long a = static_cast<unsigned long long>(x.value);
        const unsigned long long b = static_cast<unsigned long long>(y.value);
        // b is the divisor without its comma, so "0,1" fails here just as 1 does.
        EXPECT_GE(b, 2u);
        if (!o.roundDivisors) {
            EXPECT_NE(b % 10, 0u) << "a round divisor";
        }
        // The remainder is taken from the digit values directly. That is right only because this
        // kind is refused for numbers with decimals; 941 : 2 is expected as "470 Rest 1". The
        // checks of decimals and periods further down do not apply, hence the continue.
        if (o.kind == DivisionKind::Remainder) {
            EXPECT_NE(a % b, 0u) << "nothing left";
            EXPECT_EQ(facts.result, QStringLiteral("%1 Rest %2").arg(a / b).arg(a % b));
            continue;
        }
        // The value of the quotient without commas: a · 10^K2 : b · 10^K1.
        const unsigned long long n = a * Power10(y.decimals);
        // Each side is scaled by the decimals of the other: "0,37 : 0,5" becomes 370 : 500, which
        // is 0,74. With at most 9 digits and 9 decimals both products stay below 10^18.
        const unsigned long long d = b * Power10(x.decimals);
        // Equal sides would make the quotient 1, which counts as trivial.
        EXPECT_NE(n, d);
        const Expansion e = Expand(n, d);
        // Never cut short: a period the bar marks, within the worksheet's steps.
        ASSERT_TRUE(e.known);
        // Holds for each kind that gets this far, Any included, and also where the options name no
        // longest period.
        EXPECT_LE(e.period.size(), 24);
        if (o.maxPeriod > 0) {
            EXPECT_LE(e.period.size(), o.maxPeriod);
        }
        // The period has to be complete within the limit, so the decimals before it count too: 5 :
        // 6 is 0,8333…, one digit of lead and one of period, 2 decimals. A quotient that ends is
        // not held to maxDecimals.
        if (o.maxDecimals > 0 && !e.period.isEmpty()) {
            EXPECT_LE(e.lead.size() + e.period.size(), o.maxDecimals);
        }
        const QString whole = QString::number(e.whole);
        // The length is all that can be compared for every layout; the digits of the period are
        // compared only for the school forms.
        EXPECT_EQ(facts.period.size(), e.period.size());
        if (o.layout != DivisionLayout::Compact) {
            // The school forms write the quotient in its shortest form.
            EXPECT_LE(SchoolSteps(a, x.decimals, b, y.decimals), 26);
            // The period is written once: 5 : 6 has the lead "8" and the period "3" and is
            // expected as "0,83". A whole quotient has neither and gets no comma.
            const QString decimals = e.lead + e.period;
            EXPECT_EQ(facts.result, decimals.isEmpty() ? whole : whole + u',' + decimals);
            EXPECT_EQ(facts.period, e.period);
        } else {
            // The compact sheet's quotient is the true expansion, as far as it
            // goes, its period marked where its own count puts it.
            QString expansion = whole + u',' + e.lead;
            // Writes the period out often enough for the prefix test: even a period of one digit
            // yields 30 decimals. With an empty period nothing is added.
            for (int i = 0; i < 30; ++i)
                expansion += e.period;
            // A result without a comma must be the whole part exactly. The prefix test alone would
            // let "4" pass for "47,5".
            if (!facts.result.contains(u','))
                EXPECT_EQ(facts.result, whole);
            else
                EXPECT_TRUE(expansion.startsWith(facts.result)) << facts.result.toStdString();
            // A quotient that ends must be there to its last decimal; a shortened one such as
            // "12,5" for "12,57" would still have passed as a prefix.
            if (e.period.isEmpty()) {
                EXPECT_EQ(facts.result, e.lead.isEmpty() ? whole : whole + u',' + e.lead);
            }
        }

        // Compares the kind asked for with the expansion. Any promises nothing about the decimals,
        // and Remainder has left the loop earlier; both are listed so that the switch names each
        // kind.
        switch (o.kind) {
        case DivisionKind::Exact:
            EXPECT_TRUE(e.lead.isEmpty() && e.period.isEmpty());
            break;
        case DivisionKind::Terminating:
            EXPECT_TRUE(e.period.isEmpty());
            EXPECT_FALSE(e.lead.isEmpty());
            break;
        case DivisionKind::Repeating:
            EXPECT_GE(e.period.size(), 1);
            break;
        case DivisionKind::Any:
        case DivisionKind::Remainder:
            break;
        }
    }
    // Counted over the whole sheet, after the loop has entered each pair.
    EXPECT_EQ(distinct.size(), tasks.size()) << "tasks repeat";
    // A mix shares the tasks out evenly, the first methods taking one more.
    const std::vector<Mode> modes = o.Modes();
    for (size_t i = 0; i < modes.size(); ++i) {
        // The comparison adds 0 or 1. With 13 tasks and 4 methods each gets 13 / 4 = 3 and the
        // first one, for 13 % 4 = 1, a fourth.
        const auto expected = o.count / int(modes.size()) + (int(i) < o.count % int(modes.size()));
        EXPECT_EQ(std::count_if(tasks.begin(), tasks.end(),
                                [&](const ExerciseTask& task) { return task.mode == modes[i]; }),
                  expected)
            << "method " << int(modes[i]);
    }
}

// The table runs from one-digit numbers up to the limit of 9 digits, through each kind of division
// and the three layouts, and ends with mixes. The seeds written in it are fixed, so a failing
// sheet can be made again from its row alone.
TEST(GenerateExercises, EveryTaskMeetsItsOptions) {
    const ExerciseOptions cases[] = {
        DefaultOptions(Mode::Multiplication),
        DefaultOptions(Mode::Division),
        Multiplication(40, 1, 1, 0, 0, 3),
        Multiplication(40, 1, 1, 1, 1, 4), // "0,7 · 0,3"
        Multiplication(20, 3, 2, 1, 1, 5),
        Multiplication(20, 4, 3, 4, 2, 6),
        Multiplication(40, 9, 9, 3, 5, 7),
        Division(6, 1, 1, DivisionKind::Exact, 8), // every such task there is
        Division(40, 1, 1, DivisionKind::Any, 9),
        Division(30, 2, 2, DivisionKind::Terminating, 10),
        Division(40, 3, 1, DivisionKind::Repeating, 11),
        Division(40, 4, 2, DivisionKind::Repeating, 12),
        Division(40, 4, 2, DivisionKind::Exact, 13),
        Division(40, 6, 3, DivisionKind::Terminating, 14),
        Division(40, 9, 9, DivisionKind::Exact, 15),
        Division(40, 9, 9, DivisionKind::Terminating, 16),
        Division(40, 9, 1, DivisionKind::Repeating, 17),
        Division(40, 9, 5, DivisionKind::Any, 18),
        Division(40, 5, 5, DivisionKind::Any, 19),
        Division(16, 5, 2, DivisionKind::Any, 20), // never cut short
        WithMaxPeriod(Division(10, 2, 1, DivisionKind::Repeating, 21), 6),
        WithMaxPeriod(Division(40, 4, 2, DivisionKind::Any, 22), 3),
        WithMaxPeriod(Division(40, 6, 3, DivisionKind::Repeating, 23), 1),
        WithMaxDecimals(Division(40, 4, 2, DivisionKind::Repeating, 44), 6, 6),
        WithMaxDecimals(Division(40, 5, 3, DivisionKind::Any, 45), 4, 0),
        WithDecimals(WithMaxDecimals(Division(30, 3, 1, DivisionKind::Repeating, 46), 2, 1), 1, 0),
        WithDecimals(Division(20, 3, 2, DivisionKind::Exact, 24), 1, 1),       // "12,5 : 2,5"
        WithDecimals(Division(20, 4, 2, DivisionKind::Terminating, 25), 2, 1), // "12,75 : 1,5"
        WithDecimals(Division(20, 3, 2, DivisionKind::Repeating, 26), 0, 1),   // "16 : 0,3"
        WithDecimals(Division(40, 6, 3, DivisionKind::Any, 27), 3, 2),
        WithDecimals(Division(40, 7, 4, DivisionKind::Exact, 28), 1, 3),
        WithDecimals(Division(40, 8, 3, DivisionKind::Terminating, 29), 5, 0),
        WithDecimals(Division(12, 2, 1, DivisionKind::Any, 30), 2, 1), // "0,37 : 0,5"
        WithRoundDivisors(Division(40, 3, 2, DivisionKind::Exact, 31)),
        Division(40, 3, 1, DivisionKind::Remainder, 32),
        Division(40, 6, 2, DivisionKind::Remainder, 33),
        InLayout(Division(40, 4, 2, DivisionKind::Repeating, 34), DivisionLayout::Compact),
        InLayout(Division(40, 9, 5, DivisionKind::Any, 35), DivisionLayout::Compact),
        InLayout(Division(40, 5, 2, DivisionKind::Terminating, 36), DivisionLayout::Short),
        Column(Mode::Addition, 40, 4, 3, 0, 0, 37),
        Column(Mode::Addition, 40, 5, 5, 2, 1, 38), // "345,67 + 1234,5"
        Column(Mode::Subtraction, 40, 4, 3, 0, 0, 39),
        Column(Mode::Subtraction, 40, 3, 3, 1, 2, 40), // "45,6 − 3,75"
        Column(Mode::Subtraction, 3, 1, 1, 0, 0, 41),
        Mixed(Division(12, 3, 1, DivisionKind::Exact, 42), {Mode::Multiplication}),
        Mixed(Column(Mode::Addition, 13, 4, 3, 1, 1, 43),
              {Mode::Subtraction, Mode::Multiplication, Mode::Division}),
    };
    // The rows have no names; the trace prints the options that tell them apart, and
    // ExpectTasksMeet adds the text of the task.
    for (const ExerciseOptions& o : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(o.mode) << " digits " << o.digits1 << ":"
                                        << o.digits2 << " decimals " << o.decimals1 << ":"
                                        << o.decimals2 << " kind " << int(o.kind));
        ExpectTasksMeet(o, GenerateExercises(o));
    }
}

// Two calls with equal options must agree, which rules out any state kept between calls. Changing
// nothing but the seed must change the sheet.
TEST(GenerateExercises, TheSeedAloneDecidesTheTasks) {
    const ExerciseOptions o = Division(12, 4, 2, DivisionKind::Repeating, 42);
    EXPECT_EQ(GenerateExercises(o), GenerateExercises(o));
    ExerciseOptions other = o;
    other.seed = 43;
    EXPECT_NE(GenerateExercises(o), GenerateExercises(other));
    // Pinned, so that a change of the generator (which would change every
    // sheet made again from its number) does not go unnoticed.
    const std::vector<ExerciseTask> pinned =
        GenerateExercises(Division(3, 3, 1, DivisionKind::Any, 1));
    // The sizes are asserted first, because the comparison below indexes into both lists.
    ASSERT_EQ(pinned.size(), 3u);
    const auto multiplied = GenerateExercises(Multiplication(2, 3, 2, 1, 0, 1));
    ASSERT_EQ(multiplied.size(), 2u);
    // All five tasks are joined into one text, so a mismatch shows the whole new output at once. A
    // new order of the random draws changes this line even when each task is still valid.
    EXPECT_EQ(pinned[0].Text() + u'|' + pinned[1].Text() + u'|' + pinned[2].Text() + u'|' +
                  multiplied[0].Text() + u'|' + multiplied[1].Text(),
              QStringLiteral("941 : 2|908 : 6|977 : 8|66,1 · 78|30,7 · 88"));
}

// Tasks are drawn uniformly: over many sheets each divisor of a terminating
// division comes up as often as its share of all such tasks, counted by brute
// force (the space is too big to be listed by the generator, which draws it).
TEST(GenerateExercises, TerminatingDivisorsComeUpByTheirShare) {
    std::map<long long, double> share;
    double total = 0;
    // Lists all 900000 six-digit dividends for each divisor from 2 to 9. The range must be the one
    // that Division(40, 6, 1, …) draws from, or the shares would not be comparable.
    for (long long b = 2; b <= 9; ++b)
        for (long long a = 100000; a <= 999999; ++a) {
            const Expansion e = Expand(a, b);
            // Ends, but not as a whole number. The divisors 3, 7 and 9 never do that and get no
            // entry. 6 does when the remainder is 3, that is for 150000 dividends, against 450000
            // for 2, where each odd dividend counts.
            if (e.period.isEmpty() && !e.lead.isEmpty()) {
                share[b] += 1;
                total += 1;
            }
        }
    std::map<long long, double> seen;
    double drawn = 0;
    // 100 sheets of 40 tasks make 4000 draws. The seeds are fixed, so the result is the same on
    // each run and the tolerance below cannot fail by chance.
    for (std::uint64_t seed = 1; seed <= 100; ++seed)
        for (const ExerciseTask& task :
             GenerateExercises(Division(40, 6, 1, DivisionKind::Terminating, seed))) {
            seen[task.second.toLongLong()] += 1;
            drawn += 1;
        }
    // Both sides are shares of their own total. The rarest divisor, 6, has about 0.054 of all
    // tasks, well above the tolerance of 0.02, so one that never came up would be noticed here.
    for (const auto& [b, count] : share)
        EXPECT_NEAR(seen[b] / drawn, count / total, 0.02) << "divisor " << b;
    // Reading seen[b] above has added an entry for each divisor in share. The sizes therefore
    // differ now only if a divisor was drawn that has no terminating task at all.
    EXPECT_EQ(seen.size(), share.size());
}

// Each row pairs options that cannot be met with the start of the message expected. The texts are
// what a user reads, so rewording one in the generator means changing it here as well.
TEST(GenerateExercises, ImpossibleChoicesAreRefusedNamingTheConflict) {
    struct Case {
        ExerciseOptions options;
        const char* message;
    };
    // These two are built by hand because the builder for multiplications has no argument for a
    // kind or a period.
    ExerciseOptions kindInMultiplication = DefaultOptions(Mode::Multiplication);
    kindInMultiplication.kind = DivisionKind::Exact;
    ExerciseOptions periodInMultiplication = DefaultOptions(Mode::Multiplication);
    periodInMultiplication.maxPeriod = 3;
    // The counts in the messages can be checked by hand. With one digit each, 4:2, 6:2, 8:2, 6:3,
    // 9:3 and 8:4 are the 6 whole divisions once divisor 1 and quotient 1 are left out. The 30
    // that end come from the divisors 2, 4, 5, 6 and 8 with 5, 7, 8, 2 and 8 dividends. The 20
    // with a period of one digit come from 3, 6 and 9 with 6, 6 and 8.
    const Case cases[] = {
        {Division(40, 1, 1, DivisionKind::Exact, 1),
         "Es gibt nur 6 verschiedene Divisionen mit 1:1 Stellen und ganzzahligem Ergebnis, nicht "
         "40."},
        {Division(40, 1, 1, DivisionKind::Terminating, 1),
         "Es gibt nur 30 verschiedene Divisionen mit 1:1 Stellen und endlichem, nicht ganzzahligem "
         "Ergebnis, nicht 40."},
        {Division(12, 2, 3, DivisionKind::Any, 1),
         "Der Dividend braucht mindestens so viele Stellen wie der Divisor, nicht 2:3."},
        {Division(0, 3, 1, DivisionKind::Any, 1),
         "Die Anzahl der Aufgaben muss von 1 bis 40 reichen, nicht 0."},
        {Division(41, 3, 1, DivisionKind::Any, 1),
         "Die Anzahl der Aufgaben muss von 1 bis 40 reichen, nicht 41."},
        {Division(12, 10, 1, DivisionKind::Any, 1), "Jede Zahl hat 1 bis 9 Stellen, nicht 10:1."},
        {Multiplication(12, 0, 2, 0, 0, 1), "Jede Zahl hat 1 bis 9 Stellen, nicht 0:2."},
        {Multiplication(12, 2, 2, 3, 0, 1), "Ein Faktor hat höchstens so viele Nachkommastellen "
                                            "wie Stellen, nicht 3:0 bei 2:2 Stellen."},
        // The rule of decimals names the numbers of the method, and of a mix none
        // in particular: a summand is no factor.
        {Column(Mode::Addition, 12, 2, 2, 0, 3, 1),
         "Ein Summand hat höchstens so viele Nachkommastellen wie Stellen, nicht 0:3 bei 2:2 "
         "Stellen."},
        {Column(Mode::Subtraction, 12, 2, 2, 3, 0, 1),
         "Minuend und Subtrahend haben höchstens so viele Nachkommastellen wie Stellen, nicht 3:0 "
         "bei 2:2 Stellen."},
        {Mixed(Multiplication(12, 2, 2, 3, 0, 1), {Mode::Addition}),
         "Jede Zahl hat höchstens so viele Nachkommastellen wie Stellen, nicht 3:0 bei 2:2 "
         "Stellen."},
        {kindInMultiplication, "Die Art des Ergebnisses gibt es nur bei der Division."},
        {periodInMultiplication, "Eine Periode gibt es nur bei der Division."},
        {Division(40, 9, 9, DivisionKind::Repeating, 1),
         "Divisionen mit 9:9 Stellen und periodischem Ergebnis (Periode von 1 bis 24 Stellen) "
         "ohne Divisoren wie 10, 20 oder 100 sind zu selten"},
        {WithDecimals(Division(12, 3, 2, DivisionKind::Any, 1), 4, 0),
         "Dividend und Divisor haben höchstens so viele Nachkommastellen wie Stellen, nicht 4:0 "
         "bei 3:2 Stellen."},
        {WithMaxPeriod(Division(12, 3, 1, DivisionKind::Exact, 1), 6),
         "Eine längste Periode passt nur zu periodischem oder beliebigem Ergebnis, nicht zu "
         "ganzzahligem Ergebnis."},
        {WithMaxPeriod(Division(12, 3, 1, DivisionKind::Repeating, 1), 25),
         "Die längste Periode hat 1 bis 24 Stellen, nicht 25."},
        {WithMaxPeriod(Division(40, 1, 1, DivisionKind::Repeating, 1), 1),
         "Es gibt nur 20 verschiedene Divisionen mit 1:1 Stellen und periodischem Ergebnis "
         "(Periode von 1 Stelle), nicht 40."},
        {Mixed(Division(12, 3, 1, DivisionKind::Any, 1), {Mode::Addition, Mode::Division}),
         "Jede Rechenart kommt in einer Mischung nur einmal vor."},
        {Mixed(Division(1, 3, 1, DivisionKind::Any, 1), {Mode::Addition}),
         "2 Rechenarten brauchen mindestens 2 Aufgaben, nicht 1."},
        {[] {
             // Lambdas called on the spot set fields for which there is no builder, while the row
             // stays in the table.
             ExerciseOptions o =
                 Mixed(Column(Mode::Addition, 12, 3, 1, 0, 0, 1), {Mode::Multiplication});
             o.kind = DivisionKind::Exact;
             return o;
         }(),
         "Die Art des Ergebnisses gibt es nur bei der Division."},
        {Column(Mode::Subtraction, 12, 2, 3, 0, 0, 1),
         "Es gibt keine Subtraktionen mit 2:3 Stellen und 0:0 Nachkommastellen ohne negatives "
         "Ergebnis."},
        {WithDecimals(Division(12, 3, 2, DivisionKind::Remainder, 1), 1, 1),
         "Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit 1:1 Nachkommastellen."},
        {[] {
             ExerciseOptions o = DefaultOptions(Mode::Addition);
             o.remainder = true;
             return o;
         }(),
         "Einen Rest gibt es nur bei der Division."},
        {[] {
             ExerciseOptions o = Division(12, 3, 1, DivisionKind::Repeating, 1);
             o.remainder = true;
             return o;
         }(),
         "Mit Rest angegeben hat ein Ergebnis keine Nachkommastellen: das passt nicht zu "
         "periodischem Ergebnis (Periode von 1 bis 24 Stellen)."},
        {[] {
             ExerciseOptions o = WithDecimals(Division(12, 3, 2, DivisionKind::Any, 1), 1, 0);
             o.remainder = true;
             return o;
         }(),
         "Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit 1:0 Nachkommastellen."},
        {InLayout(Division(12, 3, 1, DivisionKind::Remainder, 1), DivisionLayout::Compact),
         "Divisionen mit Komma oder mit Rest zeigt die Darstellung ‚Kompakt‘ nicht"},
        {WithMaxPeriod(Division(12, 3, 1, DivisionKind::Remainder, 1), 2),
         "Eine längste Periode passt nur zu periodischem oder beliebigem Ergebnis, nicht zu "
         "einem Rest."},
        // A whole quotient of numbers with more decimals in the dividend would
        // end in 0.
        {WithDecimals(Division(5, 3, 1, DivisionKind::Exact, 1), 1, 0),
         "Es gibt keine Divisionen mit 3:1 Stellen und 1:0 Nachkommastellen und ganzzahligem "
         "Ergebnis."},
        {[] {
             ExerciseOptions o = Division(12, 3, 1, DivisionKind::Exact, 1);
             o.carry = CarryRule::Some;
             return o;
         }(),
         "Überträge gibt es bei Addition, Subtraktion und Multiplikation, nicht bei der "
         "Division."},
        {[] {
             ExerciseOptions o = Column(Mode::Subtraction, 12, 3, 2, 0, 0, 1);
             o.mix = {Mode::Addition};
             o.carry = CarryRule::Zero;
             return o;
         }(),
         "Entbündeln über eine Null gibt es nur auf einem Blatt mit Subtraktionen allein."},
        {[] {
             ExerciseOptions o = Column(Mode::Addition, 12, 3, 2, 0, 0, 1);
             // Digits are given for a method that is neither the sheet's mode nor in its mix.
             o.digitsOf = {{Mode::Division, {3, 1}}};
             return o;
         }(),
         "Auf dem Blatt sind keine Divisionen: Stellen oder Nachkommastellen für sie passen "
         "nicht."},
        {[] {
             ExerciseOptions o = Column(Mode::Addition, 12, 3, 2, 0, 0, 1);
             o.mix = {Mode::Division};
             // The sheet's own 3:2 would suit a division; the digits given for the division alone
             // are what is refused.
             o.digitsOf = {{Mode::Division, {2, 3}}};
             return o;
         }(),
         "Der Dividend braucht mindestens so viele Stellen wie der Divisor, nicht 2:3."},
        {[] {
             ExerciseOptions o = Column(Mode::Addition, 12, 3, 2, 0, 0, 1);
             o.mix = {Mode::Multiplication};
             // Only the decimals are given for the multiplication, so its digits stay those of the
             // sheet, as the 3:2 in the message shows.
             o.decimalsOf = {{Mode::Multiplication, {4, 0}}};
             return o;
         }(),
         "Ein Faktor hat höchstens so viele Nachkommastellen wie Stellen, nicht 4:0 bei 3:2 "
         "Stellen."},
        {[] {
             ExerciseOptions o = Column(Mode::Addition, 12, 3, 2, 0, 0, 1);
             o.subtraction = SubtractionMethod::Complement;
             return o;
         }(),
         "Ein Verfahren der Subtraktion gibt es nur mit Subtraktionen."},
        {[] {
             ExerciseOptions o = Column(Mode::Addition, 12, 2, 2, 0, 0, 1);
             // The smallest sum of two two-digit numbers is 10 + 10 = 20, so no task can stay
             // within 15.
             o.maxResult = 15;
             return o;
         }(),
         "Es gibt keine Additionen mit 2:2 Stellen und 0:0 Nachkommastellen und Ergebnissen bis "
         "15."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Getting past the call is itself a failure. An exception of another type is not caught
        // here and is reported by the test framework.
        try {
            GenerateExercises(c.options);
            ADD_FAILURE() << "not refused";
        } catch (const ExerciseError& e) {
            // Only the beginning is compared, so a message may go on after the text in the table,
            // as some rows rely on by stopping before the full stop. The literals hold umlauts,
            // hence the conversion from UTF-8.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.message))) << e.what();
        }
    }
}

// The kind the generator sees is the kind the worksheet draws: a period bar
// exactly for Repeating, the whole finite quotient for Terminating.
TEST(KindOf, AgreesWithTheDrawnWorksheet) {
    struct Case {
        long long a, b;
        DivisionKind kind;
    };
    // The rows sit at the borders between the kinds. 1 : 97 has a period of 96 digits. 234881024
    // is 7 · 2^25, so 25 decimals come before a period of 6. 4 : 12 shows that the fraction is
    // reduced first, to 1 : 3, and 1024 = 2^10 needs 10 decimals to end.
    const Case named[] = {
        {1458, 143, DivisionKind::Repeating},
        {1, 3, DivisionKind::Repeating},
        {4, 12, DivisionKind::Repeating},
        {1, 97, DivisionKind::Any},                // period too long for the bar
        {999999999, 234881024, DivisionKind::Any}, // cut short by the step limit
        {1, 1024, DivisionKind::Terminating},
        {7, 1, DivisionKind::Exact},
        {1001, 8, DivisionKind::Terminating},
        {1000, 8, DivisionKind::Exact},
    };
    for (const Case& c : named)
        EXPECT_EQ(KindOf(c.a, c.b), c.kind) << c.a << " : " << c.b;

    // The engine's sequence is laid down by the C++ standard, and the numbers are taken with %
    // instead of a library distribution, so the same 3000 divisions are tested on every platform.
    std::mt19937_64 rng(2024);
    for (int i = 0; i < 3000; ++i) {
        const int digitsA = 1 + static_cast<int>(rng() % 9);
        // The divisor gets at most as many digits as the dividend, the rule the generator enforces
        // for its own tasks.
        const int digitsB = 1 + static_cast<int>(rng() % digitsA);
        long long lowA = 1, lowB = 1;
        for (int k = 1; k < digitsA; ++k)
            lowA *= 10;
        for (int k = 1; k < digitsB; ++k)
            lowB *= 10;
        // lowA is the smallest number with digitsA digits, and 9 * lowA is how many there are: for
        // 3 digits, 100 plus 0 to 899.
        const long long a = lowA + static_cast<long long>(rng() % (9 * lowA));
        // A one-digit divisor could come out as 1; it is raised to 2, the smallest divisor that
        // tasks use.
        const long long b = std::max(2LL, lowB + static_cast<long long>(rng() % (9 * lowB)));
        const Picture picture =
            Redraw(TaskInput{Mode::Division, QString::number(a), QString::number(b), kWindowSheet});
        ASSERT_TRUE(picture.facts);
        const Expansion e = Expand(a, b);
        const QString full = QString::number(e.whole) + u',' + e.lead;
        const DivisionKind kind = KindOf(a, b);
        SCOPED_TRACE(testing::Message() << a << " : " << b);
        // Compared as an equivalence: a bar without the kind Repeating fails just like the kind
        // without a bar.
        EXPECT_EQ(kind == DivisionKind::Repeating, !picture.facts->period.isEmpty());
        // Where the expansion is not known, or its period is longer than 24 digits, the kind must
        // fall back to Any.
        if (!e.known || e.period.size() > 24) {
            EXPECT_EQ(kind, DivisionKind::Any);
        }
        // For a quotient that ends with decimals, Terminating must go together with the worksheet
        // showing all of them. Whole quotients are left out, since `full` would end in a bare
        // comma for them.
        if (e.period.isEmpty() && a % b != 0) {
            EXPECT_EQ(kind == DivisionKind::Terminating, picture.facts->result == full);
        }
    }
}

} // namespace

namespace {

// The two numbers of a column task as a pupil writes them under each other:
// digit strings of equal length, the commas under each other (missing decimals
// as zeros, missing places in front as blanks read as 0).
std::pair<QString, QString> InColumns(const QString& first, const QString& second) {
    // Read is needed only for the decimals; the digits come from the texts, so that zeros in front
    // keep their columns.
    const Written x = Read(first), y = Read(second);
    const int decimals = std::max(x.decimals, y.decimals);
    // For "45,6" and "3,75" the first becomes "4560" and the second "375", which is then padded in
    // front to "0375". After that equal indexes mean equal places and the comma no longer matters.
    QString a = QString(first).remove(u',') + QString(decimals - x.decimals, u'0');
    QString b = QString(second).remove(u',') + QString(decimals - y.decimals, u'0');
    const qsizetype width = std::max(a.size(), b.size());
    return {a.rightJustified(width, u'0'), b.rightJustified(width, u'0')};
}

struct ColumnCarries {
    // acrossZero is set by subtractions alone; `any` is used for all three methods that have
    // carries.
    bool any = false, acrossZero = false;
};

// Worked column by column from the right, as by hand.
ColumnCarries CarriesByHand(const ExerciseTask& task) {
    ColumnCarries c;
    if (task.mode == Mode::Multiplication) {
        // Each digit of the second factor times the first; a carry passed on to
        // the next digit of the first factor.
        const QString a = QString(task.first).remove(u',');
        const QString b = QString(task.second).remove(u',');
        for (const QChar digit : b) {
            // Each digit of the second factor starts a new row of its own. Carries from adding up
            // these rows afterwards are not looked at.
            int carry = 0;
            for (qsizetype i = a.size() - 1; i >= 0; --i) {
                carry = (a[i].digitValue() * digit.digitValue() + carry) / 10;
                // A carry out of the leading digit is simply written down and not counted. 61 · 3
                // = 183 has none, while in 26 · 3 the 18 passes a 1 on to the next digit.
                if (carry > 0 && i > 0) c.any = true;
            }
        }
        return c;
    }
    const auto [top, bottom] = InColumns(task.first, task.second);
    // Unlike in a multiplication, a carry out of the leading column counts here: 95 + 12 has one
    // although 5 + 2 does not.
    int carry = 0;
    for (qsizetype i = top.size() - 1; i >= 0; --i) {
        const int t = top[i].digitValue(), b = bottom[i].digitValue();
        if (task.mode == Mode::Addition) {
            carry = (t + b + carry) >= 10 ? 1 : 0;
        } else {
            // A ten unbundled from this column when it has a 0 goes across it.
            if (carry == 1 && t == 0) c.acrossZero = true;
            // The check for a 0 above has to come first, as this line overwrites the carry from
            // the column to the right. In 403 − 158 the units need a ten, the tens column holds a
            // 0, and so acrossZero is set before the ten is taken from the hundreds.
            carry = t - carry < b ? 1 : 0;
        }
        c.any = c.any || carry == 1;
    }
    return c;
}

// The result's value times 10^decimals, by exact arithmetic.
long double ResultValue(const ExerciseTask& task) {
    const Written x = Read(task.first), y = Read(task.second);
    // Undoes the removal of the comma, so "45,6" is 456 / 10 and the value returned can be
    // compared with maxResult directly. Such divisions are not exact in binary, which the caller
    // allows for with a small margin.
    const long double a = x.value / std::pow(10.0L, x.decimals);
    const long double b = y.value / std::pow(10.0L, y.decimals);
    switch (task.mode) {
    case Mode::Addition:
        return a + b;
    case Mode::Subtraction:
        return a - b;
    case Mode::Multiplication:
        return a * b;
    case Mode::Division:
        return a / b;
    }
    return 0;
}

// A maxResult of 0 leaves the results unlimited, and CarryRule::Any leaves the carries open; rows
// of the table use these to test one control at a time.
ExerciseOptions Grade(ExerciseOptions o, std::int64_t maxResult, CarryRule carry) {
    o.maxResult = maxResult;
    o.carry = carry;
    return o;
}

} // namespace

// A sheet for each grade made with the controls a class needs: every task keeps
// to its method's digits and decimals, to the largest result, and to the carries
// asked for, worked out by hand column by column.
TEST(GenerateExercises, GradeSheetsKeepToTheirControls) {
    // Three methods with digits of their own: 5:4 for the additions from the sheet, 5:3 for the
    // subtractions and 3:2 for the multiplications from digitsOf.
    ExerciseOptions grade5 = Column(Mode::Addition, 18, 5, 4, 0, 0, 55);
    grade5.mix = {Mode::Subtraction, Mode::Multiplication};
    grade5.digitsOf = {{Mode::Subtraction, {5, 3}}, {Mode::Multiplication, {3, 2}}};
    ExerciseOptions grade6 = Division(16, 3, 1, DivisionKind::Any, 66);
    grade6.decimals1 = 1;
    grade6.mix = {Mode::Multiplication};
    grade6.digitsOf = {{Mode::Multiplication, {3, 2}}};
    grade6.decimalsOf = {{Mode::Multiplication, {1, 1}}};
    // Called last, because the defaults depend on the decimals and the mix set above. The three
    // false values say that nothing was chosen by the user.
    SettleDefaults(grade6, false, false, false);
    ExerciseOptions grade4 = Division(20, 3, 1, DivisionKind::Any, 44);
    SettleDefaults(grade4, false, false, false);
    const ExerciseOptions cases[] = {
        Grade(Column(Mode::Addition, 30, 3, 3, 0, 0, 31), 1000, CarryRule::Any),
        Grade(Column(Mode::Addition, 30, 3, 3, 0, 0, 32), 1000, CarryRule::None),
        Grade(Column(Mode::Addition, 30, 3, 3, 0, 0, 33), 1000, CarryRule::Some),
        Grade(Column(Mode::Subtraction, 30, 3, 3, 0, 0, 34), 0, CarryRule::None),
        Grade(Column(Mode::Subtraction, 30, 3, 2, 0, 0, 35), 0, CarryRule::Zero),
        Grade(Column(Mode::Subtraction, 30, 4, 3, 0, 0, 36), 0, CarryRule::Some),
        Grade(Column(Mode::Subtraction, 30, 5, 4, 2, 1, 37), 0, CarryRule::Zero),
        Grade(Column(Mode::Addition, 30, 4, 3, 1, 2, 38), 0, CarryRule::None),
        Grade(Multiplication(30, 3, 1, 0, 0, 41), 0, CarryRule::None),
        Grade(Multiplication(30, 3, 1, 0, 0, 42), 5000, CarryRule::Some),
        Grade(Multiplication(30, 4, 2, 1, 1, 43), 1000, CarryRule::Any),
        grade4,
        Grade(Division(30, 4, 1, DivisionKind::Exact, 45), 500, CarryRule::Any),
        grade5,
        grade6,
        Grade(grade5, 100000, CarryRule::Some),
    };
    for (const ExerciseOptions& o : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(o.mode) << " seed " << o.seed);
        const std::vector<ExerciseTask> tasks = GenerateExercises(o);
        ASSERT_EQ(tasks.size(), size_t(o.count));
        for (const ExerciseTask& task : tasks) {
            SCOPED_TRACE(task.Text().toStdString());
            // PartFor gives the options as they apply to one method, so a subtraction of the grade
            // 5 sheet is held to 5:3 and not to the sheet's 5:4.
            const ExerciseOptions own = o.PartFor(task.mode);
            EXPECT_EQ(Read(task.first).digits, own.digits1);
            EXPECT_EQ(Read(task.second).digits, own.digits2);
            EXPECT_EQ(Read(task.first).decimals, own.decimals1);
            EXPECT_EQ(Read(task.second).decimals, own.decimals2);
            const long double result = ResultValue(task);
            if (o.maxResult > 0) {
                // The margin takes up the rounding of ResultValue, so that a result exactly at the
                // limit does not fail.
                EXPECT_LE(result, o.maxResult + 1e-9L);
            }
            // Divisions leave the loop here. No carry rule applies to them, and CarriesByHand
            // would work them as subtractions, since that is its branch for whatever is neither an
            // addition nor a multiplication.
            if (task.mode == Mode::Division) {
                EXPECT_GE(result, 1) << "a quotient below 1";
                continue;
            }
            const ColumnCarries carries = CarriesByHand(task);
            switch (o.carry) {
            case CarryRule::Any:
                break;
            case CarryRule::None:
                EXPECT_FALSE(carries.any) << "a carry";
                break;
            case CarryRule::Some:
                EXPECT_TRUE(carries.any) << "no carry";
                break;
            // A carry alone is not enough: 52 − 17 unbundles a ten but meets no 0 on the way.
            case CarryRule::Zero:
                EXPECT_TRUE(carries.acrossZero) << "no unbundling across a 0";
                break;
            }
        }
    }
    // A largest result below what any task can have, and carries that none has.
    ExerciseOptions none = Grade(Column(Mode::Addition, 5, 2, 2, 0, 0, 1), 15, CarryRule::Any);
    EXPECT_THROW(GenerateExercises(none), ExerciseError);
    // 9 · 9 = 81 writes its 8 in front with no further digit to pass it to, and by the count of
    // CarriesByHand that is no carry.
    none = Grade(Multiplication(5, 1, 1, 0, 0, 1), 0, CarryRule::Some);
    EXPECT_THROW(GenerateExercises(none), ExerciseError) << "one digit times one has no carry";
}

// The safe defaults: whole divisions that come out unless decimals or a
// remainder are asked for, periods of at most 6 digits that end by the 6th
// decimal where quotients may repeat, quotients from 1 unless asked otherwise;
// what the user chose stays.
TEST(SettleDefaults, OnlyWhatWasNotChosen) {
    // The three flags tell SettleDefaults which settings were chosen already: the kind, the
    // longest period, and whether quotients start from 1. With all of them false it fills in
    // everything.
    ExerciseOptions plain = DefaultOptions(Mode::Division);
    SettleDefaults(plain, false, false, false);
    EXPECT_EQ(plain.kind, DivisionKind::Exact);
    EXPECT_EQ(plain.maxPeriod, 0);
    EXPECT_TRUE(plain.quotientFromOne);

    ExerciseOptions decimals = WithDecimals(DefaultOptions(Mode::Division), 1, 0);
    // The third flag is true, so quotientFromOne must stay as it was, although kind and period are
    // still settled.
    SettleDefaults(decimals, false, false, true);
    EXPECT_EQ(decimals.kind, DivisionKind::Any);
    EXPECT_EQ(decimals.maxPeriod, kDefaultMaxPeriod);
    EXPECT_FALSE(decimals.quotientFromOne);

    ExerciseOptions remainder = DefaultOptions(Mode::Division);
    // Only the flag is set, not the kind Remainder. The kind must become Any, because Exact would
    // leave nothing over.
    remainder.remainder = true;
    SettleDefaults(remainder, false, false, false);
    EXPECT_EQ(remainder.kind, DivisionKind::Any);
    EXPECT_EQ(remainder.maxPeriod, 0) << "a remainder has no period";

    // Where quotients repeat, the period ends by the 6th decimal too, unless a
    // longest period is asked for; decimals asked for hold the period as well
    // and say that quotients may repeat.
    ExerciseOptions repeating = Division(12, 3, 1, DivisionKind::Repeating, 1);
    SettleDefaults(repeating, true, false, false);
    EXPECT_EQ(repeating.maxPeriod, kDefaultMaxPeriod);
    EXPECT_EQ(repeating.maxDecimals, kDefaultMaxDecimals);
    ExerciseOptions longPeriods = Division(12, 3, 1, DivisionKind::Repeating, 1);
    longPeriods.maxPeriod = 12;
    // With a longest period of 12 chosen, the usual limit of decimals must stay off: a period of
    // that length could not end by the 6th decimal.
    SettleDefaults(longPeriods, true, true, false);
    EXPECT_EQ(longPeriods.maxPeriod, 12);
    EXPECT_EQ(longPeriods.maxDecimals, 0);
    ExerciseOptions fewDecimals = DefaultOptions(Mode::Division);
    // A period lies within the decimals, so a limit of 3 decimals also limits the period to 3,
    // below the usual default.
    fewDecimals.maxDecimals = 3;
    SettleDefaults(fewDecimals, false, false, false);
    EXPECT_EQ(fewDecimals.kind, DivisionKind::Any);
    EXPECT_EQ(fewDecimals.maxPeriod, 3);
    EXPECT_EQ(fewDecimals.maxDecimals, 3);

    // Digits of a method mixed in decide for it.
    ExerciseOptions mixed = DefaultOptions(Mode::Multiplication);
    mixed.mix = {Mode::Division};
    // Neither the sheet's mode nor its own decimals ask for anything but whole numbers; the entry
    // for the division alone has to turn the kind from Exact to Any.
    mixed.decimalsOf = {{Mode::Division, {1, 0}}};
    SettleDefaults(mixed, false, false, false);
    EXPECT_EQ(mixed.kind, DivisionKind::Any);

    // The whole struct is compared, so a field touched by mistake shows up whichever it is.
    ExerciseOptions addition = DefaultOptions(Mode::Addition);
    SettleDefaults(addition, false, false, false);
    EXPECT_EQ(addition, DefaultOptions(Mode::Addition)) << "nothing of divisions without them";
}

// Answered with a remainder, a division never reaches its decimals: divisors
// whose period would be too long for the bar (29, 47, 97) come up too.
TEST(GenerateExercises, RemaindersTakeEveryDivisor) {
    std::set<long long> longPeriods;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        ExerciseOptions o = Division(40, 3, 2, DivisionKind::Any, seed);
        // Kind Any with the remainder flag is a different way to ask for remainders than
        // DivisionKind::Remainder, which the table of EveryTaskMeetsItsOptions covers.
        o.remainder = true;
        for (const ExerciseTask& task : GenerateExercises(o)) {
            const long long b = Read(task.second).value;
            // 1 : b is already in lowest terms, so it shows the full period that b can cause,
            // whatever the dividend of the task was. An expansion that is not known counts as too
            // long.
            if (!Expand(1, b).known || Expand(1, b).period.size() > 24) longPeriods.insert(b);
        }
    }
    // One such divisor among the 200 tasks is enough; which ones come up is left to the seeds.
    EXPECT_FALSE(longPeriods.empty());
}
