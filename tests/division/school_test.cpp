#include "division/school.h"
#include "drawing/canvas.h"
#include "numbers/integertext.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"
#include "support/squared_writing.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <tuple>

using namespace schriftlich;

namespace {

using namespace squared_writing;

int WidthOf(const QString& text, int points = 16) {
    QImage none;
    Canvas canvas(none);
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(points);
    canvas.SetFontStyle(FontStyle::Bold);
    return canvas.TextWidth(text);
}

int RestSquares() {
    return (WidthOf(QStringLiteral("Rest")) + kSquare - 1) / kSquare;
}

DivisionOptions Layout(DivisionLayout layout, bool minus = true, bool remainder = false) {
    return DivisionOptions{layout, minus, remainder};
}
const DivisionOptions kSchool = Layout(DivisionLayout::School);
const DivisionOptions kShort = Layout(DivisionLayout::Short);

struct Sheet {
    Picture picture;
    DrawOps ops;
    std::vector<int> steps;
};

Sheet Draw(const QString& a, const QString& b, const DivisionOptions& options,
           QSize size = kSheetSize) {
    TaskInput task{Mode::Division, a, b, size};
    task.division = options;
    Sheet sheet;
    sheet.picture = Redraw(task, &sheet.ops, &sheet.steps);
    return sheet;
}

Writing Read(const Sheet& sheet, int step = 0) {
    return squared_writing::Read(sheet.ops, sheet.steps, step);
}

// A sheet written as on squared paper, one character per square from column
// 0: a comma sits on the line after its square and takes none, "Rest" and
// "..." take the squares they need, and a line of "_" is the rule under the
// row above it. The red writing is given apart.
Writing Diagram(std::initializer_list<const char*> lines, const QString& red) {
    Writing w;
    w.red = red;
    int row = 0;
    for (const char* text : lines) {
        const QString line = QString::fromUtf8(text);
        if (!line.trimmed().isEmpty() && line.trimmed().count(u'_') == line.trimmed().size()) {
            const int first = int(line.indexOf(u'_'));
            w.rules.insert({row - 1, first, int(line.lastIndexOf(u'_'))});
            continue;
        }
        int column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line.mid(i).startsWith(QStringLiteral("Rest"))) {
                w.squares[{row, column}] = QStringLiteral("Rest");
                column += RestSquares();
                i += 3;
            } else if (line.mid(i).startsWith(QStringLiteral("..."))) {
                w.squares[{row, column++}] = QStringLiteral("...");
                i += 2;
            } else if (line[i] == u',') {
                w.commas.insert({row, column - 1});
            } else {
                if (line[i] != u' ') w.squares[{row, column}] = line.mid(i, 1);
                ++column;
            }
        }
        ++row;
    }
    return w;
}

// Bars drawn in squares: over the last `digits` squares of the quotient in row
// `row` ending at `column`.
Writing WithBar(Writing w, int row, int column, int digits) {
    w.bars.insert({row, column - digits + 1, column});
    return w;
}

