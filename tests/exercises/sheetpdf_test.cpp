#include "exercises/sheet_solve.h"
#include "exercises/sheetpdf.h"
#include "support/division_model.h"
#include "support/sheet_pages.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;
using namespace sheet_pages;

namespace {

// A4 in points, and the margins of the sheet's content.
constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kLeft = 15 * kPointsPerMm;
constexpr double kRight = 195 * kPointsPerMm;
constexpr double kSquare = 5 * kPointsPerMm;

ExerciseOptions Options(Mode mode, int count, int d1, int d2, std::uint64_t seed) {
    ExerciseOptions o = DefaultOptions(mode);
    o.count = count;
    o.digits1 = d1;
    o.digits2 = d2;
    o.seed = seed;
    return o;
}

ExerciseOptions Division(int count, int d1, int d2, DivisionKind kind, std::uint64_t seed,
                         int maxPeriod = 0) {
    ExerciseOptions o = Options(Mode::Division, count, d1, d2, seed);
    o.kind = kind;
    o.maxPeriod = maxPeriod;
    return o;
}

ExerciseOptions WithDecimals(ExerciseOptions o, int k1, int k2) {
    o.decimals1 = k1;
    o.decimals2 = k2;
    return o;
}

ExerciseOptions InLayout(ExerciseOptions o, DivisionLayout layout) {
    o.layout = layout;
    return o;
}

ExerciseOptions Multiplication(int count, int d1, int d2, int k1, int k2, std::uint64_t seed) {
    ExerciseOptions o = Options(Mode::Multiplication, count, d1, d2, seed);
    o.decimals1 = k1;
    o.decimals2 = k2;
    return o;
}

// Sheets for grades 3 to 6 as a teacher makes them: sums up to 1000 with a
// carry; divisions by one digit that come out, mixed with products without a
// carry; a mix with digits of its own per method; divisions with a comma mixed
// with products of decimals, under the safe defaults.
ExerciseOptions GradeThree() {
    ExerciseOptions o = Options(Mode::Addition, 16, 3, 3, 303);
    o.mix = {Mode::Subtraction};
    o.maxResult = 1000;
    o.carry = CarryRule::Some;
    o.subtraction = SubtractionMethod::Complement;
    return o;
}

ExerciseOptions GradeFour() {
    ExerciseOptions o = Options(Mode::Division, 16, 3, 1, 404);
    o.mix = {Mode::Multiplication};
    o.carry = CarryRule::None;
    SettleDefaults(o, false, false, false);
    return o;
}

ExerciseOptions GradeFive() {
    ExerciseOptions o = Options(Mode::Addition, 18, 5, 4, 505);
    o.mix = {Mode::Subtraction, Mode::Multiplication, Mode::Division};
    o.digitsOf = {
        {Mode::Subtraction, {5, 3}}, {Mode::Multiplication, {3, 2}}, {Mode::Division, {4, 2}}};
    SettleDefaults(o, false, false, false);
    return o;
}

ExerciseOptions GradeSix() {
    ExerciseOptions o = Options(Mode::Division, 16, 3, 2, 606);
    o.mix = {Mode::Multiplication};
    o.decimals1 = 2;
    o.decimals2 = 1;
    o.decimalsOf = {{Mode::Multiplication, {1, 2}}};
    SettleDefaults(o, false, false, false);
    return o;
}

class SheetPdf : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdftocairo"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << "poppler-utils are not installed";
    }

    // The PDFs of a sheet, written to files for poppler.
    struct Files {
        QString pupils, solutions;
    };
    Files Write(const SheetPdfs& pdfs, const QString& name) {
        const auto save = [&](const QByteArray& bytes, const QString& file) {
            QFile out(dir.filePath(file));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            return out.fileName();
        };
        Files files{save(pdfs.pupils, name + QStringLiteral("-pupils.pdf")), {}};
        if (!pdfs.solutions.isEmpty())
            files.solutions = save(pdfs.solutions, name + QStringLiteral("-solutions.pdf"));
        return files;
    }
    Files Make(const ExerciseOptions& options, SheetOptions sheet = {}) {
        if (sheet.title.isEmpty()) sheet.title = DefaultTitle(options.mode);
        sheet.separateSolutions = true;
        sheet.created = QDateTime(QDate(2026, 1, 5), QTime(0, 0), Qt::UTC);
        return Write(ExerciseSheetPdfs(options, GenerateExercises(options), sheet),
                     QString::number(++made_));
    }

    QTemporaryDir dir;

