#include "exercises/generate.h"
#include "redraw/redraw.h"
#include "support/command_outcome.h"
#include "tools/sheet_command.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

Outcome Run(const QString& program, const QStringList& args) {
    return RunProgram(program, args);
}

// The real program: its argv, its exit status, the file it leaves.
Outcome Sheet(const QStringList& args) {
    return Run(QStringLiteral(SHEET_COMMAND), args);
}

QByteArray Read(const QString& path) {
    return ReadFile(path);
}

// What poppler reads from page `page` (from 1) of the PDF.
QString PageText(const QString& pdf, int page) {
    const Outcome text =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    return QString::fromUtf8(text.out);
}

QString Info(const QString& pdf) {
    const Outcome info = Run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    return QString::fromUtf8(info.out);
}

int Pages(const QString& pdf) {
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(Info(pdf)).captured(1).toInt();
}

QString Squeezed(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

class SheetCommand : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
    }
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Every task on the task pages as a pupil copies it, every solution's result on
// the solution pages; A4 pages, each with its footer.
TEST_F(SheetCommand, PagesHoldEveryTaskAndEverySolution) {
    struct Case {
        QStringList args;
        ExerciseOptions options;
    };
    ExerciseOptions division = DefaultOptions(Mode::Division);
    division.count = 20;
    division.digits1 = 4;
    division.digits2 = 2;
    division.kind = DivisionKind::Repeating;
    division.seed = 777;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString pdf = Path("sheet.pdf");
        const Outcome run = Sheet(c.args + QStringList{QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << "a given seed is not announced";

        const QString info = Info(pdf);
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
        const int pages = Pages(pdf);
        ASSERT_GE(pages, 2);

        QString tasksText, solutionsText;
        int taskPages = 0;
        for (int page = 1; page <= pages; ++page)
            if (!PageText(pdf, page).contains(QStringLiteral("Lösungen"))) ++taskPages;
        const int solutionPages = pages - taskPages;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PageText(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Nr. %1").arg(c.options.seed)));
            // Tasks and solutions count their pages apart.
            const bool solution = page > taskPages;
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %2")
                                          .arg(solution ? page - taskPages : page)
                                          .arg(solution ? solutionPages : taskPages)))
                << page;
            if (text.contains(QStringLiteral("Lösungen"))) {
                solutionsText += text;
            } else {
                EXPECT_EQ(solutionsText, QString()) << "a task page after the solutions";
                const QString title = c.options.mode == Mode::Division
                                          ? QStringLiteral("Schriftliche Division")
                                          : QStringLiteral("Übung 7b");
                EXPECT_TRUE(text.contains(title));
                EXPECT_TRUE(text.contains(QStringLiteral("Name:")) &&
                            text.contains(QStringLiteral("Datum:")));
                tasksText += text;
            }
        }
        EXPECT_GE(taskPages, 1);

        const std::vector<Exercise> tasks = GenerateExercises(c.options);
        const QString solutions = Squeezed(solutionsText);
        for (size_t i = 0; i < tasks.size(); ++i) {
            const QString task = tasks[i].Text(c.options.mode);
            SCOPED_TRACE(task.toStdString());
            // As a pupil copies it, a character to a square.
            const QString copied = QStringLiteral("%1)%2=").arg(i + 1).arg(Squeezed(task));
            EXPECT_TRUE(Squeezed(tasksText).contains(copied)) << copied.toStdString();
            EXPECT_TRUE(solutions.contains(QStringLiteral("%1)").arg(i + 1)));
            const Picture drawn =
                Redraw(Task{c.options.mode, tasks[i].first, tasks[i].second, QSize(1022, 609)});
            ASSERT_TRUE(drawn.facts);
            EXPECT_TRUE(solutions.contains(Squeezed(drawn.facts->result)))
                << drawn.facts->result.toStdString();
        }
    }
}