// The named divisions as they stand in the school forms, with every sentence.
TEST(SchoolDivision, WorkedFormsSquareBySquare) {
    struct Case {
        QString a, b;
        DivisionOptions options;
        Writing expected;
        std::vector<const char*> sentences;
    };
    const Case cases[] = {
        {"1458",
         "9",
         kSchool,
         Diagram({" 1458:9=162", " -9", " __", "  55", " -54", " ___", "   18", "  -18", "  ___",
                  "    0"},
                 "162"),
         {"Aufgabe: 1458 : 9. 1 ist kleiner als 9: zuerst wird 14 geteilt.",
          "Teilen: 14 : 9 = 1 Rest 5. Malnehmen: 1 · 9 = 9. Abziehen: 14 − 9 = 5. Herunterholen: "
          "die 5 "
          "→ 55.",
          "Teilen: 55 : 9 = 6 Rest 1. Malnehmen: 6 · 9 = 54. Abziehen: 55 − 54 = 1. Herunterholen: "
          "die 8 "
          "→ 18.",
          "Teilen: 18 : 9 = 2 Rest 0. Malnehmen: 2 · 9 = 18. Abziehen: 18 − 18 = 0. Die Division "
          "geht "
          "auf: 1458 : 9 = 162."}},
        // The zero in the quotient is a step of its own.
        {"408",
         "4",
         kSchool,
         Diagram({" 408:4=102", "-4", "__", " 00", " -0", " __", "  08", "  -8", "  __", "   0"},
                 "102"),
         {"Aufgabe: 408 : 4.",
          "Teilen: 4 : 4 = 1 Rest 0. Malnehmen: 1 · 4 = 4. Abziehen: 4 − 4 = 0. Herunterholen: die "
          "0 → "
          "00.",
          "0 : 4 = 0 Rest 0 – ins Ergebnis kommt eine 0. Herunterholen: die 8 → 08.",
          "Teilen: 8 : 4 = 2 Rest 0. Malnehmen: 2 · 4 = 8. Abziehen: 8 − 8 = 0. Die Division geht "
          "auf: "
          "408 : 4 = 102."}},
        // The whole number part below the divisor: 0, then the comma.
        {"1",
         "8",
         kSchool,
         Diagram({" 1:8=0,125", "-0", "__", " 10", " -8", " __", "  20", " -16", " ___", "   40",
                  "  -40", "  ___", "    0"},
                 "0,125"),
         {"Aufgabe: 1 : 8.",
          "1 : 8 = 0 Rest 1 – ins Ergebnis kommt eine 0. Herunterholen: eine 0 → 10. Alle Ziffern "
          "sind "
          "heruntergeholt: ins Ergebnis kommt das Komma.",
          "Teilen: 10 : 8 = 1 Rest 2. Malnehmen: 1 · 8 = 8. Abziehen: 10 − 8 = 2. Herunterholen: "
          "eine 0 "
          "→ 20.",
          "Teilen: 20 : 8 = 2 Rest 4. Malnehmen: 2 · 8 = 16. Abziehen: 20 − 16 = 4. Herunterholen: "
          "eine "
          "0 → 40.",
          "Teilen: 40 : 8 = 5 Rest 0. Malnehmen: 5 · 8 = 40. Abziehen: 40 − 40 = 0. Die Division "
          "geht "
          "auf: 1 : 8 = 0,125."}},
        // The commas shifted first; the rows stand under the shifted dividend.
        // (A comma takes no square, so the rows look shifted against the line.)
        {"12,75",
         "1,5",
         kSchool,
         Diagram({" 12,75:1,5=127,5:15=8,5", "        -120", "        ____", "           75",
                  "          -75", "          ___", "            0"},
                 "8,5"),
         {"Aufgabe: 12,75 : 1,5. Zuerst wird das Komma verschoben, bis der Teiler keins mehr hat: "
          "beide Zahlen mal 10, das gibt 127,5 : 15. 12 ist kleiner als 15: zuerst wird 127 "
          "geteilt.",
          "Teilen: 127 : 15 = 8 Rest 7. Malnehmen: 8 · 15 = 120. Abziehen: 127 − 120 = 7. "
          "Herunterholen: die 5 → 75. Die erste Ziffer nach dem Komma ist heruntergeholt: ins "
          "Ergebnis kommt das Komma.",
          "Teilen: 75 : 15 = 5 Rest 0. Malnehmen: 5 · 15 = 75. Abziehen: 75 − 75 = 0. Die Division "
          "geht "
          "auf: 12,75 : 1,5 = 8,5."}},
        // Bare subtrahends, rules under their digits only.
        {"16",
         "0,25",
         Layout(DivisionLayout::School, false),
         Diagram({" 16:0,25=1600:25=64", "        150", "        ___", "         100",
                  "         100", "         ___", "           0"},
                 "64"),
         {"Aufgabe: 16 : 0,25. Zuerst wird das Komma verschoben, bis der Teiler keins mehr hat: "
          "beide Zahlen mal 100, das gibt 1600 : 25. 16 ist kleiner als 25: zuerst wird 160 "
          "geteilt.",
          "Teilen: 160 : 25 = 6 Rest 10. Malnehmen: 6 · 25 = 150. Abziehen: 160 − 150 = 10. "
          "Herunterholen: die 0 → 100.",
          "Teilen: 100 : 25 = 4 Rest 0. Malnehmen: 4 · 25 = 100. Abziehen: 100 − 100 = 0. Die "
          "Division "
          "geht auf: 16 : 0,25 = 64."}},
        // Only the differences with the digit brought down.
        {"714",
         "3",
         kShort,
         Diagram({" 714:3=238", " 11", "  24", "   0"}, "238"),
         {"Aufgabe: 714 : 3.",
          "Teilen: 7 : 3 = 2 Rest 1. Malnehmen und abziehen im Kopf: 7 − 2 · 3 = 1. Herunterholen: "
          "die "
          "1 → 11.",
          "Teilen: 11 : 3 = 3 Rest 2. Malnehmen und abziehen im Kopf: 11 − 3 · 3 = 2. "
          "Herunterholen: die "
          "4 → 24.",
          "Teilen: 24 : 3 = 8 Rest 0. Malnehmen und abziehen im Kopf: 24 − 8 · 3 = 0. Die Division "
          "geht "
          "auf: 714 : 3 = 238."}},
        {"17",
         "5",
         Layout(DivisionLayout::School, true, true),
         Diagram({" 17:5=3Rest2", "-15", "___", "  2"}, "3Rest2"),
         {"Aufgabe: 17 : 5. 1 ist kleiner als 5: zuerst wird 17 geteilt.",
          "Teilen: 17 : 5 = 3 Rest 2. Malnehmen: 3 · 5 = 15. Abziehen: 17 − 15 = 2. Alle Ziffern "
          "sind "
          "heruntergeholt, es bleibt der Rest 2: 17 : 5 = 3 Rest 2."}},
        {"1",
         "3",
         kSchool,
         WithBar(Diagram({" 1:3=0,3", "-0", "__", " 10", " -9", " __", "  1"}, "0,3"), 0, 6, 1),
         {"Aufgabe: 1 : 3.",
          "1 : 3 = 0 Rest 1 – ins Ergebnis kommt eine 0. Herunterholen: eine 0 → 10. Alle Ziffern "
          "sind "
          "heruntergeholt: ins Ergebnis kommt das Komma.",
          "Teilen: 10 : 3 = 3 Rest 1. Malnehmen: 3 · 3 = 9. Abziehen: 10 − 9 = 1. Der Rest 1 kam "
          "schon "
          "vor: ab hier wiederholt sich alles. 1 : 3 = 0,3 mit Periode 3."}},
        // The period as early and as short as it can be: 1,20 and then 045.
        {"533",
         "444",
         kSchool,
         WithBar(
             Diagram({" 533:444=1,20045", "-444", "____", "  890", " -888", " ____", "    20",
                      "    -0", "    __", "    200", "     -0", "     __", "    2000", "   -1776",
                      "   _____", "     2240", "    -2220", "    _____", "       20"},
                     "1,20045"),
             0, 14, 3),
         {"Aufgabe: 533 : 444. 53 ist kleiner als 444: zuerst wird 533 geteilt.",
          "Teilen: 533 : 444 = 1 Rest 89. Malnehmen: 1 · 444 = 444. Abziehen: 533 − 444 = 89. "
          "Herunterholen: eine 0 → 890. Alle Ziffern sind heruntergeholt: ins Ergebnis kommt das "
          "Komma.",
          "Teilen: 890 : 444 = 2 Rest 2. Malnehmen: 2 · 444 = 888. Abziehen: 890 − 888 = 2. "
          "Herunterholen: eine 0 → 20.",
          "20 : 444 = 0 Rest 20 – ins Ergebnis kommt eine 0. Herunterholen: eine 0 → 200.",
          "200 : 444 = 0 Rest 200 – ins Ergebnis kommt eine 0. Herunterholen: eine 0 → 2000.",
          "Teilen: 2000 : 444 = 4 Rest 224. Malnehmen: 4 · 444 = 1776. Abziehen: 2000 − 1776 = "
          "224. "
          "Herunterholen: eine 0 → 2240.",
          "Teilen: 2240 : 444 = 5 Rest 20. Malnehmen: 5 · 444 = 2220. Abziehen: 2240 − 2220 = 20. "
          "Der "
          "Rest 20 kam schon vor: ab hier wiederholt sich alles. 533 : 444 = 1,20045 mit Periode "
          "045."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a + " : " + c.b).toStdString());
        const Sheet sheet = Draw(c.a, c.b, c.options);
        ASSERT_TRUE(sheet.picture.facts);
        EXPECT_EQ(Read(sheet), c.expected);
        QStringList expected;
        for (const char* sentence : c.sentences)
            expected << QString::fromUtf8(sentence);
        EXPECT_EQ(sheet.picture.facts->steps, expected);
        EXPECT_EQ(sheet.picture.steps, expected.size());
    }
}

