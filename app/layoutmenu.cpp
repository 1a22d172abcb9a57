/*
 * Builds the worksheet's menu for how divisions and multiplications are written down, and
 * remembers the choice for each country. A click reaches Chosen or MultiplicationChosen, which
 * read the options off the check marks, set the menu to match, store them and hand them to the
 * window, which redraws. Offer swaps the menu's content when the method changes, and MakeEntries
 * rebuilds the form entries when the country changes. The window's own choice is the source for
 * the check marks after such a rebuild.
 */
#include "app/layoutmenu.h"

#include "app/countrymenu.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "redraw/countries.h"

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

// Tells whether a country has the form, so that a stored form which is known but not used there
// can be turned down.
template <class Layout> bool Offered(const std::vector<NamedForm<Layout>>& forms, Layout layout) {
    for (const NamedForm<Layout>& form : forms)
        if (form.layout == layout) return true;
    return false;
}

DivisionOptions LayoutMenu::Remembered(Country country) {
    const QSettings settings = Settings();
    const auto& forms = FormsOf(country).division;
    DivisionOptions options;
    const auto layout =
        DivisionLayoutNamed(settings.value(CountryKey(country, kLayoutKey)).toString());
    // Both tests are needed: the name may be unreadable, or name a form this country does not
    // have. Either way the country's first form is taken, so its list must not be empty.
    options.layout = layout && Offered(forms, *layout) ? *layout : forms.front().layout;
    // With nothing stored, minus signs are written and no remainder is asked for.
    options.minus = settings.value(CountryKey(country, kMinusKey), true).toBool();
    options.remainder = settings.value(CountryKey(country, kRemainderKey), false).toBool();
    return options;
}

// Works as Remembered does, with the multiplication's own keys and forms; the estimate is off
// unless stored.
MultiplicationOptions LayoutMenu::RememberedMultiplication(Country country) {
    const QSettings settings = Settings();
    const auto& forms = FormsOf(country).multiplication;
    MultiplicationOptions options;
    const auto layout = MultiplicationLayoutNamed(
        settings.value(CountryKey(country, kMultiplicationLayoutKey)).toString());
    options.layout = layout && Offered(forms, *layout) ? *layout : forms.front().layout;
    options.estimate = settings.value(CountryKey(country, kEstimateKey), false).toBool();
    return options;
}

LayoutMenu::LayoutMenu(TFalgebra* window) : QObject(window), window_(window) {
    menu_ = new QMenu(window);
    SetWindowText(menu_, QT_TRANSLATE_NOOP("Window", "Darstellung"));
    menu_->setObjectName(QStringLiteral("layoutMenu"));
    withoutMinus_ = new QAction(this);
    SetWindowText(withoutMinus_, QT_TRANSLATE_NOOP("Window", "ohne Minuszeichen"));
    withoutMinus_->setObjectName(QStringLiteral("withoutMinus"));
    withoutMinus_->setCheckable(true);
    withRest_ = new QAction(this);
    SetWindowText(withRest_, QT_TRANSLATE_NOOP("Window", "mit Rest"));
    withRest_->setObjectName(QStringLiteral("withRest"));
    withRest_->setCheckable(true);
    // triggered comes from a user's choice and not from setChecked, so Show can set the check
    // marks without calling Chosen again.
    for (QAction* action : {withoutMinus_, withRest_})
        connect(action, &QAction::triggered, this, &LayoutMenu::Chosen);
    estimate_ = new QAction(this);
    SetWindowText(estimate_, QT_TRANSLATE_NOOP("Window", "Überschlag"));
    estimate_->setObjectName(QStringLiteral("estimate"));
    estimate_->setCheckable(true);
    connect(estimate_, &QAction::triggered, this, &LayoutMenu::MultiplicationChosen);
    divisionGroup_ = new QActionGroup(this);
    multiplicationGroup_ = new QActionGroup(this);
    // The separators and options belong to this object, not to the menu, so they outlive being
    // taken out of it by Offer.
    divisionSeparator_ = new QAction(this);
    divisionSeparator_->setSeparator(true);
    multiplicationSeparator_ = new QAction(this);
    multiplicationSeparator_->setSeparator(true);
    MakeEntries();

    // A change of method toggles two buttons, one off and one on. Only the one switched on counts,
    // so the menu is looked at once.
    connect(window->ModeChoice()->Buttons(), &QButtonGroup::idToggled, this,
            [this](int, bool checked) {
                if (checked) Offer();
            });
    connect(window, &TFalgebra::countryChanged, this, &LayoutMenu::MakeEntries);
    window->AddWorksheetAction(menu_->menuAction());
}

namespace {

// One checkable entry per form of the country, in `group`, each calling `chosen`.
template <class Layout, class Chosen>
std::vector<std::pair<Layout, QAction*>> FormEntries(const std::vector<NamedForm<Layout>>& forms,
                                                     const QString& prefix, QActionGroup* group,
                                                     LayoutMenu* menu, Chosen chosen) {
    // The pairs keep the order of the country's list, which makes the first pair its default form.
    // The actions belong to `menu`, while the group makes them exclude each other.
    std::vector<std::pair<Layout, QAction*>> entries;
    for (const NamedForm<Layout>& form : forms) {
        auto* action = new QAction(menu);
        SetWindowText(action, LowerLayerText(NameOf(form.layout).label));
        action->setObjectName(prefix + NameOf(form.layout).name);
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, chosen);
        entries.emplace_back(form.layout, action);
    }
    return entries;
}

} // namespace

