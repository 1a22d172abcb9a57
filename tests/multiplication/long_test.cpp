#include "drawing/colors.h"
#include "multiplication/long.h"
#include "numbers/integertext.h"
#include "redraw/countries.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace schriftlich;

namespace {

// The tasks every test below draws: whole numbers, 0 digits in the bottom
// factor (inside it and at its end), decimals with and without zeros in front
// of the product, one-digit bottom factors, and 9 digits by 9.
const std::pair<const char*, const char*> kTasks[] = {
    {"1458", "143"},
    {"1458", "103"},
    {"305", "240"},
    {"7", "100"},
    {"1.5", "0.25"},
    {"0.5", "0.2"},
    {"0.001", "0.01"},
    {"4.2", "3"},
    {"1458", "4"},
    {"7", "8"},
    {"99", "19"},
    {"0", "35"},
    {"35", "0"},
    {"6", "1234.56789"},
    {"987654321", "123456789"},
    {"999999999", "999999999"},
};

const Country kCountries[] = {Country::UnitedStates, Country::UnitedKingdom};

TaskInput Long(const QString& a, const QString& b, Country country) {
    TaskInput task{Mode::Multiplication, a, b};
    SetCountry(task, country);
    return task;
}

std::string Name(const char* a, const char* b, Country country) {
    return std::string(a) + " x " + b + (country == Country::UnitedKingdom ? " (gb)" : " (us)");
}

struct Sheet {
    Picture picture;
    DrawOps ops;
    std::vector<int> steps;
    std::vector<int> cells;
};

Sheet Draw(const TaskInput& task) {
    Sheet sheet;
    sheet.picture = Redraw(task, &sheet.ops, &sheet.steps, &sheet.cells);
    return sheet;
}

// What the sheet writes, line by line from the top: each character in its
// column (one digit to a column, counted from the leftmost), the points on
// the lines between columns, the rules under lines and the carries struck
// through.
struct Line {
    bool small = false;
    std::map<int, QString> columns;
    std::set<int> pointsAfter; // the column left of each point
    bool operator==(const Line&) const = default;
};
struct Writing {
    std::vector<Line> lines;
    std::set<std::tuple<int, int, int>> rules; // line above, first and last column
    std::set<std::pair<int, int>> struck;      // line, column
    bool operator==(const Writing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Writing& w) {
    out << "\n";
    for (const Line& line : w.lines) {
        int last = 0;
        for (const auto& [column, text] : line.columns)
            last = std::max(last, column);
        out << (line.small ? "  small |" : "        |");
        for (int c = 0; c <= last; ++c) {
            const auto it = line.columns.find(c);
            out << (it == line.columns.end() ? std::string(" ") : it->second.toStdString());
            out << (line.pointsAfter.count(c) ? "." : " ");
        }
        out << "\n";
    }
    for (const auto& [above, first, last] : w.rules)
        out << "rule under line " << above << " from " << first << " to " << last << "\n";
    for (const auto& [line, column] : w.struck)
        out << "struck " << line << "/" << column << "\n";
    return out;
}

// The recorded operations read back into columns: the squares' pitch follows
// from the digits' size (16 points on 24 pixels, 10 on 16), the first column
// lies one pitch inside the sheet's left edge at 16, lines are told apart by
// where their texts stand.
Writing Read(const DrawOps& ops) {
    int points = 0;
    for (const DrawOp& op : ops)
        if (const auto* text = std::get_if<TextOp>(&op)) points = std::max(points, text->size);
    const int square = points == 16 ? 24 : 16;
    const int left = 16 + square;
    std::map<int, Line> byY;
    for (const DrawOp& op : ops)
        if (const auto* text = std::get_if<TextOp>(&op)) {
            Line& line = byY[text->y];
            line.small = text->size < points;
            const int column = (text->x - left + square / 2) / square;
            if (text->s == QStringLiteral("."))
                line.pointsAfter.insert(column - 1);
            else
                line.columns[column] = text->s;
        }
    Writing w;
    std::vector<int> ys;
    for (auto& [y, line] : byY) {
        ys.push_back(y);
        w.lines.push_back(line);
    }
    for (const DrawOp& op : ops)
        if (const auto* rule = std::get_if<LineOp>(&op)) {
            if (rule->width == 2) {
                const int above =
                    int(std::lower_bound(ys.begin(), ys.end(), rule->y1) - ys.begin()) - 1;
                w.rules.insert({above, (rule->x1 - left) / square, (rule->x2 - left) / square});
            } else {
                // A stroke through a carry: its middle lies below the top of
                // the carry's text and above the next line's.
                const int x = (rule->x1 + rule->x2) / 2;
                const int y = (rule->y1 + rule->y2) / 2;
                const int line = int(std::upper_bound(ys.begin(), ys.end(), y) - ys.begin()) - 1;
                w.struck.insert({line, (x - left) / square});
            }
        }
    return w;
}

// A factor as a pupil computes with it: its digits without the point and
// without zeros in front, and its decimal places.
struct Factor {
    std::int64_t value = 0;
    int decimals = 0;
    QString written; // with its point, one digit before it
};
Factor FactorOf(const QString& typed) {
    const qsizetype point = typed.indexOf(u'.');
    Factor f;
    f.decimals = point < 0 ? 0 : int(typed.size() - point - 1);
    f.value = QString(typed).remove(u'.').toLongLong();
    f.written = typed;
    return f;
}

QString Digits(std::int64_t value) {
    return QString::number(value);
}

// An independent model of the long multiplication: the factors right-aligned
// with "×" left of the wider one, a rule, one row per digit of the bottom
// factor that is not 0 (a lone 0 keeps its row), from the ones digit up, each
// its placeholder zeros, one per place of its digit, after the top factor
// times the digit (a top factor 0 writes "00" for ×30); a second rule and the column sum where
// there are several rows; the point counted from both factors, zeros in front where the product is
// too short, and "= shortest" after decimals that end in 0. Carries from first principles: a row's
// as it multiplies from the right, the sum's as its columns add; in the US above the top factor's
// digit they go to (the last row's highest, struck through when the next row starts) and the sum's
// above the first row; in the UK under their row in the product's column, the sum's under the sum.
Writing Model(const QString& a, const QString& b, Country country) {
    const Factor top = FactorOf(a);
    const Factor bottom = FactorOf(b);
    const QString A = Digits(top.value);
    const QString B = Digits(bottom.value);
    const int D = top.decimals + bottom.decimals;
    struct Row {
        QString digits;
        int place;
        std::map<int, int> carries; // by the top factor's digit from the right
    };
    std::vector<Row> rows;
    for (int place = 0; place < int(B.size()); ++place) {
        const int digit = B[B.size() - 1 - place].digitValue();
        if (digit == 0 && B.size() > 1) continue;
        Row row{Digits(top.value * digit) + QString(place, u'0'), place, {}};
        int carry = 0;
        for (int k = 0; k < int(A.size()); ++k) {
            if (carry > 0) row.carries[k] = carry;
            carry = (A[A.size() - 1 - k].digitValue() * digit + carry) / 10;
        }
        rows.push_back(row);
    }
    const bool sum = rows.size() > 1;
    const std::int64_t product = top.value * bottom.value;
    QString result = Digits(product);
    const QString productDigits = result;
    if (result.size() < D + 1) result = QString(D + 1 - result.size(), u'0') + result;

    std::map<int, int> sumCarries; // by column from the right
    if (sum) {
        int carry = 0;
        for (int c = 0; c < int(productDigits.size()); ++c) {
            if (carry > 0) sumCarries[c] = carry;
            int total = carry;
            for (const Row& row : rows)
                if (c < row.digits.size())
                    total += row.digits[row.digits.size() - 1 - c].digitValue();
            carry = total / 10;
        }
    }

    const int widest = int(std::max(top.written.size() - (top.decimals > 0 ? 1 : 0),
                                    bottom.written.size() - (bottom.decimals > 0 ? 1 : 0)));
    int width = widest + 1;
    for (const Row& row : rows)
        width = std::max(width, int(row.digits.size()));
    width = std::max(width, int(result.size()));
    const int end = width - 1;

    Writing w;
    const auto Number = [&](const QString& digits, int decimals, int last) {
        Line line;
        for (int i = 0; i < int(digits.size()); ++i)
            line.columns[last - int(digits.size()) + 1 + i] = digits.mid(i, 1);
        if (decimals > 0) line.pointsAfter.insert(last - decimals);
        return line;
    };
    const bool us = country == Country::UnitedStates;
    const auto RowCarries = [&](const Row& row) {
        Line line{true, {}, {}};
        for (const auto& [k, carry] : row.carries)
            line.columns[us ? end - k : end - row.place - k] = QString::number(carry);
        return line;
    };
    const auto SumCarries = [&] {
        Line line{true, {}, {}};
        for (const auto& [c, carry] : sumCarries)
            line.columns[end - c] = QString::number(carry);
        return line;
    };
    std::map<std::size_t, int> carryLineOfRow;
    int resultLine = 0;
    if (us)
        for (std::size_t j = rows.size(); j-- > 0;)
            if (!rows[j].carries.empty()) {
                carryLineOfRow[j] = int(w.lines.size());
                w.lines.push_back(RowCarries(rows[j]));
            }
    w.lines.push_back(Number(QString(top.written).remove(u'.'), top.decimals, end));
    Line second = Number(QString(bottom.written).remove(u'.'), bottom.decimals, end);
    second.columns[end - widest] = QStringLiteral("×");
    w.lines.push_back(second);
    w.rules.insert({int(w.lines.size()) - 1, 0, end});
    if (us && !sumCarries.empty()) w.lines.push_back(SumCarries());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (!sum) resultLine = int(w.lines.size());
        w.lines.push_back(sum ? Number(rows[j].digits, 0, end) : Number(result, D, end));
        if (!us && !rows[j].carries.empty()) w.lines.push_back(RowCarries(rows[j]));
    }
    if (sum) {
        w.rules.insert({int(w.lines.size()) - 1, 0, end});
        resultLine = int(w.lines.size());
        w.lines.push_back(Number(result, D, end));
        if (!us && !sumCarries.empty()) w.lines.push_back(SumCarries());
    }
    // The product's shortest form after its written one.
    QString shortest = productDigits;
    int places = D;
    while (places > 0 && shortest.endsWith(u'0')) {
        shortest.chop(1);
        --places;
    }
    if (places != D) {
        if (shortest.size() < places + 1)
            shortest = QString(places + 1 - shortest.size(), u'0') + shortest;
        Line& line = w.lines[std::size_t(resultLine)];
        const Line form = Number(shortest, places, end + 1 + int(shortest.size()));
        line.columns[end + 1] = QStringLiteral("=");
        line.columns.insert(form.columns.begin(), form.columns.end());
        line.pointsAfter.insert(form.pointsAfter.begin(), form.pointsAfter.end());
    }
    if (us)
        for (std::size_t j = 0; j + 1 < rows.size(); ++j)
            if (carryLineOfRow.count(j))
                for (const auto& [column, text] : w.lines[std::size_t(carryLineOfRow[j])].columns)
                    w.struck.insert({carryLineOfRow[j], column});
    return w;
}

TEST(LongMultiplication, AgreesColumnByColumnWithAModelOfIt) {
    for (const Country country : kCountries)
        for (const auto& [a, b] : kTasks) {
            const Sheet sheet = Draw(Long(a, b, country));
            ASSERT_TRUE(sheet.picture.facts) << Name(a, b, country);
            EXPECT_EQ(Read(sheet.ops), Model(a, b, country)) << Name(a, b, country);
            for (const DrawOp& op : sheet.ops)
                if (const auto* text = std::get_if<TextOp>(&op)) {
                    EXPECT_GE(text->x, 0) << Name(a, b, country);
                    EXPECT_LT(text->x + 10, kSheetSize.width()) << Name(a, b, country);
                    EXPECT_LT(text->y + 10, kSheetSize.height()) << Name(a, b, country);
                }
        }
}

// A task too large for the sheet's digits goes on smaller ones, written as
// on the large, and stays on the sheet.
TEST(LongMultiplication, TooLargeGoesOnSmallerDigits) {
    for (const Country country : kCountries) {
        TaskInput task = Long("987654321", "123456789", country);
        const auto Points = [](const DrawOps& ops) {
            int points = 0;
            for (const DrawOp& op : ops)
                if (const auto* text = std::get_if<TextOp>(&op))
                    points = std::max(points, text->size);
            return points;
        };
        EXPECT_EQ(Points(Draw(task).ops), 16);
        task.size = QSize(480, 420);
        const Sheet small = Draw(task);
        EXPECT_EQ(Points(small.ops), 10);
        EXPECT_EQ(Read(small.ops), Model("987654321", "123456789", country));
        const QRect sheet(QPoint(0, 0), task.size);
        EXPECT_TRUE(sheet.contains(small.picture.bounds))
            << small.picture.bounds.right() << " " << small.picture.bounds.bottom();
    }
}

// The product the working states is the exact product of the factors, with
// the point counted from both; the result as the sheet writes it.
TEST(LongMultiplication, TheProductIsExact) {
    for (const Country country : kCountries)
        for (const auto& [a, b] : kTasks) {
            const Sheet sheet = Draw(Long(a, b, country));
            ASSERT_TRUE(sheet.picture.facts) << Name(a, b, country);
            const Factor top = FactorOf(a);
            const Factor bottom = FactorOf(b);
            const int D = top.decimals + bottom.decimals;
            const std::string product = Digits(top.value * bottom.value).toStdString();
            EXPECT_EQ(sheet.picture.facts->answer.value, (Written{product, D, 0}))
                << Name(a, b, country);
            QString written = Digits(top.value * bottom.value);
            if (written.size() < D + 1) written = QString(D + 1 - written.size(), u'0') + written;
            if (D > 0) written.insert(written.size() - D, u'.');
            EXPECT_EQ(sheet.picture.facts->result.toStdString(), written.toStdString())
                << Name(a, b, country);
        }
}

// Every digit the pupil writes is drawn once, as its cell, in the order of
// the working and in its cell's step; every step draws, and a stage draws its
// steps alone.
TEST(LongMultiplication, CellsComeInTheOrderWritten) {
    for (const Country country : kCountries)
        for (const auto& [a, b] : kTasks) {
            const TaskInput task = Long(a, b, country);
            const Sheet sheet = Draw(task);
            ASSERT_TRUE(sheet.picture.facts) << Name(a, b, country);
            const Working& working = *sheet.picture.facts;
            int next = 0;
            std::vector<int> drawn(working.steps.size() + 1, 0);
            for (std::size_t i = 0; i < sheet.ops.size(); ++i) {
                ASSERT_GE(sheet.steps[i], 1) << Name(a, b, country);
                ASSERT_LE(sheet.steps[i], int(working.steps.size())) << Name(a, b, country);
                ++drawn[std::size_t(sheet.steps[i])];
                if (sheet.cells[i] < 0) continue;
                ASSERT_EQ(sheet.cells[i], next) << Name(a, b, country);
                const WorkingCell& cell = working.cells[std::size_t(next++)];
                EXPECT_EQ(cell.step, sheet.steps[i]) << Name(a, b, country);
                const auto* text = std::get_if<TextOp>(&sheet.ops[i]);
                ASSERT_TRUE(text) << Name(a, b, country);
                EXPECT_EQ(text->s, QString(cell.digit)) << Name(a, b, country);
                EXPECT_EQ(text->color == (ResolveColor(clBlue).rgb() & 0xFFFFFFu),
                          cell.role == Role::Carry)
                    << Name(a, b, country);
            }
            EXPECT_EQ(next, int(working.cells.size())) << Name(a, b, country);
            for (std::size_t s = 1; s < drawn.size(); ++s)
                EXPECT_GT(drawn[s], 0) << Name(a, b, country) << " step " << s;
            for (int s = 1; s <= int(working.steps.size()); ++s) {
                TaskInput stage = task;
                stage.view.last = s;
                DrawOps ops;
                Redraw(stage, &ops);
                const auto expected = std::count_if(sheet.steps.begin(), sheet.steps.end(),
                                                    [&](int step) { return step <= s; });
                EXPECT_EQ(std::ptrdiff_t(ops.size()), expected) << Name(a, b, country);
            }
        }
}

// A number of the English sentences as an exact fraction: its digits over a
// power of ten.
struct Exact {
    __extension__ __int128 digits = 0;
    int decimals = 0;
};
Exact ExactOf(const QString& number) {
    Exact e;
    const qsizetype point = number.indexOf(u'.');
    e.decimals = point < 0 ? 0 : int(number.size() - point - 1);
    for (const QChar c : number)
        if (c != u'.') e.digits = e.digits * 10 + c.digitValue();
    return e;
}
Exact Scaled(Exact e, int decimals) {
    for (; e.decimals < decimals; ++e.decimals)
        e.digits *= 10;
    return e;
}
bool Same(Exact x, Exact y) {
    const int decimals = std::max(x.decimals, y.decimals);
    return Scaled(x, decimals).digits == Scaled(y, decimals).digits;
}

// Every "a × b = c", "a × b + c = d" and "a + b + ... = c" of a sentence that
// does not hold, products first; counts those found.
QStringList FalseEquations(const QString& sentence, int& found) {
    static const QString number = QStringLiteral("\\d+(?:\\.\\d+)?");
    static const QRegularExpression equation(
        QStringLiteral("(?<![\\d.])(%1(?: [×+] %1)+) = (%1)(?![\\d]|\\.\\d)").arg(number));
    QStringList wrong;
    for (auto it = equation.globalMatch(sentence); it.hasNext();) {
        const auto m = it.next();
        ++found;
        const QStringList parts = m.captured(1).split(u' ');
        Exact total;
        Exact term = ExactOf(parts[0]);
        for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
            const Exact next = ExactOf(parts[i + 1]);
            if (parts[i] == QStringLiteral("×")) {
                term = {term.digits * next.digits, term.decimals + next.decimals};
            } else {
                const int decimals = std::max(total.decimals, term.decimals);
                total = {Scaled(total, decimals).digits + Scaled(term, decimals).digits, decimals};
                term = next;
            }
        }
        const int decimals = std::max(total.decimals, term.decimals);
        total = {Scaled(total, decimals).digits + Scaled(term, decimals).digits, decimals};
        if (!Same(total, ExactOf(m.captured(2)))) wrong << m.captured(0);
    }
    return wrong;
}

