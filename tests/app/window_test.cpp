/*
 * Checks the TFalgebra window from the outside: layout, focus order, the four methods, the number
 * of redraws per action and the handling of refused input. The fixture collects error reports in a
 * vector and records the redrawn signal, whose first argument separates redraws asked for by a
 * paint from those caused by events. Tests act through clicks, keys or setText and compare the
 * worksheet's picture with a direct Redraw of the same operands. Fresh() replaces window, spy and
 * reports together, and Show() comes after it, so a test can act on a window that is not yet
 * visible.
 */
#include "app/application.h"
#include "app/errortext.h"
#include "app/falgebra.h"
#include "app/subtractionchoice.h"
#include "redraw/redraw.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

const QString kMultiplicationTitle = QStringLiteral("Schriftliche Multiplikation zweier Zahlen");
const QString kDivisionTitle = QStringLiteral("Schriftliche Division zweier natürlicher Zahlen");

// Equal pixels in different formats make QImage's == fail, so both sides are converted before a
// comparison.
QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// One call of the error reporter, with the two texts an error box would show.
struct Report {
    QString caption;
    QString text;
};

// A window with the error reports collected instead of shown in a box.
class WindowTest : public ::testing::Test {
public:
    void SetUp() override { Fresh(); }

    void Fresh() {
        // Each test starts without a remembered subtraction method.
        Settings().remove(kSubtractionMethodKey);
        // The new window takes the place of the old one, and the spy is replaced right after it,
        // so its count starts again at zero.
        form = std::make_unique<TFalgebra>();
        redraws = std::make_unique<QSignalSpy>(form.get(), &TFalgebra::redrawn);
        reports.clear();
        form->SetErrorReporter([this](const QString& caption, const QString& text) {
            reports.push_back({caption, text});
            // Runs in the middle of the action that caused the refusal, which lets a test look at
            // the window before that action has finished.
            if (onReport) onReport();
        });
    }

    void Show() {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Redraws that a paint of the paint box asked for, and all the others.
    int Redraws(bool fromPaint) const {
        // Sorts the recorded signals by their first argument, true for a redraw from a paint. The
        // counts run since Fresh(), so tests take differences.
        int count = 0;
        for (const QList<QVariant>& redraw : *redraws)
            if (redraw.at(0).toBool() == fromPaint) ++count;
        return count;
    }
    int EventRedraws() const { return Redraws(false); }
    int PaintRedraws() const { return Redraws(true); }

    // A real click, so that the button's own handling runs, also for an item that is already
    // selected. The item numbers match the values of Mode.
    void Select(int item) { form->ModeChoice()->Item(item)->click(); }

    // QSettings cannot be copied; returning it by value works because C++17 builds the result in
    // place at the caller.
    static QSettings Settings() { return QSettings(kSettingsScope, kSettingsScope); }

    // One key press per character, so n characters are n edits with a redraw each. toLatin1()
    // gives 0 for a character outside Latin-1, so the text has to stay within it.
    void Type(QLineEdit* edit, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(edit, c.toLatin1());
    }

    // What the paint box holds must be exactly the redraw of these operands.
    void ExpectShows(Mode mode, const QString& text1, const QString& text2) {
        // The size is read from the worksheet itself, so the comparison also holds when the sheet
        // is not 1022 × 609. The subtraction method is left at TaskInput's default.
        const QImage expected =
            Redraw(TaskInput{mode, text1, text2, form->Worksheet()->size()}).image;
        EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Rgb32(expected));
    }

    std::unique_ptr<TFalgebra> form;
    std::unique_ptr<QSignalSpy> redraws;
    std::vector<Report> reports;
    // Optional; while it is empty, reports are just collected.
    std::function<void()> onReport;
};

