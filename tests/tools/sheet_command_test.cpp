/*
 * Tests the sheet program from its command line down to the PDF it leaves. Most of it starts the
 * real executable in a temporary folder and checks exit status, the two output streams and the
 * text poppler reads back from the pages, with blanks squeezed out where the spacing is not
 * certain. The expected tasks come from calling the exercise generator directly with options that
 * mirror the arguments, seed included, so arguments and options have to be changed together. The
 * table of refused choices runs the sheet code inside the test process instead, once in English
 * and once in German, and compares the German with the message the generator itself throws.
 */
#include "exercises/generate.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"
#include "support/command_outcome.h"
#include "support/sheet_pages.h"
#include "tools/frame.h"
#include "tools/sheet_command.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// Gives the helpers below one way to start a program, whether it is the sheet program or a poppler
// tool; the outcome carries the exit status, standard output and standard error apart.
CommandOutcome Run(const QString& program, const QStringList& args) {
    return RunProgram(program, args);
}

// The real program: its argv, its exit status, the file it leaves.
CommandOutcome Sheet(const QStringList& args) {
    // SHEET_COMMAND has to be a macro holding a string literal, set from outside this code, since
    // QStringLiteral accepts nothing else.
    return Run(QStringLiteral(SHEET_COMMAND), args);
}

QByteArray Read(const QString& path) {
    return ReadFile(path);
}

// What poppler reads from page `page` (from 1) of the PDF.
QString PageText(const QString& pdf, int page) {
    // The same number for -f and -l limits the output to one page, -layout keeps columns roughly
    // where they stand on the paper, and the final "-" sends the text to standard output instead
    // of a file beside the PDF.
    const CommandOutcome text =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // An EXPECT and not an ASSERT, because a fatal assertion can only be used in a function
    // returning void. A failed call is therefore reported and the caller goes on with whatever
    // text there is.
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    // pdftotext is read as UTF-8, which the umlauts, "÷" and "×" looked for in the tests depend
    // on.
    return QString::fromUtf8(text.out);
}

QString Info(const QString& pdf) {
    const CommandOutcome info = Run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    return QString::fromUtf8(info.out);
}

// Takes the page count from the "Pages:" line of pdfinfo. Without such a line the capture is empty
// and toInt gives 0, so a caller's loop over the pages runs zero times and its later checks have
// to notice that.
int Pages(const QString& pdf) {
    // Static, so the pattern is compiled once and shared by all calls.
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(Info(pdf)).captured(1).toInt();
}