// An independent account of written long division, from the value of the
// dividend's front parts alone: with P(m) the number its first m digits make
// (zeros after its end), step i divides P(k + i) - the first working number
// has k digits - so its quotient digit is the last digit of P(k + i) : b and
// its difference is P(k + i) mod b; both follow from P(k + i) mod 10b. How many digits the quotient
// gets comes from the fraction in lowest terms: a terminating quotient as many as its denominator's
// twos and fives ask for (or the dividend's own decimals), a repeating one its pre-period and the
// order of 10 modulo the rest.
struct Model {
    QString quotient; // with its comma, without "Rest" or dots
    QString period;   // empty without a bar
    bool stopped = false;
    bool remainder = false;
    std::int64_t rest = 0;
    int dividendColumn = 0, quotientColumn = 0;
    struct Row {
        int end; // column of the working number's last digit
        std::int64_t digit, subtrahend, difference;
        QString next; // the difference with the digit brought down
    };
    std::vector<Row> rows;
};

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
    while (b != 0) {
        const std::int64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// `text` a tidy decimal: "12,75", "0,5", "7".
Model Expect(const QString& dividend, const QString& divisor, bool remainder) {
    const QString whole = dividend.section(u',', 0, 0);
    const QString fraction = dividend.section(u',', 1);
    const QString divisorFraction = divisor.section(u',', 1);
    const int shift = int(divisorFraction.size());
    const std::int64_t b = QString(divisor).remove(u',').toLongLong();
    QString shiftedWhole = whole + fraction.left(shift).leftJustified(shift, u'0');
    while (shiftedWhole.size() > 1 && shiftedWhole[0] == u'0')
        shiftedWhole.remove(0, 1);
    const QString digits = shiftedWhole + fraction.mid(shift);
    const int wholeDigits = int(shiftedWhole.size());
    const auto Digit = [&digits](int i) { return i < digits.size() ? digits[i].digitValue() : 0; };
    // P(m) mod 10b, and whether P(m) itself is below b.
    const auto P = [&](int m) {
        std::int64_t value = 0;
        for (int i = 0; i < m; ++i)
            value = (value * 10 + Digit(i)) % (10 * b);
        return value;
    };
    const auto Below = [&](int m) {
        std::int64_t value = 0;
        for (int i = 0; i < m && value < b; ++i)
            value = value * 10 + Digit(i);
        return value < b;
    };
    int k = 1;
    while (k < wholeDigits && Below(k))
        ++k;

    Model model;
    model.remainder = remainder;
    const int integerDigits = wholeDigits - k + 1;
    int decimals = 0;
    int period = 0;
    if (!remainder) {
        // The value A / (b 10^f) in lowest terms.
        const int f = int(digits.size()) - wholeDigits;
        const std::int64_t A = digits.toLongLong();
        std::int64_t denominator = b;
        for (int i = 0; i < f; ++i)
            denominator *= 10;
        denominator /= Gcd(A == 0 ? denominator : A, denominator);
        int twos = 0, fives = 0;
        while (denominator % 2 == 0) {
            denominator /= 2;
            ++twos;
        }
        while (denominator % 5 == 0) {
            denominator /= 5;
            ++fives;
        }
        const int prePeriod = std::max(twos, fives);
        if (denominator > 1) {
            std::int64_t power = 10 % denominator;
            period = 1;
            while (power != 1) {
                power = power * 10 % denominator;
                ++period;
            }
        }
        decimals = period == 0 ? std::max(prePeriod, f) : prePeriod + period;
    }
    int steps = integerDigits + decimals;
    model.stopped = steps > kDivisionStepLimit || period > kLongestPeriodBar;
    steps = std::min(steps, kDivisionStepLimit);

    model.dividendColumn = 1;
    if (shift > 0)
        model.dividendColumn +=
            int(QString(dividend).remove(u',').size() + QString(divisor).remove(u',').size()) + 2;
    model.quotientColumn =
        model.dividendColumn + int(digits.size()) + 1 + int(QString::number(b).size()) + 1;
    for (int i = 0; i < steps; ++i) {
        const int m = k + i;
        Model::Row row;
        row.end = model.dividendColumn + m - 1;
        row.digit = P(m) / b;
        row.subtrahend = row.digit * b;
        row.difference = P(m) % b;
        if (i + 1 < steps)
            row.next =
                QString::number(row.difference) + (m < digits.size() ? digits[m] : QChar(u'0'));
        model.quotient += QChar(u'0' + int(row.digit));
        if (i + 1 == integerDigits && steps > integerDigits) model.quotient += u',';
        model.rows.push_back(row);
    }
    model.rest = model.rows.back().difference;
    // A division with remainder that comes out is written as one without.
    model.remainder = remainder && model.rest != 0;
    if (period > 0 && !model.stopped) model.period = model.quotient.right(period);
    return model;
}

// What step `i` of the model writes, square by square.
Writing StepWriting(const Model& model, std::size_t i, bool school, bool minus) {
    Writing w;
    const Model::Row& row = model.rows[i];
    const QString digit = QString::number(row.digit);
    const int column = model.quotientColumn + int(i);
    w.squares[{0, column}] = digit;
    w.red = digit;
    if (model.quotient.indexOf(u',') == int(i) + 1) {
        w.commas.insert({0, column});
        w.red += u',';
    }
    const auto Number = [&w](const QString& digits, int row, int end) {
        for (int j = 0; j < digits.size(); ++j)
            w.squares[{row, end - int(digits.size()) + 1 + j}] = digits.mid(j, 1);
    };
    int next = int(i) + 1;
    if (school) {
        const int sub = 2 * int(i) + 1;
        next = sub + 1;
        const QString subtrahend = QString::number(row.subtrahend);
        const int first = row.end - int(subtrahend.size()) + 1;
        if (minus) w.squares[{sub, first - 1}] = QStringLiteral("-");
        Number(subtrahend, sub, row.end);
        w.rules.insert({sub, minus ? first - 1 : first, row.end});
    }
    if (row.next.isEmpty())
        Number(QString::number(row.difference), next, row.end);
    else
        Number(row.next, next, row.end + 1);
    const bool last = i + 1 == model.rows.size();
    if (last && !model.period.isEmpty())
        w.bars.insert({0, column - int(model.period.size()) + 1, column});
    if (last && model.remainder) {
        w.squares[{0, column + 1}] = QStringLiteral("Rest");
        Number(QString::number(model.rest), 0,
               column + RestSquares() + int(QString::number(model.rest).size()));
        w.red += QStringLiteral("Rest") + QString::number(model.rest);
    }
    if (last && model.stopped) {
        w.squares[{0, column + 1}] = QStringLiteral("...");
        w.red += QStringLiteral("...");
    }
    return w;
}

// Random operands of every length: whole numbers up to the integer limit,
// decimals of at most nine digits, divisors from one digit to nine.
QString RandomNumber(std::mt19937& random, bool decimal, int mostDigits) {
    const int digits = std::uniform_int_distribution<int>(1, mostDigits)(random);
    QString text;
    for (int i = 0; i < digits; ++i)
        text += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(random));
    if (!decimal) {
        const qint64 value = std::min<qint64>(text.toLongLong(), 2147483647);
        return QString::number(value);
    }
    const int decimals = std::uniform_int_distribution<int>(0, digits)(random);
    QString whole = text.left(digits - decimals);
    while (whole.size() > 1 && whole[0] == u'0')
        whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    return decimals == 0 ? whole : whole + u',' + text.right(decimals);
}

