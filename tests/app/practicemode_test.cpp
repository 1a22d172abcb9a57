#include "app/accessibility.h"
#include "app/falgebra.h"
#include "app/practicemode.h"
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
        Practice().SetConfirm([this](const QString& question) {
            asked << question;
            return leave;
        });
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
    // Types the digits of the working into the boxes from the current one on,
    // in the order one writes, as far as `until` (exclusive).
    void TypeWorking(std::size_t until) {
        const auto& cells = Practice().Sheet()->Cells();
        while (static_cast<std::size_t>(Practice().State().current) < until) {
            const std::size_t at = static_cast<std::size_t>(Practice().State().current);
            QTest::keyClick(QApplication::focusWidget(), cells[at].digit.toLatin1());
            QCoreApplication::processEvents();
            if (static_cast<std::size_t>(Practice().State().current) == at) break;
        }
    }
    int BoxNamed(const QString& name) {
        const auto& cells = Practice().Sheet()->Cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Where a box is on the worksheet widget, as a click would hit it.
    QPoint OnScreen(int box) {
        const QRect at = Practice().Sheet()->Cells()[static_cast<std::size_t>(box)].box;
        return (QPointF(at.center() - QPoint(0, Practice().LastBand().scroll)) * form->Zoom())
            .toPoint();
    }
    void SchoolDivision(bool remainder = false) {
        DivisionOptions options;
        options.layout = DivisionLayout::School;
        options.remainder = remainder;
        form->SetDivisionChoice(options);
    }

    std::unique_ptr<QSignalSpy> redraws;
    QStringList reports;
    QStringList asked;
    bool leave = true;
};

// 408 : 4 = 12: the pupil leaves out the 0 of the quotient. Enter says the one
// finding, without step numbers; Enter again a hint to the place that does not
// give the digit away; once more, the worked sheet.
TEST_F(PracticeModeTest, OneSentencePerEnterFor408By4) {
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
    const QString finding = Practice().Caption();
    EXPECT_TRUE(finding.startsWith("Du hast eine 0 im Ergebnis vergessen"))
        << finding.toStdString();
    EXPECT_FALSE(finding.contains("Schritt")) << finding.toStdString();
    Practice().MoveTo(0);
    const QString said = WorksheetDescription(*form);
    EXPECT_TRUE(said.contains("Du hast eine 0 im Ergebnis vergessen")) << said.toStdString();
    EXPECT_TRUE(said.contains("Kästchen: Hunderterstelle des Ergebnisses, 1, richtig."))
        << said.toStdString();

    Key(Qt::Key_Return);
    const QString hint = Practice().Caption();
    EXPECT_TRUE(hint.startsWith("Schau auf die Zehnerstelle des Ergebnisses: "))
        << hint.toStdString();
    EXPECT_FALSE(hint.contains("0 : 4")) << hint.toStdString();
    EXPECT_FALSE(hint.contains("102")) << hint.toStdString();
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().Caption().startsWith("Lösung: 408 : 4 = 102."));
    Key(Qt::Key_F7);
    EXPECT_EQ(Practice().State().typed[0], QChar(u'1'));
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
    EXPECT_EQ(Practice().Caption(), "Richtig! 478 + 256 = 734. Super gemacht!");
    for (const CellMark mark : Practice().State().marks)
        EXPECT_EQ(mark, CellMark::Right);
    // The next right answer is praised in other words.
    Key(Qt::Key_Backspace);
    Type("7");
    Key(Qt::Key_Return);
    EXPECT_NE(Practice().Caption(), "Richtig! 478 + 256 = 734. Super gemacht!");
    EXPECT_TRUE(Practice().Caption().contains("478 + 256 = 734"))
        << Practice().Caption().toStdString();
}

// A forgotten carry, typed with the carries left empty: the empty carry boxes
// are wrong too; wrong boxes are tinted, the current one shows its mark in its
// frame, and the screen reader hears it.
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
    EXPECT_TRUE(caption.startsWith("In der Zehnerspalte (7 + 5) hast du einen Übertrag vergessen"))
        << caption.toStdString();
    const auto& cells = Practice().Sheet()->Cells();
    const auto& marks = Practice().State().marks;
    int wrong = 0;
    const QImage shown = Rgb32(form->Worksheet()->Picture());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (marks[i] != CellMark::Wrong) continue;
        ++wrong;
        // Light red in the wrong digit's box, above the digit; the current box
        // is yellow, its frame red.
        const QRgb tint = shown.pixel(cells[i].box.center().x(), cells[i].box.top() + 3);
        const QRgb frame = shown.pixel(cells[i].box.center().x(), cells[i].box.top());
        if (static_cast<int>(i) == Practice().State().current) {
            EXPECT_EQ(QColor(tint), QColor(0xFFF59D));
            EXPECT_GT(qRed(frame), qGreen(frame) + 100);
            continue;
        }
        EXPECT_GT(qRed(tint), qGreen(tint) + 30) << cells[i].name.toStdString();
    }
    EXPECT_EQ(wrong, 4); // 2 and 6, and the two carries kept in the head
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(WorksheetDescription(*form).contains(
        "Kästchen: Übertrag in der Hunderterspalte, leer, falsch."))
        << WorksheetDescription(*form).toStdString();
    Key(Qt::Key_Return);
    EXPECT_EQ(Practice().Caption(), "Schau in die Zehnerspalte: Hast du den Übertrag dazugezählt?");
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
    EXPECT_EQ(asked.size(), 1); // the 1 written would be lost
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