TEST_F(WindowTest, StartsInMultiplicationWithTheDefaultsSelectedInTheFirstField) {
    form->move(300, 200); // a position from before the first show is not kept
    Show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The whole frame is centred, not the client area, and the screen's own corner is added
    // because a primary screen need not begin at 0,0.
    EXPECT_EQ(form->frameGeometry().topLeft(),
              screen.topLeft() + CentredPosition(screen.size(), form->frameGeometry().size()));
    EXPECT_EQ(form->objectName(), "Falgebra");
    EXPECT_EQ(form->windowTitle(), "Schriftliche Multiplikation und Division");
    // The 690 rows are the bar's 81 and the worksheet's 609.
    EXPECT_EQ(form->size(), QSize(1022, 690));
    // It grows for a projector, and never narrower than its bar.
    EXPECT_EQ(form->minimumWidth(), 1022);
    EXPECT_GT(form->maximumHeight(), 690);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    // isHidden() tells whether the line itself was hidden, whatever the state of its parents; the
    // later tests ask for it the same way.
    EXPECT_TRUE(form->RefusalLine()->isHidden());
    EXPECT_FALSE(form->windowIcon().isNull());

    EXPECT_EQ(form->Title()->text(), kMultiplicationTitle);
    EXPECT_EQ(form->FirstField()->text(), "145,8");
    EXPECT_EQ(form->SecondField()->text(), "14,03");
    EXPECT_EQ(form->ModeChoice()->ItemIndex(), 0);
    EXPECT_TRUE(form->ModeChoice()->Item(0)->isChecked());

    EXPECT_EQ(QApplication::focusWidget(), form->FirstField());
    EXPECT_EQ(form->FirstField()->selectedText(), "145,8");

    EXPECT_EQ(form->Worksheet()->size(), QSize(1022, 609));
    ExpectShows(Mode::Multiplication, "145,8", "14,03");
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowTest, PaintBoxShowsTheRedrawPixelForPixel) {
    Show();
    // Switches to the division with its defaults, so what is grabbed comes from a redraw after the
    // first paint.
    Select(1);
    // Grabbing paints the box the way the screen does.
    const QImage shown = Rgb32(form->Worksheet()->grab().toImage());
    EXPECT_EQ(shown,
              Rgb32(Redraw(TaskInput{Mode::Division, "1458", "143", QSize(1022, 609)}).image));
}

struct Placement {
    const char* name;
    QRect geometry; // in the parent; labels only by their top-left corner
    // True for labels, whose size follows from text and font; for them just the position is
    // compared, and the zero width and height in the table mean nothing.
    bool sizesItself;
};

// Names and places of the controls the handlers and the tests rely on.
const Placement kPlacements[] = {
    {"P7", {0, 0, 1022, 690}, false},       {"gleichungx", {0, 0, 1022, 690}, false},
    {"schrimul", {0, 0, 1022, 690}, false}, {"P33", {0, 0, 1022, 81}, false},
    {"PB8", {0, 81, 1022, 609}, false},     {"L41", {24, 16, 0, 0}, true},
    {"L17", {24, 48, 0, 0}, true},          {"L20", {240, 48, 0, 0}, true},
    {"K13", {448, 48, 0, 0}, true},         {"E57", {88, 44, 121, 22}, false},
    {"E58", {304, 44, 121, 22}, false},     {"RG1", {728, 12, 262, 57}, false},
};

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem) {
    Show();
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const auto* control = form->findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(control, nullptr);
        // A control with a fixed size must match in all four numbers, a label in its corner alone.
        if (p.sizesItself)
            EXPECT_EQ(control->pos(), p.geometry.topLeft());
        else
            EXPECT_EQ(control->geometry(), p.geometry);
    }
    EXPECT_EQ(form->Bar()->palette().color(QPalette::Window), QColor(240, 240, 240));
    EXPECT_EQ(form->Title()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_TRUE(form->Title()->font().bold());
    EXPECT_EQ(form->FirstField()->font().pixelSize(), 12);
    EXPECT_EQ(form->FirstField()->font().family(), "Verdana");
}

