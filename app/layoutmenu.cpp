#include "app/layoutmenu.h"

#include "app/falgebra.h"
#include "app/language.h"

#include <QAction>
#include <QActionGroup>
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

} // namespace

DivisionOptions LayoutMenu::Remembered() {
    const QSettings settings = Settings();
    DivisionOptions options;
    options.layout = DivisionLayoutNamed(settings.value(kLayoutKey).toString())
                         .value_or(DivisionLayout::Compact);
    options.minus = settings.value(kMinusKey, true).toBool();
    options.remainder = settings.value(kRemainderKey, false).toBool();
    return options;
}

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

    for (QAction* action : menu_->actions())
        connect(action, &QAction::triggered, this, &LayoutMenu::Chosen);
    window->AddWorksheetAction(menu_->menuAction());
}

// The menu as the options stand: the options a layout does not use are greyed.
void LayoutMenu::Show(const DivisionOptions& options) {
    layouts_.at(static_cast<qsizetype>(options.layout))->setChecked(true);
    withoutMinus_->setChecked(!options.minus);
    withRest_->setChecked(options.remainder);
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
    Show(options);
    QSettings settings = Settings();
    settings.setValue(kLayoutKey, NameOf(options.layout).name);
    settings.setValue(kMinusKey, options.minus);
    settings.setValue(kRemainderKey, options.remainder);
    window_->SetDivisionChoice(options);
}

} // namespace schriftlich
