// Every equation a pupil or teacher reads holds exactly: in the step sentences
// of every method and layout, in their screen-reader form and in the check's
// sentences. Equations are found in the text ("a op b = c", "a : b = q Rest r",
// "q mit Periode p", "a : b ≈ c", "7 · 8 ist 56", "9 passt 6-mal in 55", "von
// 9 bis 12 sind es 3") and worked out in exact rational arithmetic.
#include "practice/answer.h"
#include "practice/diagnosis.h"
#include "practice/task.h"
#include "redraw/countries.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"
#include "working/written.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <string>

using namespace schriftlich;

namespace {

// A 64-bit integer holds about 19 digits, so cross products such as `a.num * b.den + b.num *
// a.den` could overflow it. `__extension__` keeps pedantic builds from warning about the
// non-standard type.
__extension__ typedef __int128 Big; // products of two 9-digit numbers and their denominators

// An exact rational number. `Reduced` keeps it in lowest terms with a positive denominator and
// writes zero as 0/1; `Equal` depends on that form, so a fraction built by hand has to respect it.
struct Fraction {
    Big num = 0;
    Big den = 1;
};

// Euclid's algorithm on absolute values. The result is never zero: for 0 and 0 it is 1, so
// `Reduced` can divide by it.
Big Gcd(Big a, Big b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const Big t = a % b;
        a = b;
        b = t;
    }
    return a == 0 ? 1 : a;
}

// Moves a negative sign into the numerator before dividing out the common factor, so that each
// value has just one representation: 375/100 becomes 15/4, and 0/100 becomes 0/1.
Fraction Reduced(Big num, Big den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Big g = Gcd(num, den);
    return {num / g, den / g};
}

// Reads digits with at most one decimal comma: "3,75" gives the digits 375 and two decimals, so
// 375/100, reduced to 15/4. A decimal point is not understood, since `digitValue` is -1 for it;
// English numbers need their commas back first.
Fraction Parse(const QString& number) {
    const QString digits = QString(number).remove(u',');
    const qsizetype comma = number.indexOf(u',');
    Big den = 1;
    // Without a comma `comma` is -1, and the first condition keeps the loop from counting the
    // whole number as decimals.
    for (qsizetype i = 0; comma >= 0 && i < number.size() - comma - 1; ++i)
        den *= 10;
    Big num = 0;
    for (const QChar c : digits)
        num = num * 10 + c.digitValue();
    return Reduced(num, den);
}

Fraction Add(Fraction a, Fraction b) {
    return Reduced(a.num * b.den + b.num * a.den, a.den * b.den);
}
Fraction Sub(Fraction a, Fraction b) {
    return Reduced(a.num * b.den - b.num * a.den, a.den * b.den);
}
// Cancels crosswise before multiplying, which keeps the products small: for 3/4 · 2/9, 3/9 becomes
// 1/3 and 2/4 becomes 1/2, leaving 1/6.
Fraction Mul(Fraction a, Fraction b) {
    const Fraction x = Reduced(a.num, b.den);
    const Fraction y = Reduced(b.num, a.den);
    return Reduced(x.num * y.num, x.den * y.den);
}
// Comparing the fields is enough only because both fractions are in lowest terms.
bool Equal(Fraction a, Fraction b) {
    return a.num == b.num && a.den == b.den;
}

// `std::to_string` has no overload for this type. The value must not be negative, as the loop
// would then give an empty text.
std::string Digits(Big value) {
    if (value == 0) return "0";
    std::string text;
    for (; value > 0; value /= 10)
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    return text;
}