// A screen reader's words back in signs.
QString Signs(QString said) {
    return said.replace(QStringLiteral(" times "), QStringLiteral(" × "))
        .replace(QStringLiteral(" plus "), QStringLiteral(" + "));
}

// The checker tells true from false, and every equation the sentences (shown
// and said) state holds exactly.
TEST(LongMultiplication, EveryEquationHolds) {
    int checked = 0;
    for (const char* right : {"8 × 3 = 24: write 4", "5 × 3 + 2 = 17.", "1.5 × 0.25 = 0.375.",
                              "4374 + 58320 + 145800 = 208494", "0.5 × 0.2 = 0.10, which is 0.1"})
        EXPECT_TRUE(FalseEquations(QString::fromUtf8(right), checked).isEmpty()) << right;
    for (const char* wrong : {"8 × 3 = 23: write 4", "5 × 3 + 2 = 25.", "1.5 × 0.25 = 3.75.",
                              "4374 + 58320 = 62594", "1458 × 40 = 5832."}) {
        int one = 0;
        EXPECT_EQ(FalseEquations(QString::fromUtf8(wrong), one).size(), 1) << wrong;
        EXPECT_EQ(one, 1) << wrong;
    }
    EXPECT_EQ(checked, 5);

    for (const Country country : kCountries)
        for (const auto& [a, b] : kTasks) {
            const TaskInput task = Long(a, b, country);
            const Sheet sheet = Draw(task);
            ASSERT_TRUE(sheet.picture.facts) << Name(a, b, country);
            int found = 0;
            for (const QString& sentence : sheet.picture.facts->steps) {
                EXPECT_EQ(FalseEquations(sentence, found), QStringList())
                    << Name(a, b, country) << ": " << sentence.toStdString();
                const QString said = SpokenWords(task, sentence);
                EXPECT_FALSE(said.contains(QStringLiteral("×"))) << said.toStdString();
                EXPECT_EQ(FalseEquations(Signs(said), found), QStringList())
                    << Name(a, b, country) << ": " << said.toStdString();
            }
            // The rows, the columns of the sum and the product at least.
            EXPECT_GT(found, 2 * int(sheet.picture.facts->steps.size()) - 2) << Name(a, b, country);
        }
}

