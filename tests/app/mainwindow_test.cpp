#include "app/band.h"
#include "app/falgebra.h"
#include "app/mainwindow.h"
#include "app/practicemode.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"
#include "output/export.h"
#include "redraw/redraw.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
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

// The program's window, each test from settings of its own (the test runs
// with a settings folder of its own, emptied here).
class MainWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        QSettings(kSettingsScope, kSettingsScope).clear();
        Open();
    }
    void TearDown() override {
        window.reset();
        QSettings(kSettingsScope, kSettingsScope).clear();
    }

    void Open() {
        window.reset();
        window = std::make_unique<MainWindow>();
        form = window->Form();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }

    void Select(Mode mode) {
        form->ModeChoice()->Item(static_cast<int>(mode))->click();
        QCoreApplication::processEvents();
    }

    // Every action of the menu bar, the submenus' own included, by their text.
    QList<QAction*> MenuBarActions() const {
        QList<QAction*> all;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                all << action;
                if (action->menu()) walk(action->menu());
            }
        };
        for (QAction* top : window->menuBar()->actions())
            walk(top->menu());
        return all;
    }

    QMenu* MenuNamed(const char* name) const {
        return window->findChild<QMenu*>(QLatin1String(name));
    }

    static QStringList Texts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        return texts;
    }

    std::unique_ptr<MainWindow> window;
    TFalgebra* form = nullptr;
};

// At the size it starts with and at 100 %, the worksheet is the render
// command's picture as it has always been, under a menu bar.
TEST_F(MainWindowTest, StartsWithTheWorksheetAsTheRenderCommandDrawsIt) {
    EXPECT_EQ(form->size(), QSize(1022, 690));
    EXPECT_EQ(form->Worksheet()->size(), QSize(1022, 609));
    EXPECT_EQ(form->Zoom(), 1);
    EXPECT_EQ(Rgb32(form->Worksheet()->grab().toImage()),
              Rgb32(Redraw(TaskInput{Mode::Multiplication, "145,8", "14,03", {1022, 609}}).image));
    EXPECT_EQ(QApplication::focusWidget(), form->FirstField());
    EXPECT_LT(window->minimumHeight(), window->maximumHeight());
}

// The menus in their usual places with their German names, and every item the
// worksheet's context menu offers is the very same action in the menu bar.
TEST_F(MainWindowTest, MenuBarOffersEveryActionOfTheContextMenu) {
    EXPECT_EQ(Texts(MenuNamed("fileMenu")),
              (QStringList{"Speichern unter …", "Drucken …", "Druckvorschau …",
                           "Übungsblatt erstellen …", "Beenden"}));
    EXPECT_EQ(Texts(MenuNamed("editMenu")), QStringList{"Bild kopieren"});
    const QStringList view = Texts(MenuNamed("viewMenu"));
    for (const char* item :
         {"Darstellung", "Schritt für Schritt", "Üben", "Vergrößern", "Verkleinern",
          "Originalgröße", "An Fenster anpassen", "Vollbild", "Sprache"})
        EXPECT_TRUE(view.contains(QString::fromUtf8(item))) << item;
    EXPECT_EQ(Texts(MenuNamed("helpMenu")), (QStringList{"Tastenkürzel", "Über schriftlich"}));

    const QList<QAction*> inMenuBar = MenuBarActions();
    const QSet<QAction*> menuBar(inMenuBar.begin(), inMenuBar.end());
    for (QAction* twin : form->Worksheet()->actions()) {
        if (twin->isSeparator()) continue;
        SCOPED_TRACE(twin->text().toStdString());
        EXPECT_TRUE(menuBar.contains(twin));
    }
    // Shortcuts are shown beside the items: every item but the preview has keys.
    for (const char* text :
         {"Speichern unter …", "Drucken …", "Übungsblatt erstellen …", "Beenden", "Bild kopieren",
          "Schritt für Schritt", "Üben", "Vergrößern", "Verkleinern", "Originalgröße",
          "An Fenster anpassen", "Vollbild", "Tastenkürzel"}) {
        SCOPED_TRACE(text);
        const auto found = std::find_if(inMenuBar.begin(), inMenuBar.end(), [&](QAction* a) {
            return a->text() == QString::fromUtf8(text);
        });
        ASSERT_NE(found, inMenuBar.end());
        EXPECT_FALSE((*found)->shortcut().isEmpty());
    }
}

