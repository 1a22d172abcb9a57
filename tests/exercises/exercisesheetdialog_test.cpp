#include "app/exercisesheetdialog.h"
#include "app/falgebra.h"
#include "output/export.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace schriftlich;

namespace {

struct Report {
    QString caption, text;
};

// The window's "Übungsblatt erstellen …" opens the dialog preset to the
// window's mode; its sheet is saved where the file dialog says, or a failure is
// reported and the dialog stays open.
TEST(ExerciseSheetDialog, SavesTheSheetChosenInTheWindow) {
    TFalgebra form;
    form.show();
    form.ModeChoice()->Item(1)->click(); // division
    QAction* action = form.findChild<QAction*>(QStringLiteral("sheetAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Übungsblatt erstellen …"));
    EXPECT_TRUE(form.Worksheet()->actions().contains(action));
    // The shortcut works from an operand field, and leaves the field as it was.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.FirstField()->setFocus();
    const QString typed = form.FirstField()->text();
    QTest::keyClick(form.FirstField(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.FirstField()->text(), typed);
    auto* dialog = form.findChild<ExerciseSheetDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->mode->currentIndex(), 1);
    EXPECT_EQ(dialog->title->text(), QStringLiteral("Schriftliche Division"));
    EXPECT_EQ(dialog->digits1->value(), 3);
    EXPECT_EQ(dialog->digits2->value(), 1);
    EXPECT_TRUE(dialog->decimals1->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->kind->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->layout->isVisibleTo(dialog));

    QTemporaryDir dir;
    std::vector<Report> reports;
    QString asked;
    QString answer = dir.filePath(QStringLiteral("missing/blatt.pdf"));
    dialog->SetReporter([&](const QString& caption, const QString& text) {
        reports.push_back({caption, text});
    });
    dialog->SetPathChooser([&](QWidget*, const QString& suggested) {
        asked = suggested;
        return answer;
    });

    // An impossible choice: reported, nothing asked, still open.
    dialog->kind->setCurrentIndex(static_cast<int>(DivisionKind::Exact));
    dialog->digits1->setValue(1);
    dialog->digits2->setValue(1);
    dialog->count->setValue(40);
    dialog->accept();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].text.startsWith(QStringLiteral("Es gibt nur 6 verschiedene")));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(dialog->isVisible());

    // A file that cannot be written: reported in German with the file's name.
    dialog->count->setValue(5);
    dialog->seed->setText(QStringLiteral("4711"));
    dialog->accept();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(asked, QStringLiteral("Arbeitsblatt-Nr-4711.pdf"));
    EXPECT_TRUE(
        reports[1].text.startsWith(QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert.")));
    EXPECT_TRUE(reports[1].text.contains(answer));
    EXPECT_TRUE(reports[1].text.endsWith(QStringLiteral("Den Ordner gibt es nicht.")))
        << reports[1].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());

    // Saved: the sheet of these choices, and the dialog closes.
    answer = dir.filePath(QStringLiteral("blatt.pdf"));
    dialog->accept();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(dialog->isVisible());
    QFile saved(answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray pdf = saved.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {answer, QStringLiteral("-")});
    if (text.waitForFinished(30000) && text.exitCode() == 0) {
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(pages.contains(QStringLiteral("Nr. 4711")));
        for (const ExerciseTask& task : GenerateExercises([] {
                 ExerciseOptions o = DefaultOptions(Mode::Division);
                 o.count = 5;
                 o.digits1 = o.digits2 = 1;
                 o.kind = DivisionKind::Exact;
                 o.seed = 4711;
                 return o;
             }()))
            EXPECT_TRUE(pages.contains(task.Text())) << task.first.toStdString();
    }
}

TEST(ExerciseSheetDialog, FollowsTheModeChosenInIt) {
    ExerciseSheetDialog dialog(Mode::Multiplication);
    EXPECT_EQ(dialog.title->text(), QStringLiteral("Schriftliche Multiplikation"));
    EXPECT_EQ(dialog.digits2->value(), 2);
    dialog.decimals1->setValue(1);
    EXPECT_EQ(dialog.Options().decimals1, 1);
    dialog.mode->setCurrentIndex(1);
    EXPECT_EQ(dialog.title->text(), QStringLiteral("Schriftliche Division"));
    EXPECT_EQ(dialog.digits2->value(), 1);
    EXPECT_EQ(dialog.Options().decimals1, 0) << "another method starts from its defaults";
    dialog.title->setText(QStringLiteral("Klasse 6a"));
    dialog.mode->setCurrentIndex(0);
    EXPECT_EQ(dialog.title->text(), QStringLiteral("Klasse 6a")) << "a typed title stays";
}

