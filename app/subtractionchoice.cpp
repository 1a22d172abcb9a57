/*
 * Puts two checkable entries for the way to subtract among the window's worksheet actions and
 * keeps the pick in the settings, under a key made from the country. AddSubtractionChoice first
 * gives the window the remembered method, then builds the entries. After that three signals do the
 * work: a click saves and applies, a change of country moves the check mark, and a redraw shows or
 * hides the entries. The lambdas ask the window for its country, mode or method when they run, so
 * they hold no stale copy.
 */
#include "app/subtractionchoice.h"

#include "app/countrymenu.h"
#include "app/falgebra.h"
#include "app/language.h"
#include "redraw/countries.h"
#include "subtraction/steps.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>

namespace schriftlich {

SubtractionMethod RememberedSubtraction(Country country) {
    const QSettings settings(kSettingsScope, kSettingsScope);
    // A stored text that names no known method gives the country's own method, not an error.
    return SubtractionMethodNamed(
               settings.value(CountryKey(country, kSubtractionMethodKey)).toString())
        .value_or(FormsOf(country).subtraction);
}

void AddSubtractionChoice(TFalgebra* window) {
    const SubtractionMethod kept = RememberedSubtraction(window->CountryChoice());
    window->SetSubtractionMethod(kept);

    auto* separator = new QAction(window);
    separator->setSeparator(true);
    auto* group = new QActionGroup(window);
    group->setExclusive(true);
    QList<QAction*> shown{separator};
    for (const SubtractionMethod method :
         {SubtractionMethod::Unbundle, SubtractionMethod::Complement}) {
        // The group as parent also takes the action in, so that checking one entry unchecks the
        // other.
        auto* action = new QAction(group);
        SetWindowText(action, LowerLayerText(MethodName(method)));
        action->setObjectName(QStringLiteral("subtraction-") + NameOf(method));
        action->setCheckable(true);
        action->setChecked(method == kept);
        QObject::connect(action, &QAction::triggered, window, [window, method] {
            QSettings(kSettingsScope, kSettingsScope)
                .setValue(CountryKey(window->CountryChoice(), kSubtractionMethodKey),
                          NameOf(method));
            window->SetSubtractionMethod(method);
        });
        shown << action;
    }
    for (QAction* action : shown) {
        window->AddWorksheetAction(action);
        action->setVisible(window->CurrentMode() == Mode::Subtraction);
    }
    // Another country brings its own method.
    QObject::connect(window, &TFalgebra::countryChanged, group, [window, group] {
        // setChecked does not emit triggered, so moving the mark here saves nothing.
        for (QAction* action : group->actions())
            action->setChecked(action->objectName() == QStringLiteral("subtraction-") +
                                                           NameOf(window->SubtractionChoice()));
    });
    // Offered only while a subtraction is shown.
    QObject::connect(window, &TFalgebra::redrawn, group, [window, shown] {
        for (QAction* action : shown)
            action->setVisible(window->CurrentMode() == Mode::Subtraction);
    });
}

} // namespace schriftlich