// A menu-bar item runs what its context-menu twin runs: triggered from the
// menu bar, the step mode starts, and from the context menu it leaves again.
TEST_F(MainWindowTest, MenuItemAndContextMenuItemRunTheSameAction) {
    QAction* inView = nullptr;
    for (QAction* action : MenuNamed("viewMenu")->actions())
        if (action->text() == "Schritt für Schritt") inView = action;
    ASSERT_NE(inView, nullptr);
    inView->trigger();
    EXPECT_TRUE(form->GetStepMode()->Running());
    for (QAction* action : form->Worksheet()->actions())
        if (action->text() == "Schritt für Schritt") action->trigger();
    EXPECT_FALSE(form->GetStepMode()->Running());
}

// Shift+F10 and the Menu key open the worksheet's context menu, also from a
// field, with exactly its actions.
TEST_F(MainWindowTest, ShiftF10AndTheMenuKeyOpenTheWorksheetsContextMenu) {
    for (const QKeySequence& keys : window->ContextMenuAction()->shortcuts()) {
        SCOPED_TRACE(keys.toString().toStdString());
        // Closing a menu may leave no window active; a user's window is.
        QApplication::setActiveWindow(window.get());
        QList<QAction*> shown;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shown = menu->actions();
                menu->close();
            }
        });
        form->FirstField()->setFocus();
        QTest::keySequence(form->FirstField(), keys);
        EXPECT_EQ(shown, form->Worksheet()->actions());
        EXPECT_EQ(form->FirstField()->text(), "145,8");
    }
    EXPECT_EQ(
        window->ContextMenuAction()->shortcuts(),
        (QList<QKeySequence>{QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}));
}