// a / b as long division writes it: the integer part, then `places` decimals
// or up to the first remainder that comes back, which closes the period.
Canonical Quotient(Fraction a, Fraction b, std::string* expansion = nullptr, int places = 0) {
    // Dividing the fractions becomes one division of integers, a.num · b.den by a.den · b.num. The
    // divisor `b` must not be zero.
    const Big top = a.num * b.den;
    const Big bottom = a.den * b.num;
    Canonical value;
    value.integer = Digits(top / bottom);
    Big rest = top % bottom;
    // Maps each remainder to the index of the decimal it produces. For 1 : 6 the remainder 1 gives
    // digit 1 at index 0 and the remainder 4 gives digit 6 at index 1; then 4 comes back, so "16"
    // splits at 1 into the fraction "1" and the period "6".
    std::map<Big, std::size_t> seen;
    std::string fraction;
    // Two modes share this loop. Without `expansion` it looks for the period, and 200000 digits is
    // the limit; with `expansion` it skips that search and stops after `places` digits.
    while (rest != 0 && static_cast<int>(fraction.size()) < std::max(places, 200000)) {
        if (!expansion) {
            const auto [at, fresh] = seen.emplace(rest, fraction.size());
            if (!fresh) {
                value.fraction = fraction.substr(0, at->second);
                value.period = fraction.substr(at->second);
                return value;
            }
        } else if (static_cast<int>(fraction.size()) >= places) {
            break;
        }
        rest *= 10;
        fraction += static_cast<char>('0' + static_cast<int>(rest / bottom));
        rest %= bottom;
    }
    // The padding lets a caller index up to `places` digits even when the division came out
    // earlier: 1 : 4 with five places gives "25" followed by zeros.
    if (expansion) *expansion = fraction + std::string(static_cast<std::size_t>(places), '0');
    value.fraction = fraction;
    // With nothing but zeros, or no decimals at all, the search returns `npos`, and adding 1 wraps
    // to 0, so the whole fraction is erased.
    value.fraction.erase(value.fraction.find_last_not_of('0') + 1);
    return value;
}

// The period is passed on as a length, counted from the end of the decimals: "10,195804" with
// period "195804" becomes the digits 10195804 with 6 decimals, of which 6 repeat.
Written WrittenOf(const QString& number, const QString& period) {
    const qsizetype comma = number.indexOf(u',');
    const int decimals = comma < 0 ? 0 : static_cast<int>(number.size() - comma - 1);
    return Written{QString(number).remove(u',').toStdString(), decimals,
                   static_cast<int>(period.size())};
}

// The value of a sum, difference or product, the products first.
std::optional<Fraction> Evaluate(const QString& expression) {
    // Numbers and signs must alternate with single spaces between them, as the equation pattern
    // guarantees. `term` is the product still growing, `total` the finished terms, and `pending`
    // the sign with which `term` will join them. For "55 − 6 · 9", 55 moves to `total`, `term`
    // grows from 6 to 54, and the result is 1.
    const QStringList parts = expression.split(u' ');
    std::optional<Fraction> total;
    Fraction term = Parse(parts[0]);
    QChar pending = u'+';
    for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
        const QString sign = parts[i];
        const Fraction next = Parse(parts[i + 1]);
        if (sign == QStringLiteral("·")) {
            term = Mul(term, next);
            continue;
        }
        if (sign == QStringLiteral(":")) return std::nullopt;
        const Fraction done = term;
        total = total ? (pending == u'+' ? Add(*total, done) : Sub(*total, done)) : done;
        // Whatever is not "+" counts as minus here; "·" and ":" have already been dealt with
        // above.
        pending = sign == QStringLiteral("+") ? u'+' : u'-';
        term = next;
    }
    return total ? (pending == u'+' ? Add(*total, term) : Sub(*total, term)) : term;
}

// The digits of the German words of digits, back: "null vier fünf" is "045".
QString DigitsOfWords(const QString& words) {
    // The position of a word in the list is its digit, so the order must stay as it is.
    static const QStringList names = {"null", "eins",  "zwei",   "drei", "vier",
                                      "fünf", "sechs", "sieben", "acht", "neun"};
    QString digits;
    // The words before "Periode" arrive with a trailing space, or as an empty text when the period
    // starts right after the comma; skipping empty parts handles both.
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts))
        digits += QString::number(names.indexOf(word));
    return digits;
}

