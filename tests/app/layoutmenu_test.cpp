/*
 * Drives a real window through its fields and menus and checks three views of the same state: the
 * task it hands on, the picture it shows and the words for the screen reader. The base fixture
 * opens the window on the division with empty settings, and the country tests build on it with
 * helpers of their own. Menus and entries are looked up afresh at each use, because their content
 * changes with the method and the country. Changes are mostly followed by a run of the event loop
 * before the picture or the redraw count is read. Tests of remembering destroy the window and open
 * another on the same settings.
 */
#include "app/accessibility.h"
#include "app/countrymenu.h"
#include "app/falgebra.h"
#include "app/layoutmenu.h"
#include "app/stepmode.h"
#include "redraw/redraw.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one. Inside the unnamed namespace below it would not be found, and
// failures would print the string's raw contents.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// Images of different formats do not compare equal even when they look the same, so both sides of
// a comparison go through this one first.
QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// A window on the division, with nothing remembered from an earlier one: the
// test program keeps its settings apart, and each test starts them empty.
class LayoutMenuTest : public ::testing::Test {
public:
    void SetUp() override {
        // Cleared before the window opens, since a new window takes its choices from these
        // settings.
        QSettings(QStringLiteral("schriftlich"), QStringLiteral("schriftlich")).clear();
        Open();
    }
    void TearDown() override {
        // The window goes first, so that nothing it might store while closing survives the
        // clearing.
        form.reset();
        QSettings(QStringLiteral("schriftlich"), QStringLiteral("schriftlich")).clear();
    }

    // Also called in the middle of a test, after `form.reset()`, to stand for the next start; it
    // leaves the settings alone for that reason. A failed assertion in here ends only this
    // function, not the test body that called it.
    void Open() {
        form = std::make_unique<TFalgebra>();
        // Collects the messages, so that a test can compare them or require that there were none.
        form->SetErrorReporter([this](const QString&, const QString& text) { reports << text; });
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The items are numbered 0 multiplication, 1 division, 2 addition, 3 subtraction.
        form->ModeChoice()->Item(1)->click();
        QCoreApplication::processEvents();
        // Attached last, so the redraws of opening and of choosing the division are not counted.
        redraws = std::make_unique<QSignalSpy>(form.get(), &TFalgebra::redrawn);
    }

    // The label is the German one under each country tested here. The result is null when the
    // worksheet has no such submenu, and `Entry` and `Layouts` use it without asking.
    QMenu* Menu() const {
        for (QAction* action : form->Worksheet()->actions())
            if (action->menu() && action->text() == QStringLiteral("Darstellung"))
                return action->menu();
        return nullptr;
    }
    // Null when the current menu lacks the text: "Kompakt", for example, is not offered for the
    // United States. `Choose` triggers the result directly, so its text must belong to the method
    // and country in force.
    QAction* Entry(const QString& text) const {
        for (QAction* action : Menu()->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    // Triggering a disabled action does nothing, so a layout that enables an extra option has to
    // be chosen before that option.
    void Choose(const QString& text) {
        Entry(text)->trigger();
        QCoreApplication::processEvents();
    }
    // Fields, size and country come from the window, but the division options from the caller. A
    // window that kept the wrong options therefore cannot make its own picture look right.
    QImage Expected(const DivisionOptions& options) const {
        TaskInput task = form->CurrentTask();
        task.division = options;
        return Rgb32(Redraw(task).image);
    }

    std::unique_ptr<TFalgebra> form;
    std::unique_ptr<QSignalSpy> redraws;
    QStringList reports;
};

TEST_F(LayoutMenuTest, TheSubmenuOffersTheLayoutsAndStartsCompact) {
    ASSERT_NE(Menu(), nullptr);
    QStringList texts;
    for (QAction* action : Menu()->actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts,
              (QStringList{"Kompakt", "Schulheft", QString::fromUtf8("Kurzform (Österreich)"),
                           "ohne Minuszeichen", "mit Rest"}));
    EXPECT_TRUE(Entry("Kompakt")->isChecked());
    // The extras start disabled, as the compact form is the one in force.
    EXPECT_FALSE(Entry("ohne Minuszeichen")->isEnabled());
    EXPECT_FALSE(Entry("mit Rest")->isEnabled());
    EXPECT_EQ(form->CurrentTask().division, DivisionOptions{});
}

// A choice redraws the worksheet once, in the new form, and applies to what the
// window hands on: the task, the screen reader's words, the step mode.
TEST_F(LayoutMenuTest, AChoiceRedrawsOnceAndReachesTheTaskAndTheScreenReader) {
    form->FirstField()->setText("1458");
    form->SecondField()->setText("9");
    QCoreApplication::processEvents();
    // Typing the two numbers has redrawn the sheet already; from here only the choice is counted.
    redraws->clear();

    Choose("Schulheft");
    EXPECT_EQ(redraws->size(), 1);
    DivisionOptions school;
    school.layout = DivisionLayout::School;
    EXPECT_EQ(form->CurrentTask().division, school);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Expected(school));
    EXPECT_TRUE(Entry("ohne Minuszeichen")->isEnabled());
    // The second division of 1458 : 9. 14 minus 9 leaves 5, the next digit 5 makes 55, and 6 times
    // 9 = 54 leaves 1; the 8 then makes 18, which gives the last digit of 162.
    EXPECT_TRUE(WorksheetDescription(*form).contains(
        "Teilen: 55 geteilt durch 9 = 6 Rest 1. Malnehmen: 6 mal 9 = 54. Abziehen: 55 minus 54 "
        "= 1."))
        << WorksheetDescription(*form).toStdString();

    Choose("ohne Minuszeichen");
    // Added to the options chosen before: the layout stays School.
    school.minus = false;
    EXPECT_EQ(form->CurrentTask().division, school);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Expected(school));

