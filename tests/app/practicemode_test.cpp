#include "app/accessibility.h"
#include "app/falgebra.h"
#include "app/practicemode.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"
#include "redraw/redraw.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

int RedPixels(const QImage& image, const QRect& area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90) ++red;
        }
    return red;
}

class PracticeModeTest : public ::testing::Test {
public:
    void SetUp() override {
        // Each test starts with the compact division and the unbundling subtraction.
        QSettings(kSettingsScope, kSettingsScope).clear();
        form = std::make_unique<TFalgebra>();
        redraws = std::make_unique<QSignalSpy>(form.get(), &TFalgebra::redrawn);
        form->SetErrorReporter([this](const QString&, const QString& text) { reports << text; });
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();
    }
    void TearDown() override { QSettings(kSettingsScope, kSettingsScope).clear(); }

    PracticeMode& Practice() { return *form->GetPracticeMode(); }
    void Choose(int item, const QString& first, const QString& second) {
        form->ModeChoice()->Item(item)->click();
        form->FirstField()->setText(first);
        form->SecondField()->setText(second);
        QCoreApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    void Type(const char* digits) {
        for (const char* c = digits; *c; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
            QCoreApplication::processEvents();
        }
    }
    QString CurrentName() {
        return Practice()
            .Sheet()
            ->Cells()[static_cast<std::size_t>(Practice().State().current)]
            .name;
    }
    int EventRedraws() const {
        int count = 0;
        for (const QList<QVariant>& redraw : *redraws)
            if (!redraw.at(0).toBool()) ++count;
        return count;
    }

    std::unique_ptr<TFalgebra> form;
    std::unique_ptr<QSignalSpy> redraws;
    QStringList reports;
};

// 408 : 4 = 12: the pupil leaves out the 0 of the quotient, and the band says so
// with the step where it happened.
TEST_F(PracticeModeTest, TheForgottenZeroOf408By4IsNamedWithItsStep) {
    Choose(1, "408", "4");
    const QImage worked = Rgb32(form->Worksheet()->Picture());
    const int before = EventRedraws();
    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    EXPECT_EQ(EventRedraws() - before, 1);
    EXPECT_EQ(QApplication::focusWidget(), form->Worksheet());
    EXPECT_EQ(CurrentName(), "Hunderterstelle des Ergebnisses");
    // The task stands there, but not a digit of its working: no red quotient.
    const QImage sheet = Rgb32(form->Worksheet()->Picture());
    EXPECT_NE(sheet, worked);
    EXPECT_EQ(RedPixels(sheet, QRect(0, 0, 400, 200)), 0);

    Type("1");
    EXPECT_EQ(CurrentName(), "Zeile 1, Ziffer 1"); // on to the subtrahend, as one writes
    Key(Qt::Key_Up);
    Key(Qt::Key_Right);
    EXPECT_EQ(CurrentName(), "Zehnerstelle des Ergebnisses");
    Type("2");
    Key(Qt::Key_Return);

    ASSERT_TRUE(Practice().LastVerdict());
    EXPECT_FALSE(Practice().LastVerdict()->correct);
    const QString caption = Practice().Caption();
    EXPECT_TRUE(caption.startsWith("Das Ergebnis 12 stimmt nicht. Du hast eine 0 im Ergebnis "
                                   "vergessen"))
        << caption.toStdString();
    // The 2 stands where the 0 belongs: the hint is the step of that 0.
    EXPECT_TRUE(caption.contains("Tipp – Schritt 3: ")) << caption.toStdString();
    const QString said = WorksheetDescription(*form);
    EXPECT_TRUE(said.contains("Du hast eine 0 im Ergebnis vergessen")) << said.toStdString();
    EXPECT_EQ(form->FirstField()->text(), "408");
}

// The whole working typed right is right, every box green; the screen reader
// hears each box and what went into it.
TEST_F(PracticeModeTest, ARightWorkingIsRightAndEachBoxIsSaid) {
    Choose(2, "478", "256"); // addition
    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    EXPECT_TRUE(
        WorksheetDescription(*form).contains("Kästchen: Einerstelle des Ergebnisses, leer"));
    Type("4");
    EXPECT_TRUE(WorksheetDescription(*form).contains(
        "4 geschrieben in Einerstelle des Ergebnisses. Kästchen: Übertrag in der Zehnerspalte"))
        << WorksheetDescription(*form).toStdString();
    Type("1317");
    Key(Qt::Key_Return);
    ASSERT_TRUE(Practice().LastVerdict());
    EXPECT_TRUE(Practice().LastVerdict()->correct);
    EXPECT_EQ(Practice().Caption(), "Richtig! 478 + 256 = 734.");
    for (const CellMark mark : Practice().State().marks)
        EXPECT_EQ(mark, CellMark::Right);
}

// A forgotten carry, typed with the carries left empty; wrong boxes are tinted.
TEST_F(PracticeModeTest, AForgottenCarryIsNamedAndItsBoxesMarked) {
    Choose(2, "478", "256");
    Key(Qt::Key_F6);
    Type("4");
    Key(Qt::Key_Tab); // past the carry
    Type("2");
    Key(Qt::Key_Tab);
    Type("6");
    Key(Qt::Key_Return);
    const QString caption = Practice().Caption();
    EXPECT_TRUE(caption.startsWith("Das Ergebnis 624 stimmt nicht. In der Zehnerspalte (7 + 5) "
                                   "hast du einen Übertrag vergessen"))
        << caption.toStdString();
    const auto& cells = Practice().Sheet()->Cells();
    const auto& marks = Practice().State().marks;
    int wrong = 0;
    const QImage shown = Rgb32(form->Worksheet()->Picture());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (marks[i] != CellMark::Wrong) continue;
        ++wrong;
        // Light red in the wrong digit's box, above the digit; the current box
        // is yellow whatever it holds.
        if (static_cast<int>(i) == Practice().State().current) continue;
        const QRgb tint = shown.pixel(cells[i].box.center().x(), cells[i].box.top() + 1);
        EXPECT_GT(qRed(tint), qGreen(tint) + 30) << cells[i].name.toStdString();
    }
    EXPECT_EQ(wrong, 2);
}

