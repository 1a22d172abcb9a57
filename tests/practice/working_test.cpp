// Every view of a task is read from its one written working: the practice
// boxes, the check's expected answer, the key of an numbers sheet and the
// worksheet's last sentence all give the answer that exact arithmetic gives.

#include "exercises/answer.h"
#include "practice/answer.h"
#include "practice/answergrid.h"
#include "practice/diagnosis.h"
#include "redraw/redraw.h"
#include "support/division_model.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace schriftlich;

namespace {

// A decimal number as typed, exactly: its digits as an integer and its decimals.
struct Exact {
    unsigned long long digits = 0;
    int decimals = 0;
};

Exact Read(const QString& text) {
    Exact number;
    const qsizetype comma = text.indexOf(u',');
    QString digits = text;
    if (comma >= 0) {
        number.decimals = int(text.size() - comma - 1);
        digits.remove(comma, 1);
    }
    number.digits = digits.toULongLong();
    return number;
}

// The value of `scaled` / 10^decimals in its canonical form, for the methods
// whose result ends.
Canonical Ending(unsigned long long scaled, int decimals) {
    const std::string digits = std::to_string(scaled);
    return CanonicalOf(Written{digits, decimals, 0});
}

// The right answer worked out without the program: exact sums, differences and
// products of the typed numbers, and the expansion of a quotient (with the
// remainder, when asked for, of whole numbers).
Outcome ExactAnswer(const TaskInput& task) {
    Outcome answer;
    if (task.mode == Mode::Division) {
        const Exact a = Read(task.text1);
        const Exact b = Read(task.text2);
        const unsigned long long A = a.digits * division_model::Power10(b.decimals);
        const unsigned long long B = b.digits * division_model::Power10(a.decimals);
        if (task.division.remainder && A % B != 0) {
            answer.value = Written{std::to_string(A / B), 0, 0};
            answer.remainder = Written{std::to_string(A % B), 0, 0};
            return answer;
        }
        const auto e = division_model::Expand(A, B);
        answer.value = Written{std::to_string(e.whole) + (e.lead + e.period).toStdString(),
                               int(e.lead.size() + e.period.size()), int(e.period.size())};
        return answer;
    }
    QStringList texts = task.text1.split(u'+');
    texts << task.text2;
    int decimals = 0;
    for (const QString& text : texts)
        decimals = std::max(decimals, Read(text).decimals);
    const auto Scaled = [&](const QString& text) {
        const Exact n = Read(text);
        return n.digits * division_model::Power10(decimals - n.decimals);
    };
    if (task.mode == Mode::Multiplication) {
        const Exact a = Read(task.text1);
        const Exact b = Read(task.text2);
        // Digit by digit, as the products of nine-digit numbers do not fit 64 bits.
        const std::string x = std::to_string(a.digits), y = std::to_string(b.digits);
        std::vector<int> sum(x.size() + y.size(), 0);
        for (std::size_t i = 0; i < x.size(); ++i)
            for (std::size_t j = 0; j < y.size(); ++j)
                sum[i + j + 1] += (x[i] - '0') * (y[j] - '0');
        for (std::size_t k = sum.size() - 1; k > 0; --k) {
            sum[k - 1] += sum[k] / 10;
            sum[k] %= 10;
        }
        std::string digits;
        for (const int d : sum)
            if (!digits.empty() || d != 0) digits += char('0' + d);
        answer.value = Written{digits.empty() ? "0" : digits, a.decimals + b.decimals, 0};
        return answer;
    }
    unsigned long long total = task.mode == Mode::Addition ? 0 : Scaled(texts[0]);
    for (qsizetype i = task.mode == Mode::Addition ? 0 : 1; i < texts.size(); ++i)
        total = task.mode == Mode::Addition ? total + Scaled(texts[i]) : total - Scaled(texts[i]);
    const Canonical c = Ending(total, decimals);
    answer.value = Written{c.integer + c.fraction, int(c.fraction.size()), 0};
    return answer;
}

bool SameValue(const Outcome& a, const Outcome& b) {
    if (CanonicalOf(a.value) != CanonicalOf(b.value)) return false;
    if (a.remainder.has_value() != b.remainder.has_value()) return false;
    return !a.remainder || CanonicalOf(*a.remainder) == CanonicalOf(*b.remainder);
}

// The key line's answer as the numbers sheet computes it apart from the
// worksheet, read back as a pupil's answer.
Outcome KeyOf(const TaskInput& task) {
    const auto Number = [](const QString& text) {
        const Exact n = Read(text);
        return WrittenNumber{static_cast<std::int64_t>(n.digits), n.decimals};
    };
    const WrittenNumber a = Number(task.text1);
    const WrittenNumber b = Number(task.text2);
    KeyAnswer key;
    switch (task.mode) {
    case Mode::Multiplication:
        key = ProductAnswer(a, b);
        break;
    case Mode::Division:
        key = QuotientAnswer(a, b, task.division.remainder);
        break;
    case Mode::Addition:
        key = SumAnswer(a, b);
        break;
    case Mode::Subtraction:
        key = DifferenceAnswer(a, b);
        break;
    }
    QString text = key.text;
    if (key.periodDigits > 0) text += QStringLiteral(" Periode ") + text.right(key.periodDigits);
    return ParseAnswer(text).value();
}

TaskInput Layout(TaskInput task, DivisionLayout layout, bool remainder = false) {
    task.division.layout = layout;
    task.division.remainder = remainder;
    return task;
}

TaskInput Complement(TaskInput task) {
    task.subtraction = SubtractionMethod::Complement;
    return task;
}

// The tasks of the table: every method and layout, with commas, zeros, carries
// across several columns, a period, a remainder and one that comes out.
std::vector<TaskInput> TableTasks() {
    std::vector<TaskInput> tasks = {
        TaskInput(Mode::Addition, "478", "256"),
        TaskInput(Mode::Addition, "3,5", "12,25"),
        TaskInput(Mode::Addition, "345+278", "99"),
        TaskInput(Mode::Addition, "99999", "1"),
        TaskInput(Mode::Subtraction, "1300", "522"),
        Complement(TaskInput(Mode::Subtraction, "1300", "522")),
        TaskInput(Mode::Subtraction, "10,5", "3,75"),
        Complement(TaskInput(Mode::Subtraction, "503", "247")),
        TaskInput(Mode::Multiplication, "37", "24"),
        TaskInput(Mode::Multiplication, "1,5", "2,5"),
        TaskInput(Mode::Multiplication, "0,25", "0,4"),
        TaskInput(Mode::Multiplication, "305", "24"),
        TaskInput(Mode::Multiplication, "62,2", "2,5"),
        TaskInput(Mode::Multiplication, "999999999", "999999999"),
        TaskInput(Mode::Division, "1458", "143"),
        TaskInput(Mode::Division, "1", "7"),
        TaskInput(Mode::Division, "80", "6"),
    };
    for (const DivisionLayout layout : {DivisionLayout::School, DivisionLayout::Short}) {
        for (const auto& [a, b] : {std::pair{"408", "4"},
                                   {"1", "3"},
                                   {"80", "6"},
                                   {"12,75", "1,5"},
                                   {"533", "444"},
                                   {"1", "97"},
                                   {"1458", "9"}})
            tasks.push_back(Layout(TaskInput(Mode::Division, a, b), layout));
        for (const auto& [a, b] : {std::pair{"17", "5"}, {"831", "3"}, {"123456789", "7"}})
            tasks.push_back(Layout(TaskInput(Mode::Division, a, b), layout, true));
    }
    // And a few hundred drawn at random.
    std::mt19937 random(4711);
    const auto Number = [&random](int digits, int decimals) {
        std::uniform_int_distribution<int> digit(0, 9);
        QString text = QString::number(std::uniform_int_distribution<int>(1, 9)(random));
        for (int i = 1; i < digits; ++i)
            text += QChar(u'0' + digit(random));
        if (decimals > 0) {
            text = text.rightJustified(decimals + 1, u'0');
            text.insert(text.size() - decimals, u',');
        }
        return text;
    };
    for (int i = 0; i < 120; ++i) {
        std::uniform_int_distribution<int> digits(1, 6);
        const int d1 = digits(random) + 1;
        const int d2 = std::min(d1 - 1, digits(random));
        const int k1 = i % 3 == 0 ? std::min(d1, 2) : 0;
        const int k2 = i % 5 == 0 ? 1 : 0;
        const QString a = Number(d1, k1);
        const QString b = Number(std::max(d2, 1), std::min(k2, d2));
        tasks.push_back(TaskInput(Mode::Addition, a, b));
        tasks.push_back(TaskInput(Mode::Multiplication, a, b));
        if (Read(a).digits * division_model::Power10(std::min(k2, d2)) >=
            Read(b).digits * division_model::Power10(k1)) {
            tasks.push_back(TaskInput(Mode::Subtraction, a, b));
            tasks.push_back(Complement(TaskInput(Mode::Subtraction, a, b)));
        }
        tasks.push_back(Layout(TaskInput(Mode::Division, a, b), DivisionLayout::School));
        if (k1 == 0 && k2 == 0)
            tasks.push_back(Layout(TaskInput(Mode::Division, a, b), DivisionLayout::Short, true));
    }
    return tasks;
}

QString Describe(const TaskInput& task) {
    return task.text1 + QStringLiteral(" | ") + task.text2 +
           QStringLiteral(" mode %1 layout %2 rest %3 method %4")
               .arg(int(task.mode))
               .arg(int(task.division.layout))
               .arg(task.division.remainder)
               .arg(int(task.subtraction));
}

} // namespace

