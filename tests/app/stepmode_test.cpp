/*
 * Drives a real TFalgebra window through its step mode with keys, clicks and menu actions, then
 * checks the picture, the focus, the fields and the texts for screen readers. The fixture builds
 * and activates a new window for a test and records its redrawn signals, so a redraw count is the
 * difference taken around one action. Expected pictures come from calling Redraw directly with the
 * same operands and the sheet's current size, not from stored images. Keys go to the widget that
 * holds the focus, so the tests also rely on where the step mode puts it.
 */
#include "app/accessibility.h"
#include "app/falgebra.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"
#include "redraw/redraw.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Stays in the global namespace beside QString, because gtest looks up PrintTo through the
// argument's type; inside the anonymous namespace below it would not be found.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// QImage's == treats images of different formats as unequal, so both sides of a comparison are
// brought to one format first.
QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

class StepModeTest : public ::testing::Test {
public:
    void SetUp() override {
        // Each test starts without a remembered subtraction method.
        QSettings(kSettingsScope, kSettingsScope).remove(kSubtractionMethodKey);
        // Built after the remembered method is removed, so that the window starts with the default
        // one.
        form = std::make_unique<TFalgebra>();
        // The spy is attached before show(), so the redraws of showing are recorded too; tests
        // therefore compare counts before and after an action.
        redraws = std::make_unique<QSignalSpy>(form.get(), &TFalgebra::redrawn);
        form->SetErrorReporter([this](const QString&, const QString& text) { reports << text; });
        form->show();
        QApplication::setActiveWindow(form.get());
        // Without an active window QApplication::focusWidget() can be null, and Key() sends its
        // presses there.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
    }

    StepMode& Steps() { return *form->GetStepMode(); }
    // The click also loads the division's defaults, 1458 and 143, on which the expected step
    // counts and pictures rest.
    void Division() {
        form->ModeChoice()->Item(1)->click();
        QCoreApplication::processEvents();
    }
    // The target is looked up at the time of the press: F5 from a field reaches that field, while
    // the next key goes to the worksheet, which has taken the focus by then.
    void Key(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    // The signal's first argument is true when a paint asked for the redraw. Those are left out,
    // so the count holds the redraws caused by edits, switches and steps.
    int EventRedraws() const {
        int count = 0;
        for (const QList<QVariant>& redraw : *redraws)
            if (!redraw.at(0).toBool()) ++count;
        return count;
    }
    // Leaves the stage out of the TaskInput, which gives the complete unmarked sheet expected
    // outside the step mode.
    QImage Whole(Mode mode, const QString& a, const QString& b) const {
        return Rgb32(Redraw(TaskInput{mode, a, b, form->Worksheet()->size()}).image);
    }

    // Members are destroyed in reverse order, so the spy declared next goes before the window it
    // listens to.
    std::unique_ptr<TFalgebra> form;
    std::unique_ptr<QSignalSpy> redraws;
    QStringList reports;
};

TEST_F(StepModeTest, F5StartsAtTheFirstStepWithTheWorksheetHoldingTheKeys) {
    Division();
    const int before = EventRedraws();
    Key(Qt::Key_F5);
    ASSERT_TRUE(Steps().Running());
    EXPECT_EQ(EventRedraws() - before, 1);
    EXPECT_EQ(Steps().Step(), 1);
    EXPECT_EQ(Steps().Steps(), 9);
    EXPECT_EQ(QApplication::focusWidget(), form->Worksheet());
    EXPECT_EQ(Steps().Caption(), "Schritt 1 von 9: Aufgabe: 1458 : 143.");

    // Above the band the picture is the marked first stage; the band is new.
    const QImage shown = Rgb32(form->Worksheet()->Picture());
    // The stage {1, true} asks for the sheet up to step 1 with that step marked, drawn without the
    // window and so without the band.
    const QImage stage =
        Rgb32(Redraw(TaskInput{Mode::Division, "1458", "143", form->Worksheet()->size(), {1, true}},
                     nullptr)
                  .image);
    // The comparison stops at row 400, because the band covers the bottom of the sheet and would
    // differ.
    EXPECT_EQ(shown.copy(0, 0, 1022, 400), stage.copy(0, 0, 1022, 400));
    // Row 605 lies just above the lower edge of the 609 rows, inside the band; a difference there
    // proves that the band was drawn.
    EXPECT_NE(shown.pixel(5, 605), stage.pixel(5, 605));
}

TEST_F(StepModeTest, StepKeysGoOnBackAndJumpWithoutEditingTheFields) {
    Division();
    Key(Qt::Key_F5);
    // The rows build on one another: step is the position after the press, counted from where the
    // row before ended. Left at step 1 and Right at step 9 stay where they are instead of wrapping
    // round or leaving the mode.
    const struct {
        Qt::Key key;
        int step;
    } presses[] = {
        {Qt::Key_Right, 2},     {Qt::Key_Space, 3},  {Qt::Key_PageDown, 4}, {Qt::Key_Left, 3},
        {Qt::Key_Backspace, 2}, {Qt::Key_PageUp, 1}, {Qt::Key_Left, 1},     {Qt::Key_End, 9},
        {Qt::Key_Right, 9},     {Qt::Key_Home, 1},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString());
        Key(press.key);
        EXPECT_EQ(Steps().Step(), press.step);
        EXPECT_TRUE(Steps().Running());
    }
    // Space and Backspace were among the keys, so unchanged operands show that the worksheet took
    // them and not a field.
    EXPECT_EQ(form->FirstField()->text(), "1458");
    EXPECT_EQ(form->SecondField()->text(), "143");
    Key(Qt::Key_End);
    // The last stage is the whole sheet, marked at its last step.
    const QImage last =
        Rgb32(Redraw(TaskInput{Mode::Division, "1458", "143", form->Worksheet()->size(), {9, true}},
                     nullptr)
                  .image);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()).copy(0, 0, 1022, 450),
              last.copy(0, 0, 1022, 450));
}

