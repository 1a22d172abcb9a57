/*
 * Puts the worksheet form into a main window with menu bar, shortcuts, stored zoom and language
 * choice. The constructor creates the form first, because BuildMenus collects actions the form and
 * its features have already made and places them in the menus beside the window's own. Most
 * commands are passed on to the form; the window itself handles full screen, the language, the
 * hint in the menu bar and the shortcut overview. Zoom, language and the dismissed hint are kept
 * in the settings.
 */
#include "app/mainwindow.h"

#include "app/application.h"
#include "app/exportactions.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "app/practicemode.h"
#include "app/practiceseries.h"
#include "app/stepmode.h"
#include "app/subtractionchoice.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QToolButton>

namespace schriftlich {

namespace {

// Returns a fresh object for each use; what was set is written out at the latest when that
// temporary is destroyed.
QSettings Settings() {
    return QSettings(kSettingsScope, kSettingsScope);
}

// The first key in `keys` is the main one: menus show it and ShortcutOverview prints it. The
// others work as well.
QAction* NewAction(QObject* owner, const char* text, const QList<QKeySequence>& keys = {}) {
    auto* action = new QAction(owner);
    SetWindowText(action, text);
    action->setShortcuts(keys);
    return action;
}

// The object name lets other code find the menu with findChild, whatever language its title is in.
QMenu* NewMenu(QWidget* owner, const char* objectName, const char* title) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QLatin1String(objectName));
    SetWindowText(menu, title);
    return menu;
}

} // namespace

// The form is created without a parent; setCentralWidget makes the window its owner.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), form_(new TFalgebra) {
    setObjectName(QStringLiteral("MainWindow"));
    SetWindowText(this, QT_TRANSLATE_NOOP("Window", "Schriftliche Multiplikation und Division"));
    setWindowIcon(form_->windowIcon());
    setCentralWidget(form_);
    BuildMenus();
    BuildHint();
    // The worksheet at the size it has always had; the menu bar comes on top.
    resize(1022, 690 + menuBar()->sizeHint().height());

    // The stored zoom is set before the signal is connected, so restoring it does not write it
    // straight back. With nothing stored the zoom is 1.
    form_->SetZoom(Settings().value(kZoomKey, 1.0).toDouble());
    connect(form_, &TFalgebra::zoomChanged, this,
            [](qreal zoom) { Settings().setValue(kZoomKey, zoom); });
}