bool IsZero(const QString& number) {
    return QString(number).remove(u',').count(u'0') == QString(number).remove(u',').size();
}

// Every step of many divisions against the model: the quotient digit in red
// after "=", the subtrahend under the working number with its minus sign and
// rule, the difference with the digit brought down, one step per digit, the
// period in shortest form under its bar, and the sentences' numbers.
TEST(SchoolDivision, AgreesWithAModelOfWrittenDivision) {
    std::mt19937 random(1458);
    int compared = 0;
    for (int round = 0; round < 600; ++round) {
        const bool decimal = round % 3 == 2;
        const bool remainder = !decimal && round % 7 == 3;
        const bool school = round % 4 != 1;
        const bool minus = round % 5 != 4;
        const QString a = RandomNumber(random, decimal, decimal ? 9 : 10);
        QString b = RandomNumber(random, decimal, std::uniform_int_distribution<int>(1, 9)(random));
        if (IsZero(b)) b = QStringLiteral("7");
        SCOPED_TRACE((a + " : " + b).toStdString() + (school ? " school" : " short") +
                     (minus ? "" : " without minus") + (remainder ? " with remainder" : ""));
        const DivisionOptions options =
            Layout(school ? DivisionLayout::School : DivisionLayout::Short, minus, remainder);
        const Sheet sheet = Draw(a, b, options);
        ASSERT_TRUE(sheet.picture.facts);
        const Model model = Expect(a, b, remainder);
        const WorksheetFacts& facts = *sheet.picture.facts;
        EXPECT_EQ(facts.result,
                  model.quotient +
                      (model.remainder ? " Rest " + QString::number(model.rest) : QString()) +
                      (model.stopped ? "..." : ""));
        EXPECT_EQ(facts.period, model.period);
        ASSERT_EQ(sheet.picture.steps, int(model.rows.size()) + 1);
        ASSERT_EQ(facts.steps.size(), sheet.picture.steps);

        // The numbers each sentence says.
        for (std::size_t i = 0; i < model.rows.size(); ++i) {
            const Model::Row& row = model.rows[i];
            const QString& said = facts.steps[qsizetype(i) + 1];
            SCOPED_TRACE(said.toStdString());
            const QString by =
                QString::number(model.rows[i].subtrahend == 0 ? 0 : row.subtrahend / row.digit);
            if (row.digit == 0) {
                EXPECT_TRUE(
                    said.contains(QStringLiteral(" = 0 Rest %1 – ins Ergebnis kommt eine 0.")
                                      .arg(row.difference)));
            } else {
                EXPECT_TRUE(said.contains(
                    QStringLiteral(" = %1 Rest %2.").arg(row.digit).arg(row.difference)));
                EXPECT_TRUE(said.contains(QStringLiteral(" = %1.").arg(row.difference)));
                if (school) {
                    EXPECT_TRUE(said.contains(QStringLiteral("Malnehmen: %1 · %2 = %3.")
                                                  .arg(row.digit)
                                                  .arg(by)
                                                  .arg(row.subtrahend)));
                }
            }
            if (!row.next.isEmpty()) {
                EXPECT_TRUE(said.contains(QStringLiteral(" → %1.").arg(row.next)));
            }
        }
        const QString& last = facts.steps.back();
        if (model.stopped)
            EXPECT_TRUE(last.endsWith(QStringLiteral(" ≈ %1.").arg(model.quotient)));
        else if (!model.period.isEmpty())
            EXPECT_TRUE(last.endsWith(
                QStringLiteral(" = %1 mit Periode %2.").arg(model.quotient, model.period)));
        else
            EXPECT_TRUE(last.endsWith(QStringLiteral(" = %1.").arg(facts.result)));

        // Square by square where the division fits on one line of large
        // squares and in one column of steps.
        const int rowsOfStep = school ? 2 : 1;
        const Model::Row& lastRow = model.rows.back();
        const int lastColumn =
            std::max(model.quotientColumn + int(model.rows.size()) + 6, lastRow.end + 1);
        if (16 + (lastColumn + 3) * kSquare > kSheetSize.width() ||
            rowsOfStep * int(model.rows.size()) > 22)
            continue;
        ++compared;
        for (std::size_t i = 0; i < model.rows.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_EQ(Read(sheet, int(i) + 2), StepWriting(model, i, school, minus));
        }
    }
    EXPECT_GT(compared, 300);
}