TEST_F(StepModeTest, EscapeAndF5LeaveAndShowTheWholeSheetAgain) {
    // Both keys run in the same window; the second round can start because the first one gave the
    // focus back to the first field.
    for (const Qt::Key leave : {Qt::Key_Escape, Qt::Key_F5}) {
        SCOPED_TRACE(QKeySequence(leave).toString().toStdString());
        Key(Qt::Key_F5);
        Key(Qt::Key_Right);
        ASSERT_TRUE(Steps().Running());
        const int before = EventRedraws();
        Key(leave);
        EXPECT_FALSE(Steps().Running());
        EXPECT_EQ(EventRedraws() - before, 1);
        EXPECT_EQ(Rgb32(form->Worksheet()->Picture()),
                  Whole(Mode::Multiplication, "145,8", "14,03"));
        EXPECT_EQ(QApplication::focusWidget(), form->FirstField());
    }
}

TEST_F(StepModeTest, EditingAFieldLeavesInTheOneRedrawOfTheEdit) {
    Division();
    Key(Qt::Key_F5);
    Key(Qt::Key_Right);
    // The focus moves while the steps are running, and End then goes straight to the field, where
    // it places the cursor behind 143 instead of jumping to the last step.
    form->SecondField()->setFocus();
    QTest::keyClick(form->SecondField(), Qt::Key_End);
    // Counted from here, the typed 0 turns 143 into 1430 and has to leave the step mode within its
    // own redraw; a separate redraw for leaving would make it 2.
    const int before = EventRedraws();
    QTest::keyClick(form->SecondField(), '0');
    QCoreApplication::processEvents();
    EXPECT_EQ(EventRedraws() - before, 1);
    EXPECT_FALSE(Steps().Running());
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Whole(Mode::Division, "1458", "1430"));

    // And afterwards every edit redraws once, as before.
    const int after = EventRedraws();
    QTest::keyClick(form->SecondField(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(EventRedraws() - after, 1);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Whole(Mode::Division, "1458", "143"));
}

TEST_F(StepModeTest, SwitchingTheModeLeavesWithTheUsualThreeRedraws) {
    Key(Qt::Key_F5);
    ASSERT_TRUE(Steps().Running());
    const int before = EventRedraws();
    Division();
    EXPECT_FALSE(Steps().Running());
    // One redraw for each of the two changed fields and one for the switch itself; leaving the
    // step mode adds none.
    EXPECT_EQ(EventRedraws() - before, 3);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Whole(Mode::Division, "1458", "143"));
}

TEST_F(StepModeTest, ContextMenuStartsItAndABlankSheetHasNoSteps) {
    QList<QAction*> actions;
    for (QAction* action : form->Worksheet()->actions())
        if (action->text() == QString::fromUtf8("Schritt für Schritt")) actions << action;
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.front()->shortcut(), QKeySequence(Qt::Key_F5));
    actions.front()->trigger();
    EXPECT_TRUE(Steps().Running());
    Key(Qt::Key_Escape);

    form->SecondField()->clear();
    QCoreApplication::processEvents();
    // Taken after clear(), whose own redraw must not count. With an empty operand there is nothing
    // to step through, so the action neither starts the mode nor redraws.
    const int before = EventRedraws();
    actions.front()->trigger();
    EXPECT_FALSE(Steps().Running());
    EXPECT_EQ(EventRedraws(), before);
}