// Removes all white space, line breaks too, so a comparison does not hang on how poppler spaces
// characters set in squares: "Seite 1 von 2" becomes "Seite1von2". The argument is taken by value,
// so the caller's string stays as it is. Text to be found in a squeezed page must be squeezed as
// well.
QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Fixture for the tests that read PDFs back. GoogleTest builds a new one for every test, so each
// test starts with an empty folder, while the cases looped over inside one test share that folder
// and its file names.
class SheetCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so a machine without poppler reports
        // skipped tests and not failures. pdfinfo belongs to the same poppler-utils, so one lookup
        // stands for both tools.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
    }
    // The folder and everything in it is deleted when the fixture is destroyed, so no test has to
    // clean up its PDFs.
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Every task on the task pages as a pupil copies it, every solution's result on
// the solution pages; A4 pages, each with its footer.
TEST_F(SheetCommand, PagesHoldEveryTaskAndEverySolution) {
    // The command line and the options it should amount to. The two are written by hand side by
    // side, and the test is only meaningful while they agree.
    struct Case {
        QStringList args;
        ExerciseOptions options;
    };
    // Mirrors the first row below: 20 tasks, digits 4:2, a repeating quotient, seed 777. A
    // difference in any of these would make the generator give other tasks than the ones printed.
    ExerciseOptions division = DefaultOptions(Mode::Division);
    division.count = 20;
    division.digits1 = 4;
    division.digits2 = 2;
    division.kind = DivisionKind::Repeating;
    division.seed = 777;
    // The flags tell whether the kind, the longest period and quotients below one were chosen
    // explicitly, as the refusal test further down derives them from --kind, --max-period and
    // --below-one. Here only --kind is on the command line, hence true, false, false.
    SettleDefaults(division, true, false, false);
    ExerciseOptions multiplication = DefaultOptions(Mode::Multiplication);
    multiplication.count = 14;
    multiplication.decimals1 = 1;
    multiplication.decimals2 = 2;
    multiplication.seed = 31;
    const Case cases[] = {
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("20"),
          QStringLiteral("--digits"), QStringLiteral("4:2"), QStringLiteral("--kind"),
          QStringLiteral("repeating"), QStringLiteral("--seed"), QStringLiteral("777")},
         division},
        {{QStringLiteral("multiplication"), QStringLiteral("--count"), QStringLiteral("14"),
          QStringLiteral("--decimals"), QStringLiteral("1:2"), QStringLiteral("--seed"),
          QStringLiteral("31"), QStringLiteral("--title"), QStringLiteral("Übung 7b")},
         multiplication},
    };
    // Both rows write to the same path. The ASSERT on the exit status ends the test on a failed
    // run, so a sheet left by the row before is not checked in its place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString pdf = Path("sheet.pdf");
        const CommandOutcome run = Sheet(c.args + QStringList{QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Standard output is reserved for announcing a seed the program chose itself, which the
        // next test reads; with --seed it has to stay empty.
        EXPECT_TRUE(run.out.isEmpty()) << "a given seed is not announced";

        const QString info = Info(pdf);
        // A4 is 210 by 297 mm; at 72 points to 25.4 mm that is 595.28 by 841.89 points, which
        // pdfinfo shows rounded.
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
        const int pages = Pages(pdf);
        // Tasks and solutions never share a page, so even the shortest sheet has two. The check
        // also catches a page count of 0 from unreadable output.
        ASSERT_GE(pages, 2);

        QString tasksText, solutionsText;
        // Task number to squeezed task text, gathered over all task pages and compared once the
        // last page is read.
        std::map<int, QString> numbered;
        int taskPages = 0;
        // A pass of its own, because the footer of the very first page already names the total of
        // task pages. A page counts as a solution page when it carries the word "Lösungen". With
        // three pages of which the last two carry it, taskPages is 1 and solutionPages 2.
        for (int page = 1; page <= pages; ++page)
            if (!PageText(pdf, page).contains(QStringLiteral("Lösungen"))) ++taskPages;
        const int solutionPages = pages - taskPages;
        // Second pass, which now knows both totals and checks every page's footer, heading and
        // place in the order.
        for (int page = 1; page <= pages; ++page) {
            const QString text = PageText(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Nr. %1").arg(c.options.seed)));
            // Tasks and solutions count their pages apart.
            const bool solution = page > taskPages;
            // Numbering starts again at 1 with the solutions: with one task page out of three,
            // page 3 of the file has to say "Seite 2 von 2".
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2")
                                          .arg(solution ? page - taskPages : page)
                                          .arg(solution ? solutionPages : taskPages)))
                << page;
            // Sorts by the word on the page and not by the page number, so that a task page
            // following a solution page is noticed below instead of being filed as a solution.
            if (text.contains(QStringLiteral("Lösungen"))) {
                solutionsText += text;
            } else {
                // QString compares a null and an empty string as equal, so this holds until the
                // first solution page has been added. Comparing the text itself shows the stray
                // solutions when it fails.
                EXPECT_EQ(solutionsText, QString()) << "a task page after the solutions";
                // The division row passes no --title and so shows the default heading; the
                // multiplication row passes its own, whose umlaut also has to survive the way
                // through argv into the PDF.
                const QString title = c.options.mode == Mode::Division
                                          ? QStringLiteral("Schriftliche Division")
                                          : QStringLiteral("Übung 7b");
                EXPECT_TRUE(text.contains(title));
                EXPECT_TRUE(text.contains(QStringLiteral("Name:")) &&
                            text.contains(QStringLiteral("Datum:")));
                tasksText += text;
                // Merging keeps the entry already present when a number turns up again, so a task
                // number repeated on a later page does not replace the first text.
                numbered.merge(sheet_pages::NumberedTasks(pdf, page));
            }
        }
        EXPECT_GE(taskPages, 1);

        // The generator called directly gives the reference: the same options with the same seed
        // must yield the tasks of the PDF in the same order, tasks[i] being printed as number i +
        // 1.
        const std::vector<ExerciseTask> tasks = GenerateExercises(c.options);
        const QString solutions = Squeezed(solutionsText);
        // Looking up a number that was not found on the pages inserts an empty string into the
        // map, so a missing task shows up as a mismatch with its text and not as a crash.
        for (size_t i = 0; i < tasks.size(); ++i) {
            const QString text = tasks[i].Text();
            SCOPED_TRACE(text.toStdString());
            // As a pupil copies it below its number, a character to a square.
            EXPECT_EQ(numbered[int(i) + 1], Squeezed(text) + u'=');
            EXPECT_TRUE(solutions.contains(QStringLiteral("%1)").arg(i + 1)));
            // As the sheet solves it: a division in the school form.
            TaskInput task{c.options.mode, tasks[i].first, tasks[i].second, QSize(1022, 609)};
            // The worked result has to be asked for in the layout the sheet was made with, or the
            // text to look for could be in another form than the one printed.
            task.division.layout = c.options.layout;
            const Picture drawn = Redraw(task);
            // Fatal, because the next line dereferences the facts; without them there is no result
            // to look for.
            ASSERT_TRUE(drawn.facts);
            EXPECT_TRUE(solutions.contains(Squeezed(drawn.facts->result)))
                << drawn.facts->result.toStdString();
        }
    }
}