// The paper and the squares to the pixel: the smallest division with a bar,
// operation for operation.
TEST(SchoolDivision, OneByThreeOpForOp) {
    const auto Square = [](int column, int row, const QString& text, QRgb color) {
        const int drop = (kSquare - 25) / 2 - 25 / 10;
        return TextOp{kLeft + column * kSquare + (kSquare - WidthOf(text)) / 2,
                      kTop + row * kSquare + drop,
                      text,
                      16,
                      true,
                      color,
                      std::nullopt};
    };
    const auto Comma = [](int columnBefore, int row, QRgb color) {
        const int drop = (kSquare - 25) / 2 - 25 / 10;
        return TextOp{kLeft + (columnBefore + 1) * kSquare - WidthOf(",") / 2,
                      kTop + row * kSquare + drop,
                      ",",
                      16,
                      true,
                      color,
                      std::nullopt};
    };
    const auto Rule = [](int row, int first, int last) {
        const int y = kTop + (row + 1) * kSquare;
        return LineOp{
            kLeft + first * kSquare + 2, y, kLeft + (last + 1) * kSquare - 2, y, 2, kBlack};
    };
    // Squares 0 to 6 and rows 0 to 4 written, one empty square around them.
    DrawOps expected;
    for (int i = 0; i <= 9; ++i)
        expected.push_back(
            LineOp{16 + i * kSquare, 4, 16 + i * kSquare, 4 + 7 * kSquare, 1, kPaper});
    for (int j = 0; j <= 7; ++j)
        expected.push_back(
            LineOp{16, 4 + j * kSquare, 16 + 9 * kSquare, 4 + j * kSquare, 1, kPaper});
    const DrawOps steps = {
        Square(1, 0, "1", kBlack), Square(2, 0, ":", kBlack), Square(3, 0, "3", kBlack),
        Square(4, 0, "=", kBlack),
        // 1 : 3 = 0, then the comma
        Square(5, 0, "0", kRed), Comma(5, 0, kRed), Square(0, 1, "-", kBlack),
        Square(1, 1, "0", kBlack), Rule(1, 0, 1), Square(1, 2, "1", kBlack),
        Square(2, 2, "0", kBlack),
        // 10 : 3 = 3, the rest 1 again, the bar
        Square(6, 0, "3", kRed), Square(1, 3, "-", kBlack), Square(2, 3, "9", kBlack),
        Rule(3, 1, 2), Square(2, 4, "1", kBlack),
        LineOp{kLeft + 6 * kSquare + 2, kTop + 2, kLeft + 7 * kSquare - 2, kTop + 2, 2, kRed}};
    expected.insert(expected.end(), steps.begin(), steps.end());
    const Sheet sheet = Draw("1", "3", kSchool);
    EXPECT_EQ(sheet.ops, expected);
    const std::vector<int> stepOf = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3};
    EXPECT_EQ(sheet.steps, stepOf);
}