TEST_F(StepModeTest, ScreenReadersGetNamedFieldsAndTheSheetInWords) {
    EXPECT_EQ(form->FirstField()->accessibleName(), "Zahl 1 =");
    EXPECT_EQ(form->SecondField()->accessibleName(), "Zahl 2 =");
    EXPECT_EQ(form->FirstField()->accessibleDescription(), form->LengthHint()->text());

    // The one interface serves the whole test; its description is asked for again after each
    // change and has to follow the sheet.
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(form->Worksheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->role(), QAccessible::Graphic);
    EXPECT_EQ(sheet->text(QAccessible::Name), "Arbeitsblatt");
    const Picture whole =
        Redraw(TaskInput{Mode::Multiplication, "145,8", "14,03", form->Worksheet()->size()});
    EXPECT_EQ(sheet->text(QAccessible::Description), whole.facts->steps.join(u' '));
    EXPECT_EQ(WorksheetDescription(*form), whole.facts->steps.join(u' '));

    // Created after the window was shown, so it starts at zero; End moves the cursor without
    // changing the text, and the 7 makes 145,87 and the first announcement.
    QSignalSpy announced(form->findChild<SheetAccessibility*>(), &SheetAccessibility::announced);
    // One announcement per changed redraw, none for a repaint.
    QTest::keyClick(form->FirstField(), Qt::Key_End);
    QTest::keyClick(form->FirstField(), '7');
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.size(), 1);
    EXPECT_TRUE(sheet->text(QAccessible::Description).endsWith("145,87 · 14,03 = 2046,5561."))
        << sheet->text(QAccessible::Description).toStdString();
    form->Worksheet()->repaint();
    EXPECT_EQ(announced.size(), 1);

    // A refused input is announced as well, with the reason in place of the calculation.
    QTest::keyClick(form->FirstField(), 'a');
    QCoreApplication::processEvents();
    EXPECT_EQ(announced.size(), 2);
    EXPECT_EQ(sheet->text(QAccessible::Description),
              "Eingabe abgelehnt: \u201A145,87a\u2018 ist keine Zahl.");
    QTest::keyClick(form->FirstField(), Qt::Key_Backspace);
    form->FirstField()->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->text(QAccessible::Description),
              QString::fromUtf8("Leeres Arbeitsblatt: Mit diesen Eingaben wird nichts gerechnet."));

    // In the step mode the current step is what is said.
    form->FirstField()->setText("3");
    // From zero again, F5 and Right make the two announcements checked at the end.
    announced.clear();
    Key(Qt::Key_F5);
    EXPECT_EQ(sheet->text(QAccessible::Description),
              "Schritt 1 von 9: Aufgabe: 3 · 14,03. Gerechnet wird zuerst ohne Komma: 3 · 1403.");
    Key(Qt::Key_Right);
    EXPECT_EQ(sheet->text(QAccessible::Description), "Schritt 2 von 9: 3 · 1 = 3.");
    EXPECT_EQ(announced.size(), 2);
}

// Addition and subtraction write signs a screen reader might skip or spell;
// their description says them as words, in the step mode too.
TEST_F(StepModeTest, ScreenReadersHearPlusAndMinusAsWords) {
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(form->Worksheet());
    ASSERT_NE(sheet, nullptr);
    form->ModeChoice()->Item(2)->click();
    form->FirstField()->setText("478");
    form->SecondField()->setText("256");
    QCoreApplication::processEvents();
    // Carries are spoken as part of the next column: 8 plus 6 gives 14, so the tens add 7, 5 and
    // the carried 1 to 13, and the hundreds 4, 2 and 1 to 7.
    EXPECT_EQ(sheet->text(QAccessible::Description),
              "Aufgabe: 478 plus 256. Die Zahlen stehen stellengerecht untereinander. Einer: 8 "
              "plus 6 gleich 14, schreibe 4, Übertrag 1. Zehner: 7 plus 5 plus 1 gleich 13, "
              "schreibe 3, Übertrag 1. Hunderter: 4 plus 2 plus 1 gleich 7, schreibe 7. "
              "Ergebnis: 478 plus 256 gleich 734.");

    form->ModeChoice()->Item(3)->click();
    form->FirstField()->setText("572");
    form->SecondField()->setText("149");
    QCoreApplication::processEvents();
    Key(Qt::Key_F5);
    EXPECT_EQ(sheet->text(QAccessible::Description),
              "Schritt 1 von 5: Aufgabe: 572 minus 149 (Abziehen mit Entbündeln). Die Zahlen "
              "stehen stellengerecht untereinander.");
    Key(Qt::Key_End);
    EXPECT_EQ(sheet->text(QAccessible::Description),
              "Schritt 5 von 5: Ergebnis: 572 minus 149 gleich 423.");
    // The band on the sheet shows the signs as written.
    EXPECT_EQ(Steps().Caption(), "Schritt 5 von 5: Ergebnis: 572 \u2212 149 = 423.");
}

} // namespace