// The first start says where the step mode and the practice are; closed once,
// it never comes again.
TEST_F(MainWindowTest, HintOnFirstStartIsDismissedForGood) {
    ASSERT_NE(window->Hint(), nullptr);
    const auto* text = window->Hint()->findChild<QLabel*>(QStringLiteral("hintText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains("Schritt für Schritt (F5)"));
    EXPECT_TRUE(text->text().contains("Ansicht"));
    // In the menu bar's free corner: the worksheet keeps its size.
    EXPECT_EQ(form->Worksheet()->size(), QSize(1022, 609));
    Open();
    ASSERT_NE(window->Hint(), nullptr); // not closed: shown again

    auto* close = window->Hint()->findChild<QAbstractButton*>(QStringLiteral("hintClose"));
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_EQ(window->Hint(), nullptr);
    EXPECT_EQ(form->Worksheet()->size(), QSize(1022, 609));
    Open();
    EXPECT_EQ(window->Hint(), nullptr);
}

// Zoomed, the sheet is laid out on the paint box divided by the zoom and drawn
// at the zoom's resolution: exactly the render command's picture of that sheet
// at that scale. Back at 100 % it is the plain redraw again; the zoom is kept
// for the next start.
TEST_F(MainWindowTest, ZoomDrawsTheSheetLargeAtItsResolutionAndIsRemembered) {
    Select(Mode::Division);
    const struct {
        QAction* action;
        qreal zoom;
    } steps[] = {{window->ZoomInAction(), 1.1},  {window->ZoomInAction(), 1.25},
                 {window->ZoomOutAction(), 1.1}, {window->ZoomResetAction(), 1},
                 {window->ZoomOutAction(), 0.9}, {window->ZoomResetAction(), 1}};
    for (const auto& step : steps) {
        step.action->trigger();
        EXPECT_DOUBLE_EQ(form->Zoom(), step.zoom);
    }
    for (const qreal zoom : {2.0, 1.5, 1.0}) {
        SCOPED_TRACE(zoom);
        form->SetZoom(zoom);
        const QSize sheet(static_cast<int>(1022 / zoom), static_cast<int>(609 / zoom));
        EXPECT_EQ(form->SheetSize(), sheet);
        EXPECT_EQ(form->CurrentTask().size, sheet);
        QImage expected = RenderImage(TaskInput{Mode::Division, "1458", "143", sheet}, zoom).image;
        const QImage shown = form->Worksheet()->Picture();
        EXPECT_EQ(shown.devicePixelRatio(), 1);
        EXPECT_EQ(shown.size(), expected.size());
        EXPECT_EQ(Rgb32(shown), Rgb32(expected));
    }
    EXPECT_EQ(Rgb32(form->Worksheet()->grab().toImage()),
              Rgb32(Redraw(TaskInput{Mode::Division, "1458", "143", {1022, 609}}).image));

    // Ctrl+wheel: one notch a level; without Ctrl the wheel does not zoom.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(100, 100);
        QWheelEvent event(at, form->Worksheet()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->Worksheet(), &event);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Zoom(), 1.1);
    wheel(60, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Zoom(), 1.1);
    wheel(60, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->Zoom(), 1.25);
    wheel(-120, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(form->Zoom(), 1.25);

    Open();
    EXPECT_DOUBLE_EQ(form->Zoom(), 1.25);
    EXPECT_EQ(form->CurrentTask().size, QSize(817, 487));
    window->ZoomResetAction()->trigger();
}

// A larger window lays the sheet out on the larger paint box; "An Fenster
// anpassen" picks the largest zoom at which everything drawn fits.
TEST_F(MainWindowTest, ResizeAndFitToWindow) {
    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    const QSize box = form->Worksheet()->size();
    EXPECT_GT(box.width(), 1022);
    EXPECT_GT(box.height(), 609);
    Select(Mode::Division);
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()),
              Rgb32(Redraw(TaskInput{Mode::Division, "1458", "143", box}).image));

    window->ZoomFitAction()->trigger();
    const qreal fit = form->Zoom();
    EXPECT_GT(fit, 1);
    const WorksheetDrawing laid = LayOutWorksheet(form->CurrentTask());
    EXPECT_TRUE(QRect(QPoint(0, 0), form->SheetSize()).contains(laid.bounds));
    // One level more and it would not fit.
    form->ZoomBy(1);
    if (form->Zoom() > fit) {
        const WorksheetDrawing larger = LayOutWorksheet(form->CurrentTask());
        EXPECT_FALSE(QRect(QPoint(0, 0), form->SheetSize()).contains(larger.bounds));
    }
    form->SetZoom(1);
}

TEST_F(MainWindowTest, F11SwitchesFullScreenAndBack) {
    window->FullScreenAction()->trigger();
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    window->FullScreenAction()->trigger();
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->FullScreenAction()->shortcut(), QKeySequence(Qt::Key_F11));
}