// Each stage is the whole sheet's operations up to its step, the paper in all
// of them, and its red writing the quotient as far as it is found.
TEST(SchoolDivision, StagesShowTheQuotientAsFarAsItIsFound) {
    for (const auto& [a, b] : {std::pair{"1458", "9"}, {"533", "444"}, {"12,75", "1,5"}}) {
        SCOPED_TRACE(std::string(a) + " : " + b);
        const Sheet whole = Draw(a, b, kSchool);
        const QString quotient = whole.picture.facts->result;
        for (int stage = 1; stage <= whole.picture.steps; ++stage) {
            TaskInput task{Mode::Division, a, b};
            task.division = kSchool;
            task.view = StageView{stage, true};
            Sheet staged;
            staged.picture = Redraw(task, &staged.ops, &staged.steps);
            DrawOps expected;
            for (std::size_t i = 0; i < whole.ops.size(); ++i)
                if (whole.steps[i] <= stage) expected.push_back(whole.ops[i]);
            EXPECT_EQ(staged.ops, expected);
            EXPECT_EQ(staged.picture.bounds, whole.picture.bounds);
            QString red = Read(staged).red;
            EXPECT_TRUE(quotient.startsWith(red.remove(QStringLiteral("..."))))
                << red.toStdString();
            EXPECT_EQ(red.count(QRegularExpression("[0-9]")), stage - 1);
        }
    }
}