// A screen reader's words back in signs, so that the same equations are found.
QString Signs(QString said) {
    // Only numbers with a period are spelled out in words here. "0 Komma eins Periode sechs" turns
    // into "0,16 mit Periode 6": the barred digits appear twice, once among the decimals and once
    // after "mit Periode", which is the form the equation pattern expects.
    static const QRegularExpression period(QStringLiteral(
        "(\\d+) Komma ((?:(?:null|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun) )*)Periode "
        "((?:null|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun)(?: "
        "(?:null|eins|zwei|drei|vier|fünf|sechs|sieben|acht|neun))*)"));
    QString signs;
    qsizetype from = 0;
    for (auto it = period.globalMatch(said); it.hasNext();) {
        const auto found = it.next();
        const QString barred = DigitsOfWords(found.captured(3));
        signs += said.mid(from, found.capturedStart(0) - from) + found.captured(1) + u',' +
                 DigitsOfWords(found.captured(2)) + barred + QStringLiteral(" mit Periode ") +
                 barred;
        from = found.capturedEnd(0);
    }
    signs += said.mid(from);
    // The surrounding spaces are part of each search text, so that a word such as "mal" inside
    // "6-mal" is left alone for the pattern that looks for it.
    signs.replace(QStringLiteral(" geteilt durch "), QStringLiteral(" : "));
    signs.replace(QStringLiteral(" ist ungefähr "), QStringLiteral(" ≈ "));
    signs.replace(QStringLiteral(" gleich "), QStringLiteral(" = "));
    signs.replace(QStringLiteral(" plus "), QStringLiteral(" + "));
    signs.replace(QStringLiteral(" minus "), QStringLiteral(" − "));
    signs.replace(QStringLiteral(" mal "), QStringLiteral(" · "));
    return signs;
}

// Every equation in `text` that does not hold, as text; counts those found.
QStringList FalseEquations(const QString& text, int& found) {
    static const QString number = QStringLiteral("\\d+(?:,\\d+)?");
    // The lookbehind keeps a match from starting in the middle of a number. The groups are the
    // left side, the relation, the right side, the dots of a cut number, the remainder and the
    // period.
    static const QRegularExpression equation(
        QStringLiteral("(?<![\\d,])(%1(?: (?:\\+|−|·|:) %1)+) (=|ist|≈) (%1)(…)?(?: Rest (%1))?"
                       "(?: mit Periode (\\d+))?")
            .arg(number));
    static const QRegularExpression fits(QStringLiteral("(\\d+) passt (\\d+)-mal in (\\d+)"));
    static const QRegularExpression countUp(
        QStringLiteral("[Vv]on (\\d+) bis (\\d+) sind es (\\d+)"));
    QStringList wrong;
    for (auto it = equation.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++found;
        const QString left = m.captured(1);
        const QString relation = m.captured(2);
        const QString right = m.captured(3);
        const bool dots = m.hasCaptured(4);
        const QString rest = m.captured(5);
        const QString period = m.captured(6);
        // Starts as false, so an equation whose shape none of the branches below accepts is
        // reported instead of passed over, for example a division inside a longer chain.
        bool holds = false;
        const QStringList parts = left.split(u' ');
        if (parts.size() == 3 && parts[1] == QStringLiteral(":")) {
            const Fraction a = Parse(parts[0]);
            const Fraction b = Parse(parts[2]);
            const Fraction q = Parse(right);
            if (relation == QStringLiteral("≈")) {
                // Cut or rounded after as many decimals as it shows.
                const qsizetype comma = right.indexOf(u',');
                const int places = comma < 0 ? 0 : static_cast<int>(right.size() - comma - 1);
                std::string expansion;
                // One digit more than shown is worked out, to decide about rounding. For "1 : 6 ≈
                // 0,17" two places are shown and the digits are 166: cut they give 0,16, and the
                // third digit, 6, also allows 0,16 + 0,01 = 0,17.
                const Canonical exact = Quotient(a, b, &expansion, places + 1);
                const Fraction cut = Parse(
                    QString::fromStdString(exact.integer + (places > 0 ? "," : "") +
                                           expansion.substr(0, static_cast<std::size_t>(places))));
                Fraction unit{1, 1};
                for (int i = 0; i < places; ++i)
                    unit.den *= 10;
                holds = Equal(cut, q) || (expansion[static_cast<std::size_t>(places)] >= '5' &&
                                          Equal(Add(cut, unit), q));
            } else if (!rest.isEmpty()) {
                const Fraction r = Parse(rest);
                // The product plus the remainder must give the dividend, and the remainder must be
                // at least zero and less than the divisor. "55 : 9 = 5 Rest 10" would pass the
                // sum, 45 + 10 = 55, but fails because 10 is not below 9.
                holds = period.isEmpty() && !dots && Equal(Add(Mul(q, b), r), a) &&
                        Sub(r, b).num < 0 && r.num >= 0;
            } else if (!dots) {
                // An equals sign claims the complete quotient, period included, so "1 : 8 = 0" and
                // "10 : 3 = 3,3" are both false.
                holds = Quotient(a, b) == CanonicalOf(WrittenOf(right, period));
            }
        } else if (!left.contains(u':') && rest.isEmpty() && period.isEmpty() && !dots &&
                   relation != QStringLiteral("≈")) {
            const auto value = Evaluate(left);
            // A sum, difference or product must match exactly; a remainder, period, dots or "≈" on
            // it makes the equation count as false.
            holds = value && Equal(*value, Parse(right));
        }
        if (!holds) wrong << m.captured(0);
    }
    for (auto it = fits.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++found;
        // Integer division gives how often the number fits: 55 / 9 is 6, so 6 is right and 5 is
        // false even though 5 · 9 stays below 55.
        if (m.captured(3).toLongLong() / m.captured(1).toLongLong() != m.captured(2).toLongLong())
            wrong << m.captured(0);
    }
    for (auto it = countUp.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        ++found;
        if (m.captured(2).toLongLong() - m.captured(1).toLongLong() != m.captured(3).toLongLong())
            wrong << m.captured(0);
    }
    return wrong;
}