// First the same seed twice, then a seed the program picks and that is fed back to it. Both halves
// compare whole files, so anything that varies between runs, such as a time stamp or the name of
// the output file, would break them.
TEST_F(SheetCommand, TheSameSeedGivesTheSameBytes) {
    const QStringList args{QStringLiteral("division"), QStringLiteral("--count"),
                           QStringLiteral("5"), QStringLiteral("--seed"), QStringLiteral("99")};
    const CommandOutcome first = Sheet(args + QStringList{QStringLiteral("--pdf"), Path("a.pdf")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // A second later, so that a date taken from the clock would differ.
    QThread::msleep(1100);
    const CommandOutcome second = Sheet(args + QStringList{QStringLiteral("--pdf"), Path("b.pdf")});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QByteArray a = Read(Path("a.pdf"));
    // Two files that could not be read might both come back empty and would then count as equal;
    // this rules that out.
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, Read(Path("b.pdf")));
    // Five divisions fit on one page of tasks and one of solutions.
    EXPECT_EQ(Pages(Path("a.pdf")), 2) << "the fixed date leaves a file poppler reads";

    // Without a seed one is chosen, announced and printed in the footer; given
    // again it makes the same sheet.
    const QStringList unseeded{QStringLiteral("multiplication"), QStringLiteral("--count"),
                               QStringLiteral("3")};
    const CommandOutcome chosen =
        Sheet(unseeded + QStringList{QStringLiteral("--pdf"), Path("c.pdf")});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    // Anchored at the start, so the announcement has to come first on standard output. The capture
    // holds the digits alone, which can go straight back in after --seed.
    const auto seed =
        QRegularExpression(QStringLiteral("^Nr\\. (\\d+) ")).match(QString::fromUtf8(chosen.out));
    ASSERT_TRUE(seed.hasMatch()) << chosen.out.toStdString();
    // The footer must name the same seed as the announcement, since a printed sheet has nothing
    // else to be made again from.
    EXPECT_TRUE(PageText(Path("c.pdf"), 1).contains(QStringLiteral("Nr. ") + seed.captured(1)));
    const CommandOutcome again =
        Sheet(unseeded + QStringList{QStringLiteral("--seed"), seed.captured(1),
                                     QStringLiteral("--pdf"), Path("d.pdf")});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(Read(Path("c.pdf")), Read(Path("d.pdf")));
}

// Bad arguments and impossible choices: exit 2, a message naming the fault,
// nothing written. A file that cannot be written: exit 3, naming it.
TEST_F(SheetCommand, RefusalsWriteNothing) {
    // The message is a part that must occur somewhere in standard error, so the program may put
    // its name before it or a hint after it.
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    // Some numbers can be checked by hand. Two summands of two digits give at least 10 + 10 = 20,
    // so no result is up to 15. The six divisions with a period of one digit are 4:3, 5:3, 7:3,
    // 8:3, 7:6 and 8:6. The six with a whole quotient are 4:2, 6:2, 8:2, 6:3, 9:3 and 8:4, which
    // leave out the divisor 1 and the quotient 1. A change to what the generator admits changes
    // these counts.
    const Case cases[] = {
        {{QStringLiteral("halving")}, 2, "unknown mode 'halving'"},
        {{QStringLiteral("division,multiplication,division")}, 2, "a mix names each method once"},
        {{QStringLiteral("addition,subtraction,division"), QStringLiteral("--count"),
          QStringLiteral("2")},
         2,
         "3 methods need at least 3 tasks, not 2"},
        {{QStringLiteral("addition,multiplication"), QStringLiteral("--kind"),
          QStringLiteral("exact")},
         2,
         "--kind is for division only"},
        {{QStringLiteral("multiplication"), QStringLiteral("--remainder")},
         2,
         "--remainder is for division only"},
        {{QStringLiteral("subtraction"), QStringLiteral("--digits"), QStringLiteral("2:3")},
         2,
         "there are no subtractions with 2:3 digits and 0:0 decimals without a negative result"},
        {{QStringLiteral("division")}, 2, "--pdf FILE is required"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("41")},
         2,
         "the number of tasks must be from 1 to 40, not 41"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("zwölf")},
         2,
         "--count takes a number"},
        {{QStringLiteral("division"), QStringLiteral("--digits"), QStringLiteral("2:3")},
         2,
         "a dividend needs at least as many digits as its divisor, not 2:3"},
        {{QStringLiteral("division"), QStringLiteral("--kind"), QStringLiteral("remainder"),
          QStringLiteral("--decimals"), QStringLiteral("1:1")},
         2,
         "a remainder is for whole numbers only, not for 1:1 decimals"},
        {{QStringLiteral("division"), QStringLiteral("--max-period"), QStringLiteral("3"),
          QStringLiteral("--kind"), QStringLiteral("terminating")},
         2,
         "a longest period goes only with a repeating or any quotient, not with a finite "
         "quotient that is not whole"},
        {{QStringLiteral("multiplication"), QStringLiteral("--max-period"), QStringLiteral("3")},
         2,
         "--max-period is for division only"},
        {{QStringLiteral("division"), QStringLiteral("--max-period"), QStringLiteral("25")},
         2,
         "the longest period has 1 to 24 digits, not 25"},
        {{QStringLiteral("division"), QStringLiteral("--layout"), QStringLiteral("compact"),
          QStringLiteral("--decimals"), QStringLiteral("0:1")},
         2,
         "the compact layout shows no division with decimals or a remainder"},
        {{QStringLiteral("division"), QStringLiteral("--layout"), QStringLiteral("tidy")},
         2,
         "--layout takes one of: compact, school, short"},
        {{QStringLiteral("multiplication"), QStringLiteral("--layout"), QStringLiteral("short")},
         2,
         "--layout takes compact or school"},
        {{QStringLiteral("division"), QStringLiteral("--per-page"), QStringLiteral("0")},
         2,
         "--per-page takes a number from 1 to 40"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("40"),
          QStringLiteral("--digits"), QStringLiteral("1:1"), QStringLiteral("--kind"),
          QStringLiteral("repeating"), QStringLiteral("--max-period"), QStringLiteral("1")},
         2,
         "there are only 6 different divisions with 1:1 digits and a repeating quotient (a "
         "period of 1 digit), every quotient at least 1, not 40"},
        {{QStringLiteral("multiplication"), QStringLiteral("--kind"), QStringLiteral("exact")},
         2,
         "--kind is for division only"},
        {{QStringLiteral("multiplication"), QStringLiteral("--digits"), QStringLiteral("2:2"),
          QStringLiteral("--decimals"), QStringLiteral("3:0")},
         2,
         "a factor has at most as many decimals as digits, not 3:0 with 2:2 digits"},
        {{QStringLiteral("division"), QStringLiteral("--kind"), QStringLiteral("exact"),
          QStringLiteral("--digits"), QStringLiteral("1:1"), QStringLiteral("--count"),
          QStringLiteral("40")},
         2,
         "there are only 6 different divisions with 1:1 digits and a whole quotient, not 40"},
        {{QStringLiteral("division"), QStringLiteral("--seed"), QStringLiteral("-1")},
         2,
         "--seed takes a whole number"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("2"),
          QStringLiteral("--count"), QStringLiteral("3")},
         2,
         "--count is given more than once"},
        {{QStringLiteral("division"), QStringLiteral("--carry"), QStringLiteral("some")},
         2,
         "carries are for addition, subtraction and multiplication, not for division"},
        {{QStringLiteral("addition"), QStringLiteral("--carry"), QStringLiteral("zero")},
         2,
         "unbundling across a zero is only for a sheet of subtractions alone"},
        {{QStringLiteral("addition"), QStringLiteral("--carry"), QStringLiteral("always")},
         2,
         "--carry takes none, some or zero"},
        {{QStringLiteral("addition"), QStringLiteral("--method"), QStringLiteral("complement")},
         2,
         "--method is for subtraction only"},
        {{QStringLiteral("subtraction"), QStringLiteral("--method"), QStringLiteral("borrow")},
         2,
         "--method takes unbundle or complement"},
        {{QStringLiteral("addition"), QStringLiteral("--max-result"), QStringLiteral("0")},
         2,
         "--max-result takes a whole number from 1"},
        {{QStringLiteral("addition"), QStringLiteral("--digits"), QStringLiteral("2:2"),
          QStringLiteral("--max-result"), QStringLiteral("15")},
         2,
         "there are no additions with 2:2 digits and 0:0 decimals and results up to 15"},
        {{QStringLiteral("addition"), QStringLiteral("--digits"), QStringLiteral("division=3:1")},
         2,
         "there are no divisions on the sheet: digits or decimals for them do not fit"},
        {{QStringLiteral("addition,division"), QStringLiteral("--digits"),
          QStringLiteral("division=3:1"), QStringLiteral("--digits"),
          QStringLiteral("Division=4:1")},
         2,
         "--digits names the same numbers twice"},
        {{QStringLiteral("addition"), QStringLiteral("--digits"), QStringLiteral("halving=3:1")},
         2,
         "--digits takes D1:D2 or METHOD=D1:D2"},
        {{QStringLiteral("division"), QStringLiteral("--kind"), QStringLiteral("any"),
          QStringLiteral("--check-sum")},
         2,
         "a check sum needs results without a period or a remainder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        // One path for all rows and no deletion in between, so a row that did write a file would
        // make the rows after it fail too; the first failure is the one to look at.
        const QString pdf = Path("refused.pdf");
        // Every row gets a --pdf so that its own fault is the one reported. The exception is the
        // row with the single word "division", whose fault is the missing --pdf itself. A new row
        // consisting of that word alone would also go without.
        const CommandOutcome run =
            Sheet(c.args + (c.args.size() == 1 && c.args[0] == "division"
                                ? QStringList{}
                                : QStringList{QStringLiteral("--pdf"), pdf}));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.message)))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        // A refusal belongs on standard error alone; nothing may reach a caller that reads
        // standard output, not even a chosen seed.
        EXPECT_TRUE(run.out.isEmpty());
    }

    // The folder does not exist inside the fresh temporary folder, so opening the file fails while
    // the arguments are all good. That separates status 3 from the 2 of the rows above.
    const QString unwritable = Path("no-such-folder/sheet.pdf");
    const CommandOutcome failed = Sheet({QStringLiteral("division"), QStringLiteral("--seed"),
                                         QStringLiteral("1"), QStringLiteral("--pdf"), unwritable});
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_TRUE(QString::fromUtf8(failed.err).contains(unwritable)) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));

    // Both switches succeed without a mode or a --pdf, which would otherwise be required.
    const CommandOutcome help = Sheet({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: schriftlich-sheet MODE"));
    const CommandOutcome version = Sheet({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("schriftlich-sheet "));
}

// Choices the exercises refuse are told by their fields, in one sentence in the
// user's language: in English, and in German exactly as the window says them.
TEST(SheetChoices, RefusedInEnglishAndInTheWindowsGerman) {
    // These rows run in the test process and read no PDF, so the test needs neither the fixture
    // nor poppler.
    struct Case {
        QStringList args;
        const char* english;
    };
    // The 14 finite quotients that are not whole are 3, 5, 7, 9 by 2; 5, 6, 7, 9 by 4; 6, 7, 8, 9
    // by 5; 9 by 6 and 9 by 8. Digits 2:2 with decimals 2:0 leave nothing whole, because the
    // dividend is below 1 and the divisor at least 10. A period of 6 digits needs at least 6
    // decimals, so it cannot end after 4.
    const Case cases[] = {
        {{"division", "--count", "41"}, "the number of tasks must be from 1 to 40, not 41"},
        {{"multiplication", "--digits", "10:2"}, "every number has 1 to 9 digits, not 10:2"},
        {{"division", "--digits", "2:3"},
         "a dividend needs at least as many digits as its divisor, not 2:3"},
        {{"multiplication", "--digits", "2:2", "--decimals", "3:0"},
         "a factor has at most as many decimals as digits, not 3:0 with 2:2 digits"},
        // Each method names its own numbers, a mix every number.
        {{"addition", "--digits", "2:2", "--decimals", "3:0"},
         "a summand has at most as many decimals as digits, not 3:0 with 2:2 digits"},
        {{"subtraction", "--digits", "2:2", "--decimals", "0:3"},
         "a minuend and a subtrahend have at most as many decimals as digits, not 0:3 with 2:2 "
         "digits"},
        {{"addition,multiplication", "--digits", "2:2", "--decimals", "3:0"},
         "every number has at most as many decimals as digits, not 3:0 with 2:2 digits"},
        {{"subtraction", "--digits", "1:1", "--count", "40"},
         "there are only 36 different subtractions with 1:1 digits and 0:0 decimals without a "
         "negative result, not 40"},
        {{"division", "--kind", "exact", "--digits", "1:1", "--count", "40"},
         "there are only 6 different divisions with 1:1 digits and a whole quotient, not 40"},
        {{"division", "--kind", "terminating", "--digits", "1:1", "--count", "40"},
         "there are only 14 different divisions with 1:1 digits and a finite quotient that is not "
         "whole, every quotient at least 1, not 40"},
        {{"division", "--digits", "9:9", "--kind", "repeating", "--count", "40", "--seed", "1"},
         "divisions with 9:9 digits and a repeating quotient (a period of 1 to 6 digits) and at "
         "most 6 decimals up to the end of the period without divisors like 10, 20 or 100, every "
         "quotient at least 1 are too rare: 1000000 tries found only"},
        {{"division", "--digits", "2:2", "--decimals", "3:0"},
         "a dividend and a divisor have at most as many decimals as digits, not 3:0 with 2:2 "
         "digits"},
        {{"division", "--kind", "remainder", "--decimals", "0:1"},
         "a remainder is for whole numbers only, not for 0:1 decimals"},
        {{"division", "--remainder", "--decimals", "1:0"},
         "a remainder is for whole numbers only, not for 1:0 decimals"},
        {{"division", "--remainder", "--kind", "terminating"},
         "a quotient with its remainder has no decimals: it does not go with a finite quotient "
         "that is not whole"},
        {{"division", "--kind", "remainder", "--layout", "compact"},
         "the compact layout shows no division with decimals or a remainder; please choose "
         "school or short"},
        {{"division", "--kind", "exact", "--max-period", "2"},
         "a longest period goes only with a repeating or any quotient, not with a whole "
         "quotient"},
        {{"division", "--kind", "remainder", "--max-period", "2"},
         "a longest period goes only with a repeating or any quotient, not with a remainder"},
        {{"division", "--max-period", "30"}, "the longest period has 1 to 24 digits, not 30"},
        {{"division", "--kind", "exact", "--max-decimals", "4"},
         "the decimals up to the end of a period go only with a repeating or any quotient, not "
         "with a whole quotient"},
        {{"division", "--kind", "repeating", "--max-decimals", "27"},
         "a quotient has 1 to 26 decimals up to the end of its period, not 27"},
        {{"division", "--kind", "repeating", "--max-period", "6", "--max-decimals", "4"},
         "a period of 6 digits cannot end after only 4 decimals"},
        {{"division", "--digits", "1:1", "--kind", "repeating", "--max-period", "1", "--count",
          "40"},
         "there are only 6 different divisions with 1:1 digits and a repeating quotient (a "
         "period of 1 digit), every quotient at least 1, not 40"},
        {{"division", "--digits", "3:2", "--decimals", "1:1", "--kind", "exact", "--max-period",
          "3", "--count", "40"},
         "a longest period goes only with a repeating or any quotient, not with a whole "
         "quotient"},
        {{"division", "--digits", "2:2", "--decimals", "2:0", "--kind", "exact", "--count", "5"},
         "there are no divisions with 2:2 digits and 2:0 decimals and a whole quotient without "
         "divisors like 10, 20 or 100"},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        const QStringList args = c.args + QStringList{"--pdf", folder.filePath("x.pdf")};
        const std::string name = args.join(' ').toStdString();
        // The lambda bounds the life of the English language object: it is gone before the
        // exercises are asked for their own message and before the German one is made.
        const CommandOutcome english = [&] {
            const cli::Language language(QLocale(QLocale::English, QLocale::UnitedStates));
            return RunInProcess(RunSheet, args);
        }();
        EXPECT_EQ(english.exitCode, kSheetUsage) << name;
        // A prefix is enough, as some messages go on. The row with 9:9 digits stops at "tries
        // found only" and leaves the number found open.
        EXPECT_TRUE(english.err.startsWith("schriftlich-sheet: " + QByteArray(c.english)))
            << name << "\n"
            << english.err.toStdString();

        // What the exercises themselves say, for the window.
        QString window;
        // Puts the same choices together without the command line's parser and lets the generator
        // refuse them. If it does not throw, the failure is recorded and window stays empty.
        try {
            const ExerciseOptions options = [&] {
                const QStringList methods = c.args[0].split(u',');
                // The first method becomes the mode and the others go into the mix:
                // "addition,multiplication" gives Addition with a mix of Multiplication. The
                // lookup is dereferenced unchecked, so rows may name known methods only.
                ExerciseOptions o = DefaultOptions(FindMethod(methods[0])->mode);
                for (qsizetype i = 1; i < methods.size(); ++i)
                    o.mix.push_back(FindMethod(methods[i])->mode);
                // The options with a value, in pairs; the switches apart.
                QStringList pairs = c.args;
                // A switch has no value and would shift the pairs. In "division --remainder
                // --decimals 1:0" the loop would otherwise pair --remainder with --decimals and
                // never read 1:0. Any other switch used in a row has to be taken out here as well.
                pairs.removeAll(QStringLiteral("--round-divisors"));
                pairs.removeAll(QStringLiteral("--remainder"));
                // Starts at 1 to pass over the methods. An option not listed in the loop is
                // ignored without a word, so a row using a new one needs a line here, or the
                // generator is asked about other choices than the program.
                for (qsizetype i = 1; i + 1 < pairs.size(); i += 2) {
                    const QString& value = pairs[i + 1];
                    if (pairs[i] == "--count") o.count = value.toInt();
                    if (pairs[i] == "--digits") {
                        // The parts before and after the colon: "2:3" gives digits1 = 2 and
                        // digits2 = 3.
                        o.digits1 = value.section(':', 0, 0).toInt();
                        o.digits2 = value.section(':', 1, 1).toInt();
                    }
                    if (pairs[i] == "--decimals") {
                        o.decimals1 = value.section(':', 0, 0).toInt();
                        o.decimals2 = value.section(':', 1, 1).toInt();
                    }
                    // Dereferenced unchecked, so a row must spell the kind correctly; misspelled
                    // values belong in the table of the test before, which goes through the
                    // program. The same holds for the layout below.
                    if (pairs[i] == "--kind") o.kind = *DivisionKindNamed(value);
                    if (pairs[i] == "--seed") o.seed = value.toULongLong();
                    if (pairs[i] == "--max-period") o.maxPeriod = value.toInt();
                    if (pairs[i] == "--max-decimals") o.maxDecimals = value.toInt();
                    if (pairs[i] == "--layout") o.layout = *DivisionLayoutNamed(value);
                }
                o.roundDivisors = c.args.contains(QStringLiteral("--round-divisors"));
                o.remainder = c.args.contains(QStringLiteral("--remainder"));
                // Comes last, when all fields are read, and is told what was given explicitly. For
                // "--kind exact --max-period 2" the flags are true, true and false; without them a
                // value chosen by the user could not be told from a default.
                SettleDefaults(o, c.args.contains(QStringLiteral("--kind")),
                               c.args.contains(QStringLiteral("--max-period")),
                               c.args.contains(QStringLiteral("--below-one")));
                return o;
            }();
            GenerateExercises(options);
            ADD_FAILURE() << name << ": not refused";
        } catch (const ExerciseError& e) {
            // Kept for the comparison with what the program prints in German.
            window = e.Message();
        }
        // Declared in the loop body itself, so it lives through the German run and the checks
        // after it and ends with the row.
        const cli::Language german(QLocale(QLocale::German, QLocale::Germany));
        const CommandOutcome deutsch = RunInProcess(RunSheet, args);
        EXPECT_EQ(deutsch.exitCode, kSheetUsage) << name;
        // Looked at after both runs, so it covers the English one too.
        EXPECT_FALSE(QFile::exists(folder.filePath("x.pdf"))) << name;
        // Only the first line is compared, which leaves the program free to add more below it.
        // That line has to be the generator's sentence word for word behind the program's name.
        EXPECT_EQ(QString::fromUtf8(deutsch.err).section(u'\n', 0, 0).toStdString(),
                  ("schriftlich-sheet: " + window).toStdString())
            << name;
    }
}

// Methods named as the window names them, in any case; digits and decimals of
// their own for the methods of a mix, the plain ones for the rest; the page's
// fields, the instruction and the check sum.
TEST_F(SheetCommand, MethodsInGermanAndDigitsOfTheirOwn) {
    const QString pdf = Path("mix.pdf");
    // The plain 3:3 holds for addition and subtraction, while multiplication has its own 2:1;
    // decimals are given for subtraction alone. German and English method names are mixed on
    // purpose, in different cases.
    const CommandOutcome run =
        Sheet({QStringLiteral("Addition,subtraktion,MULTIPLIKATION"), QStringLiteral("--count"),
               QStringLiteral("12"), QStringLiteral("--digits"), QStringLiteral("3:3"),
               QStringLiteral("--digits"), QStringLiteral("multiplikation=2:1"),
               QStringLiteral("--decimals"), QStringLiteral("subtraction=1:1"),
               QStringLiteral("--max-result"), QStringLiteral("1000"), QStringLiteral("--seed"),
               QStringLiteral("5"), QStringLiteral("--instruction"),
               QStringLiteral("Rechne im Heft nach."), QStringLiteral("--check-sum"),
               QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Only the first page is read, so all twelve tasks have to fit on it for the search below to
    // succeed.
    const QString text = PageText(pdf, 1);
    for (const char* field :
         {"Name:", "Klasse:", "Datum:", "Rechne im Heft nach.", "Kontrollsumme:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field;
    // The same choices as options, with the first method as the mode and the other two in the mix
    // in the order of the command line.
    ExerciseOptions o = DefaultOptions(Mode::Addition);
    o.mix = {Mode::Subtraction, Mode::Multiplication};
    o.count = 12;
    o.digits1 = o.digits2 = 3;
    o.digitsOf = {{Mode::Multiplication, {2, 1}}};
    o.decimalsOf = {{Mode::Subtraction, {1, 1}}};
    o.maxResult = 1000;
    o.seed = 5;
    const QString squeezed = Squeezed(text);
    for (const ExerciseTask& task : GenerateExercises(o)) {
        SCOPED_TRACE(task.Text().toStdString());
        // Found either with its decimal comma or without it: "12,3" may stand on the squeezed page
        // as "123". The comma is removed from a temporary copy, so the task keeps its own.
        EXPECT_TRUE(squeezed.contains(Squeezed(task.Text()).remove(u',')) ||
                    squeezed.contains(Squeezed(task.Text())));
        // Multiplications have no decimals here, so the length of a number is its count of digits:
        // 2 and 1, where the plain setting would have given 3 and 3.
        if (task.mode == Mode::Multiplication) {
            EXPECT_EQ(task.first.size(), 2);
            EXPECT_EQ(task.second.size(), 1);
        }
        // One decimal for each number means a comma in both, which shows that the subtraction's
        // own decimals were used.
        if (task.mode == Mode::Subtraction) {
            EXPECT_TRUE(task.first.contains(u',') && task.second.contains(u','));
        }
    }
}

} // namespace

// A sheet for another country's class: its words, its signs and numbers, its
// forms in the worked solutions; the German sheet of the same seed keeps its
// words; a layout the country does not have is refused by name.
TEST_F(SheetCommand, ASheetInTheCountrysWordsAndForms) {
    // One command line with the texts its sheet must and must not show, over all pages together.
    struct Case {
        QStringList args;
        QStringList words; // read by poppler, blanks squeezed out
        // Compared with squeezed text as well, so an entry containing a blank could not be found
        // and would prove nothing.
        QStringList never;
    };
    // Words that would give away a German sheet, shared by the rows for English-speaking
    // countries. "Seite1von" leaves the total open so that it matches whatever the number of
    // pages.
    const QStringList german{"Lösungen", "Klasse", "Rest", "Rechneschriftlich", "Seite1von"};
    // A country may be given as a code or by its English name, and the row without one expects the
    // German sheet. The British row forbids any comma, so its decimals must be written with a
    // point; the one for the United States forbids "·", as its sign is "×". "No.5" and "Nr.5" are
    // the seed 5 added to every row below.
    const Case cases[] = {
        {{"division", "--country", "us", "--remainder", "--digits", "3:1", "--decimals", "0:0"},
         {"LongDivision", "Name:", "Class:", "Date:", "Answers", "Workouteachtaskinwriting.", "÷",
          "R", "Page1of1", "No.5"},
         german},
        {{"division", "--country", "gb", "--digits", "2:1", "--decimals", "1:0", "--kind",
          "terminating"},
         {"Division", "Answers", "÷", "."},
         german + QStringList{","}},
        {{"multiplication", "--country", "United States", "--decimals", "1:1"},
         {"LongMultiplication", "×", "Answers"},
         german + QStringList{"·"}},
        {{"division", "--remainder", "--digits", "3:1", "--decimals", "0:0"},
         {"SchriftlicheDivision", "Lösungen", "Klasse", "Rest", "Rechneschriftlich.", "Nr.5"},
         {"Answers", "Class", "÷"}},
        // Austria speaks the German sheet's words; its subtractions are counted up.
        {{"division", "--country", "at", "--digits", "3:1", "--decimals", "0:0"},
         {"SchriftlicheDivision", "Lösungen", "Klasse", "Rechneschriftlich.", "Nr.5"},
         {"Answers", "Class", "÷"}},
        {{"subtraction", "--country", "Austria"},
         {"SchriftlicheSubtraktion", "Lösungen", "Klasse"},
         {"Answers", "Class"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString pdf = Path("sheet.pdf");
        const CommandOutcome run =
            Sheet(c.args + QStringList{"--count", "6", "--seed", "5", "--pdf", pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QString text;
        // All pages are joined, since a row's words are spread over tasks and solutions. If no
        // page could be counted the text stays empty and the expected words are reported as
        // missing.
        for (int page = 1; page <= Pages(pdf); ++page)
            text += Squeezed(PageText(pdf, page));
        for (const QString& word : c.words)
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
        for (const QString& word : c.never)
            EXPECT_FALSE(text.contains(word)) << word.toStdString() << " in " << text.toStdString();
    }
    // "school" is a valid layout name elsewhere in these tests, so the refusal here depends on the
    // country, and the message has to list the layouts that country does have.
    const CommandOutcome refused =
        Sheet({"division", "--country", "gb", "--layout", "school", "--pdf", Path("no.pdf")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("--layout takes short, long with --country gb"))
        << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path("no.pdf")));
}
