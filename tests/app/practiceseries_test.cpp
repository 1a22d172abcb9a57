/*
 * Drives the practice series through a real main window: key presses fill the boxes, Enter checks
 * the answer, and the test then reads the caption, the form's fields or the log back. The fixture
 * points the log into a temporary folder and replaces the question and error dialogs with lists,
 * so no test waits for a person. Most tests begin with the same wrong answer to 408 : 4, because
 * its mistake is known by name. Others let the series pose tasks and compare its count and
 * numbers.
 */
#include "app/falgebra.h"
#include "app/mainwindow.h"
#include "app/practicemode.h"
#include "app/practiceseries.h"
#include "app/subtractionchoice.h"
#include "progress/log.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Has to stand in the global namespace, where QString lives: googletest finds it by
// argument-dependent lookup and then prints readable text in a failed comparison.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// The window owns the form and the series, so both raw pointers are valid only until TearDown
// resets it.
class PracticeSeriesTest : public ::testing::Test {
public:
    // The settings are cleared before the window is built, so that a pupil's name remembered by an
    // earlier test cannot reach this one. A failed ASSERT in here keeps the test body from
    // running.
    void SetUp() override {
        QSettings(kSettingsScope, kSettingsScope).clear();
        window = std::make_unique<MainWindow>();
        form = window->Form();
        series = window->findChild<PracticeSeries*>();
        ASSERT_NE(series, nullptr);
        // The subfolder "log" does not exist yet; the first test passes only if it is created on
        // writing.
        logPath = dir.filePath(QStringLiteral("log/protokoll.sqlite"));
        series->SetLogPath(logPath);
        series->SetReporter([this](const QString&, const QString& text) { reports << text; });
        // The pupil agrees to leave a task with work on it.
        Practice().SetConfirm([this](const QString& question) {
            questions << question;
            // Read at the moment of the question, so a test can change the answer midway by
            // setting agree.
            return agree;
        });
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }
    // The window goes before the settings are cleared, so that anything stored while it closes is
    // wiped as well.
    void TearDown() override {
        window.reset();
        QSettings(kSettingsScope, kSettingsScope).clear();
    }

    PracticeMode& Practice() { return *form->GetPracticeMode(); }
    // Sends the key to whatever has the focus now, which is why SetUp waits for an active window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void Type(const char* keys) {
        for (const char* c = keys; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        QCoreApplication::processEvents();
    }
    // 408 : 4 answered 12, as a pupil who forgets the 0 of the quotient.
    void Answer408By4With12() {
        // The task is started directly, without the fields. After the 1 the cursor jumps to the
        // line below, as one writes; Up and Right bring it back to the second box of the quotient,
        // so the 2 makes it 12 and Return checks it. The ASSERT leaves only this helper, not the
        // calling test.
        TaskInput task(Mode::Division, QStringLiteral("408"), QStringLiteral("4"));
        task.division.layout = DivisionLayout::School;
        Practice().StartOn(task);
        ASSERT_TRUE(Practice().Running());
        Type("1");
        Key(Qt::Key_Up);
        Key(Qt::Key_Right);
        Type("2");
        Key(Qt::Key_Return);
    }

    // Deletes its folder when destroyed. Declared before the window, it outlives it even if
    // TearDown did not run.
    QTemporaryDir dir;
    QString logPath;
    std::unique_ptr<MainWindow> window;
    TFalgebra* form = nullptr;
    PracticeSeries* series = nullptr;
    QStringList reports;
    QStringList questions;
    bool agree = true;
};