// The dialog offers what the command offers: mixes, the division's choices while
// a division is on the sheet, tasks per page, and the solutions in a file of
// their own, both files written or neither.
TEST(ExerciseSheetDialog, OffersTheSheetsChoices) {
    ExerciseSheetDialog dialog(Mode::Addition);
    EXPECT_EQ(dialog.mode->currentIndex(), int(Mode::Addition));
    EXPECT_EQ(dialog.title->text(), QStringLiteral("Schriftliche Addition"));
    EXPECT_FALSE(dialog.kind->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.mix[int(Mode::Addition)]->isVisibleTo(&dialog));
    dialog.mix[int(Mode::Division)]->setChecked(true);
    EXPECT_TRUE(dialog.kind->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.title->text(), QStringLiteral("Schriftliches Rechnen: gemischte Aufgaben"));
    dialog.kind->setCurrentIndex(int(DivisionKind::Repeating));
    dialog.maxPeriod->setValue(3);
    dialog.layout->setCurrentIndex(int(DivisionLayout::Short));
    dialog.perPage->setValue(6);
    dialog.digits1->setValue(3);
    dialog.digits2->setValue(1);
    const ExerciseOptions options = dialog.Options();
    EXPECT_EQ(options.Modes(), (std::vector<Mode>{Mode::Addition, Mode::Division}));
    EXPECT_EQ(options.kind, DivisionKind::Repeating);
    EXPECT_EQ(options.maxPeriod, 3);
    EXPECT_EQ(options.layout, DivisionLayout::Short);
    EXPECT_EQ(dialog.Sheet().perPage, 6);

    QTemporaryDir dir;
    std::vector<Report> reports;
    dialog.SetReporter([&](const QString& caption, const QString& text) {
        reports.push_back({caption, text});
    });
    QStringList asked, answers;
    dialog.SetPathChooser([&](QWidget*, const QString& suggested) {
        asked << suggested;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    dialog.seed->setText(QStringLiteral("12"));
    dialog.solutionsApart->setChecked(true);

    // The same file twice: refused, nothing written.
    const QString tasks = dir.filePath(QStringLiteral("aufgaben.pdf"));
    const QString solutions = dir.filePath(QStringLiteral("loesungen.pdf"));
    answers = {tasks, tasks};
    dialog.accept();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].text.startsWith(QStringLiteral("Aufgaben und Lösungen brauchen")));
    EXPECT_FALSE(QFile::exists(tasks));

    // The second file cannot be written: neither is.
    answers = {tasks, dir.filePath(QStringLiteral("missing/loesungen.pdf"))};
    dialog.accept();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].text.startsWith(QStringLiteral("Das Arbeitsblatt wurde nicht")));
    EXPECT_FALSE(QFile::exists(tasks));

    asked.clear();
    answers = {tasks, solutions};
    dialog.accept();
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Arbeitsblatt-Nr-12.pdf"),
                                  QStringLiteral("Arbeitsblatt-Nr-12-Lösungen.pdf")}));
    ExerciseOptions expected = options;
    expected.seed = 12;
    const SheetPdfs pdfs = ExerciseSheetPdfs(expected, GenerateExercises(expected), dialog.Sheet());
    QFile savedTasks(tasks), savedSolutions(solutions);
    ASSERT_TRUE(savedTasks.open(QIODevice::ReadOnly) && savedSolutions.open(QIODevice::ReadOnly));
    // The same bytes but for the date, which is the day the sheet was made.
    const auto undated = [](QByteArray pdf) {
        SetPdfCreationDate(pdf, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
        return pdf;
    };
    EXPECT_EQ(undated(savedTasks.readAll()), undated(pdfs.pupils));
    EXPECT_EQ(undated(savedSolutions.readAll()), undated(pdfs.solutions));
}

} // namespace

// The dialog and the command read a seed the same way: every 64-bit number, the
// largest with 20 digits, is a sheet's number; one past it is refused in words.
TEST(ExerciseSheetDialog, TakesTheSeedsTheCommandTakes) {
    ExerciseSheetDialog dialog(Mode::Division);
    std::vector<Report> reports;
    dialog.SetReporter([&](const QString& caption, const QString& text) {
        reports.push_back({caption, text});
    });
    QString asked;
    dialog.SetPathChooser([&](QWidget*, const QString& suggested) {
        asked = suggested;
        return QString(); // cancelled: nothing is written
    });
    dialog.seed->setText(QStringLiteral("18446744073709551615"));
    EXPECT_EQ(dialog.seed->text(), QStringLiteral("18446744073709551615"));
    EXPECT_EQ(dialog.Options().seed, std::uint64_t(18446744073709551615u));
    dialog.accept();
    EXPECT_EQ(asked, QStringLiteral("Arbeitsblatt-Nr-18446744073709551615.pdf"));
    EXPECT_TRUE(reports.empty());

    asked.clear();
    dialog.seed->setText(QStringLiteral("18446744073709551616"));
    dialog.accept();
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].text.contains(QStringLiteral("18446744073709551615")));
}