    // The step mode develops the school form, step by step.
    StepMode& steps = *form->GetStepMode();
    steps.Start();
    QCoreApplication::processEvents();
    ASSERT_TRUE(steps.Running());
    EXPECT_EQ(steps.Steps(), 4);
    EXPECT_EQ(steps.Caption(),
              "Schritt 1 von 4: Aufgabe: 1458 : 9. 1 ist kleiner als 9: zuerst wird 14 geteilt.");
    // While the step mode runs, the screen reader gets the current step instead of the whole
    // sheet, with the division sign spoken as "geteilt durch".
    EXPECT_EQ(WorksheetDescription(*form), "Schritt 1 von 4: Aufgabe: 1458 geteilt durch 9. 1 ist "
                                           "kleiner als 9: zuerst wird 14 geteilt.");
    // Another choice ends it, as an edit does.
    Choose("Kurzform (Österreich)");
    EXPECT_FALSE(steps.Running());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(LayoutMenuTest, TheChoiceIsRememberedForTheNextWindow) {
    Choose(QString::fromUtf8("Kurzform (Österreich)"));
    // Comes after the layout, because "mit Rest" is disabled on the compact form the window starts
    // with.
    Choose("mit Rest");
    form.reset();
    Open();
    DivisionOptions remembered;
    remembered.layout = DivisionLayout::Short;
    remembered.remainder = true;
    EXPECT_EQ(form->CurrentTask().division, remembered);
    EXPECT_TRUE(Entry(QString::fromUtf8("Kurzform (Österreich)"))->isChecked());
    EXPECT_TRUE(Entry("mit Rest")->isChecked());
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Expected(remembered));

    // Settings that cannot be read give the compact sheet.
    QSettings(QStringLiteral("schriftlich"), QStringLiteral("schriftlich"))
        .setValue("division/layout", "sideways");
    // Asked of the settings directly, since the open window was set up before the unreadable value
    // was written.
    EXPECT_EQ(LayoutMenu::Remembered().layout, DivisionLayout::Compact);
}

// A blank or refused division sheet still has words: for the screen reader,
// and in the step mode's band.
TEST_F(LayoutMenuTest, BlankAndRefusedSheetsAreNotSilent) {
    form->SecondField()->setText("0");
    QCoreApplication::processEvents();
    // Division by zero counts as a blank sheet with a reason, not as refused input; the letter
    // further down gives "Eingabe abgelehnt" and a message instead.
    EXPECT_EQ(WorksheetDescription(*form), "Leeres Arbeitsblatt: Durch 0 kann man nicht teilen.");
    StepMode& steps = *form->GetStepMode();
    steps.Start();
    QCoreApplication::processEvents();
    ASSERT_TRUE(steps.Running());
    EXPECT_EQ(steps.Caption(), "Durch 0 kann man nicht teilen.");
    steps.Go(2); // nothing to go to
    EXPECT_EQ(steps.Caption(), "Durch 0 kann man nicht teilen.");
    steps.Leave();

    form->FirstField()->setText("12,75");
    form->SecondField()->setText("1,5");
    QCoreApplication::processEvents();
    EXPECT_EQ(WorksheetDescription(*form),
              QString::fromUtf8(
                  "Leeres Arbeitsblatt: Mit Komma teilen: Darstellung ‚Schulheft‘ wählen."));
    Choose("Schulheft");
    // Only the layout has changed, and the same numbers now give a result: 12,75 : 1,5 is 127,5 :
    // 15 = 8,5. The check looks at the end because the description says the steps before it.
    EXPECT_TRUE(WorksheetDescription(*form).endsWith("12,75 geteilt durch 1,5 = 8,5."))
        << WorksheetDescription(*form).toStdString();

    reports.clear();
    form->FirstField()->setText("12a");
    QCoreApplication::processEvents();
    // Exactly one message for the one edit; the list was emptied just before.
    EXPECT_EQ(reports, QStringList{QString::fromUtf8("‚12a‘ ist keine Zahl.")});
    EXPECT_EQ(WorksheetDescription(*form),
              QString::fromUtf8("Eingabe abgelehnt: ‚12a‘ ist keine Zahl."));
}