// Both ends are included. Draws come from one shared generator, so adding or removing a call
// changes the tasks drawn after it.
std::int64_t Uniform(std::mt19937_64& rng, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
}

// A number with up to `digits` digits, `decimals` of them after the comma.
QString Number(std::mt19937_64& rng, int digits, int decimals) {
    // The first digit is 1 to 9, so no number is zero or starts with a zero, and every number can
    // serve as a divisor.
    const int length = static_cast<int>(Uniform(rng, 1, digits));
    QString text = QString::number(Uniform(rng, 1, 9));
    for (int i = 1; i < length; ++i)
        text += QString::number(Uniform(rng, 0, 9));
    if (decimals > 0 && text.size() > 1) {
        // `decimals` is an upper limit. At least one digit stays before the comma: "407" with a
        // limit of 3 can become "4,07" or "40,7" or stay whole, and a single digit always stays
        // whole.
        const int after =
            static_cast<int>(Uniform(rng, 0, std::min<qsizetype>(decimals, text.size() - 1)));
        if (after > 0) text.insert(text.size() - after, u',');
    }
    return text;
}

// Random tasks of every method and layout, with and without commas.
std::vector<TaskInput> Tasks(std::mt19937_64& rng, int each) {
    // Each round adds ten tasks: two products, one division in the default layout, two divisions
    // for each of two layouts, one sum and two differences.
    std::vector<TaskInput> tasks;
    for (int i = 0; i < each; ++i) {
        tasks.emplace_back(Mode::Multiplication, Number(rng, 5, 3), Number(rng, 4, 2));
        TaskInput school(Mode::Multiplication, Number(rng, 9, 4), Number(rng, 9, 4));
        school.multiplication = {MultiplicationLayout::School, i % 2 == 0};
        tasks.push_back(school);
        tasks.emplace_back(Mode::Division, Number(rng, 7, 0), Number(rng, 3, 0));
        for (const DivisionLayout layout : {DivisionLayout::School, DivisionLayout::Short}) {
            TaskInput task(Mode::Division, Number(rng, 6, 3), Number(rng, 3, 2));
            task.division.layout = layout;
            tasks.push_back(task);
            // Tasks with a remainder are drawn from whole numbers only.
            TaskInput rest(Mode::Division, Number(rng, 6, 0), Number(rng, 2, 0));
            rest.division.layout = layout;
            rest.division.remainder = true;
            tasks.push_back(rest);
        }
        QString summands = Number(rng, 6, 3);
        // The first text of a sum holds one to four summands joined by "+", so with the second
        // text two to five numbers are added.
        for (int k = static_cast<int>(Uniform(rng, 0, 3)); k > 0; --k)
            summands += u'+' + Number(rng, 6, 3);
        tasks.emplace_back(Mode::Addition, summands, Number(rng, 6, 3));
        for (const SubtractionMethod method :
             {SubtractionMethod::Unbundle, SubtractionMethod::Complement}) {
            const QString a = Number(rng, 7, 3);
            const QString b = Number(rng, 7, 3);
            // Compares the two numbers by cross multiplication and puts the larger first, so that
            // no difference is negative: for "3,5" and "12", 7 · 1 < 12 · 2, and they are swapped.
            const bool swap = Parse(a).num * Parse(b).den < Parse(b).num * Parse(a).den;
            TaskInput task(Mode::Subtraction, swap ? b : a, swap ? a : b);
            task.subtraction = method;
            tasks.push_back(task);
        }
    }
    return tasks;
}

} // namespace

