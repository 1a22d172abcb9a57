/*
 * Builds one menu whose entries change with the chosen method, and carries a choice made there to
 * the settings and the worksheet. The constructor creates the division's and the multiplication's
 * actions once and keeps them in two lists; Offer puts one of these lists into the menu whenever
 * the method changes. A triggered entry leads to Chosen or MultiplicationChosen, which read the
 * options back from the check marks, adjust the menu by Show, store them and hand them to the
 * window. The layout lists are indexed by the enum values, so their order must match the enums.
 */
#include "app/layoutmenu.h"

#include "app/falgebra.h"
#include "app/language.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QSettings>

namespace schriftlich {

namespace {

// Where the choice is kept: the user's settings of this program.
QSettings Settings() {
    return QSettings(QStringLiteral("schriftlich"), QStringLiteral("schriftlich"));
}

const QString kLayoutKey = QStringLiteral("division/layout");
const QString kMinusKey = QStringLiteral("division/minus");
const QString kRemainderKey = QStringLiteral("division/remainder");
const QString kMultiplicationLayoutKey = QStringLiteral("multiplication/layout");
const QString kEstimateKey = QStringLiteral("multiplication/estimate");

} // namespace

// A missing or unknown layout name falls back to the compact layout; without stored values the
// minus sign is on and the remainder off.
DivisionOptions LayoutMenu::Remembered() {
    const QSettings settings = Settings();
    DivisionOptions options;
    options.layout = DivisionLayoutNamed(settings.value(kLayoutKey).toString())
                         .value_or(DivisionLayout::Compact);
    options.minus = settings.value(kMinusKey, true).toBool();
    options.remainder = settings.value(kRemainderKey, false).toBool();
    return options;
}

MultiplicationOptions LayoutMenu::RememberedMultiplication() {
    const QSettings settings = Settings();
    MultiplicationOptions options;
    options.layout = MultiplicationLayoutNamed(settings.value(kMultiplicationLayoutKey).toString())
                         .value_or(MultiplicationLayout::Compact);
    options.estimate = settings.value(kEstimateKey, false).toBool();
    return options;
}

// Reads the current choices and the mode from the window, so these must be available before the
// menu is built.
LayoutMenu::LayoutMenu(TFalgebra* window) : QObject(window), window_(window) {
    menu_ = new QMenu(window);
    SetWindowText(menu_, QT_TRANSLATE_NOOP("Window", "Darstellung"));
    menu_->setObjectName(QStringLiteral("layoutMenu"));
    auto* group = new QActionGroup(this);
    for (const DivisionLayoutName& layout : DivisionLayouts()) {
        QAction* action = menu_->addAction(QString());
        SetWindowText(action, LowerLayerText(layout.label));
        action->setObjectName(QStringLiteral("layout_") + layout.name);
        action->setCheckable(true);
        group->addAction(action);
        // Show and Chosen find an action by the number of its layout, so the layouts must come in
        // the order of the enum.
        layouts_ << action;
    }
    menu_->addSeparator();
    withoutMinus_ = menu_->addAction(QString());
    SetWindowText(withoutMinus_, QT_TRANSLATE_NOOP("Window", "ohne Minuszeichen"));
    withoutMinus_->setObjectName(QStringLiteral("withoutMinus"));
    withoutMinus_->setCheckable(true);
    withRest_ = menu_->addAction(QString());
    SetWindowText(withRest_, QT_TRANSLATE_NOOP("Window", "mit Rest"));
    withRest_->setObjectName(QStringLiteral("withRest"));
    withRest_->setCheckable(true);
    Show(window->DivisionChoice());
    // Taken while the menu holds just the division's entries, so the list includes the separator
    // and can be compared with the menu's actions in Offer.
    divisionEntries_ = menu_->actions();
    for (QAction* action : divisionEntries_) {
        // The menu does not own them: they leave it while another method is chosen.
        action->setParent(this);
        connect(action, &QAction::triggered, this, &LayoutMenu::Chosen);
    }

    // These actions belong to this object from the start and enter the menu only through Offer.
    auto* multiplication = new QActionGroup(this);
    for (const MultiplicationLayoutName& layout : MultiplicationLayouts()) {
        auto* action = new QAction(this);
        SetWindowText(action, LowerLayerText(layout.label));
        action->setObjectName(QStringLiteral("multiplication_layout_") + layout.name);
        action->setCheckable(true);
        multiplication->addAction(action);
        multiplicationLayouts_ << action;
    }
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    estimate_ = new QAction(this);
    SetWindowText(estimate_, QT_TRANSLATE_NOOP("Window", "Überschlag"));
    estimate_->setObjectName(QStringLiteral("estimate"));
    estimate_->setCheckable(true);
    // A copy, so that the separator and the estimate do not get into the list indexed by layout:
    // two layouts give four entries here.
    multiplicationEntries_ = multiplicationLayouts_;
    multiplicationEntries_ << separator << estimate_;
    Show(window->MultiplicationChoice());
    for (QAction* action : multiplicationEntries_)
        connect(action, &QAction::triggered, this, &LayoutMenu::MultiplicationChosen);

    // The menu still holds the division's entries at this point; this exchanges them if the window
    // starts with the multiplication.
    Offer();
    // A change of method toggles two buttons, the one left and the one chosen; only the latter is
    // acted on.
    connect(window->ModeChoice()->Buttons(), &QButtonGroup::idToggled, this,
            [this](int, bool checked) {
                if (checked) Offer();
            });
    window->AddWorksheetAction(menu_->menuAction());
}

// Every method other than the multiplication gets the division's entries. If the right ones are
// already there, the menu is left untouched. Removing an action does not delete it, so both sets
// can come and go any number of times.
void LayoutMenu::Offer() {
    const QList<QAction*>& wanted =
        window_->CurrentMode() == Mode::Multiplication ? multiplicationEntries_ : divisionEntries_;
    if (menu_->actions() == wanted) return;
    for (QAction* action : menu_->actions())
        menu_->removeAction(action);
    menu_->addActions(wanted);
}

void LayoutMenu::Show(const MultiplicationOptions& options) {
    // Checking an action in code emits toggled but not triggered, so Show can be called from the
    // handlers without starting them again. The group unchecks the previous layout.
    multiplicationLayouts_.at(static_cast<qsizetype>(options.layout))->setChecked(true);
    estimate_->setChecked(options.estimate);
    // The Überschlag stands on the squared paper of the exercise book.
    estimate_->setEnabled(options.layout == MultiplicationLayout::School);
}

// Serves all the multiplication's entries: the whole state is read from the check marks, so it
// does not matter which one was triggered. A greyed estimate keeps its mark and is stored with it.
void LayoutMenu::MultiplicationChosen() {
    MultiplicationOptions options;
    for (const MultiplicationLayoutName& layout : MultiplicationLayouts())
        if (multiplicationLayouts_.at(static_cast<qsizetype>(layout.layout))->isChecked())
            options.layout = layout.layout;
    options.estimate = estimate_->isChecked();
    Show(options);
    QSettings settings = Settings();
    settings.setValue(kMultiplicationLayoutKey, NameOf(options.layout).name);
    settings.setValue(kEstimateKey, options.estimate);
    window_->SetMultiplicationChoice(options);
}

// The menu as the options stand: the options a layout does not use are greyed.
void LayoutMenu::Show(const DivisionOptions& options) {
    layouts_.at(static_cast<qsizetype>(options.layout))->setChecked(true);
    // The entry says the opposite of the option: minus = true leaves "ohne Minuszeichen"
    // unchecked. Chosen turns it round again.
    withoutMinus_->setChecked(!options.minus);
    withRest_->setChecked(options.remainder);
    // Compact greys both entries, School enables both, and any other layout enables only "mit
    // Rest".
    withoutMinus_->setEnabled(options.layout == DivisionLayout::School);
    withRest_->setEnabled(options.layout != DivisionLayout::Compact);
}

void LayoutMenu::Chosen() {
    DivisionOptions options;
    for (const DivisionLayoutName& layout : DivisionLayouts())
        if (layouts_.at(static_cast<qsizetype>(layout.layout))->isChecked())
            options.layout = layout.layout;
    options.minus = !withoutMinus_->isChecked();
    options.remainder = withRest_->isChecked();
    Apply(options);
}

// Choices from the menu and from other callers take this same way, so the menu, the settings and
// the worksheet agree afterwards.
void LayoutMenu::Apply(const DivisionOptions& options) {
    Show(options);
    QSettings settings = Settings();
    settings.setValue(kLayoutKey, NameOf(options.layout).name);
    settings.setValue(kMinusKey, options.minus);
    settings.setValue(kRemainderKey, options.remainder);
    window_->SetDivisionChoice(options);
}

} // namespace schriftlich