private:
    int made_ = 0;
};

// Twelve grade-4 tasks, divisions by one digit or products with one, take one
// pupils' page: each task numbered, one character to a square of the paper,
// and the page counted within its part.
TEST_F(SheetPdf, TwelveGradeFourTasksOnOnePage) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed)
        for (const ExerciseOptions& o : {Division(12, 3, 1, DivisionKind::Exact, seed),
                                         Options(Mode::Multiplication, 12, 3, 1, seed)}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " mode " << int(o.mode));
            const Files files = Make(o);
            ASSERT_EQ(Pages(files.pupils), 1);
            const QString text = PageText(files.pupils, 1);
            EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von 1")));
            EXPECT_FALSE(text.contains(QStringLiteral("Lösungen")));
            EXPECT_TRUE(KeyLines(text).empty()) << "no solution on the pupils' page";

            // Every task below its number, each character in the middle of its
            // square.
            const std::vector<ExerciseTask> tasks = GenerateExercises(o);
            const std::map<int, QString> numbered = NumberedTasks(files.pupils, 1);
            ASSERT_EQ(numbered.size(), tasks.size());
            for (size_t i = 0; i < tasks.size(); ++i)
                EXPECT_EQ(numbered.at(int(i) + 1), Squeezed(tasks[i].Text()) + u'=');
            for (const PdfWord& word : PdfWords(files.pupils)) {
                // The digits on the paper, not those of the footer.
                if (word.text.size() != 1 || !word.text[0].isDigit()) continue;
                if (word.yMax > 280 * kPointsPerMm) continue;
                const double centre = (word.xMin + word.xMax) / 2 - kLeft;
                const double inSquare = centre / kSquare - std::floor(centre / kSquare);
                EXPECT_NEAR(inSquare, 0.5, 0.08) << "a digit off its square";
            }
            const QString solutions = PageText(files.solutions, 1);
            EXPECT_TRUE(solutions.contains(QStringLiteral("Lösungen")));
            EXPECT_TRUE(
                solutions.contains(QStringLiteral("Seite 1 von %1").arg(Pages(files.solutions))));
        }
}