// Backspace clears the box before an empty one, the arrows stay in their row,
// a check with an empty result asks for it first.
TEST_F(PracticeModeTest, EditingKeysWorkInTheBoxes) {
    Choose(0, "37", "24"); // multiplication
    Key(Qt::Key_F6);
    Key(Qt::Key_Return);
    EXPECT_EQ(Practice().Caption(), "Schreib zuerst das Ergebnis in die Kästchen.");
    Type("48");
    EXPECT_EQ(Practice().State().current, 2);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Practice().State().current, 1);
    EXPECT_TRUE(Practice().State().typed[1].isNull());
    Key(Qt::Key_Left);
    EXPECT_EQ(CurrentName(), "1. Teilergebnis, Hunderterspalte");
    Key(Qt::Key_Left); // nothing further left in that row
    EXPECT_EQ(CurrentName(), "1. Teilergebnis, Hunderterspalte");
    Key(Qt::Key_Down);
    EXPECT_EQ(CurrentName(), "2. Teilergebnis, Hunderterspalte");
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Practice().State().current, 3);
}

// F7 shows the worked sheet and back; Escape leaves with the sheet as before;
// an edit of a field ends the mode in its one redraw.
TEST_F(PracticeModeTest, SolutionEscapeAndAnEditEndIt) {
    Choose(1, "1458", "9");
    const QImage worked = Rgb32(form->Worksheet()->Picture());
    Key(Qt::Key_F6);
    Type("1");
    Key(Qt::Key_F7);
    EXPECT_TRUE(Practice().Caption().startsWith("Lösung: 1458 : 9 = 162."));
    Key(Qt::Key_F7);
    EXPECT_EQ(Practice().State().typed[0], QChar(u'1'));
    const int before = EventRedraws();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Practice().Running());
    EXPECT_EQ(EventRedraws() - before, 1);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), worked);
    EXPECT_EQ(QApplication::focusWidget(), form->FirstField());

    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    form->SecondField()->setFocus();
    QTest::keyClick(form->SecondField(), Qt::Key_End);
    const int edit = EventRedraws();
    QTest::keyClick(form->SecondField(), '0');
    QCoreApplication::processEvents();
    EXPECT_EQ(EventRedraws() - edit, 1);
    EXPECT_FALSE(Practice().Running());
    EXPECT_EQ(
        Rgb32(form->Worksheet()->Picture()),
        Rgb32(Redraw(TaskInput{Mode::Division, "1458", "90", form->Worksheet()->size()}).image));
}

// The step mode and the practice mode take turns; a refused input has nothing to practise.
TEST_F(PracticeModeTest, StepModeTakesOverAndRefusedInputCannotBePractised) {
    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    Key(Qt::Key_F5);
    EXPECT_TRUE(form->GetStepMode()->Running());
    EXPECT_FALSE(Practice().Running());
    EXPECT_EQ(QApplication::focusWidget(), form->Worksheet());
    Key(Qt::Key_F6);
    EXPECT_TRUE(Practice().Running());
    EXPECT_FALSE(form->GetStepMode()->Running());
    Key(Qt::Key_Escape);

    form->FirstField()->setText("12a");
    QCoreApplication::processEvents();
    const int before = EventRedraws();
    Practice().Action()->trigger();
    EXPECT_FALSE(Practice().Running());
    EXPECT_EQ(EventRedraws(), before);
}

TEST_F(PracticeModeTest, ItIsInTheContextMenuWithItsKeys) {
    QStringList items;
    for (QAction* action : form->Worksheet()->actions()) {
        if (action->text() == "Üben") {
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F6));
        }
        if (action->text() == "Lösung zeigen") {
            EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F7));
            EXPECT_FALSE(action->isEnabled());
        }
        items << action->text();
    }
    EXPECT_TRUE(items.contains("Üben"));
    EXPECT_TRUE(items.contains("Lösung zeigen"));
}

} // namespace