// While the multiplication is chosen the menu offers its own choices, which
// are remembered apart from the division's.
TEST_F(LayoutMenuTest, TheMultiplicationHasItsOwnChoices) {
    form->ModeChoice()->Item(0)->click();
    QCoreApplication::processEvents();
    QStringList texts;
    for (QAction* action : Menu()->actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Kompakt", "Schulheft", QString::fromUtf8("Überschlag")}));
    EXPECT_TRUE(Entry("Kompakt")->isChecked());
    EXPECT_FALSE(Entry(QString::fromUtf8("Überschlag"))->isEnabled());

    redraws->clear();
    Choose("Schulheft");
    EXPECT_EQ(redraws->size(), 1);
    Choose(QString::fromUtf8("Überschlag"));
    // The second value is the estimate, "Überschlag", which can be chosen once the school form is
    // in force.
    const MultiplicationOptions school{MultiplicationLayout::School, true};
    EXPECT_EQ(form->CurrentTask().multiplication, school);
    EXPECT_EQ(form->CurrentTask().division, DivisionOptions{});
    TaskInput expected = form->CurrentTask();
    // The expected picture uses the window's own task, so it proves only that picture and task
    // agree; the options themselves are checked above.
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Rgb32(Redraw(expected).image));
    // The numbers offered are 145,8 and 14,03, multiplied as 1458 and 1403. The 4 is the second
    // digit of 1403, and 1458 times 4 = 5832 ends under it.
    EXPECT_TRUE(WorksheetDescription(*form).contains("1458 mal 4 = 5832, die 2 steht unter der 4"))
        << WorksheetDescription(*form).toStdString();

    form.reset();
    Open(); // on the division: its choices, as they were
    EXPECT_TRUE(Entry("Kompakt")->isChecked());
    // The five entries of the division and one separator, which is counted here.
    EXPECT_EQ(Menu()->actions().size(), 6);
    EXPECT_EQ(form->CurrentTask().multiplication, school);
    EXPECT_EQ(LayoutMenu::RememberedMultiplication(), school);
}

} // namespace

namespace {

// The worksheet's country, chosen in "Ansicht → Land" or the worksheet's
// context menu ("Land").
class CountryTest : public LayoutMenuTest {
public:
    // Found by object name, unlike the layout menu, which is found by its label.
    QMenu* Countries() const {
        for (QAction* action : form->Worksheet()->actions())
            if (action->menu() && action->menu()->objectName() == QStringLiteral("countryMenu"))
                return action->menu();
        return nullptr;
    }
    // A code that no entry carries triggers nothing and reports nothing, so the checks after the
    // call have to notice it.
    void ChooseCountry(const QString& code) {
        for (QAction* action : Countries()->actions())
            if (action->objectName() == QStringLiteral("country_") + code) action->trigger();
        QCoreApplication::processEvents();
    }
    QStringList Layouts() const {
        QStringList texts;
        for (QAction* action : Menu()->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    }
};

} // namespace

// Another country brings its forms and its words to the worksheet, the layout
// menu offers that country's forms, and Germany brings back today's sheet.
TEST_F(CountryTest, ACountryBringsItsFormsAndGermanyTodaysSheet) {
    ASSERT_NE(Countries(), nullptr);
    EXPECT_TRUE(Countries()->actions().at(0)->isChecked());
    form->FirstField()->setText("1458");
    form->SecondField()->setText("9");
    QCoreApplication::processEvents();
    // Kept to be compared after the way through the other countries, which must leave no trace in
    // the German sheet.
    const QImage german = Rgb32(form->Worksheet()->Picture());
    redraws->clear();

    ChooseCountry(QStringLiteral("us"));
    EXPECT_EQ(redraws->size(), 1);
    TaskInput task = form->CurrentTask();
    EXPECT_EQ(task.country, Country::UnitedStates);
    EXPECT_EQ(task.division.layout, DivisionLayout::Long);
    EXPECT_EQ(Layouts(), (QStringList{"Long Division", "ohne Minuszeichen", "mit Rest"}));
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Rgb32(Redraw(task).image));
    EXPECT_TRUE(WorksheetDescription(*form).contains("Divide: 14 divided by 9 = 1 R5."))
        << WorksheetDescription(*form).toStdString();