// The key: a line per task, in order, with the task as the pupils read it and
// its result by exact arithmetic; a period under its bar in the shortest form.
TEST_F(SheetPdf, KeyHasALinePerTaskWithTheExactResult) {
    const ExerciseOptions cases[] = {
        Multiplication(12, 3, 2, 1, 1, 3), // "62,2 · 2,5"
        Multiplication(8, 5, 3, 0, 0, 4),
        Division(12, 4, 2, DivisionKind::Exact, 5),
        Division(12, 3, 2, DivisionKind::Terminating, 6),
        Division(10, 2, 1, DivisionKind::Repeating, 7, 6),
        Division(16, 5, 2, DivisionKind::Any, 8),
        Division(20, 3, 2, DivisionKind::Repeating, 9),
        Division(40, 4, 3, DivisionKind::Any, 10, 4),
        Division(12, 3, 1, DivisionKind::Remainder, 16),
        WithDecimals(Division(12, 4, 2, DivisionKind::Any, 17, 6), 2, 1), // "12,75 : 1,5"
        InLayout(Division(12, 4, 2, DivisionKind::Repeating, 18, 3), DivisionLayout::Compact),
        InLayout(Division(12, 4, 1, DivisionKind::Exact, 19), DivisionLayout::Short),
        WithDecimals(Options(Mode::Addition, 12, 5, 4, 20), 2, 1),
        WithDecimals(Options(Mode::Subtraction, 12, 4, 4, 21), 1, 2),
        [] {
            // Any quotient, answered with its remainder where it does not come out.
            ExerciseOptions o = Division(12, 3, 1, DivisionKind::Any, 23);
            o.remainder = true;
            return o;
        }(),
        [] {
            ExerciseOptions o = Division(16, 3, 1, DivisionKind::Repeating, 22, 2);
            o.mix = {Mode::Multiplication, Mode::Addition, Mode::Subtraction};
            return o;
        }(),
        // A sheet per grade, made with the class's controls.
        GradeThree(),
        GradeFour(),
        GradeFive(),
        GradeSix(),
    };
    for (const ExerciseOptions& o : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << int(o.mode) << " " << o.digits1 << ":" << o.digits2 << " kind "
                     << int(o.kind) << " count " << o.count);
        const std::vector<ExerciseTask> tasks = GenerateExercises(o);
        const Files files = Make(o);
        std::vector<KeyLine> keys;
        int periods = 0;
        for (int page = 1; page <= Pages(files.solutions) && keys.size() < tasks.size(); ++page) {
            // The key stands above the full-width line that parts it from the
            // worked solutions.
            const std::vector<Rule> rules = HorizontalRules(files.solutions, page);
            double keyBottom = 1e9;
            for (const Rule& rule : rules)
                if (rule.x2 - rule.x1 > (kRight - kLeft) * 0.99) keyBottom = rule.y;
            std::vector<PdfWord> words;
            for (const PdfWord& word : PdfWords(files.solutions, page))
                if (word.yMax < keyBottom) words.push_back(word);
            for (const KeyLine& key : KeyLines(PageText(files.solutions, page))) {
                keys.push_back(key);
                // The result's word on the line of its label.
                const auto label = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
                    return w.text == QStringLiteral("%1)").arg(key.number);
                });
                ASSERT_NE(label, words.end());
                const PdfWord* result = nullptr;
                const PdfWord* equals = nullptr;
                for (const PdfWord& w : words)
                    if (std::abs(w.yMin - label->yMin) < 1 && w.xMin > label->xMax &&
                        w.text == QStringLiteral("=") && (!equals || w.xMin < equals->xMin))
                        equals = &w;
                ASSERT_NE(equals, nullptr);
                for (const PdfWord& w : words)
                    if (std::abs(w.yMin - label->yMin) < 1 && w.xMin > equals->xMax &&
                        (!result || w.xMin < result->xMin))
                        result = &w;
                ASSERT_NE(result, nullptr);
                EXPECT_LE(result->xMax, kRight + 0.5);
                if (key.result.contains(u'R')) continue;
                // DejaVu Sans: every digit as wide as two commas.
                const QString digits = result->text;
                const double advance = (result->xMax - result->xMin) /
                                       (digits.size() - 0.5 * double(digits.count(u',')));
                const int barred = DigitsUnderBar(*result, advance, rules);
                const auto period = [&] {
                    const auto a = WrittenNumber::FromText(key.first).value();
                    const auto b = WrittenNumber::FromText(key.second).value();
                    return division_model::Expand(
                        (unsigned long long)a.digits * division_model::Power10(b.decimals),
                        (unsigned long long)b.digits * division_model::Power10(a.decimals));
                };
                const int expected =
                    key.sign == QStringLiteral(":") ? int(period().period.size()) : 0;
                EXPECT_EQ(barred, expected) << key.number << ") " << key.result.toStdString();
                if (expected > 0) ++periods;
            }
        }
        // Read across the key's columns; each number once.
        std::sort(keys.begin(), keys.end(),
                  [](const KeyLine& a, const KeyLine& b) { return a.number < b.number; });
        ASSERT_EQ(keys.size(), tasks.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            const KeyLine& key = keys[i];
            SCOPED_TRACE(tasks[i].Text().toStdString());
            EXPECT_EQ(key.number, int(i) + 1);
            EXPECT_EQ(key.first, tasks[i].first);
            EXPECT_EQ(key.second, tasks[i].second);
            const auto a = WrittenNumber::FromText(key.first).value();
            const auto b = WrittenNumber::FromText(key.second).value();
            if (tasks[i].mode == Mode::Addition || tasks[i].mode == Mode::Subtraction) {
                const bool plus = tasks[i].mode == Mode::Addition;
                EXPECT_EQ(key.sign, plus ? QStringLiteral("+") : QStringLiteral("−"));
                const int decimals = std::max(a.decimals, b.decimals);
                const long long first =
                    a.digits * (long long)division_model::Power10(decimals - a.decimals);
                const long long second =
                    b.digits * (long long)division_model::Power10(decimals - b.decimals);
                EXPECT_EQ(key.result,
                          (WrittenNumber{plus ? first + second : first - second, decimals}.Text()));
                continue;
            }
            if (tasks[i].mode == Mode::Multiplication) {
                EXPECT_EQ(key.sign, QStringLiteral("·"));
                // The product with the decimals of both factors, none dropped.
                QString product =
                    QString::number((unsigned long long)a.digits * (unsigned long long)b.digits)
                        .rightJustified(a.decimals + b.decimals + 1, u'0');
                if (a.decimals + b.decimals > 0)
                    product.insert(product.size() - (a.decimals + b.decimals), u',');
                EXPECT_EQ(key.result, product);
                continue;
            }
            EXPECT_EQ(key.sign, QStringLiteral(":"));
            if (o.AnswersWithRemainder()) {
                // One that comes out has no "Rest 0".
                const auto rest = a.digits % b.digits;
                EXPECT_EQ(key.result,
                          rest == 0
                              ? QString::number(a.digits / b.digits)
                              : QStringLiteral("%1 Rest %2").arg(a.digits / b.digits).arg(rest));
                continue;
            }
            const auto e = division_model::Expand(
                (unsigned long long)a.digits * division_model::Power10(b.decimals),
                (unsigned long long)b.digits * division_model::Power10(a.decimals));
            // Never cut short: the whole expansion, its period within the bar.
            ASSERT_TRUE(e.known);
            EXPECT_LE(e.period.size(), o.maxPeriod > 0 ? o.maxPeriod : 24);
            const QString decimals = e.lead + e.period;
            const QString shortest =
                QString::number(e.whole) + (decimals.isEmpty() ? QString() : u',' + decimals);
            // The key writes the quotient as its worked solution does; the
            // compact sheet may start the period later (38,303 for 38,30), with
            // digits that only continue it.
            QString key_result = key.result;
            if (o.layout == DivisionLayout::Compact && key_result.startsWith(shortest) &&
                !e.period.isEmpty()) {
                const QString later = key_result.mid(shortest.size());
                if (e.period.repeated(later.size() / e.period.size() + 1).startsWith(later))
                    key_result = shortest;
            }
            EXPECT_EQ(key_result, shortest);
        }
        if (o.kind == DivisionKind::Repeating) {
            EXPECT_GT(periods, 0);
        }
    }
}