// The checker itself finds false equations of every kind.
TEST(Equations, TheCheckerTellsTrueFromFalse) {
    int found = 0;
    for (const char* right :
         {"55 : 9 = 6 Rest 1.", "1 : 8 = 0 Rest 1", "10 : 3 = 3,3 mit Periode 3.",
          "1 : 97 ≈ 0,0103", "1 : 6 ≈ 0,17", "7 · 8 + 2 ist 58", "145,8 · 14,03 = 2045,574",
          "12 + 7 + 1 = 20", "55 − 6 · 9 = 1", "9 passt 6-mal in 55", "von 9 bis 12 sind es 3",
          "1,7 : 0,5 = 3 Rest 0,2", "1458 : 143 = 10,195804 mit Periode 195804"}) {
        EXPECT_TRUE(FalseEquations(QString::fromUtf8(right), found).isEmpty()) << right;
    }
    for (const char* wrong :
         {"55 : 9 = 6.", "17 : 5 ist 3", "1 : 8 = 0", "10 : 3 = 3,3.", "1 : 97 = 0,0103",
          "1 : 97 ≈ 0,0105", "1 : 6 = 0,16 mit Periode 16", "7 · 8 = 54", "1,7 : 0,5 = 3 Rest 2",
          "55 − 6 · 9 = 2", "9 passt 5-mal in 55", "Von 9 bis 12 sind es 4", "17 : 5 = 3 Rest 7"}) {
        int none = 0;
        // Both counts matter: the text must be recognised as one equation and then rejected.
        EXPECT_EQ(FalseEquations(QString::fromUtf8(wrong), none).size(), 1) << wrong;
        EXPECT_EQ(none, 1) << wrong;
    }
    // An empty list of false equations could also mean that nothing was recognised; the count
    // shows that each of the 13 true texts was found once.
    EXPECT_EQ(found, 13);
}