// The mode choice shows the bar's grey like the labels: inside its frame, right
// of its items and between them, every pixel is the bar's.
TEST_F(WindowTest, ModeChoiceShowsTheGreyOfTheBar) {
    Show();
    const QImage bar = Rgb32(form->Bar()->grab().toImage());
    const QRect box = form->ModeChoice()->geometry();
    // Item positions are relative to the mode choice, so box.top() is added to them below to get
    // rows of the grabbed bar.
    const int first = form->ModeChoice()->Item(0)->geometry().center().y();
    const int second = form->ModeChoice()->Item(1)->geometry().center().y();
    // Three points near the right edge, level with the first item, between the two and level with
    // the second, and one at the left edge between them. They keep a few pixels away from the
    // frame line.
    const QPoint inside[] = {{box.right() - 6, box.top() + first},
                             {box.right() - 6, box.top() + (first + second) / 2},
                             {box.right() - 6, box.top() + second},
                             {box.left() + 4, box.top() + (first + second) / 2}};
    // Checks the reference first: four pixels left of the box is the bare bar, which must have the
    // grey that the points inside are compared with.
    EXPECT_EQ(bar.pixel(box.left() - 4, box.center().y()), qRgb(240, 240, 240)); // the bar
    for (const QPoint p : inside)
        EXPECT_EQ(QColor(bar.pixel(p)).name(), "#f0f0f0") << p.x() << ", " << p.y();
}

TEST_F(WindowTest, TabGoesFromTheFirstFieldToTheSecondAndThenToTheModeChoice) {
    Show();
    // Tab goes to the focused widget, so a wrong stop in the chain also misdirects the next press.
    // Entering a field selects its text, ready to be typed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->SecondField());
    EXPECT_EQ(form->SecondField()->selectedText(), "14,03");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ModeChoice()->Item(0));
}

// One row of the table: arrange brings the window into its starting state and may be null, act is
// the request whose redraws are counted, and the rest is the state expected afterwards.
struct RedrawCase {
    const char* name;
    std::function<void(WindowTest&, TFalgebra&)> arrange;
    std::function<void(WindowTest&, TFalgebra&)> act;
    // A switch that changes both fields gives 3. If the first field already holds 1458, setting it
    // again is no change and 2 remain; clicking the selected item gives 0.
    int redraws;
    Mode mode; // what the box shows afterwards
    const char* text1;
    const char* text2;
};

// Adds nothing but a suite name of its own. The table's functions take a WindowTest&, to which
// this type converts, and they can call the helpers because those are public.
class RedrawCountTest : public WindowTest {};

// Every request runs one complete redraw at once; a mode switch redraws once per
// field it changes and once more itself.
const RedrawCase kRedraws[] = {
    {"window shown", nullptr, [](WindowTest& t, TFalgebra&) { t.Show(); }, 1, Mode::Multiplication,
     "145,8", "14,03"},
    {"Division selected", nullptr, [](WindowTest& t, TFalgebra&) { t.Select(1); }, 3,
     Mode::Division, "1458", "143"},
    {"Addition selected", nullptr, [](WindowTest& t, TFalgebra&) { t.Select(2); }, 3,
     Mode::Addition, "4785", "2396"},
    {"Subtraktion selected", nullptr, [](WindowTest& t, TFalgebra&) { t.Select(3); }, 3,
     Mode::Subtraction, "7203", "2468"},
    {"Multiplikation selected after Subtraktion", [](WindowTest& t, TFalgebra&) { t.Select(3); },
     [](WindowTest& t, TFalgebra&) { t.Select(0); }, 3, Mode::Multiplication, "145,8", "14,03"},
    {"Multiplikation selected", [](WindowTest& t, TFalgebra&) { t.Select(1); },
     [](WindowTest& t, TFalgebra&) { t.Select(0); }, 3, Mode::Multiplication, "145,8", "14,03"},
    {"selected item clicked again", nullptr, [](WindowTest& t, TFalgebra&) { t.Select(0); }, 0,
     Mode::Multiplication, "145,8", "14,03"},
    {"selected Division clicked again", [](WindowTest& t, TFalgebra&) { t.Select(1); },
     [](WindowTest& t, TFalgebra&) { t.Select(1); }, 0, Mode::Division, "1458", "143"},
    {"first field already holds the new default",
     [](WindowTest&, TFalgebra& f) { f.FirstField()->setText("1458"); },
     [](WindowTest& t, TFalgebra&) { t.Select(1); }, 2, Mode::Division, "1458", "143"},
    {"Division chosen with the arrow key", nullptr,
     [](WindowTest&, TFalgebra& f) {
         // Taking the focus leaves the selection alone; it is the Down key that moves from the
         // first item to the second and selects it.
         f.ModeChoice()->Item(0)->setFocus();
         QTest::keyClick(f.ModeChoice()->Item(0), Qt::Key_Down);
     },
     3, Mode::Division, "1458", "143"},
    {"7 typed at the end of the first field", nullptr,
     [](WindowTest& t, TFalgebra& f) {
         // The field starts with its text selected, so a 7 typed at once would replace 145,8; End
         // drops the selection and gives 145,87.
         QTest::keyClick(f.FirstField(), Qt::Key_End);
         t.Type(f.FirstField(), "7");
     },
     1, Mode::Multiplication, "145,87", "14,03"},
    {"digit typed in division", [](WindowTest& t, TFalgebra&) { t.Select(1); },
     [](WindowTest& t, TFalgebra& f) {
         QTest::keyClick(f.SecondField(), Qt::Key_End);
         t.Type(f.SecondField(), "0");
     },
     1, Mode::Division, "1458", "1430"},
    {"whole text of a field deleted", nullptr,
     [](WindowTest&, TFalgebra& f) {
         // With everything selected, one Backspace empties the field in a single change and so in
         // a single redraw.
         f.SecondField()->selectAll();
         QTest::keyClick(f.SecondField(), Qt::Key_Backspace);
     },
     1, Mode::Multiplication, "145,8", ""},
};