// Typing a number that is refused on the way, keystroke by keystroke: nothing
// opens, every character lands in its field, and the line under the fields
// says why until the number is accepted.
TEST_F(MainWindowTest, TypingIsNeverInterrupted) {
    Select(Mode::Subtraction);
    const int windows = QApplication::topLevelWidgets().size();
    QLineEdit* first = form->FirstField();
    first->setFocus();
    first->selectAll();
    const struct {
        char key;
        const char* field;
        const char* refusal; // empty: accepted
    } keys[] = {
        {'1', "1", "Das Ergebnis wäre negativ, denn 2468 ist größer als 1."},
        {'3', "13", "Das Ergebnis wäre negativ, denn 2468 ist größer als 13."},
        {'0', "130", "Das Ergebnis wäre negativ, denn 2468 ist größer als 130."},
        {'0', "1300", "Das Ergebnis wäre negativ, denn 2468 ist größer als 1300."},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.field);
        QTest::keyClick(first, key.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
        EXPECT_EQ(first->text(), key.field);
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_FALSE(form->RefusalLine()->isHidden());
        EXPECT_EQ(form->RefusalLine()->accessibleName(), QString::fromUtf8(key.refusal));
    }
    QTest::keyClick(first, Qt::Key_Tab);
    QLineEdit* second = form->SecondField();
    second->selectAll();
    for (const char key : {'5', '2', '2'})
        QTest::keyClick(second, key);
    EXPECT_EQ(second->text(), "522");
    EXPECT_TRUE(form->RefusalLine()->isHidden());
    EXPECT_EQ(Rgb32(form->Worksheet()->Picture()),
              Rgb32(Redraw(TaskInput{Mode::Subtraction, "1300", "522", {1022, 609}}).image));

    // In the addition a letter is refused, and the next digit is kept too.
    Select(Mode::Addition);
    first->setFocus();
    first->selectAll();
    for (const char key : {'1', '2', 'a', '1'})
        QTest::keyClick(first, key);
    EXPECT_EQ(first->text(), "12a1");
    EXPECT_EQ(form->RefusalLine()->accessibleName(), "‚12a1‘ ist keine Zahl.");
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

// The title line says what is chosen: a division with a comma is no division
// of natural numbers.
TEST_F(MainWindowTest, TitleLineFollowsTheNumbers) {
    Select(Mode::Division);
    EXPECT_EQ(form->Title()->text(), "Schriftliche Division zweier natürlicher Zahlen");
    form->FirstField()->setText("12,75");
    EXPECT_EQ(form->Title()->text(), "Schriftliche Division mit Kommazahlen");
    form->FirstField()->setText("1275");
    EXPECT_EQ(form->Title()->text(), "Schriftliche Division zweier natürlicher Zahlen");
    Select(Mode::Subtraction);
    EXPECT_EQ(form->Title()->text(), "Schriftliche Subtraktion");
}

// The band never covers the work: through every step of the longest sheets,
// at 100 % and zoomed, the newest step lies on the sheet and off the band.
struct BandCase {
    const char* name;
    Mode mode;
    const char* first;
    const char* second;
    DivisionLayout layout;
};
const BandCase kBandCases[] = {
    {"123456789 : 7 compact", Mode::Division, "123456789", "7", DivisionLayout::Compact},
    {"123456789 : 7 school", Mode::Division, "123456789", "7", DivisionLayout::School},
    {"123456789 : 7 short", Mode::Division, "123456789", "7", DivisionLayout::Short},
    {"1 : 97 compact", Mode::Division, "1", "97", DivisionLayout::Compact},
    {"1 : 97 school", Mode::Division, "1", "97", DivisionLayout::School},
    {"2147483647 : 3 school", Mode::Division, "2147483647", "3", DivisionLayout::School},
    {"987654321 · 123456789", Mode::Multiplication, "987654321", "123456789",
     DivisionLayout::Compact},
    {"addition of five", Mode::Addition, "98765,4321+1234,5+99999999+0,00001", "987654321",
     DivisionLayout::Compact},
};

class BandTest : public MainWindowTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, NewestStepIsNeverUnderTheBand) {
    const BandCase& c = GetParam();
    Select(c.mode);
    DivisionOptions options = form->DivisionChoice();
    options.layout = c.layout;
    form->SetDivisionChoice(options);
    form->FirstField()->setText(c.first);
    form->SecondField()->setText(c.second);
    ASSERT_TRUE(form->RefusalLine()->isHidden()) << form->RefusalLine()->text().toStdString();
    for (const qreal zoom : {1.0, 1.5}) {
        SCOPED_TRACE(zoom);
        form->SetZoom(zoom);
        // A sheet too large for the zoomed box runs off it with or without a
        // band (zoomed out, it fits); where it fits, its steps stay on it and
        // off the band. At 100 % every one of these fits.
        const bool fits = QRect(QPoint(0, 0), form->SheetSize())
                              .contains(LayOutWorksheet(form->CurrentTask()).bounds);
        StepMode& steps = *form->GetStepMode();
        if (zoom == 1) {
            EXPECT_TRUE(fits);
        }
        steps.Start();
        ASSERT_TRUE(steps.Running());
        ASSERT_GT(steps.Steps(), 1);
        for (int step = 1; step <= steps.Steps(); ++step) {
            SCOPED_TRACE(step);
            steps.Go(step);
            const QRect shown = steps.LastStepShown();
            if (shown.isEmpty() || !fits) continue;
            EXPECT_FALSE(shown.intersects(steps.LastBand().band))
                << shown.y() << "+" << shown.height() << " band " << steps.LastBand().band.y()
                << "+" << steps.LastBand().band.height() << " scroll " << steps.LastBand().scroll;
            EXPECT_TRUE(QRect(QPoint(0, 0), form->SheetSize()).contains(shown));
        }
        steps.Leave();
    }
    form->SetZoom(1);
}