// Every sentence of every method and layout, said and shown, and every
// sentence the check writes for a wrong answer to them.
TEST(Equations, EverySentenceHoldsExactly) {
    std::mt19937_64 rng(20261216);
    int found = 0;
    int judged = 0;
    for (const TaskInput& task : Tasks(rng, 40)) {
        const WorksheetDrawing drawing = LayOutWorksheet(task);
        if (!drawing.facts) continue;
        const std::string name =
            (task.text1 + u' ' + MethodOf(task.mode).sign.trimmed() + u' ' + task.text2)
                .toStdString();
        for (const QString& sentence : drawing.facts->steps) {
            EXPECT_EQ(FalseEquations(sentence, found), QStringList())
                << name << ": " << sentence.toStdString();
            // The spoken form has words for signs, so it is turned back before the same patterns
            // can find its equations.
            const QString spoken = Signs(SpokenWords(task, sentence));
            EXPECT_EQ(FalseEquations(spoken, found), QStringList())
                << name << ": " << SpokenWords(task, sentence).toStdString();
        }
        // A wrong answer: the right one with one digit changed.
        const auto zero = ParseAnswer(QStringLiteral("0"));
        Verdict first;
        try {
            // Answering 0 is a way to get the right answer as text from the verdict's `expected`.
            // This verdict is examined below as well.
            first = CheckAnswer(task, *zero);
        } catch (const RefusedOperand&) {
            continue;
        }
        QString answer = first.expected;
        const qsizetype at = answer.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
        if (at < 0 || answer.contains(QStringLiteral("Periode"))) continue;
        // Only the part before the first space is changed, so in an answer such as "3 Rest 2" the
        // quotient changes and the remainder stays.
        const qsizetype end = answer.indexOf(u' ') < 0 ? answer.size() : answer.indexOf(u' ');
        const qsizetype digit = Uniform(rng, at, end - 1);
        // The position drawn may be the comma, which cannot be changed into another digit.
        if (!answer[digit].isDigit()) continue;
        // Adding 1 to 9 modulo 10 never gives the old digit back: 7 + 5 = 12 becomes 2.
        answer[digit] = QChar(
            static_cast<char16_t>(u'0' + (answer[digit].digitValue() + Uniform(rng, 1, 9)) % 10));
        const auto parsed = ParseAnswer(answer);
        if (!parsed) continue;
        for (const Verdict& verdict : {first, CheckAnswer(task, *parsed)}) {
            ++judged;
            // A wrong answer is explained by one finding at most, and none is allowed here; the
            // named cases below require exactly one.
            EXPECT_LE(verdict.findings.size(), 1u) << name;
            for (const Finding& finding : verdict.findings) {
                EXPECT_EQ(FalseEquations(finding.text, found), QStringList())
                    << name << " = " << answer.toStdString() << ": " << finding.text.toStdString();
                EXPECT_EQ(FalseEquations(Signs(SpokenWords(task, finding.text)), found),
                          QStringList())
                    << name << " = " << answer.toStdString() << ": " << finding.text.toStdString();
            }
        }
    }
    // The sentences that name a place and what is right there, or a slip.
    struct Wrong {
        TaskInput task;
        const char* answer;
    };
    TaskInput complement(Mode::Subtraction, "503", "247");
    complement.subtraction = SubtractionMethod::Complement;
    TaskInput remainder(Mode::Division, "23", "5");
    remainder.division.layout = DivisionLayout::School;
    remainder.division.remainder = true;
    // Answers with a recognisable slip. 143 − 28 is 115, and 125 forgets the ten that was
    // exchanged; 140 − 21 is 119, and 121 takes 0 from 1 in the ones; 37 · 4 is 148, and 138 is
    // one short in the tens. 3 Rest 8 does add up to 23, but 8 still contains a 5, so 4 Rest 3 is
    // right.
    const Wrong named[] = {
        {TaskInput(Mode::Subtraction, "143", "28"), "125"},
        {TaskInput(Mode::Subtraction, "10,5", "3,75"), "6,85"},
        {TaskInput(Mode::Subtraction, "140", "21"), "121"},
        {complement, "356"},
        {TaskInput(Mode::Multiplication, "7", "8"), "54"},
        {TaskInput(Mode::Multiplication, "37", "4"), "138"},
        {remainder, "3 Rest 8"},
    };
    for (const Wrong& wrong : named) {
        const Verdict verdict =
            CheckAnswer(wrong.task, *ParseAnswer(QString::fromUtf8(wrong.answer)));
        ASSERT_EQ(verdict.findings.size(), 1u) << wrong.answer;
        int here = 0;
        const QString& text = verdict.findings[0].text;
        EXPECT_EQ(FalseEquations(text, here), QStringList()) << text.toStdString();
        EXPECT_EQ(FalseEquations(Signs(SpokenWords(wrong.task, text)), here), QStringList())
            << text.toStdString();
        // Without this, a finding that states no arithmetic would pass the two checks above
        // unnoticed.
        EXPECT_GT(here, 0) << text.toStdString();
    }
    // The sentences say their arithmetic: thousands of equations were checked.
    EXPECT_GT(found, 2000);
    // The loop skips tasks for several reasons; these lower limits make the test fail if hardly
    // anything was left to check.
    EXPECT_GT(judged, 200);
}