TEST(ParseSeed, AcceptsExactlyTheDecimalNumbersOf64Bits) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> seed;
    } cases[] = {
        {"0", 0u},
        {"4711", 4711u},
        {"18446744073709551615", 18446744073709551615u},
        {"18446744073709551616", std::nullopt},
        {"000000000000000000001", std::nullopt}, // 21 characters
        {"", std::nullopt},
        {"+5", std::nullopt},
        {"-1", std::nullopt},
        {" 5", std::nullopt},
        {"5x", std::nullopt},
        {"\u0665", std::nullopt}, // an Arabic-Indic five
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSeed(QString::fromUtf8(c.text)), c.seed) << c.text;
}

// The dialog starts with the division as the window shows it ("Darstellung"): a
// sheet's solutions look like the worksheet the teacher has on the screen.
TEST(ExerciseSheetDialog, StartsWithTheWindowsDivisionLayout) {
    TFalgebra window;
    window.SetDivisionChoice(DivisionOptions{DivisionLayout::Short, false, true});
    auto* action = window.findChild<QAction*>(QStringLiteral("sheetAction"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* dialog = window.findChild<ExerciseSheetDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->mode->setCurrentIndex(static_cast<int>(Mode::Division));
    const ExerciseOptions options = dialog->Options();
    EXPECT_EQ(options.layout, DivisionLayout::Short);
    EXPECT_FALSE(options.minus);
    EXPECT_TRUE(options.remainder);
    dialog->close();
}

// The dialog starts from the command's safe defaults and offers its controls:
// whole divisions that come out until decimals or a remainder are asked for,
// periods of at most 6 digits ending by the 6th decimal, quotients from 1; the largest result, the
// carries, the subtraction's method, digits of a method mixed in, the
// instruction and the check sum. A refused choice is told in German.
TEST(ExerciseSheetDialog, OffersTheControlsWithTheCommandsDefaults) {
    ExerciseSheetDialog dialog(Mode::Division);
    ExerciseOptions command = DefaultOptions(Mode::Division);
    SettleDefaults(command, false, false, false);
    EXPECT_EQ(dialog.Options(), command);
    EXPECT_EQ(dialog.kind->currentIndex(), int(DivisionKind::Exact));
    EXPECT_FALSE(dialog.maxPeriod->isEnabled());
    EXPECT_EQ(dialog.Sheet().instruction, QStringLiteral("Rechne schriftlich."));
    EXPECT_FALSE(dialog.Sheet().checkSum);

    // Decimals: any quotient, with periods of at most 6 digits, as the command.
    dialog.decimals1->setValue(1);
    command.decimals1 = 1;
    command.kind = DivisionKind::Any;
    SettleDefaults(command, false, false, false);
    EXPECT_EQ(dialog.Options(), command);
    EXPECT_EQ(dialog.Options().maxPeriod, kDefaultMaxPeriod);
    EXPECT_EQ(dialog.Options().maxDecimals, kDefaultMaxDecimals);
    // A longer period takes the decimals to its end along, never below it.
    dialog.maxPeriod->setValue(8);
    EXPECT_EQ(dialog.Options().maxDecimals, 8);
    dialog.maxPeriod->setValue(kDefaultMaxPeriod);
    EXPECT_EQ(dialog.Options().maxDecimals, 8);
    dialog.maxDecimals->setValue(kDefaultMaxDecimals);
    dialog.decimals1->setValue(0);
    EXPECT_EQ(dialog.Options().kind, DivisionKind::Exact);
    // A kind chosen stays.
    dialog.kind->setCurrentIndex(int(DivisionKind::Repeating));
    emit dialog.kind->activated(int(DivisionKind::Repeating));
    dialog.decimals1->setValue(1);
    EXPECT_EQ(dialog.Options().kind, DivisionKind::Repeating);
    dialog.belowOne->setChecked(true);
    EXPECT_FALSE(dialog.Options().quotientFromOne);

    // A mix: the subtraction's method and digits of its own.
    ExerciseSheetDialog mixed(Mode::Addition);
    EXPECT_FALSE(mixed.subtraction->isVisibleTo(&mixed));
    EXPECT_FALSE(mixed.own[int(Mode::Subtraction)].digits1->isVisibleTo(&mixed));
    mixed.mix[int(Mode::Subtraction)]->setChecked(true);
    EXPECT_TRUE(mixed.subtraction->isVisibleTo(&mixed));
    EXPECT_TRUE(mixed.own[int(Mode::Subtraction)].digits1->isVisibleTo(&mixed));
    EXPECT_EQ(mixed.own[int(Mode::Subtraction)].digits1->value(), 4) << "the sheet's digits";
    EXPECT_TRUE(mixed.Options().digitsOf.empty());
    mixed.own[int(Mode::Subtraction)].digits2->setValue(2);
    mixed.subtraction->setCurrentIndex(int(SubtractionMethod::Complement));
    mixed.maxResult->setValue(10000);
    mixed.carry->setCurrentIndex(int(CarryRule::Some));
    mixed.instruction->setText(QStringLiteral("Rechne und prüfe."));
    mixed.checkSum->setChecked(true);
    const ExerciseOptions options = mixed.Options();
    EXPECT_EQ(options.digitsOf, (std::map<Mode, std::pair<int, int>>{{Mode::Subtraction, {4, 2}}}));
    EXPECT_EQ(options.subtraction, SubtractionMethod::Complement);
    EXPECT_EQ(options.maxResult, 10000);
    EXPECT_EQ(options.carry, CarryRule::Some);
    EXPECT_EQ(mixed.Sheet().instruction, QStringLiteral("Rechne und prüfe."));
    EXPECT_TRUE(mixed.Sheet().checkSum);

    // The products' solutions in the exercise book's layout, offered where
    // there are products.
    EXPECT_FALSE(mixed.multiplication->isVisibleTo(&mixed));
    mixed.mix[int(Mode::Multiplication)]->setChecked(true);
    ASSERT_TRUE(mixed.multiplication->isVisibleTo(&mixed));
    EXPECT_EQ(mixed.Options().multiplicationLayout, MultiplicationLayout::Compact);
    mixed.multiplication->setCurrentIndex(int(MultiplicationLayout::School));
    EXPECT_EQ(mixed.Options().multiplicationLayout, MultiplicationLayout::School);

    std::vector<Report> reports;
    dialog.SetReporter([&](const QString& caption, const QString& text) {
        reports.push_back({caption, text});
    });
    dialog.SetPathChooser([](QWidget*, const QString&) { return QString(); });
    // Divisions alone have no carries to choose.
    EXPECT_FALSE(dialog.carry->isVisibleTo(&dialog));
    dialog.carry->setCurrentIndex(int(CarryRule::Some));
    EXPECT_EQ(dialog.Options().carry, CarryRule::Any);
    // Unbundling across a zero on a mix: refused in German.
    mixed.SetReporter([&](const QString& caption, const QString& text) {
        reports.push_back({caption, text});
    });
    mixed.SetPathChooser([](QWidget*, const QString&) { return QString(); });
    mixed.checkSum->setChecked(false);
    mixed.carry->setCurrentIndex(int(CarryRule::Zero));
    mixed.accept();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QStringLiteral("Entbündeln über eine Null gibt es nur auf einem "
                                              "Blatt mit Subtraktionen allein."));
}

namespace {

// The dialog opened from a window set to another country: its sheet is that
// country's (words, numbers, forms), the solutions offer that country's forms
// only, and the window's division form presets them; Germany's as before.
TEST(ExerciseSheetDialog, TheSheetOfTheWindowsCountry) {
    TFalgebra form;
    form.show();
    form.SetCountry(Country::UnitedKingdom);
    form.ModeChoice()->Item(1)->click(); // division
    QAction* action = form.findChild<QAction*>(QStringLiteral("sheetAction"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* dialog = form.findChild<ExerciseSheetDialog*>();
    ASSERT_NE(dialog, nullptr);
    QStringList forms;
    for (int i = 0; i < dialog->layout->count(); ++i)
        forms << dialog->layout->itemText(i);
    EXPECT_EQ(forms, (QStringList{"Short Division (Bus Stop)", "Long Division"}));
    ExerciseOptions options = dialog->Options();
    EXPECT_EQ(options.country, Country::UnitedKingdom);
    EXPECT_EQ(options.layout, DivisionLayout::BusStop);
    EXPECT_EQ(dialog->title->text(), QStringLiteral("Division"));
    EXPECT_EQ(dialog->instruction->text(), QStringLiteral("Work out each task in writing."));
    dialog->layout->setCurrentIndex(1);
    EXPECT_EQ(dialog->Options().layout, DivisionLayout::Long);
    dialog->close();
    delete dialog;

    // Back in Germany the dialog is the one it always was.
    form.SetCountry(Country::Germany);
    action->trigger();
    dialog = form.findChild<ExerciseSheetDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->layout->count(), 3);
    options = dialog->Options();
    EXPECT_EQ(options.country, Country::Germany);
    EXPECT_EQ(options.layout, DivisionLayout::Compact); // the window's compact division
    EXPECT_EQ(dialog->title->text(), QStringLiteral("Schriftliche Division"));
    EXPECT_EQ(dialog->instruction->text(), QStringLiteral("Rechne schriftlich."));
    delete dialog;
}

} // namespace