TEST_F(PracticeSeriesTest, EveryCheckedAnswerIsLoggedWithThePupilsName) {
    series->SetPupil(QStringLiteral("  Jörg  "));
    Answer408By4With12();
    Key(Qt::Key_Return); // the second Enter gives a hint: no second check, no second row
    // A second PracticeLog on the same path, so the row must already be in the file while the
    // series is still alive.
    const std::vector<LogEntry> entries = PracticeLog(logPath).Entries();
    ASSERT_EQ(entries.size(), 1u);
    const LogEntry& row = entries[0];
    // The blanks around the name are trimmed before it is logged.
    EXPECT_EQ(row.pupil, "Jörg");
    EXPECT_EQ(row.method, "division");
    // Taken from the task practised: the form itself still has its default layout.
    EXPECT_EQ(row.layout, "school");
    EXPECT_EQ(row.task, "408 : 4");
    EXPECT_EQ(row.answer, "12");
    EXPECT_FALSE(row.correct);
    EXPECT_EQ(row.mistake, "zero-in-quotient-forgotten");
    // Compared in UTC, with a minute's tolerance either way for a slow run.
    EXPECT_LE(qAbs(row.time.secsTo(QDateTime::currentDateTimeUtc())), 60);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(u'\n').toStdString();
    // Remembered for the next start.
    EXPECT_EQ(PracticeSeries(form, window.get()).Pupil(), "Jörg");
    // The menu holds the practice itself and its help too.
    const QMenu* menu = window->findChild<QMenu*>(QStringLiteral("practiceMenu"));
    ASSERT_NE(menu, nullptr);
    for (QAction* action : {Practice().Action(), Practice().HelpAction(Help::Boxes),
                            Practice().HelpAction(Help::Free),
                            series->findChild<QAction*>(QStringLiteral("newTaskAction"))})
        EXPECT_TRUE(menu->actions().contains(action)) << action->text().toStdString();
}

TEST_F(PracticeSeriesTest, ADamagedLogIsReportedOnceAndThePracticeGoesOn) {
    QDir().mkpath(dir.filePath(QStringLiteral("log")));
    QFile file(logPath);
    // An SQLite file starts with a fixed header text, so 2048 times '#' cannot be opened as a
    // database.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(2048, '#')) == 2048);
    file.close();
    Answer408By4With12();
    EXPECT_TRUE(Practice().Running());
    EXPECT_TRUE(Practice().Caption().contains("Du hast eine 0 im Ergebnis vergessen"));
    Key(Qt::Key_Return);
    // A second task and a second check run into the same damaged file, yet the count below stays
    // at one report.
    series->NewTask();
    Type("1");
    Key(Qt::Key_Return);
    ASSERT_EQ(reports.size(), 1) << reports.join(u'\n').toStdString();
    EXPECT_TRUE(reports[0].contains(logPath)) << reports[0].toStdString();
    EXPECT_TRUE(Practice().Running());
}

// Ctrl+N from a field: a new task of the method on show, practised at once;
// the band counts the series.
TEST_F(PracticeSeriesTest, NewTaskByCtrlNStartsASeriesOfTheMethodOnShow) {
    form->ModeChoice()->SetItemIndex(static_cast<int>(Mode::Addition));
    form->FirstField()->setFocus();
    QCoreApplication::processEvents();
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Practice().Running());
    EXPECT_EQ(form->CurrentMode(), Mode::Addition);
    ASSERT_NE(series->CurrentSeries(), nullptr);
    const QString first = form->FirstField()->text();
    EXPECT_EQ(first.size(), 4); // the sheet's default digits, 4:3
    EXPECT_EQ(form->SecondField()->text().size(), 3);
    // One digit cannot be the sum of a four-digit number, so this answer is wrong whatever task
    // was drawn.
    Type("1");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().Caption().startsWith("0 von 1 richtig. "))
        << Practice().Caption().toStdString();
    Key(Qt::Key_N, Qt::ControlModifier); // from the worksheet too
    EXPECT_TRUE(Practice().Running());
    EXPECT_NE(form->FirstField()->text(), first);
    // The new task is not counted until it is checked.
    EXPECT_EQ(series->CurrentSeries()->Counted(), 1);
    EXPECT_TRUE(questions.isEmpty()); // the task left had been checked

    // Work not checked yet is the pupil's to give up: "no" keeps the task.
    const QString second = form->FirstField()->text();
    Type("1");
    agree = false;
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(Practice().Running());
    EXPECT_EQ(form->FirstField()->text(), second);
    agree = true;

    // Another method chosen: the next task is one of it, and its count starts anew.
    form->ModeChoice()->SetItemIndex(static_cast<int>(Mode::Multiplication));
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Practice().Running());
    EXPECT_EQ(form->CurrentMode(), Mode::Multiplication);
    EXPECT_EQ(series->CurrentSeries()->Counted(), 0);

    // A division as a fresh sheet has it: one that comes out, its quotient at
    // least 1 ("19 : 79" and "279 : 7" are no task to start with).
    form->ModeChoice()->SetItemIndex(static_cast<int>(Mode::Division));
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Practice().Running());
    const ExerciseOptions& division = series->CurrentSeries()->Options();
    EXPECT_EQ(division.kind, DivisionKind::Exact);
    EXPECT_TRUE(division.quotientFromOne);
    const qint64 dividend = form->FirstField()->text().toLongLong();
    const qint64 divisor = form->SecondField()->text().toLongLong();
    // 279 : 7 would fail here, with 6 left over.
    EXPECT_EQ(dividend % divisor, 0) << dividend << " : " << divisor;
    // Needed besides the remainder: 0 : 79 leaves none either, but its quotient is 0.
    EXPECT_GE(dividend, divisor);
}