// Long divisions neither run into themselves nor off the sheet: no two texts
// share their squares (a text's box is its glyphs' advance and the square's
// height; commas sit on the lines between squares) and everything lies on the
// sheet of the window's size or larger.
TEST(SchoolDivision, LongDivisionsNeitherOverlapNorRunOffTheSheet) {
    struct Case {
        QString a, b;
    };
    std::vector<Case> cases = {{"2147483647", "3"},
                               {"1", "97"},
                               {"12345,6789", "0,0000097"},
                               {"99999999,9", "0,00000001"},
                               {"2147483647", "0,000000001"},
                               {"1", "0,000000007"},
                               {"1", "999999937"},
                               {"999999999", "7"}};
    std::mt19937 random(2147483647);
    for (int round = 0; round < 150; ++round)
        cases.push_back({RandomNumber(random, round % 2 == 0, round % 2 == 0 ? 9 : 10),
                         RandomNumber(random, round % 2 == 0, 9)});
    // A sheet narrower than the window's may cut the longest line short, but
    // nothing ever runs into anything else.
    for (const auto& [size, whole] :
         {std::pair{kSheetSize, true}, {QSize(1400, 900), true}, {QSize(800, 500), false}})
        for (const bool school : {true, false})
            for (const Case& c : cases) {
                if (IsZero(c.b)) continue;
                SCOPED_TRACE((c.a + " : " + c.b).toStdString() + (school ? " school" : " short"));
                const Sheet sheet = Draw(c.a, c.b, school ? kSchool : kShort, size);
                ASSERT_TRUE(sheet.picture.facts);
                const QRect bounds = sheet.picture.bounds;
                EXPECT_TRUE(!whole || QRect(QPoint(0, 0), size).contains(bounds))
                    << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x"
                    << bounds.height();
                std::vector<QRect> cells;
                for (const DrawOp& op : sheet.ops)
                    if (const auto* text = std::get_if<TextOp>(&op); text && text->s != ",")
                        cells.emplace_back(text->x, text->y, WidthOf(text->s, text->size),
                                           text->size == 16 ? kSquare : 15);
                for (std::size_t i = 0; i < cells.size(); ++i)
                    for (std::size_t j = i + 1; j < cells.size(); ++j)
                        ASSERT_FALSE(cells[i].intersects(cells[j]))
                            << cells[i].x() << "," << cells[i].y() << " and " << cells[j].x() << ","
                            << cells[j].y();
            }
}

TEST(SchoolDivision, LongWholeNumbersStayOnLargeSquares) {
    const Sheet sheet = Draw("2147483647", "3", kSchool);
    EXPECT_EQ(sheet.picture.facts->result, "715827882,3");
    EXPECT_EQ(sheet.picture.facts->period, "3");
    for (const DrawOp& op : sheet.ops)
        if (const auto* text = std::get_if<TextOp>(&op)) {
            ASSERT_EQ(text->size, 16);
        }
}