// Without separate solutions the sheet is one PDF, the solution pages after
// the tasks; each part counts its own pages. With them, the pupils' file holds
// no solution and the solutions' file the same solution pages.
TEST_F(SheetPdf, SolutionsApartOrAfterTheTasks) {
    ExerciseOptions o = Division(12, 4, 2, DivisionKind::Repeating, 11, 6);
    const std::vector<ExerciseTask> tasks = GenerateExercises(o);
    SheetOptions sheet;
    sheet.title = QStringLiteral("Periodisch");
    sheet.created = QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC);
    const Files together = Write(ExerciseSheetPdfs(o, tasks, sheet), QStringLiteral("together"));
    sheet.separateSolutions = true;
    const SheetPdfs apart = ExerciseSheetPdfs(o, tasks, sheet);
    ASSERT_FALSE(apart.solutions.isEmpty());
    const Files files = Write(apart, QStringLiteral("apart"));

    const int pupils = Pages(files.pupils);
    const int solutions = Pages(files.solutions);
    ASSERT_GE(pupils, 1);
    ASSERT_GE(solutions, 1);
    ASSERT_EQ(Pages(together.pupils), pupils + solutions);
    for (int page = 1; page <= pupils + solutions; ++page) {
        const QString text = PageText(together.pupils, page);
        const bool solution = page > pupils;
        const int number = solution ? page - pupils : page;
        EXPECT_EQ(text.contains(QStringLiteral("Lösungen")), solution) << page;
        EXPECT_TRUE(text.contains(
            QStringLiteral("Seite %1 von %2").arg(number).arg(solution ? solutions : pupils)))
            << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Nr. 11")));
        const QString alone = PageText(solution ? files.solutions : files.pupils, number);
        EXPECT_EQ(alone, text) << page;
        if (!solution) {
            EXPECT_TRUE(KeyLines(text).empty());
        }
    }
}

