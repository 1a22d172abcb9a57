// The English divisions drawn as a US or UK pupil writes them, digit by digit in
// its column, against a small model of each form worked out here from first
// principles: the long division's quotient digits above the last digit of their
// working numbers, products and differences right-aligned under them, one digit
// brought down per step; the bus stop's remainders carried small to the next
// digit. Also the answer and the sentences' words of each country.
#include "drawing/drawops.h"
#include "redraw/countries.h"
#include "redraw/redraw.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace schriftlich;

namespace {

constexpr int kPitch = 24; // the full-size digits' column and row

// What a form writes, by (row, column): row 0 the dividend's, the quotient's
// -1; column 0 the dividend's first digit. Small digits (carried remainders)
// apart from the others.
struct Grid {
    std::map<std::pair<int, int>, QChar> digits;
    std::map<std::pair<int, int>, QString> small;
    QString quotientTail; // what follows the quotient digits: "R5", "r 5"
    bool operator==(const Grid&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Grid& g) {
    int top = 0, bottom = 0, first = 0, last = 0;
    for (const auto& [at, c] : g.digits) {
        top = std::min(top, at.first);
        bottom = std::max(bottom, at.first);
        first = std::min(first, at.second);
        last = std::max(last, at.second);
    }
    out << "\n";
    for (int r = top; r <= bottom; ++r) {
        for (int c = first; c <= last; ++c) {
            const auto it = g.digits.find({r, c});
            out << (it == g.digits.end() ? ' ' : char(it->second.unicode()));
        }
        out << "\n";
    }
    for (const auto& [at, s] : g.small)
        out << "small " << s.toStdString() << " at " << at.first << "," << at.second << "\n";
    return out << "tail " << g.quotientTail.toStdString() << "\n";
}

// The model. The dividend's digits (its point shifted as far as the divisor's)
// with zeros after them as the division needs them, the divisor a whole number.
struct Task {
    QString dividend;
    QString divisor;
    bool remainder = false;
};

struct Shifted {
    std::string digits; // without the point
    int whole = 0;      // digits before the point
    long long by = 0;
};

Shifted Shift(const Task& task) {
    const auto Split = [](const QString& t) {
        const qsizetype point = t.indexOf(u'.');
        return point < 0 ? std::pair{t, QString()} : std::pair{t.left(point), t.mid(point + 1)};
    };
    auto [w, f] = Split(task.dividend);
    const auto [dw, df] = Split(task.divisor);
    QString divisor = dw + df;
    for (qsizetype i = 0; i < df.size(); ++i) {
        w += f.isEmpty() ? QChar(u'0') : f[0];
        if (!f.isEmpty()) f.remove(0, 1);
    }
    while (w.size() > 1 && w[0] == u'0')
        w.remove(0, 1);
    return {(w + f).toStdString(), int(w.size()), divisor.toLongLong()};
}

// The long division (written) or the bus stop (not written), as a pupil
// writes it; the remainders that came before find a period.
Grid Model(const Task& task, bool written, const QString& remainderWord) {
    Shifted s = Shift(task);
    Grid g;
    for (std::size_t i = 0; i < s.digits.size(); ++i)
        g.digits[{0, int(i)}] = QChar(s.digits[i]);
    // The first working number: the shortest front part at least the divisor,
    // within the whole digits; else all of them.
    int end = 0;
    long long working = s.digits[0] - '0';
    while (working < s.by && end + 1 < s.whole) {
        ++end;
        if (!written) g.small[{0, end}] = QString::number(working);
        working = working * 10 + (s.digits[std::size_t(end)] - '0');
    }
    int row = 1;
    std::set<long long> seen;
    for (int steps = 0; steps < 30; ++steps) {
        const long long q = working / s.by, rest = working % s.by;
        g.digits[{-1, end}] = QChar('0' + int(q));
        if (written) {
            const std::string product = std::to_string(q * s.by);
            for (std::size_t i = 0; i < product.size(); ++i)
                g.digits[{row, end - int(product.size() - 1 - i)}] = QChar(product[i]);
            const std::string difference = std::to_string(rest);
            for (std::size_t i = 0; i < difference.size(); ++i)
                g.digits[{row + 1, end - int(difference.size() - 1 - i)}] = QChar(difference[i]);
        }
        const bool more = end + 1 < int(s.digits.size());
        const bool zeros = !task.remainder && rest != 0 && !seen.count(rest) && end + 1 >= s.whole;
        if (end + 1 >= int(s.digits.size()) && end + 1 >= s.whole) seen.insert(rest);
        if (!more && !zeros) {
            if (task.remainder) g.quotientTail = remainderWord + QString::number(rest);
            break;
        }
        if (!more) {
            s.digits += '0';
            g.digits[{0, end + 1}] = u'0';
        }
        ++end;
        if (written) {
            g.digits[{row + 1, end}] = QChar(s.digits[std::size_t(end)]);
            row += 2;
        } else if (rest > 0) {
            g.small[{0, end}] = QString::number(rest);
        }
        working = rest * 10 + (s.digits[std::size_t(end)] - '0');
    }
    return g;
}

// What the form drew, read from its operations: the digits by their columns
// (every digit is as wide as every other), rows and columns counted from the
// dividend's first digit.
Grid Drawn(const Task& task, Country country, const QString& layout) {
    TaskInput input(Mode::Division, task.dividend, task.divisor);
    SetCountry(input, country);
    EXPECT_TRUE(SetForm(input, layout));
    input.division.remainder = task.remainder;
    DrawOps ops;
    std::vector<int> steps;
    Redraw(input, &ops, &steps);
    // The dividend's first digit: the first black digit of step 1 after the divisor's.
    const Shifted s = Shift(task);
    const int divisorDigits = int(std::to_string(s.by).size());
    int seen = 0;
    std::optional<std::pair<int, int>> origin;
    for (std::size_t i = 0; i < ops.size() && !origin; ++i)
        if (const auto* text = std::get_if<TextOp>(&ops[i]);
            text && steps[i] == 1 && text->s.size() == 1 && text->s[0].isDigit())
            if (++seen == divisorDigits + 1) origin = std::pair{text->x, text->y};
    Grid g;
    if (!origin) return g;
    const int columnWidth = (layout == QStringLiteral("short") ? kPitch * 3 / 2 : kPitch);
    const auto Column = [&](int x) {
        return (x - origin->first + 100 * columnWidth + columnWidth / 2) / columnWidth - 100;
    };
    const auto Row = [&](int y) {
        return (y - origin->second + 100 * kPitch + kPitch / 2) / kPitch - 100;
    };
    int largest = 0;
    for (const DrawOp& op : ops)
        if (const auto* text = std::get_if<TextOp>(&op)) largest = std::max(largest, text->size);
    std::map<std::pair<int, int>, QString> small;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto* text = std::get_if<TextOp>(&ops[i]);
        if (!text || (steps[i] == 1 && Column(text->x) < 0)) continue; // the divisor
        if (text->s.size() != 1 || !text->s[0].isDigit()) {
            if (text->s != QStringLiteral(".") && text->s != QStringLiteral("\u2212"))
                g.quotientTail += text->s;
            continue;
        }
        if (text->size < largest) {
            // A small digit belongs to the full-size digit right of it.
            small[{0, Column(text->x + kPitch / 2)}] += text->s;
            continue;
        }
        if (!g.quotientTail.isEmpty() && Row(text->y) == -1) {
            g.quotientTail += text->s; // the remainder's digits after its letter
            continue;
        }
        g.digits[{Row(text->y), Column(text->x)}] = text->s[0];
    }
    g.small = small;
    g.quotientTail.remove(u' ');
    return g;
}

struct Case {
    const char* name;
    Task task;
};

const Case kCases[] = {
    {"whole", {"1458", "9"}},
    {"zero_in_quotient", {"408", "4"}},
    {"remainder", {"437", "6", true}},
    {"decimals", {"7", "4"}},
    {"decimal_divisor", {"12.75", "1.5"}},
    {"repeating", {"1", "6"}},
    {"nine_digits", {"123456789", "3"}},
    {"two_digit_divisor", {"9828", "36"}},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class BracketForms : public testing::TestWithParam<Case> {};

TEST_P(BracketForms, UsLongDivisionAsPupilsWriteIt) {
    const Task& task = GetParam().task;
    Grid expected = Model(task, true, QStringLiteral("R"));
    EXPECT_EQ(Drawn(task, Country::UnitedStates, QStringLiteral("long")), expected);
}

TEST_P(BracketForms, UkLongDivisionAsPupilsWriteIt) {
    const Task& task = GetParam().task;
    EXPECT_EQ(Drawn(task, Country::UnitedKingdom, QStringLiteral("long")),
              Model(task, true, QStringLiteral("r")));
}

TEST_P(BracketForms, UkBusStopAsPupilsWriteIt) {
    const Task& task = GetParam().task;
    EXPECT_EQ(Drawn(task, Country::UnitedKingdom, QStringLiteral("short")),
              Model(task, false, QStringLiteral("r")));
}

INSTANTIATE_TEST_SUITE_P(Tasks, BracketForms, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The answer and the result line as each country writes them; the digits are
// the same in every form.
TEST(BracketWords, ResultAndAnswerInEachCountrysNotation) {
    struct Row {
        Country country;
        const char* layout;
        Task task;
        const char* result;
        Outcome answer;
    };
    const Row rows[] = {
        {Country::UnitedStates,
         "long",
         {"437", "6", true},
         "72 R5",
         {{"72", 0, 0}, Written{"5", 0, 0}}},
        {Country::UnitedKingdom,
         "long",
         {"437", "6", true},
         "72 r 5",
         {{"72", 0, 0}, Written{"5", 0, 0}}},
        {Country::UnitedKingdom, "short", {"7", "4"}, "1.75", {{"175", 2, 0}, std::nullopt}},
        {Country::UnitedStates, "long", {"1", "6"}, "0.16", {{"016", 2, 1}, std::nullopt}},
        {Country::UnitedStates, "long", {"12.75", "1.5"}, "8.5", {{"85", 1, 0}, std::nullopt}},
    };
    for (const Row& row : rows) {
        TaskInput input(Mode::Division, row.task.dividend, row.task.divisor);
        SetCountry(input, row.country);
        ASSERT_TRUE(SetForm(input, row.layout));
        input.division.remainder = row.task.remainder;
        const WorksheetDrawing drawing = LayOutWorksheet(input);
        ASSERT_TRUE(drawing.facts) << row.result;
        EXPECT_EQ(drawing.facts->result, QString::fromUtf8(row.result));
        EXPECT_EQ(drawing.facts->answer, row.answer) << row.result;
    }
}

// Every sentence of the English forms speaks English with the country's signs:
// no German word and no German sign slips in.
TEST(BracketWords, SentencesInTheClassroomsWords) {
    for (const Country country : {Country::UnitedStates, Country::UnitedKingdom})
        for (const char* layout : {"long", "short"}) {
            TaskInput input(Mode::Division, QStringLiteral("12.75"), QStringLiteral("1.5"));
            SetCountry(input, country);
            if (!SetForm(input, layout)) continue;
            const WorksheetDrawing drawing = LayOutWorksheet(input);
            ASSERT_TRUE(drawing.facts);
            for (const QString& sentence : drawing.facts->steps) {
                EXPECT_FALSE(sentence.contains(
                    QRegularExpression(QStringLiteral("Rest|Teilen|Komma|\\d,\\d| : | \u00B7 "))))
                    << sentence.toStdString();
                EXPECT_TRUE(sentence.contains(QStringLiteral("\u00F7"))) << sentence.toStdString();
            }
        }
}

} // namespace