// Every sheet has words: the blank ones say why, the refused ones what is
// wrong; 0 : 5 is drawn in the school layouts.
TEST(SchoolDivision, BlankAndRefusedSheetsSayWhy) {
    const DivisionOptions compact;
    const DivisionOptions withRest = Layout(DivisionLayout::School, true, true);
    struct Case {
        QString a, b;
        DivisionOptions options;
        const char* words;   // nullptr: drawn
        const char* refused; // the message of a refused operand
    };
    const Case cases[] = {
        {"5", "0", kSchool, "Durch 0 kann man nicht teilen.", nullptr},
        {"5", "0,00", kShort, "Durch 0 kann man nicht teilen.", nullptr},
        {"5", "0", compact, "Durch 0 kann man nicht teilen.", nullptr},
        {"", "3", kSchool, "Bitte beide Zahlen eingeben.", nullptr},
        {"3", " ", compact, "Bitte beide Zahlen eingeben.", nullptr},
        {"2147483648", "3", compact, "Bitte nur ganze Zahlen eingeben.", nullptr},
        {"12,75", "3", compact, "Mit Komma teilen: Darstellung ‚Schulheft‘ wählen.", nullptr},
        // A text that is no number is refused in every layout alike.
        {"abc", "3", compact, nullptr, "‚abc‘ ist keine Zahl."},
        {"-6", "3", compact, nullptr, "‚-6‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."},
        {"1.5.5", "3", compact, nullptr, "‚1.5.5‘ ist keine Zahl."},
        {"0", "5", compact, "0 : 5 = 0. Die Darstellung ‚Schulheft‘ zeigt die Rechnung.", nullptr},
        {"12,5", "5", withRest, nullptr, "Mit Rest wird nur mit ganzen Zahlen geteilt."},
        {"0", "5", kSchool, nullptr, nullptr},
        {"0,0", "5", kShort, nullptr, nullptr},
        {"abc", "3", kSchool, nullptr, "‚abc‘ ist keine Zahl."},
        {"1,2,3", "3", kSchool, nullptr, "‚1,2,3‘ ist keine Zahl."},
        {"-6", "3", kSchool, nullptr, "‚-6‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."},
        {"6", "-3,5", kSchool, nullptr,
         "‚-3,5‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."},
        {"2147483648", "3", kSchool, nullptr, "‚2147483648‘ ist zu groß: höchstens 2147483647."},
        {"1234567,891", "3", kSchool, nullptr, "‚1234567,891‘ hat mehr als 9 Ziffern."},
        {"3", "0,0000000001", kSchool, nullptr, "‚0,0000000001‘ hat mehr als 9 Ziffern."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a + " : " + c.b).toStdString());
        TaskInput task{Mode::Division, c.a, c.b};
        task.division = c.options;
        if (c.refused) {
            try {
                Redraw(task);
                ADD_FAILURE() << "not refused";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.refused));
            }
            EXPECT_EQ(BlankWords(task), QString::fromUtf8(c.refused));
            continue;
        }
        const Picture picture = Redraw(task);
        EXPECT_EQ(picture.drawn, c.words == nullptr);
        EXPECT_EQ(picture.facts.has_value(), c.words == nullptr);
        if (c.words) {
            EXPECT_EQ(BlankWords(task), QString::fromUtf8(c.words));
        }
    }
    EXPECT_EQ(Draw("0", "5", kSchool).picture.facts->Line(), "0 : 5 = 0");
}

// Whatever its options say, the compact sheet is drawn as it always was.
TEST(SchoolDivision, CompactIgnoresTheSchoolOptions) {
    for (const auto& [a, b] : {std::pair{"1458", "143"}, {"17", "5"}, {"1", "97"}}) {
        DrawOps plain, optioned;
        const Picture before = Redraw(TaskInput{Mode::Division, a, b}, &plain);
        TaskInput task{Mode::Division, a, b};
        task.division = Layout(DivisionLayout::Compact, false, true);
        const Picture after = Redraw(task, &optioned);
        EXPECT_EQ(optioned, plain);
        EXPECT_EQ(after.image, before.image);
        EXPECT_EQ(after.facts, before.facts);
    }
}

// For screen readers the signs become words, a period's digits one by one.
TEST(SchoolDivision, SpokenForScreenReaders) {
    EXPECT_EQ(Spoken("Teilen: 55 : 9 = 6 Rest 1. Malnehmen: 6 · 9 = 54. Abziehen: 55 − 54 = 1. "
                     "Herunterholen: die 8 → 18."),
              "Teilen: 55 geteilt durch 9 = 6 Rest 1. Malnehmen: 6 mal 9 = 54. Abziehen: 55 minus "
              "54 = 1. Herunterholen: die 8 ergibt 18.");
    // A period as the bar is read: the digits before it, then "Periode" and its digits.
    EXPECT_EQ(Spoken("533 : 444 = 1,20045 mit Periode 045."),
              "533 geteilt durch 444 = 1 Komma zwei null Periode null vier fünf.");
    EXPECT_EQ(Spoken("10 : 3 = 3,3 mit Periode 3."), "10 geteilt durch 3 = 3 Komma Periode drei.");
    EXPECT_EQ(Spoken("Periode 045"), "Periode null vier fünf");
    EXPECT_EQ(Spoken("1 : 97 ≈ 0,0103."), "1 geteilt durch 97 ist ungefähr 0,0103.");
    TaskInput school{Mode::Division, "1", "3"};
    school.division = kSchool;
    EXPECT_EQ(SpokenWords(school, "1 : 3 = 0,3 mit Periode 3."),
              "1 geteilt durch 3 = 0 Komma Periode drei.");
    // The compact sheet's sentences are read as they always were.
    EXPECT_EQ(SpokenWords(TaskInput{Mode::Division, "1", "3"}, "1 : 3"), "1 : 3");
}

} // namespace