// A long title wraps within the margins and is never cut; a line break in it
// starts a new line; one too long for the page is refused in words.
TEST_F(SheetPdf, TitlesWrapAndKeepTheirLineBreaks) {
    const ExerciseOptions o = Options(Mode::Multiplication, 4, 3, 1, 12);
    const QString longTitle =
        QStringLiteral("Klassenarbeit Nummer drei im zweiten Halbjahr: schriftliche "
                       "Multiplikation mit dreistelligen Faktoren, Bearbeitungszeit "
                       "fünfundvierzig Minuten, Hilfsmittel keine, Viel Erfolg!");
    SheetOptions sheet;
    sheet.title = longTitle;
    const Files wrapped = Make(o, sheet);
    QStringList seen;
    double firstLine = -1, lastLine = -1;
    for (const PdfWord& word : PdfWords(wrapped.pupils)) {
        if (word.yMin > 120) break; // below the title and the name line
        if (word.text == QStringLiteral("Name:")) break;
        seen << word.text;
        EXPECT_GE(word.xMin, kLeft - 0.5);
        EXPECT_LE(word.xMax, kRight + 0.5) << word.text.toStdString();
        if (firstLine < 0) firstLine = word.yMin;
        lastLine = word.yMin;
    }
    EXPECT_EQ(seen.join(u' '), longTitle);
    EXPECT_GT(lastLine, firstLine) << "wrapped onto a second line";
    // The same words as the document's title.
    EXPECT_TRUE(Info(wrapped.pupils).contains(longTitle));

    sheet.title = QStringLiteral("Klasse 4b\nMittwoch, 3. Juni");
    const Files broken = Make(o, sheet);
    const std::vector<PdfWord> words = PdfWords(broken.pupils);
    const auto at = [&](const QString& text) {
        return *std::find_if(words.begin(), words.end(),
                             [&](const PdfWord& w) { return w.text == text; });
    };
    EXPECT_GT(at(QStringLiteral("Mittwoch,")).yMin, at(QStringLiteral("4b")).yMax - 1);
    EXPECT_NEAR(at(QStringLiteral("Mittwoch,")).xMin, kLeft, 1);

    sheet.title =
        QString(40, u'x').repeated(30).replace(QStringLiteral("xx"), QStringLiteral("x "));
    try {
        ExerciseSheetPdfs(o, GenerateExercises(o), sheet);
        ADD_FAILURE() << "a title of many lines is taken";
    } catch (const ExerciseError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die Überschrift ist zu lang")))
            << e.what();
    }
}

// The same options and date give the same bytes; the date is the documents'
// creation date.
TEST_F(SheetPdf, TheDateIsTheCreationDate) {
    const ExerciseOptions o = Division(5, 3, 1, DivisionKind::Any, 13);
    const std::vector<ExerciseTask> tasks = GenerateExercises(o);
    SheetOptions sheet;
    sheet.title = DefaultTitle(o.mode);
    sheet.separateSolutions = true;
    sheet.created = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC); // 2026-01-01
    const SheetPdfs first = ExerciseSheetPdfs(o, tasks, sheet);
    const SheetPdfs again = ExerciseSheetPdfs(o, tasks, sheet);
    EXPECT_EQ(first.pupils, again.pupils);
    EXPECT_EQ(first.solutions, again.solutions);
    sheet.created = sheet.created.addDays(1);
    const SheetPdfs later = ExerciseSheetPdfs(o, tasks, sheet);
    EXPECT_NE(first.pupils, later.pupils);
    const Files files = Write(first, QStringLiteral("dated"));
    for (const QString& pdf : {files.pupils, files.solutions}) {
        const QString info =
            sheet_pages::Run(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), pdf});
        EXPECT_TRUE(info.contains(QStringLiteral("2026-01-01T00:00:00"))) << info.toStdString();
    }
}

