/*
 * Checks that the window's visible texts and one refusal message follow the installed language,
 * German or English. A table of expected texts per language is compared with a live window, first
 * for the locale, then after a choice in the language menu, and again in a window built anew. The
 * installed language and the stored settings outlive a single window, so each start installs the
 * remembered language before the window is built, and the tests put both back at their end.
 */
#include "app/falgebra.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/subtractionchoice.h"
#include "exercises/generate.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Stands in the global namespace, next to QString, because gtest finds PrintTo through the
// namespace of the argument's type. Inside the unnamed namespace below it would not be found, and
// failed comparisons would not print as readable text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// The texts a user sees first, in German and in English.
struct Texts {
    QString first, second, multiplication, division, addition, subtraction, title, file, view, help,
        save, steps;
};
const Texts kGerman{"Zahl 1 =",
                    "Zahl 2 =",
                    "Multiplikation",
                    "Division",
                    "Addition",
                    "Subtraktion",
                    "Schriftliche Multiplikation zweier Zahlen",
                    "&Datei",
                    "&Ansicht",
                    "&Hilfe",
                    "Speichern unter …",
                    "Schritt für Schritt"};
const Texts kEnglish{"Number 1 =",
                     "Number 2 =",
                     "Multiplication",
                     "Division",
                     "Addition",
                     "Subtraction",
                     "Written multiplication of two numbers",
                     "&File",
                     "&View",
                     "&Help",
                     "Save As …",
                     "Step by Step"};

// Compares by position: modes 0 to 3, menus 0, 2 and last. QStringList::value gives an empty
// string for an index out of range, so a missing menu shows up as a failed comparison.
void ExpectTexts(const MainWindow& window, const Texts& expected) {
    const TFalgebra& form = *window.Form();
    EXPECT_EQ(form.FirstCaption()->text(), expected.first);
    EXPECT_EQ(form.SecondCaption()->text(), expected.second);
    EXPECT_EQ(form.ModeChoice()->Item(0)->text(), expected.multiplication);
    EXPECT_EQ(form.ModeChoice()->Item(1)->text(), expected.division);
    EXPECT_EQ(form.ModeChoice()->Item(2)->text(), expected.addition);
    EXPECT_EQ(form.ModeChoice()->Item(3)->text(), expected.subtraction);
    EXPECT_EQ(form.Title()->text(), expected.title);
    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus.value(0), expected.file);
    EXPECT_EQ(menus.value(2), expected.view);
    EXPECT_EQ(menus.value(menus.size() - 1), expected.help); // the last, as everywhere
    EXPECT_EQ(window.menuBar()->actions().value(0)->menu()->actions().value(0)->text(),
              expected.save);
    // The step entry may stand anywhere among the worksheet's actions, so the loop only asks
    // whether one of them carries the text.
    bool steps = false;
    for (const QAction* action : form.Worksheet()->actions())
        steps = steps || action->text() == expected.steps;
    EXPECT_TRUE(steps);
    // A caption never runs under its field, nor a field under the next caption.
    EXPECT_LT(form.FirstCaption()->geometry().right(), form.FirstField()->x());
    // Captions differ in length between the languages, so the row is measured for each one.
    // QRect::right() is x + width - 1: a caption at 20 with width 80 ends at 99, so a field at 100
    // passes and one at 99 fails.
    EXPECT_LT(form.FirstField()->geometry().right(), form.SecondCaption()->x());
    EXPECT_LT(form.SecondCaption()->geometry().right(), form.SecondField()->x());
    EXPECT_LT(form.SecondField()->geometry().right(), form.LengthHint()->x());
    EXPECT_LT(form.LengthHint()->geometry().right(), form.ModeChoice()->x());
    // The screen reader hears the fields by their captions.
    EXPECT_EQ(form.FirstField()->accessibleName(), expected.first);
}

// Run with LANG set by the test (see CMakeLists.txt); SCHRIFTLICH_EXPECT_LANGUAGE
// says which language that must give.
TEST(WindowLanguage, FollowsTheLocaleAndTheChoiceInTheViewMenu) {
    QSettings(kSettingsScope, kSettingsScope).clear();
    // Any value other than "en", an unset variable included, makes the test expect German.
    const bool english = qEnvironmentVariable("SCHRIFTLICH_EXPECT_LANGUAGE") == "en";
    InstallLanguage(RememberedLanguage());
    auto window = std::make_unique<MainWindow>();
    window->show();
    ExpectTexts(*window, english ? kEnglish : kGerman);

    // "Ansicht → Sprache" overrides the locale, at once and for the next start.
    const QList<QAction*> languages = window->LanguageActions();
    // An ASSERT, because the entries up to index 2 are used below. Entry 0 follows the system, 1
    // is German, 2 is English.
    ASSERT_EQ(languages.size(), 3);
    EXPECT_TRUE(languages[0]->isChecked());
    // Picks the language the locale did not give, so that the texts have to change: with "en"
    // entry 1 is triggered and German is expected.
    languages[english ? 1 : 2]->trigger();
    ExpectTexts(*window, english ? kGerman : kEnglish);
    // Plays a restart: with the old window gone, only the stored settings can carry the choice
    // into the new one. The actions are fetched again below, since the earlier list came from the
    // destroyed window.
    window.reset();
    InstallLanguage(RememberedLanguage());
    window = std::make_unique<MainWindow>();
    ExpectTexts(*window, english ? kGerman : kEnglish);
    EXPECT_TRUE(window->LanguageActions()[english ? 1 : 2]->isChecked());

    window->LanguageActions()[0]->trigger();
    ExpectTexts(*window, english ? kEnglish : kGerman);
    EXPECT_EQ(RememberedLanguage(), WindowLanguage::System);
    window.reset();
    QSettings(kSettingsScope, kSettingsScope).clear();
}

// A refused choice of an exercise sheet is one sentence, in the window's
// language as schriftlich-sheet says it; the summands of an addition are no
// factors in either.
TEST(WindowLanguage, ExerciseSheetRefusalsInTheWindowsLanguage) {
    ExerciseOptions o = DefaultOptions(Mode::Addition);
    // Two digits but three decimals break the rule for the first summand alone; the second keeps
    // its default of 0 decimals, hence "3:0" in the messages.
    o.digits1 = o.digits2 = 2;
    o.decimals1 = 3;
    // Runs the check afresh at each call, after the language has been switched. Accepted options
    // give an empty string, which fails the comparison instead of passing unnoticed.
    const auto refusal = [&] {
        try {
            CheckOptions(o);
        } catch (const ExerciseError& e) {
            return e.Message();
        }
        return QString();
    };
    InstallLanguage(WindowLanguage::English);
    EXPECT_EQ(refusal(),
              "a summand has at most as many decimals as digits, not 3:0 with 2:2 digits");
    InstallLanguage(WindowLanguage::German);
    EXPECT_EQ(refusal(), "Ein Summand hat höchstens so viele Nachkommastellen wie Stellen, nicht "
                         "3:0 bei 2:2 Stellen.");
    // Takes back the German installed above, so that a later test does not inherit it.
    InstallLanguage(RememberedLanguage());
}

} // namespace