TEST_F(RedrawCountTest, EachRequestRunsExactlyOneRedraw) {
    for (const RedrawCase& c : kRedraws) {
        SCOPED_TRACE(c.name);
        // A new window for each row, so that neither operands nor mode nor counts carry over from
        // the row before.
        Fresh();
        // For the first row showing is the action under test, so it has to wait for act.
        if (std::string_view(c.name) != "window shown") Show();
        if (c.arrange) c.arrange(*this, *form);
        // Lets paints that are still due happen now, so that their redraws fall into the counts
        // taken next and not into the result.
        QCoreApplication::processEvents();
        const int before = EventRedraws();
        const int paintsBefore = PaintRedraws();
        c.act(*this, *form);
        QCoreApplication::processEvents();
        EXPECT_EQ(EventRedraws() - before, c.redraws);
        // Showing a picture that was just drawn paints without drawing again.
        if (std::string_view(c.name) != "window shown") {
            // Does not apply to the row that shows the window, since its first paint draws the
            // sheet itself.
            EXPECT_EQ(PaintRedraws(), paintsBefore);
        }
        // Relies on the values of Mode running in the order of the radio buttons, from
        // Multiplication at 0 to Subtraction at 3.
        EXPECT_EQ(form->ModeChoice()->ItemIndex(), int(c.mode));
        EXPECT_EQ(form->FirstField()->text(), c.text1);
        EXPECT_EQ(form->SecondField()->text(), c.text2);
        ExpectShows(c.mode, c.text1, c.text2);
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(WindowTest, FirstPaintDrawsTheWorksheetOnceMore) {
    Show();
    QCoreApplication::processEvents();
    // Showing costs two redraws in all: the event redraw counted in the table's first row and this
    // one from the paint.
    EXPECT_EQ(PaintRedraws(), 1);
}

TEST_F(WindowTest, DeletedFieldShowsABlankWorksheet) {
    Show();
    form->FirstField()->selectAll();
    QTest::keyClick(form->FirstField(), Qt::Key_Delete);
    // A new QImage has undefined contents, so it is filled before it serves as the blank sheet. An
    // empty operand gives this picture and no report, unlike a text that is no number.
    QImage white(form->Worksheet()->size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), white);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowTest, LongPasteIsKeptWholeAndDrawsABlankWorksheet) {
    Show();
    // QLineEdit cuts a text at 32767 characters unless its limit is raised; 40000 lies beyond
    // that, so the comparison below fails if the field keeps the usual limit.
    const QString pasted(40000, u'7');
    form->SecondField()->setText(pasted);
    EXPECT_EQ(form->SecondField()->text(), pasted);
    ExpectShows(Mode::Multiplication, "145,8", pasted);
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowTest, SwitchingModesDiscardsTypedOperands) {
    Show();
    // With the old text selected, the 2 replaces it and the 5 follows, which gives 25 and not
    // 145,825.
    form->FirstField()->selectAll();
    Type(form->FirstField(), "25");
    ASSERT_EQ(form->FirstField()->text(), "25");
    Select(1);
    EXPECT_EQ(form->FirstField()->text(), "1458");
    EXPECT_EQ(form->Title()->text(), kDivisionTitle);
    Select(0);
    EXPECT_EQ(form->FirstField()->text(), "145,8");
    EXPECT_EQ(form->SecondField()->text(), "14,03");
    EXPECT_EQ(form->Title()->text(), kMultiplicationTitle);
}

TEST_F(WindowTest, RefusedTextFromTheModeSwitchIsReportedAndTheSwitchGoesOn) {
    Show();
    Select(1);
    form->SecondField()->setText("abc"); // refused in the division as in every method
    ASSERT_EQ(reports.size(), 1u);
    // The report for typing abc is dropped here, so the one found after the switch belongs to the
    // switch.
    reports.clear();

    QString titleAtReport, firstAtReport, secondAtReport;
    // Notes the window's state at the moment of the report. The switch sets the title, then the
    // first field, whose redraw still meets abc in the second field and is refused; after that it
    // goes on to set the second field.
    onReport = [&] {
        titleAtReport = form->Title()->text();
        firstAtReport = form->FirstField()->text();
        secondAtReport = form->SecondField()->text();
    };
    const int before = EventRedraws();
    Select(0);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].caption, ApplicationTitle());
    EXPECT_EQ(reports[0].text, "\u201Aabc\u2018 ist keine Zahl.");
    EXPECT_EQ(titleAtReport, kMultiplicationTitle);
    EXPECT_EQ(firstAtReport, "145,8");
    EXPECT_EQ(secondAtReport, "abc");
    // The failed redraw, then the second field's and the switch's own.
    EXPECT_EQ(EventRedraws() - before, 3);
    EXPECT_EQ(form->SecondField()->text(), "14,03");
    ExpectShows(Mode::Multiplication, "145,8", "14,03");
}