TEST(OneWorking, EveryViewGivesTheAnswerExactArithmeticGives) {
    int checked = 0;
    for (const TaskInput& task : TableTasks()) {
        SCOPED_TRACE(Describe(task).toStdString());
        DrawOps ops;
        std::vector<int> cells;
        const Picture picture = Redraw(task, &ops, nullptr, &cells);
        if (!picture.facts) continue; // a division whose period is too long for its bar
        const WorksheetFacts& facts = *picture.facts;
        if (facts.answer.cut) continue;
        ++checked;
        const Outcome exact = ExactAnswer(task);
        EXPECT_TRUE(SameValue(facts.answer, exact)) << OutcomeText(facts.answer).toStdString()
                                                    << " vs " << OutcomeText(exact).toStdString();

        // The key, computed on its own, says the same.
        if (!task.text1.contains(u'+')) {
            EXPECT_TRUE(SameValue(KeyOf(task), facts.answer));
        }

        // The check expects it, and takes it as right.
        const Verdict verdict = CheckAnswer(task, facts.answer);
        EXPECT_TRUE(verdict.correct) << verdict.expected.toStdString();
        const auto expected = ParseAnswer(verdict.expected);
        ASSERT_TRUE(expected) << verdict.expected.toStdString();
        EXPECT_TRUE(SameValue(*expected, facts.answer)) << verdict.expected.toStdString();
        EXPECT_EQ(expected->remainder.has_value(), facts.answer.remainder.has_value());

        // The last sentence states the result as the worksheet writes it.
        const QString quotient = facts.result.section(QStringLiteral(" Rest "), 0, 0);
        EXPECT_TRUE(facts.steps.back().contains(quotient))
            << facts.steps.back().toStdString() << " | " << facts.result.toStdString();

        // The boxes, filled with the working's digits, read back as the answer.
        if (facts.cells.empty()) continue;
        // So do the free squares, written where the working writes.
        for (const Help help : {Help::Boxes, Help::Free}) {
            const AnswerGrid sheet(facts, ops, cells, task.size, help);
            EXPECT_EQ(OutcomeText(sheet.Answer(sheet.Solved())), OutcomeText(facts.answer))
                << (help == Help::Free ? "without help" : "with help");
        }
    }
    EXPECT_GT(checked, 500);
}