    ChooseCountry(QStringLiteral("gb"));
    EXPECT_EQ(form->CurrentTask().division.layout, DivisionLayout::BusStop);
    // Two layouts here against one for the United States, so the list depends on the country and
    // not merely on the language.
    EXPECT_EQ(Layouts(), (QStringList{"Short Division (Bus Stop)", "Long Division",
                                      "ohne Minuszeichen", "mit Rest"}));
    Choose("Long Division");
    EXPECT_EQ(form->CurrentTask().division.layout, DivisionLayout::Long);

    // The column methods in the country's forms too.
    form->ModeChoice()->Item(3)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->CurrentTask().subtractionLayout, SubtractionLayout::Decomposition);
    EXPECT_TRUE(WorksheetDescription(*form).contains("exchange"))
        << WorksheetDescription(*form).toStdString();
    form->ModeChoice()->Item(2)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->CurrentTask().addition, AdditionLayout::CarriesBelow);
    form->ModeChoice()->Item(1)->click();
    // The kept German picture shows 1458 : 9, so both numbers are entered again after the visit to
    // the other methods.
    form->FirstField()->setText("1458");
    form->SecondField()->setText("9");
    QCoreApplication::processEvents();

    ChooseCountry(QStringLiteral("de"));
    EXPECT_EQ(form->CurrentTask().country, Country::Germany);
    EXPECT_EQ(form->CurrentTask().addition, AdditionLayout::Compact);
    // The long division chosen for the United Kingdom does not carry over: Germany has its own
    // choice, still the default.
    EXPECT_EQ(form->CurrentTask().division, DivisionOptions{});
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), german);
    EXPECT_TRUE(reports.isEmpty());
}

// The country is kept for the next start, and each country's forms as last
// chosen there; Austria starts on its Kurzform and on Ergänzen.
TEST_F(CountryTest, TheCountryAndItsFormsAreRemembered) {
    ChooseCountry(QStringLiteral("gb"));
    Choose("Long Division");
    ChooseCountry(QStringLiteral("at"));
    EXPECT_EQ(form->CurrentTask().division.layout, DivisionLayout::Short);
    EXPECT_EQ(form->CurrentTask().subtraction, SubtractionMethod::Complement);
    ChooseCountry(QStringLiteral("gb"));
    // The British choice has outlived the change to Austria within one window; the reopening below
    // checks the same across a restart.
    EXPECT_EQ(form->CurrentTask().division.layout, DivisionLayout::Long);
    form.reset();
    Open();
    EXPECT_EQ(form->CurrentTask().country, Country::UnitedKingdom);
    EXPECT_EQ(form->CurrentTask().division.layout, DivisionLayout::Long);
    // Germany's own choice was never touched.
    EXPECT_EQ(LayoutMenu::Remembered(Country::Germany), DivisionOptions{});
}

// At the first start the country follows the locale's territory where the
// table has it, and is Germany otherwise.
TEST_F(CountryTest, TheFirstStartFollowsTheLocale) {
    const std::pair<const char*, Country> locales[] = {
        {"en_US", Country::UnitedStates}, {"en_GB", Country::UnitedKingdom},
        {"de_AT", Country::Austria},      {"de_DE", Country::Germany},
        {"fr_FR", Country::Germany},      {"C", Country::Germany},
    };
    // Has to run before a country is chosen, since a stored country takes precedence over the
    // locale, as the last check shows.
    for (const auto& [name, country] : locales)
        EXPECT_EQ(RememberedCountry(QLocale(QString::fromLatin1(name))), country) << name;
    ChooseCountry(QStringLiteral("de"));
    EXPECT_EQ(RememberedCountry(QLocale(QStringLiteral("en_US"))), Country::Germany);
}

// The method's own numbers, as the window offers them, are written with the
// country's decimal separator; numbers typed stay as typed.
TEST_F(CountryTest, TheOfferedNumbersTakeTheCountrysSeparator) {
    form->ModeChoice()->Item(0)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(form->FirstField()->text(), QStringLiteral("145,8"));
    ChooseCountry(QStringLiteral("us"));
    EXPECT_EQ(form->FirstField()->text(), QStringLiteral("145.8"));
    EXPECT_EQ(form->SecondField()->text(), QStringLiteral("14.03"));
    form->FirstField()->setText(QStringLiteral("2,5"));
    ChooseCountry(QStringLiteral("de"));
    EXPECT_EQ(form->FirstField()->text(), QStringLiteral("2,5"));
    // The second number was offered, not typed, yet it keeps its point: once the first field has
    // been edited, the change of country rewrites neither of them.
    EXPECT_EQ(form->SecondField()->text(), QStringLiteral("14.03"));
}