// A click on a box moves the cursor there, also on a zoomed sheet; a click
// beside the boxes leaves it.
TEST_F(PracticeModeTest, AClickMovesTheCursorToTheBox) {
    Choose(1, "1458", "9");
    for (const qreal zoom : {1.0, 2.0}) {
        form->SetZoom(zoom);
        QCoreApplication::processEvents();
        Key(Qt::Key_F6);
        ASSERT_TRUE(Practice().Running());
        const int target = BoxNamed("Zeile 2, Ziffer 2");
        ASSERT_GE(target, 0);
        QTest::mouseClick(form->Worksheet(), Qt::LeftButton, {}, OnScreen(target));
        QCoreApplication::processEvents();
        EXPECT_EQ(Practice().State().current, target) << zoom;
        Type("5");
        EXPECT_EQ(Practice().State().typed[static_cast<std::size_t>(target)], QChar(u'5'));
        QTest::mouseClick(form->Worksheet(), Qt::LeftButton, {}, QPoint(2, 2));
        QCoreApplication::processEvents();
        EXPECT_EQ(Practice().State().current, target + 1);
        Key(Qt::Key_Escape);
        ASSERT_FALSE(Practice().Running());
    }
}

// The pupil sets the comma, writes "Rest" and marks the period: without them
// the answer is not the right one.
TEST_F(PracticeModeTest, CommaRestAndPeriodAreThePupils) {
    SchoolDivision();
    Choose(1, "1", "8");
    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    Type("0");
    const std::size_t all = Practice().Sheet()->Cells().size();
    TypeWorking(all);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Practice().LastVerdict());
    EXPECT_FALSE(Practice().LastVerdict()->correct); // 0125 without a comma
    // The comma before the 1 of the quotient, with the cursor on it.
    Practice().MoveTo(BoxNamed("Zehntelstelle des Ergebnisses"));
    Key(Qt::Key_Comma);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Practice().LastVerdict());
    EXPECT_TRUE(Practice().LastVerdict()->correct) << Practice().Caption().toStdString();
    Key(Qt::Key_Escape);

    SchoolDivision(true);
    Choose(1, "17", "5");
    Key(Qt::Key_F6);
    const int remainder = BoxNamed("Einerstelle des Rests");
    ASSERT_GE(remainder, 0);
    TypeWorking(static_cast<std::size_t>(remainder));
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().Caption().startsWith("Du hast den Rest vergessen"))
        << Practice().Caption().toStdString();
    QTest::keyClick(QApplication::focusWidget(), 'r');
    EXPECT_EQ(Practice().State().current, remainder);
    Type("2");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().LastVerdict()->correct) << Practice().Caption().toStdString();
    Key(Qt::Key_Escape);

    SchoolDivision();
    Choose(1, "1", "3");
    Key(Qt::Key_F6);
    Type("0");
    Key(Qt::Key_Comma); // the cursor on the line below: after the 0 written last
    TypeWorking(Practice().Sheet()->Cells().size());
    const int three = BoxNamed("Zehntelstelle des Ergebnisses");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().Caption().startsWith("Die Ziffern hören nie auf"))
        << Practice().Caption().toStdString();
    Practice().MoveTo(three);
    QTest::keyClick(QApplication::focusWidget(), 'p');
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().LastVerdict()->correct) << Practice().Caption().toStdString();
    // The bar the pupil set is drawn over the digit.
    const QRect box = Practice().Sheet()->Cells()[static_cast<std::size_t>(three)].box;
    EXPECT_GT(RedPixels(Rgb32(form->Worksheet()->Picture()),
                        box.adjusted(0, -2, 0, 0).translated(0, -Practice().LastBand().scroll)),
              5);
}