// The lookups by type and object name rely on the form having created these objects in its
// constructor. Their results are used without a null check, so renaming one there means changing
// it here too.
void MainWindow::BuildMenus() {
    const auto* exports = form_->findChild<ExportActions*>();
    auto* sheet = form_->findChild<QAction*>(QStringLiteral("sheetAction"));
    auto* layouts = form_->findChild<QMenu*>(QStringLiteral("layoutMenu"));
    StepMode* steps = form_->GetStepMode();
    PracticeMode* practice = form_->GetPracticeMode();

    quit_ = NewAction(this, QT_TRANSLATE_NOOP("Window", "Beenden"), {QKeySequence::Quit});
    // setShortcut replaces the whole list given above, so Ctrl+Q is the key on every platform.
    quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit_, &QAction::triggered, this, &QWidget::close);

    // Two keys, because on many keyboards plus shares its key with the equals sign, and Ctrl with
    // that key unshifted arrives as Ctrl+=.
    zoomIn_ =
        NewAction(this, QT_TRANSLATE_NOOP("Window", "Vergrößern"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, form_, [this] { form_->ZoomBy(1); });
    zoomOut_ = NewAction(this, QT_TRANSLATE_NOOP("Window", "Verkleinern"),
                         {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(zoomOut_, &QAction::triggered, form_, [this] { form_->ZoomBy(-1); });
    zoomReset_ = NewAction(this, QT_TRANSLATE_NOOP("Window", "Originalgröße"),
                           {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(zoomReset_, &QAction::triggered, form_, [this] { form_->SetZoom(1); });
    zoomFit_ = NewAction(this, QT_TRANSLATE_NOOP("Window", "An Fenster anpassen"),
                         {QKeySequence(Qt::CTRL | Qt::Key_9)});
    connect(zoomFit_, &QAction::triggered, form_, [this] { form_->FitZoom(); });
    fullScreen_ =
        NewAction(this, QT_TRANSLATE_NOOP("Window", "Vollbild"), {QKeySequence(Qt::Key_F11)});
    fullScreen_->setCheckable(true);
    connect(fullScreen_, &QAction::toggled, this, [this](bool on) {
        // Nothing to do when the window is already in the wanted state, for instance if the check
        // mark was only brought into line with it.
        if (on == isFullScreen()) return;
        if (on) {
            // Has to be read before showFullScreen, which clears the maximized state. Leaving full
            // screen then returns to a maximized or a normal window accordingly.
            maximizedBefore_ = isMaximized();
            showFullScreen();
        } else if (maximizedBefore_) {
            showMaximized();
        } else {
            showNormal();
        }
    });

    shortcuts_ =
        NewAction(this, QT_TRANSLATE_NOOP("Window", "Tastenkürzel"), {QKeySequence(Qt::Key_F1)});
    // The box is built at each opening, so its text follows the language and the shortcuts as they
    // are then.
    connect(shortcuts_, &QAction::triggered, this, [this] {
        QMessageBox box(QMessageBox::Information,
                        WindowText(QT_TRANSLATE_NOOP("Window", "Tastenkürzel")), ShortcutOverview(),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
    about_ = NewAction(this, QT_TRANSLATE_NOOP("Window", "Über schriftlich"));
    connect(about_, &QAction::triggered, this, [this] {
        // The version is filled in after the translation; the catalogue's key contains the bare
        // %1.
        QMessageBox::about(
            this, WindowText(QT_TRANSLATE_NOOP("Window", "Über schriftlich")),
            WindowText(QT_TRANSLATE_NOOP(
                           "Window",
                           "<p><b>schriftlich</b> %1</p><p>Schriftliche Multiplikation, Division, "
                           "Addition und Subtraktion in der Form der deutschen Schule, Schritt "
                           "für Schritt und zum Üben.</p>"))
                .arg(QStringLiteral(SCHRIFTLICH_VERSION)));
    });

    // Shift+F10 and the Menu key, as everywhere else, open the worksheet's
    // context menu, also from the fields.
    contextMenu_ = NewAction(this, QT_TRANSLATE_NOOP("Window", "Kontextmenü des Arbeitsblatts"),
                             {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    contextMenu_->setShortcutContext(Qt::WindowShortcut);
    connect(contextMenu_, &QAction::triggered, this, &MainWindow::OpenWorksheetMenu);
    // The action stands in no menu, so it must be added to the window itself for its keys to work.
    addAction(contextMenu_);

    QMenu* file = NewMenu(this, "fileMenu", QT_TRANSLATE_NOOP("Window", "&Datei"));
    file->addAction(exports->Save());
    file->addAction(exports->Print());
    file->addAction(exports->Preview());
    file->addSeparator();
    file->addAction(sheet);
    file->addSeparator();
    file->addAction(quit_);

    QMenu* edit = NewMenu(this, "editMenu", QT_TRANSLATE_NOOP("Window", "&Bearbeiten"));
    edit->addAction(exports->Copy());

    QMenu* view = NewMenu(this, "viewMenu", QT_TRANSLATE_NOOP("Window", "&Ansicht"));
    // Whose classroom the worksheet is written for, then how it writes the method.
    view->addMenu(form_->findChild<QMenu*>(QStringLiteral("countryMenu")));
    view->addMenu(layouts);
    // The subtraction's two methods, shown while a subtraction is chosen.
    for (QAction* action : form_->Worksheet()->actions())
        if (action->objectName().startsWith(QLatin1String("subtraction-"))) view->addAction(action);
    view->addSeparator();
    // These are the features' own actions, not copies. The same ones go into the practice menu
    // below, so check marks and enabled state agree in both places.
    view->addAction(steps->Action());
    view->addAction(practice->Action());
    view->addAction(practice->SolutionAction());
    view->addAction(practice->HelpAction(Help::Boxes));
    view->addAction(practice->HelpAction(Help::Free));
    view->addSeparator();
    view->addAction(zoomIn_);
    view->addAction(zoomOut_);
    view->addAction(zoomReset_);
    view->addAction(zoomFit_);
    view->addAction(fullScreen_);
    view->addSeparator();
    QMenu* language = NewMenu(this, "languageMenu", QT_TRANSLATE_NOOP("Window", "Sprache"));
    languages_ = new QActionGroup(this);
    // The order must be that of WindowLanguage, since the index is cast to it: 0 is System, 1
    // German, 2 English.
    const char* names[] = {QT_TRANSLATE_NOOP("Window", "Systemsprache"),
                           QT_TRANSLATE_NOOP("Window", "Deutsch"),
                           QT_TRANSLATE_NOOP("Window", "English")};
    const int chosen = static_cast<int>(RememberedLanguage());
    for (int i = 0; i < 3; ++i) {
        // An action created with a group as its parent joins that group, which makes the three
        // exclusive and lets LanguageActions list them.
        QAction* action = NewAction(languages_, names[i]);
        action->setCheckable(true);
        action->setChecked(i == chosen);
        connect(action, &QAction::triggered, this, [this, i] { ChooseLanguage(i); });
        language->addAction(action);
    }
    view->addMenu(language);

    QMenu* help = NewMenu(this, "helpMenu", QT_TRANSLATE_NOOP("Window", "&Hilfe"));
    help->addAction(shortcuts_);
    help->addAction(about_);

    // "Üben": the series of tasks, the pupil's name and the practice log.
    auto* series = new PracticeSeries(form_, this);
    // It also holds the practice itself and its help, as "Ansicht" does.
    QMenu* practising = series->Menu();
    // value(0) gives null for an empty menu, and inserting before null appends, so the practice
    // entries are added in either case.
    QAction* seriesFirst = practising->actions().value(0);
    practising->insertActions(seriesFirst, {practice->Action(), practice->SolutionAction()});
    practising->insertSeparator(seriesFirst);
    practising->addSeparator();
    practising->addAction(practice->HelpAction(Help::Boxes));
    practising->addAction(practice->HelpAction(Help::Free));

    // The order of this list is the order of the menus in the bar.
    for (QMenu* menu : {file, edit, view, series->Menu(), help})
        menuBar()->addMenu(menu);
    // The window's own keys work wherever the keyboard is in it.
    for (QAction* action :
         {quit_, zoomIn_, zoomOut_, zoomReset_, zoomFit_, fullScreen_, shortcuts_})
        addAction(action);
}

QList<QAction*> MainWindow::LanguageActions() const {
    return languages_->actions();
}

// The catalogue has to be exchanged before any text is looked up again. Retranslate covers the
// objects set by SetWindowText, the form's included; the form then sets its own texts anew.
void MainWindow::ChooseLanguage(int language) {
    const auto chosen = static_cast<WindowLanguage>(language);
    RememberLanguage(chosen);
    InstallLanguage(chosen);
    Retranslate(this);
    form_->RetranslateWindow();
}

void MainWindow::BuildHint() {
    // Once the user has closed the hint it is not built again on later starts.
    if (Settings().value(kHintKey, false).toBool()) return;
    hint_ = new QWidget(menuBar());
    hint_->setObjectName(QStringLiteral("hint"));
    auto* row = new QHBoxLayout(hint_);
    row->setContentsMargins(0, 0, 4, 0);
    auto* text = new QLabel(hint_);
    text->setObjectName(QStringLiteral("hintText"));
    SetWindowText(text, QT_TRANSLATE_NOOP("Window", "Tipp: Schritt für Schritt (F5) und Üben (F6) "
                                                    "stehen im Menü Ansicht und im Kontextmenü "
                                                    "des Arbeitsblatts."));
    auto* close = new QToolButton(hint_);
    close->setObjectName(QStringLiteral("hintClose"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("\u00D7"));
    close->setAccessibleName(WindowText(QT_TRANSLATE_NOOP("Window", "Tipp schließen")));
    close->setToolTip(close->accessibleName());
    row->addWidget(text);
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, &MainWindow::DismissHint);
    menuBar()->setCornerWidget(hint_, Qt::TopRightCorner);
}

// Does nothing when no hint is on show, so it may be called at any time.
void MainWindow::DismissHint() {
    if (!hint_) return;
    Settings().setValue(kHintKey, true);
    // The hint is taken out of the corner first, so the menu bar no longer refers to it when it is
    // deleted.
    menuBar()->setCornerWidget(nullptr, Qt::TopRightCorner);
    // This runs from the click of a button inside the hint. Deleting at once would destroy the
    // button while it is still sending its signal, so the deletion waits for the event loop.
    hint_->deleteLater();
    hint_ = nullptr;
}

// Sends the worksheet the same event a context menu key would, so the menu opens as it does for
// the mouse, whichever field has the focus.
void MainWindow::OpenWorksheetMenu() {
    QWidget* sheet = form_->Worksheet();
    // Near the top left corner, unless a practice is running and has a cursor to open at.
    QPoint at(16, 16);
    if (const PracticeMode* practice = form_->GetPracticeMode(); practice->Running())
        at = (QPointF(practice->CursorShown().center()) * form_->Zoom()).toPoint();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, sheet->mapToGlobal(at));
    // sendEvent returns only after the event was handled, so the event can live on the stack.
    QApplication::sendEvent(sheet, &event);
}

// Takes keys and names from the menu bar as it stands, one level deep: entries of a submenu are
// not visited. The keys of the two modes are not menu shortcuts and are added as fixed sentences.
QString MainWindow::ShortcutOverview() const {
    QStringList lines;
    const auto line = [&](const QAction* action) {
        // Separators, submenus and commands without a key have no shortcut and are left out.
        if (!action || action->shortcut().isEmpty()) return;
        QString text = action->text();
        // The ampersand only marks a menu's access key and would show as a character in plain
        // text.
        text.remove(u'&');
        lines << QStringLiteral("%1\t%2").arg(action->shortcut().toString(QKeySequence::NativeText),
                                              text);
    };
    for (QAction* top : menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* action : menu->actions())
                line(action);
    // In no menu, so the loop above does not meet it.
    line(contextMenu_);
    lines << QString()
          << WindowText(QT_TRANSLATE_NOOP(
                 "Window", "Schritt für Schritt: → Leertaste Bild↓ weiter, ← Rücktaste Bild↑ "
                           "zurück, Pos1 Ende, Esc beendet."))
          << WindowText(QT_TRANSLATE_NOOP(
                 "Window", "Üben: Ziffern schreiben, ein Klick, die Pfeiltasten und Tab wechseln "
                           "das Kästchen, Komma setzt das Komma, R schreibt „Rest“, P markiert "
                           "die Periode; Enter prüft, noch einmal Enter gibt einen Tipp, F7 zeigt "
                           "die Lösung, Esc beendet."))
          << WindowText(QT_TRANSLATE_NOOP("Window", "Strg+Mausrad: Arbeitsblatt zoomen."));
    return lines.join(u'\n');
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Placed on the first showing only, so a window the user has moved stays where it is.
    // Spontaneous events come from the window system, such as after minimizing.
    if (shown_ || event->spontaneous()) return;
    shown_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The frame is included in the size to be centred. The screen's corner is added because a
        // screen need not begin at (0, 0).
        move(area.topLeft() + CentredPosition(area.size(), frameGeometry().size()));
    }
}

} // namespace schriftlich