// The US words as the code writes them, the UK's from the catalogue where
// British usage differs, the point as the country's separator.
TEST(LongMultiplication, SaysEachStepInTheCountrysWords) {
    const QStringList us = Draw(Long("1458", "143", Country::UnitedStates)).picture.facts->steps;
    ASSERT_EQ(us.size(), 5);
    EXPECT_EQ(us[1].toStdString(),
              "1458 × 3 = 4374. 8 × 3 = 24: write 4, carry 2; 5 × 3 + 2 = 17: write 7, carry 1; "
              "4 × 3 + 1 = 13: write 3, carry 1; 1 × 3 + 1 = 4: write 4.");
    EXPECT_TRUE(us[2].contains(QStringLiteral(
        "1458 × 40 = 58320: write a placeholder 0 in the ones place first, then multiply by 4.")))
        << us[2].toStdString();
    EXPECT_TRUE(us[4].endsWith(QStringLiteral("So 1458 × 143 = 208494."))) << us[4].toStdString();

    const QStringList uk = Draw(Long("1458", "143", Country::UnitedKingdom)).picture.facts->steps;
    ASSERT_EQ(uk.size(), 5);
    EXPECT_EQ(uk[1], us[1]);
    EXPECT_TRUE(uk[2].startsWith(QStringLiteral(
        "1458 × 40 = 58320: first put a 0 in the ones column as a placeholder, then multiply by "
        "4.")))
        << uk[2].toStdString();

    const QStringList point = Draw(Long("1.5", "0.25", Country::UnitedStates)).picture.facts->steps;
    EXPECT_TRUE(point.back().startsWith(QStringLiteral(
        "1.5 has 1 decimal place and 0.25 has 2: 1 + 2 = 3, so the product has 3 decimal places.")))
        << point.back().toStdString();
    EXPECT_TRUE(point.back().endsWith(QStringLiteral("1.5 × 0.25 = 0.375.")))
        << point.back().toStdString();

    const QStringList zero = Draw(Long("1458", "103", Country::UnitedStates)).picture.facts->steps;
    ASSERT_EQ(zero.size(), 4);
    EXPECT_TRUE(
        zero[2].startsWith(QStringLiteral("The tens digit is 0: 1458 × 0 = 0, so it gets no row.")))
        << zero[2].toStdString();
    EXPECT_TRUE(zero[2].contains(QStringLiteral("1458 × 100 = 145800"))) << zero[2].toStdString();
}

// Without the long form chosen the German sheets stay as they are: the same
// task in the compact and the school layout draws the same for every country.
TEST(LongMultiplication, OtherFormsAreUntouched) {
    for (const MultiplicationLayout layout :
         {MultiplicationLayout::Compact, MultiplicationLayout::School}) {
        TaskInput german{Mode::Multiplication, "145,8", "14,03"};
        german.multiplication.layout = layout;
        TaskInput american = german;
        american.country = Country::UnitedStates;
        DrawOps plain, other;
        Redraw(german, &plain);
        Redraw(american, &other);
        EXPECT_EQ(plain, other);
    }
}

// An empty field or a factor too long leaves the sheet blank.
TEST(LongMultiplication, BlankSheets) {
    EXPECT_FALSE(Draw(Long("", "5", Country::UnitedStates)).picture.facts);
    EXPECT_FALSE(Draw(Long("1234567890", "5", Country::UnitedKingdom)).picture.facts);
    EXPECT_THROW(Draw(Long("12a", "5", Country::UnitedStates)), EConvertError);
}

} // namespace