// The previous sheet washed out towards white: every pixel at least as light
// as it was, and the dark ones visibly lighter.
void ExpectGreyedFrom(const QImage& shown, const QImage& before) {
    const QImage now = Rgb32(shown);
    const QImage was = Rgb32(before);
    // A different size stops the comparison here, before pixels are read outside the smaller
    // image.
    ASSERT_EQ(now.size(), was.size());
    int lighter = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            const int a = qGray(now.pixel(x, y));
            const int b = qGray(was.pixel(x, y));
            ASSERT_GE(a, b) << x << "," << y;
            // Light pixels have little room to change, so a visible effect is asked of dark ones
            // alone: a grey below 128 must come out above 150. Black, for example, has to rise
            // from 0 to at least 151.
            if (b < 128) {
                EXPECT_GT(a, 150) << x << "," << y;
                ++lighter;
            }
        }
    // Without this a blank sheet would pass, as it has no dark pixel to test.
    EXPECT_GT(lighter, 0);
}

TEST_F(WindowTest, FailedEditGreysThePreviousWorksheetAndSaysWhyUnderTheFields) {
    Show();
    const QImage before = form->Worksheet()->Picture();
    QTest::keyClick(form->SecondField(), Qt::Key_End);
    // A control that holds the mouse keeps it: nothing opens that would take it.
    form->ModeChoice()->Item(1)->grabMouse();
    Type(form->SecondField(), "a");
    EXPECT_EQ(QWidget::mouseGrabber(), form->ModeChoice()->Item(1));
    form->ModeChoice()->Item(1)->releaseMouse();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "\u201A14,03a\u2018 ist keine Zahl.");
    EXPECT_FALSE(form->RefusalLine()->isHidden());
    EXPECT_EQ(form->RefusalLine()->accessibleName(), "\u201A14,03a\u2018 ist keine Zahl.");
    ExpectGreyedFrom(form->Worksheet()->Picture(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The next character is a new input and is reported again.
    Type(form->SecondField(), "b");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].text, "\u201A14,03ab\u2018 ist keine Zahl.");
    EXPECT_EQ(form->SecondField()->text(), "14,03ab");

    // Accepted again: the line goes, the sheet is the input's.
    QTest::keyClick(form->SecondField(), Qt::Key_Backspace);
    QTest::keyClick(form->SecondField(), Qt::Key_Backspace);
    EXPECT_TRUE(form->RefusalLine()->isHidden());
    EXPECT_EQ(form->Worksheet()->Picture(), before);
}