// Runs once from the constructor, when both lists are still empty, and again after each change of
// country. The options and separators are reused; only the form entries are replaced.
void LayoutMenu::MakeEntries() {
    // Deleting an action also takes it out of its group and out of the menu. The dangling pointers
    // left in the lists are replaced further down, before anything reads them.
    for (auto& [layout, action] : layouts_)
        delete action;
    for (auto& [layout, action] : multiplicationLayouts_)
        delete action;
    const CountryForms& forms = FormsOf(window_->CountryChoice());

    layouts_ = FormEntries(forms.division, QStringLiteral("layout_"), divisionGroup_, this,
                           &LayoutMenu::Chosen);
    divisionEntries_.clear();
    for (auto& [layout, action] : layouts_)
        divisionEntries_ << action;
    divisionEntries_ << divisionSeparator_ << withoutMinus_ << withRest_;
    // The new entries start unchecked; the window's current choice decides which one is marked.
    Show(window_->DivisionChoice());

    multiplicationLayouts_ =
        FormEntries(forms.multiplication, QStringLiteral("multiplication_layout_"),
                    multiplicationGroup_, this, &LayoutMenu::MultiplicationChosen);
    multiplicationEntries_.clear();
    for (auto& [layout, action] : multiplicationLayouts_)
        multiplicationEntries_ << action;
    multiplicationEntries_ << multiplicationSeparator_ << estimate_;
    Show(window_->MultiplicationChoice());
    for (QAction* action : menu_->actions())
        menu_->removeAction(action);
    Offer();
}

void LayoutMenu::Offer() {
    // Every method other than the multiplication gets the division's entries.
    const QList<QAction*>& wanted =
        window_->CurrentMode() == Mode::Multiplication ? multiplicationEntries_ : divisionEntries_;
    // Compares the actions and their order. When the right set is already there, the menu is left
    // alone.
    if (menu_->actions() == wanted) return;
    for (QAction* action : menu_->actions())
        menu_->removeAction(action);
    menu_->addActions(wanted);
}

void LayoutMenu::Show(const MultiplicationOptions& options) {
    for (auto& [layout, action] : multiplicationLayouts_)
        action->setChecked(layout == options.layout);
    // The check mark follows the option even where the entry is greyed, so the estimate survives a
    // change to another layout and back.
    estimate_->setChecked(options.estimate);
    // The Überschlag stands on the squared paper of the exercise book.
    estimate_->setEnabled(options.layout == MultiplicationLayout::School);
}

void LayoutMenu::MultiplicationChosen() {
    MultiplicationOptions options;
    // The fallback if no entry is checked; the group allows at most one.
    options.layout = multiplicationLayouts_.front().first;
    for (auto& [layout, action] : multiplicationLayouts_)
        if (action->isChecked()) options.layout = layout;
    options.estimate = estimate_->isChecked();
    // Called before the window is told, so that the estimate is greyed or enabled to suit the
    // layout just chosen.
    Show(options);
    const Country country = window_->CountryChoice();
    QSettings settings = Settings();
    settings.setValue(CountryKey(country, kMultiplicationLayoutKey), NameOf(options.layout).name);
    settings.setValue(CountryKey(country, kEstimateKey), options.estimate);
    // The choice is already stored when the window redraws.
    window_->SetMultiplicationChoice(options);
}

// The menu as the options stand: the options a layout does not use are greyed.
void LayoutMenu::Show(const DivisionOptions& options) {
    for (auto& [layout, action] : layouts_)
        action->setChecked(layout == options.layout);
    // The entry says the opposite of the option: checked means `minus` is false. Chosen turns it
    // round again when reading.
    withoutMinus_->setChecked(!options.minus);
    withRest_->setChecked(options.remainder);
    withoutMinus_->setEnabled(options.layout == DivisionLayout::School ||
                              options.layout == DivisionLayout::Long);
    // Every layout except Compact can show a remainder. The check mark stays while the entry is
    // greyed.
    withRest_->setEnabled(options.layout != DivisionLayout::Compact);
}

// Reads all the options from the menu, not just the one clicked, so one handler serves the layouts
// and both check marks.
void LayoutMenu::Chosen() {
    DivisionOptions options;
    options.layout = layouts_.front().first;
    for (auto& [layout, action] : layouts_)
        if (action->isChecked()) options.layout = layout;
    options.minus = !withoutMinus_->isChecked();
    options.remainder = withRest_->isChecked();
    Apply(options);
}

// The common end of a click and of a call from outside. Show comes first so that the menu also
// matches options that did not come from it.
void LayoutMenu::Apply(const DivisionOptions& options) {
    Show(options);
    const Country country = window_->CountryChoice();
    QSettings settings = Settings();
    settings.setValue(CountryKey(country, kLayoutKey), NameOf(options.layout).name);
    settings.setValue(CountryKey(country, kMinusKey), options.minus);
    settings.setValue(CountryKey(country, kRemainderKey), options.remainder);
    window_->SetDivisionChoice(options);
}

} // namespace schriftlich