namespace {

// An English sentence in the signs the checker reads: "÷" and "×" as ":" and
// "·", a decimal point between digits as a comma, "R5", "r 5" as "Rest 5" and
// "0.16 with 6 repeating" as "0,16 mit Periode 6"; a screen reader's words as
// their signs.
QString FromEnglish(QString said) {
    // Words become the English signs first, and those become ":" and "·" below, so the shown and
    // the spoken sentence end in the same form.
    said.replace(QStringLiteral(" divided by "), QStringLiteral(" ÷ "));
    said.replace(QStringLiteral(" times "), QStringLiteral(" × "));
    said.replace(QStringLiteral(" minus "), QStringLiteral(" − "));
    said.replace(QStringLiteral(" plus "), QStringLiteral(" + "));
    said.replace(QStringLiteral(" equals "), QStringLiteral(" = "));
    said.replace(QStringLiteral(" is about "), QStringLiteral(" ≈ "));
    said.replace(QStringLiteral(" ÷ "), QStringLiteral(" : "));
    said.replace(QStringLiteral(" × "), QStringLiteral(" · "));
    // A digit is required on both sides, so the full stop after a number at the end of a sentence
    // is kept.
    said.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")), QStringLiteral("\\1,\\2"));
    // The space after the letter is optional: "7 R5" and "7 r 5" both become "7 Rest 5".
    said.replace(QRegularExpression(QStringLiteral("(\\d) (?:R|r|remainder) ?(\\d)")),
                 QStringLiteral("\\1 Rest \\2"));
    said.replace(QRegularExpression(QStringLiteral(" with (\\d+) repeating")),
                 QStringLiteral(" mit Periode \\1"));
    return said;
}

} // namespace

// Every sentence of the English forms, shown and said, for random tasks of
// every English form, with remainders and decimals.
TEST(Equations, EveryEnglishSentenceHoldsExactly) {
    std::mt19937_64 rng(20270103);
    int found = 0;
    for (int i = 0; i < 60; ++i)
        for (const Country country : {Country::UnitedStates, Country::UnitedKingdom})
            for (const Mode mode :
                 {Mode::Multiplication, Mode::Division, Mode::Addition, Mode::Subtraction}) {
                const bool decimals = i % 2 == 0;
                TaskInput task(mode, Number(rng, 6, decimals ? 3 : 0),
                               Number(rng, mode == Mode::Division ? 2 : 6, decimals ? 1 : 0));
                // The order is put right while the numbers still have commas, because `Parse`
                // cannot read the points written in the next step.
                if (mode == Mode::Subtraction && Parse(task.text1).num * Parse(task.text2).den <
                                                     Parse(task.text2).num * Parse(task.text1).den)
                    std::swap(task.text1, task.text2);
                task.text1.replace(u',', u'.');
                task.text2.replace(u',', u'.');
                SetCountry(task, country);
                if (mode == Mode::Division && country == Country::UnitedKingdom && i % 3 == 0)
                    SetForm(task, QStringLiteral("long"));
                // Whole numbers come in the odd rounds, and every second one of these asks for a
                // remainder (1, 5, 9), so the others (3, 7, 11) divide whole numbers without one.
                if (mode == Mode::Division && !decimals) task.division.remainder = i % 4 == 1;
                const WorksheetDrawing drawing = LayOutWorksheet(task);
                if (!drawing.facts) continue;
                const std::string name = (task.text1 + u' ' + task.text2).toStdString();
                for (const QString& sentence : drawing.facts->steps) {
                    EXPECT_EQ(FalseEquations(FromEnglish(sentence), found), QStringList())
                        << name << ": " << sentence.toStdString();
                    const QString spoken = SpokenWords(task, sentence);
                    EXPECT_EQ(FalseEquations(FromEnglish(spoken), found), QStringList())
                        << name << ": " << spoken.toStdString();
                }
            }
    // Guards against a pass with nothing checked, for instance if `FromEnglish` no longer produced
    // the signs that the patterns look for.
    EXPECT_GT(found, 1000);
}