// "ohne Hilfen" from the context menu: rows of free squares, the quotient's
// line to the sheet's edge; 408 : 4 = 12 written there is the forgotten 0.
// Choosing it with work on the sheet asks first.
TEST_F(PracticeModeTest, WithoutHelpTheSquaresAreFree) {
    Choose(1, "408", "4");
    QAction* free = nullptr;
    for (QAction* action : form->Worksheet()->actions())
        if (action->text() == "ohne Hilfen") free = action;
    ASSERT_TRUE(free);
    Key(Qt::Key_F6);
    const std::size_t helped = Practice().Sheet()->Cells().size();
    Type("1");
    leave = false;
    free->trigger();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Practice().GetHelp(), Help::Boxes);
    EXPECT_FALSE(free->isChecked());
    leave = true;
    free->trigger();
    EXPECT_EQ(Practice().GetHelp(), Help::Free);
    ASSERT_TRUE(Practice().Running());
    const auto& cells = Practice().Sheet()->Cells();
    EXPECT_GT(cells.size(), 3 * helped);
    int line = 0;
    for (const GridBox& cell : cells)
        if (cell.result) ++line;
    EXPECT_GT(line, 10); // no count of the quotient's digits
    EXPECT_EQ(CurrentName(), "Ergebniszeile, Kästchen 1");
    Type("12");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().Caption().startsWith("Du hast eine 0 im Ergebnis vergessen"))
        << Practice().Caption().toStdString();
    // A larger window keeps the squares and what is written in them.
    const std::size_t squares = cells.size();
    form->resize(form->width() + 60, form->height() + 40);
    QCoreApplication::processEvents();
    form->Refresh();
    ASSERT_TRUE(Practice().Running());
    EXPECT_EQ(Practice().Sheet()->Cells().size(), squares);
    EXPECT_EQ(Practice().State().typed[static_cast<std::size_t>(Practice().Sheet()->First())],
              QChar(u'1'));
    // Remembered for the next practice.
    Key(Qt::Key_Escape);
    Key(Qt::Key_F6);
    EXPECT_EQ(Practice().Sheet()->GetHelp(), Help::Free);
}

// Leaving with work on the sheet asks first: Escape, a click into a field,
// the step mode; no means the work stays.
TEST_F(PracticeModeTest, LeavingWithWorkAsksFirst) {
    Choose(2, "478", "256");
    Key(Qt::Key_F6);
    Key(Qt::Key_Escape); // nothing written: no question
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(Practice().Running());
    Key(Qt::Key_F6);
    Type("4");
    leave = false;
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Practice().Running());
    form->FirstField()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Practice().Running());
    EXPECT_EQ(QApplication::focusWidget(), form->Worksheet());
    Key(Qt::Key_F5);
    EXPECT_FALSE(form->GetStepMode()->Running());
    EXPECT_TRUE(Practice().Running());
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(Practice().State().typed[0], QChar(u'4'));
    leave = true;
    form->FirstField()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Practice().Running());
    EXPECT_EQ(QApplication::focusWidget(), form->FirstField());

    // A sheet checked as it stands has been judged: leaving it asks nothing.
    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    Type("4");
    Key(Qt::Key_Return);
    const qsizetype before = asked.size();
    leave = false;
    Key(Qt::Key_Escape);
    EXPECT_EQ(asked.size(), before);
    EXPECT_FALSE(Practice().Running());
    leave = true;
}

// F6 on a blank sheet says why there is nothing to practise, until Escape;
// on a refused input the line under the fields says it.
TEST_F(PracticeModeTest, NothingToPractiseIsSaid) {
    Choose(1, "408", "0");
    Key(Qt::Key_F6);
    EXPECT_FALSE(Practice().Running());
    EXPECT_TRUE(Practice().Caption().startsWith("Hier gibt es nichts zu üben: "))
        << Practice().Caption().toStdString();
    EXPECT_TRUE(WorksheetDescription(*form).startsWith("Hier gibt es nichts zu üben: "))
        << WorksheetDescription(*form).toStdString();
    form->Worksheet()->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Practice().Caption().isEmpty());

    form->FirstField()->setText("12a");
    QCoreApplication::processEvents();
    const int before = EventRedraws();
    Practice().Action()->trigger();
    EXPECT_FALSE(Practice().Running());
    EXPECT_EQ(EventRedraws(), before);
    EXPECT_TRUE(form->RefusalLine()->text().startsWith("Nichts zu üben: "))
        << form->RefusalLine()->text().toStdString();
}

// The exercise book's multiplication: each partial product's row spans the
// columns, and a row written one square off is named, before the sum too.
TEST_F(PracticeModeTest, SchoolMultiplicationNamesARowOneSquareOff) {
    MultiplicationOptions school;
    school.layout = MultiplicationLayout::School;
    form->SetMultiplicationChoice(school);
    Choose(0, "37", "24");
    Key(Qt::Key_F6);
    ASSERT_TRUE(Practice().Running());
    // 74 ending under the 4 instead of the 2.
    Type("47");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Practice().Caption().startsWith("Das 1. Teilergebnis steht ein Kästchen daneben."))
        << Practice().Caption().toStdString();
    EXPECT_EQ(Practice().State().marks[0], CellMark::Wrong);
}

} // namespace