// A field holds one line: a pasted text keeps its first line, as one change, in
// both modes; pasted into the middle, the rest of the field stays.
TEST_F(WindowTest, PasteKeepsTheFirstLineOfThePastedText) {
    Show();
    // The first number serves both as the item to select and as the Mode to compare with. Both
    // kinds of line end are tried in both modes.
    const struct {
        int mode;
        QString pasted;
    } cases[] = {{0, "1458\n"}, {0, "1458\r\n"}, {1, "1458\n"}, {1, "1458\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Select(c.mode);
        // Makes the field differ from the pasted 1458, which is also the division's default, so
        // that the paste is a change with a redraw to count.
        form->FirstField()->setText("99");
        QGuiApplication::clipboard()->setText(c.pasted);
        form->FirstField()->setFocus();
        form->FirstField()->selectAll();
        // Taken after the 99 and the selection, so that the paste alone is counted; removing the
        // old text and inserting the new one must be one change.
        const int before = EventRedraws();
        QTest::keyClick(form->FirstField(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form->FirstField()->text(), "1458");
        EXPECT_EQ(EventRedraws() - before, 1);
        ExpectShows(Mode(c.mode), "1458", form->SecondField()->text());
        EXPECT_TRUE(reports.empty());
    }
    form->SecondField()->setText("12");
    form->SecondField()->setCursorPosition(1);
    QGuiApplication::clipboard()->setText("34\r\n56\n");
    form->SecondField()->paste();
    EXPECT_EQ(form->SecondField()->text(), "1342");
    EXPECT_EQ(form->SecondField()->cursorPosition(), 3);
}

// In the refusal line, and only there, the refused text is set apart from the
// sentence, so that a right-to-left text does not reorder all of it.
TEST_F(WindowTest, RefusalLineIsolatesTheQuotedText) {
    Show();
    // Two Hebrew letters followed by digits, a mix that the bidirectional algorithm would
    // otherwise order together with the sentence around it.
    const QString refused = QStringLiteral("\u05D0\u05D112");
    form->SecondField()->setText(refused);
    ASSERT_EQ(reports.size(), 1u);
    // The reported text carries no control characters; they are added for the line in the window
    // alone.
    EXPECT_EQ(reports[0].text, "\u201A" + refused + "\u2018 ist keine Zahl.");

    form->SetErrorReporter(nullptr);
    // The added 3 makes this a new input; with no reporter set, the refusal has to appear in the
    // line and must not open a modal window.
    form->SecondField()->setText(refused + "3");
    EXPECT_EQ(form->RefusalLine()->text(),
              "\u200E\u201A\u2068" + refused + "3\u2069\u2018 ist keine Zahl.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The sentence gets a left-to-right mark in front, and the quoted part goes between U+2068 and
    // U+2069. The quotation runs from the first mark to the last, so a'b stays whole; a text with
    // no quotes or a single one comes back unchanged.
    const std::pair<QString, QString> texts[] = {
        {"'a'b' is not a valid integer value.",
         "\u200E'\u2068a'b\u2069' is not a valid integer value."},
        {"'' is not a valid integer value.", "\u200E'\u2068\u2069' is not a valid integer value."},
        {"no quotes", "no quotes"},
        {"one ' quote", "one ' quote"},
        {"\u201A12a\u2018 ist keine Zahl.", "\u200E\u201A\u206812a\u2069\u2018 ist keine Zahl."},
        {"\u201A-6\u2018 ist negativ: Bitte nur Zahlen ohne Minus eingeben.",
         "\u200E\u201A\u2068-6\u2069\u2018 ist negativ: Bitte nur Zahlen ohne Minus eingeben."},
    };
    for (const auto& [text, shown] : texts)
        EXPECT_EQ(IsolateQuotedText(text), shown);
}

// A paint that meets a refused text shows the last accepted sheet greyed,
// reports after the paint and does not report the same input again on the
// next paints.
TEST_F(WindowTest, FailedPaintReportsOnceAfterThePaint) {
    Show();
    QCoreApplication::processEvents();
    // Blocks the field's signals while the text changes, so the window does not hear of the edit
    // and the next paint is the first to meet the refused text. The block ends with the function.
    const auto refuseQuietly = [&](const QString& text) {
        const QSignalBlocker quiet(form->SecondField());
        form->SecondField()->setText(text);
    };
    const QImage accepted = form->Worksheet()->Picture();
    refuseQuietly("1x");
    int reportsDuringPaint = -1;
    // repaint() paints before it returns, so the count read next shows whether a report came from
    // inside the paint; the report itself is due once events are processed.
    form->Worksheet()->repaint();
    reportsDuringPaint = int(reports.size());
    QCoreApplication::processEvents();
    EXPECT_EQ(reportsDuringPaint, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "\u201A1x\u2018 ist keine Zahl.");

    // Grabbing paints the box again with the same refused text, and so does the repaint after it;
    // the number of reports must stay at 1 through both.
    const QImage shown = Rgb32(form->Worksheet()->grab().toImage());
    form->Worksheet()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1u);
    ExpectGreyedFrom(shown, accepted);
    EXPECT_FALSE(form->RefusalLine()->isHidden());

    // After a good redraw the same refused text counts as new again.
    form->SecondField()->setText("14,03");
    refuseQuietly("1x");
    form->Worksheet()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 2u);
}

// Four methods in two columns: multiplication and division where they always
// were, addition and subtraction beside them, each with its title and defaults.
TEST_F(WindowTest, FourMethodsInTwoColumns) {
    Show();
    // The rows stand in the order of the radio buttons, so the index i below selects both the
    // button and its expected texts.
    const struct {
        QString label, title, first, second;
        Mode mode;
    } methods[] = {
        {"Multiplikation", kMultiplicationTitle, "145,8", "14,03", Mode::Multiplication},
        {"Division", kDivisionTitle, "1458", "143", Mode::Division},
        {"Addition", "Schriftliche Addition", "4785", "2396", Mode::Addition},
        {"Subtraktion", "Schriftliche Subtraktion", "7203", "2468", Mode::Subtraction},
    };
    TRadioGroup* choice = form->ModeChoice();
    // Gives places relative to the mode choice, so they compare directly with one another and with
    // its own rect().
    const auto At = [choice](int i) { return choice->Item(i)->geometry(); };
    EXPECT_EQ(At(0).left(), At(1).left());
    EXPECT_EQ(At(2).left(), At(3).left());
    // The second column begins no further left than the right edge of the first item, so the two
    // do not overlap.
    EXPECT_GE(At(2).left(), At(0).right());
    EXPECT_EQ(At(0).top(), At(2).top());
    EXPECT_EQ(At(1).top(), At(3).top());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(choice->rect().contains(At(i))) << i;
    // Starts at 2 because 0 is selected at first, so each round is a real switch; ending with 0
    // also tests the way back to the multiplication.
    for (int i : {2, 3, 1, 0}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(choice->Item(i)->text(), methods[i].label);
        Select(i);
        EXPECT_EQ(form->Title()->text(), methods[i].title);
        EXPECT_EQ(form->FirstField()->text(), methods[i].first);
        EXPECT_EQ(form->SecondField()->text(), methods[i].second);
        EXPECT_EQ(form->CurrentMode(), methods[i].mode);
        ExpectShows(methods[i].mode, methods[i].first, methods[i].second);
    }
    // The window's caption keeps its wording in all four methods; it is the title in the bar that
    // changes.
    EXPECT_EQ(form->windowTitle(), "Schriftliche Multiplikation und Division");
    EXPECT_TRUE(reports.empty());
}

TEST_F(WindowTest, ArrowKeyReachesTheSecondColumn) {
    Show();
    form->ModeChoice()->Item(0)->setFocus();
    // The items are numbered down the columns, so Right leads from 0 to 2, the item beside it, and
    // not to 1 below it.
    QTest::keyClick(form->ModeChoice()->Item(0), Qt::Key_Right);
    EXPECT_EQ(form->CurrentMode(), Mode::Addition);
    EXPECT_TRUE(reports.empty());
}

// Finds an action by its object name, which does not depend on the German label. The result is
// null if there is none, so callers check it or rely on an earlier check.
QAction* Named(TFalgebra& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

// The subtraction's method is chosen in the worksheet's context menu, which
// offers it only while a subtraction is shown; the choice redraws once and is
// kept for the next start.
TEST_F(WindowTest, SubtractionMethodFromTheContextMenuIsKept) {
    Show();
    QAction* unbundle = Named(*form, "subtraction-unbundle");
    QAction* complement = Named(*form, "subtraction-complement");
    ASSERT_TRUE(unbundle && complement);
    EXPECT_EQ(unbundle->text(), "Abziehen mit Entbündeln");
    EXPECT_EQ(complement->text(), "Ergänzen mit Erweitern");
    EXPECT_TRUE(form->Worksheet()->actions().contains(complement));
    // The window starts in the multiplication, where both actions exist but are hidden.
    EXPECT_FALSE(unbundle->isVisible());
    EXPECT_FALSE(complement->isVisible());

    Select(3);
    EXPECT_TRUE(unbundle->isVisible() && unbundle->isChecked());
    EXPECT_TRUE(complement->isVisible());
    EXPECT_FALSE(complement->isChecked());
    const TaskInput unbundled = form->CurrentTask();
    EXPECT_EQ(unbundled.subtraction, SubtractionMethod::Unbundle);

    const int before = EventRedraws();
    complement->trigger();
    EXPECT_EQ(EventRedraws() - before, 1);
    EXPECT_TRUE(complement->isChecked());
    EXPECT_FALSE(unbundle->isChecked());
    // A copy in which nothing but the method changes, so its equality with the current task also
    // shows that mode, operands and size stayed the same.
    TaskInput counted = unbundled;
    counted.subtraction = SubtractionMethod::Complement;
    EXPECT_EQ(form->CurrentTask(), counted);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Rgb32(Redraw(counted).image));
    // Makes sure that the two methods really look different for 7203 and 2468; otherwise the
    // comparison before it would prove nothing.
    EXPECT_NE(Rgb32(form->Worksheet()->Picture()), Rgb32(Redraw(unbundled).image));
    EXPECT_EQ(Settings().value(kSubtractionMethodKey).toString(), "complement");

    // In another method the choice is no redraw of its own, and stays hidden.
    Select(2);
    EXPECT_FALSE(complement->isVisible());
    const int other = EventRedraws();
    unbundle->trigger();
    EXPECT_EQ(EventRedraws(), other);
    // Chooses the complement again, so that it is the remembered method at the restart whatever
    // the trigger before it left behind.
    complement->trigger();

    // Plays the restart by hand, since Fresh() would delete the remembered method. The old window
    // is gone before the next one is built; the new one has neither spy nor error reporter, so no
    // counts are taken from here on.
    form.reset();
    form = std::make_unique<TFalgebra>();
    form->show();
    form->ModeChoice()->Item(3)->click();
    EXPECT_TRUE(Named(*form, "subtraction-complement")->isChecked());
    EXPECT_EQ(form->CurrentTask().subtraction, SubtractionMethod::Complement);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()), Rgb32(Redraw(counted).image));
}

// A subtraction whose result would be negative is refused like any input the
// worksheet does not accept, with the German reason.
TEST_F(WindowTest, NegativeDifferenceIsRefused) {
    Show();
    Select(3);
    const QImage before = form->Worksheet()->Picture();
    // 7203 minus 8000 would fall below zero. Both texts are valid numbers, so it is the pair that
    // is refused and not a single field.
    form->SecondField()->setText("8000");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Das Ergebnis wäre negativ, denn 8000 ist größer als 7203.");
    // This reason quotes no input, so the line shows the reported text as it is, without added
    // direction marks.
    EXPECT_EQ(form->RefusalLine()->text(), reports[0].text);
    ExpectGreyedFrom(form->Worksheet()->Picture(), before);
}

} // namespace