TEST_F(SheetCommand, TheSameSeedGivesTheSameBytes) {
    const QStringList args{QStringLiteral("division"), QStringLiteral("--count"),
                           QStringLiteral("5"), QStringLiteral("--seed"), QStringLiteral("99")};
    const Outcome first = Sheet(args + QStringList{QStringLiteral("--pdf"), Path("a.pdf")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // A second later, so that a date taken from the clock would differ.
    QThread::msleep(1100);
    const Outcome second = Sheet(args + QStringList{QStringLiteral("--pdf"), Path("b.pdf")});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const QByteArray a = Read(Path("a.pdf"));
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, Read(Path("b.pdf")));
    EXPECT_EQ(Pages(Path("a.pdf")), 2) << "the fixed date leaves a file poppler reads";

    // Without a seed one is chosen, announced and printed in the footer; given
    // again it makes the same sheet.
    const QStringList unseeded{QStringLiteral("multiplication"), QStringLiteral("--count"),
                               QStringLiteral("3")};
    const Outcome chosen = Sheet(unseeded + QStringList{QStringLiteral("--pdf"), Path("c.pdf")});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    const auto seed =
        QRegularExpression(QStringLiteral("^Nr\\. (\\d+) ")).match(QString::fromUtf8(chosen.out));
    ASSERT_TRUE(seed.hasMatch()) << chosen.out.toStdString();
    EXPECT_TRUE(PageText(Path("c.pdf"), 1).contains(QStringLiteral("Nr. ") + seed.captured(1)));
    const Outcome again = Sheet(unseeded + QStringList{QStringLiteral("--seed"), seed.captured(1),
                                                       QStringLiteral("--pdf"), Path("d.pdf")});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(Read(Path("c.pdf")), Read(Path("d.pdf")));
}

// Bad arguments and impossible choices: exit 2, a message naming the fault,
// nothing written. A file that cannot be written: exit 3, naming it.
TEST_F(SheetCommand, RefusalsWriteNothing) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{QStringLiteral("addition")}, 2, "unknown mode 'addition'"},
        {{QStringLiteral("division")}, 2, "--pdf FILE is required"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("41")},
         2,
         "von 1 bis 40"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("zwölf")},
         2,
         "--count takes a number"},
        {{QStringLiteral("division"), QStringLiteral("--digits"), QStringLiteral("2:3")},
         2,
         "Der Dividend braucht mindestens so viele Stellen wie der Divisor"},
        {{QStringLiteral("division"), QStringLiteral("--decimals"), QStringLiteral("1:0")},
         2,
         "--decimals is for multiplication only"},
        {{QStringLiteral("multiplication"), QStringLiteral("--kind"), QStringLiteral("exact")},
         2,
         "--kind is for division only"},
        {{QStringLiteral("multiplication"), QStringLiteral("--digits"), QStringLiteral("2:2"),
          QStringLiteral("--decimals"), QStringLiteral("3:0")},
         2,
         "höchstens so viele Nachkommastellen wie Stellen"},
        {{QStringLiteral("division"), QStringLiteral("--kind"), QStringLiteral("exact"),
          QStringLiteral("--digits"), QStringLiteral("1:1"), QStringLiteral("--count"),
          QStringLiteral("40")},
         2,
         "Es gibt nur 6 verschiedene Divisionen mit 1:1 Stellen und ganzzahligem Ergebnis"},
        {{QStringLiteral("division"), QStringLiteral("--seed"), QStringLiteral("-1")},
         2,
         "--seed takes a whole number"},
        {{QStringLiteral("division"), QStringLiteral("--count"), QStringLiteral("2"),
          QStringLiteral("--count"), QStringLiteral("3")},
         2,
         "--count given more than once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString pdf = Path("refused.pdf");
        const Outcome run = Sheet(c.args + (c.args.size() == 1 && c.args[0] == "division"
                                                ? QStringList{}
                                                : QStringList{QStringLiteral("--pdf"), pdf}));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(c.message)))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(run.out.isEmpty());
    }

    const QString unwritable = Path("no-such-folder/sheet.pdf");
    const Outcome failed = Sheet({QStringLiteral("division"), QStringLiteral("--seed"),
                                  QStringLiteral("1"), QStringLiteral("--pdf"), unwritable});
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_TRUE(QString::fromUtf8(failed.err).contains(unwritable)) << failed.err.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));

    const Outcome help = Sheet({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: schriftlich-sheet MODE"));
    const Outcome version = Sheet({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("schriftlich-sheet "));
}

} // namespace