// The rule itself, on a 1000 × 600 sheet with a band 100 high.
TEST(PlaceBand, BottomThenTopThenBesideThenTheNewestPartThenMovedUp) {
    const QSize sheet(1000, 600);
    const QRect bottom(0, 500, 1000, 100);
    const QRect top(0, 0, 1000, 100);
    const QRect all(0, 0, 500, 600);
    EXPECT_EQ(SideStrip(sheet, all), QRect(524, 0, 476, 600));
    EXPECT_EQ(SideStrip(sheet, QRect(0, 0, 800, 600)), QRect());
    EXPECT_EQ(SideStrip(sheet, QRect()), QRect());
    const struct {
        const char* name;
        QRect keep, must, side;
        BandPlace placed;
    } cases[] = {
        {"nothing to keep", {}, {}, {}, {bottom, 0}},
        {"work high up", {10, 10, 300, 400}, {10, 300, 50, 50}, {}, {bottom, 0}},
        {"work low down", {10, 150, 300, 400}, {10, 500, 50, 50}, {}, {top, 0}},
        {"all of it covered, room beside it",
         all,
         {10, 200, 50, 50},
         SideStrip(sheet, all),
         {SideStrip(sheet, all), 0}},
        {"all of it covered, the newest part high", all, {10, 200, 50, 50}, {}, {bottom, 0}},
        {"all of it covered, the newest part low", all, {10, 520, 50, 30}, {}, {top, 0}},
        {"the newest part spans both", all, {10, 50, 50, 480}, {}, {bottom, 38}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BandPlace placed = PlaceBand(sheet, 100, c.keep, c.must, c.side);
        EXPECT_EQ(placed.band, c.placed.band);
        EXPECT_EQ(placed.scroll, c.placed.scroll);
        if (!c.must.isEmpty() && c.must.height() + 8 <= 500) {
            EXPECT_FALSE(c.must.translated(0, -placed.scroll).intersects(placed.band));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LongestSheets, BandTest, ::testing::ValuesIn(kBandCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// In the practice, the box the pupil writes in is never under the band: in
// every box, and after a check whose verdict fills the band with lines.
TEST_F(MainWindowTest, PracticeCursorIsNeverUnderTheBand) {
    for (const auto& [first, second] :
         {std::pair{"123456789", "7"}, std::pair{"1", "97"}, std::pair{"2147483647", "3"}}) {
        SCOPED_TRACE(first);
        Select(Mode::Division);
        form->FirstField()->setText(first);
        form->SecondField()->setText(second);
        PracticeMode& practice = *form->GetPracticeMode();
        practice.SetConfirm([](const QString&) { return true; });
        practice.Start();
        ASSERT_TRUE(practice.Running());
        const int cells = static_cast<int>(practice.Sheet()->Cells().size());
        const auto everyBox = [&] {
            for (int cell = 0; cell < cells; ++cell) {
                SCOPED_TRACE(cell);
                practice.MoveTo(cell);
                const QRect cursor = practice.CursorShown();
                EXPECT_FALSE(cursor.intersects(practice.LastBand().band));
                EXPECT_TRUE(QRect(QPoint(0, 0), form->SheetSize()).contains(cursor));
            }
        };
        everyBox();
        // A wrong answer: the band says its finding, a long sentence.
        practice.MoveTo(0);
        for (int i = 0; i < 3; ++i)
            practice.Type(u'9');
        practice.Check();
        EXPECT_GT(practice.LastBand().band.height(), 70);
        everyBox();
        practice.Leave();
    }
}

} // namespace