// A teacher who wants more room asks for fewer tasks per page.
TEST_F(SheetPdf, TasksPerPage) {
    const ExerciseOptions o = Division(12, 3, 1, DivisionKind::Exact, 14);
    SheetOptions sheet;
    sheet.perPage = 5;
    const Files files = Make(o, sheet);
    ASSERT_EQ(Pages(files.pupils), 3);
    const int expected[] = {5, 5, 2};
    for (int page = 1; page <= 3; ++page) {
        const QString text = Squeezed(PageText(files.pupils, page));
        int tasks = 0;
        for (int n = 1; n <= 12; ++n)
            if (text.contains(QRegularExpression(QStringLiteral("(?<![0-9])%1\\)").arg(n))))
                ++tasks;
        EXPECT_EQ(tasks, expected[page - 1]) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Seite%1von3").arg(page)));
    }
    sheet.perPage = kMaxPerPage + 1;
    EXPECT_THROW(ExerciseSheetPdfs(o, GenerateExercises(o), sheet), ExerciseError);
}

// Decimal tasks appear as written in the solutions' titles, not as the
// worksheet's digit strings.
TEST_F(SheetPdf, SolutionTitlesShowTheTaskAsWritten) {
    const ExerciseOptions o = Multiplication(6, 3, 2, 1, 1, 15);
    const std::vector<ExerciseTask> tasks = GenerateExercises(o);
    const Files files = Make(o);
    QString text;
    for (int page = 1; page <= Pages(files.solutions); ++page)
        text += Squeezed(PageText(files.solutions, page));
    for (size_t i = 0; i < tasks.size(); ++i) {
        const QString title = QStringLiteral("%1)%2").arg(i + 1).arg(Squeezed(tasks[i].Text()));
        // In the key and above the worked solution.
        EXPECT_EQ(text.count(title), 2) << title.toStdString();
    }
}

// "Kontrollsumme: N" on each pupils' page is the sum of the results of that
// page's tasks, by exact arithmetic; the key gives the same sums. Results may
// end far behind the comma (8884376,007080078125), beyond what a 64-bit number
// holds.
TEST_F(SheetPdf, CheckSumOfEachPageInTheKeyToo) {
    ExerciseOptions grade6 = GradeSix();
    grade6.kind = DivisionKind::Terminating;
    grade6.maxPeriod = grade6.maxDecimals = 0;
    grade6.count = 30;
    ExerciseOptions longDecimals =
        WithDecimals(Division(19, 9, 5, DivisionKind::Terminating, 367348), 1, 4);
    for (ExerciseOptions o : {grade6, longDecimals}) {
        SCOPED_TRACE(o.seed);
        SheetOptions sheet;
        sheet.checkSum = true;
        const Files files = Make(o, sheet);
        const std::vector<ExerciseTask> tasks = GenerateExercises(o);
        ASSERT_GE(Pages(files.pupils), 2);
        QString key;
        for (int page = 1; page <= Pages(files.solutions); ++page)
            key += PageText(files.solutions, page);
        static const QRegularExpression sumOn(QStringLiteral("Kontrollsumme: ([0-9,]+)"));
        for (int page = 1; page <= Pages(files.pupils); ++page) {
            const QString text = PageText(files.pupils, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Rechne schriftlich.")));
            EXPECT_TRUE(text.contains(QStringLiteral("Klasse:")));
            const auto printed = sumOn.match(text);
            ASSERT_TRUE(printed.hasMatch()) << page;
            // The tasks on this page, by their numbers; each result in units of
            // 10^-24, where all of them end.
            __extension__ typedef unsigned __int128 u128;
            constexpr int kScale = 24;
            const auto Power = [](int n) {
                u128 p = 1;
                while (n-- > 0)
                    p *= 10;
                return p;
            };
            const QString squeezed = Squeezed(QString(text).remove(printed.captured(0)));
            u128 sum = 0;
            for (size_t i = 0; i < tasks.size(); ++i) {
                if (!squeezed.contains(
                        QRegularExpression(QStringLiteral("(?<![0-9])%1\\)").arg(i + 1))))
                    continue;
                const auto a = WrittenNumber::FromText(tasks[i].first).value();
                const auto b = WrittenNumber::FromText(tasks[i].second).value();
                if (tasks[i].mode == Mode::Multiplication) {
                    sum +=
                        u128(a.digits) * u128(b.digits) * Power(kScale - a.decimals - b.decimals);
                    continue;
                }
                const u128 n = u128(a.digits) * Power(b.decimals) * Power(kScale);
                const u128 d = u128(b.digits) * Power(a.decimals);
                ASSERT_TRUE(n % d == 0) << "a quotient with more than 24 decimals";
                sum += n / d;
            }
            QString expected;
            for (; sum > 0; sum /= 10)
                expected.prepend(QChar(u'0' + char16_t(sum % 10)));
            expected = expected.rightJustified(kScale + 1, u'0');
            expected.insert(expected.size() - kScale, u',');
            while (expected.endsWith(u'0'))
                expected.chop(1);
            if (expected.endsWith(u',')) expected.chop(1);
            EXPECT_EQ(printed.captured(1), expected) << page;
            EXPECT_TRUE(
                key.contains(QStringLiteral("Kontrollsumme Seite %1: %2").arg(page).arg(expected)))
                << page;
        }
    }
    // Quotients with a period or a remainder have no sum to check.
    ExerciseOptions o = grade6;
    o.kind = DivisionKind::Any;
    SheetOptions sheet;
    sheet.checkSum = true;
    EXPECT_THROW(ExerciseSheetPdfs(o, GenerateExercises(grade6), sheet), ExerciseError);
}

// The default sheets fit on few pages: 20 divisions (whole numbers that come
// out) on at most 2 pupils' pages, 12 repeating divisions of 4:2 digits (periods
// of at most 6 that end by the 6th decimal) on at most 3, four to a page.
TEST_F(SheetPdf, DefaultSheetsTakeFewPages) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        ExerciseOptions divisions = Options(Mode::Division, 20, 3, 1, seed);
        SettleDefaults(divisions, false, false, false);
        EXPECT_LE(Pages(Make(divisions).pupils), 2) << seed;
        ExerciseOptions repeating = Division(12, 4, 2, DivisionKind::Repeating, seed);
        SettleDefaults(repeating, true, false, false);
        EXPECT_LE(Pages(Make(repeating).pupils), 3) << seed;
    }
}