// "Nr. 7": the printed sheet's tasks in its order, then the end of the sheet.
TEST_F(PracticeSeriesTest, ASheetsNumberGivesItsTasksInOrder) {
    ExerciseOptions options = DefaultOptions(Mode::Division);
    options.count = 3;
    options.seed = 7;
    // The same options and seed give the same tasks, so this list can stand for the printed sheet.
    const std::vector<ExerciseTask> sheet = GenerateExercises(options);
    series->Choose(options, true);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        // Choose has already posed the first task; another call at i = 0 would skip it.
        if (i > 0) series->NewTask();
        ASSERT_TRUE(Practice().Running());
        EXPECT_EQ(form->FirstField()->text(), sheet[i].first);
        EXPECT_EQ(form->SecondField()->text(), sheet[i].second);
        EXPECT_TRUE(
            Practice().Caption().startsWith(QStringLiteral("Nr. 7, Aufgabe %1 von 3. ").arg(i + 1)))
            << Practice().Caption().toStdString();
    }
}

TEST_F(PracticeSeriesTest, TheLogViewSummarisesAndExportsTheCsv) {
    series->SetPupil(QStringLiteral("Ada"));
    Answer408By4With12();
    series->SetPupil(QStringLiteral("Ben"));
    Answer408By4With12();
    Answer408By4With12();
    PracticeLogDialog view(PracticeLog(logPath).Entries(), window.get());
    QTableWidget* table = view.Table();
    // One row for each pupil, though the log holds three answers.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "Ada");
    EXPECT_EQ(table->item(1, 0)->text(), "Ben");
    EXPECT_EQ(table->item(1, 1)->text(), "1"); // one task, checked twice
    EXPECT_EQ(table->item(1, 3)->text(), "0 %");
    EXPECT_EQ(table->item(1, 4)->text(), "0 im Ergebnis vergessen (2×)");
    // A mistake made once is not listed: Ada has one, Ben the same one twice.
    EXPECT_EQ(table->item(0, 4)->text(), QString());

    const QString csv = dir.filePath(QStringLiteral("protokoll.csv"));
    view.SetPathChooser([&](QWidget*) { return csv; });
    ASSERT_TRUE(view.Export());
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5); // header, three answers, and nothing after the last CRLF
    // The leading comma ends the column before the name, whose value is left open; the 0 after the
    // 12 stands for a wrong answer.
    EXPECT_TRUE(lines[1].contains(",Ada,division,school,408 : 4,12,0,zero-in-quotient-forgotten"))
        << lines[1].toStdString();

    // A folder that does not exist: reported, and no file.
    QStringList failed;
    view.SetReporter([&](const QString&, const QString& text) { failed << text; });
    // Export does not create the missing folder "nix", unlike the log with its own.
    view.SetPathChooser([&](QWidget*) { return dir.filePath(QStringLiteral("nix/p.csv")); });
    EXPECT_FALSE(view.Export());
    EXPECT_EQ(failed.size(), 1);
}

} // namespace