// A long school division goes on in new columns of steps; its boxes name
// their lines as a pupil counts them: in the order written, on through the new
// columns, each digit by its place in its own line.
TEST(OneWorking, LinesOfALongDivisionAreCountedInTheOrderWritten) {
    for (const auto& [a, b] : {std::pair{"1", "97"}, {"123456789", "7"}}) {
        SCOPED_TRACE(a);
        const Picture picture =
            Redraw(Layout(TaskInput(Mode::Division, a, b), DivisionLayout::School));
        ASSERT_TRUE(picture.facts);
        int lastLine = 0;
        std::map<int, int> digitsOfLine;
        for (const WorkingCell& cell : picture.facts->cells) {
            if (cell.role != Role::Subtrahend && cell.role != Role::Difference) continue;
            EXPECT_GE(cell.row, lastLine);
            lastLine = cell.row;
            EXPECT_EQ(cell.place, ++digitsOfLine[cell.row]);
            EXPECT_EQ(cell.Name(),
                      QStringLiteral("Zeile %1, Ziffer %2").arg(cell.row).arg(cell.place));
        }
        // Every line has a digit or two, however far right its column stands.
        for (const auto& [line, count] : digitsOfLine)
            EXPECT_LE(count, 4) << "line " << line;
        EXPECT_GT(lastLine, 20);
    }
}