// The key says what the worked solution says, in every layout, and in the
// shortest form: a compact quotient whose period it marks late is solved in the
// school form.
TEST(Solutions, KeyIsTheWorkedSolutionInEveryLayout) {
    int schoolInstead = 0;
    for (const DivisionLayout layout :
         {DivisionLayout::School, DivisionLayout::Short, DivisionLayout::Compact})
        for (const auto& [d1, d2] : {std::pair{3, 1}, std::pair{4, 1}, std::pair{4, 2}})
            for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                ExerciseOptions o =
                    InLayout(Division(40, d1, d2, DivisionKind::Repeating, seed), layout);
                SettleDefaults(o, true, false, false);
                const std::vector<ExerciseTask> tasks = GenerateExercises(o);
                for (size_t i = 0; i < tasks.size(); ++i) {
                    SCOPED_TRACE(tasks[i].Text().toStdString());
                    const exercise_pdf::Solution solution =
                        exercise_pdf::Solve(o, tasks[i], int(i) + 1);
                    const Picture drawn = Redraw(solution.task);
                    ASSERT_TRUE(drawn.facts);
                    EXPECT_EQ(solution.answer.text, drawn.facts->result);
                    EXPECT_EQ(solution.answer.periodDigits, drawn.facts->period.size());
                    const auto a = WrittenNumber::FromText(tasks[i].first).value();
                    const auto b = WrittenNumber::FromText(tasks[i].second).value();
                    const auto e = division_model::Expand(a.digits, b.digits);
                    EXPECT_EQ(solution.answer.text,
                              QString::number(e.whole) + u',' + e.lead + e.period);
                    if (solution.task.division.layout != layout) {
                        EXPECT_EQ(layout, DivisionLayout::Compact);
                        EXPECT_EQ(solution.task.division.layout, DivisionLayout::School);
                        ++schoolInstead;
                    }
                }
            }
    EXPECT_GT(schoolInstead, 0) << "no compact quotient with a late period was met";
}

} // namespace
