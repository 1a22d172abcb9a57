#pragma once

#include <QMainWindow>

class QAction;
class QActionGroup;
class QMenu;

namespace schriftlich {

class TFalgebra;

// The program's window: the worksheet window with a menu bar that holds every
// action of the window under its usual name and place (the same actions the
// worksheet's context menu runs), the zoom and the full screen for a projector,
// the window's language, and on first start a line that says where the step
// mode and the practice are.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    TFalgebra* Form() const { return form_; }

    QAction* ZoomInAction() const { return zoomIn_; }
    QAction* ZoomOutAction() const { return zoomOut_; }
    QAction* ZoomResetAction() const { return zoomReset_; }
    QAction* ZoomFitAction() const { return zoomFit_; }
    QAction* FullScreenAction() const { return fullScreen_; }
    QAction* QuitAction() const { return quit_; }
    QAction* ShortcutsAction() const { return shortcuts_; }
    QAction* AboutAction() const { return about_; }
    // Shift+F10 and the Menu key: the worksheet's context menu.
    QAction* ContextMenuAction() const { return contextMenu_; }
    // "Systemsprache", "Deutsch", "English".
    QList<QAction*> LanguageActions() const;

    // The first start's line; hidden for good once closed.
    QWidget* Hint() const { return hint_; }
    void DismissHint();

    // Opens the worksheet's context menu as a right click would, at the
    // practice cursor or near the worksheet's top left corner.
    void OpenWorksheetMenu();

    // The texts of the shortcut overview, one "keys: what" per line.
    QString ShortcutOverview() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();
    void BuildHint();
    void ChooseLanguage(int language);

    TFalgebra* form_;
    QWidget* hint_ = nullptr;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* zoomReset_;
    QAction* zoomFit_;
    QAction* fullScreen_;
    QAction* quit_;
    QAction* shortcuts_;
    QAction* about_;
    QAction* contextMenu_;
    QActionGroup* languages_;
    bool shown_ = false;
    bool maximizedBefore_ = false;
};

// Where the zoom and the dismissed hint are kept (with kSettingsScope).
inline const QString kZoomKey = QStringLiteral("window/zoom");
inline const QString kHintKey = QStringLiteral("window/hintDismissed");

} // namespace schriftlich
