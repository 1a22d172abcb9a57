/*
 * Puts two exclusive menu entries on the worksheet and ties them to the stored setting. The
 * setting picks the window's method at the start; a click stores the new name first and then hands
 * the method to the window.
 */
#include "app/subtractionchoice.h"

#include "app/falgebra.h"
#include "app/language.h"
#include "subtraction/steps.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>

namespace schriftlich {

void AddSubtractionChoice(TFalgebra* window) {
    const QSettings settings(kSettingsScope, kSettingsScope);
    // A stored name that matches no method falls back to Unbundle, and the setting itself stays
    // untouched until a click.
    const SubtractionMethod kept =
        SubtractionMethodNamed(settings.value(kSubtractionMethodKey).toString())
            .value_or(SubtractionMethod::Unbundle);
    window->SetSubtractionMethod(kept);

    auto* separator = new QAction(window);
    separator->setSeparator(true);
    auto* group = new QActionGroup(window);
    group->setExclusive(true);
    QList<QAction*> shown{separator};
    for (const SubtractionMethod method :
         {SubtractionMethod::Unbundle, SubtractionMethod::Complement}) {
        // The group as parent also takes the action in as a member, so checking one entry unchecks
        // the other.
        auto* action = new QAction(group);
        SetWindowText(action, LowerLayerText(MethodName(method)));
        action->setObjectName(QStringLiteral("subtraction-") + NameOf(method));
        action->setCheckable(true);
        action->setChecked(method == kept);
        QObject::connect(action, &QAction::triggered, window, [window, method] {
            QSettings(kSettingsScope, kSettingsScope)
                .setValue(kSubtractionMethodKey, NameOf(method));
            window->SetSubtractionMethod(method);
        });
        shown << action;
    }
    // Visibility is set once here because the connection below acts only from the next redraw on.
    for (QAction* action : shown) {
        window->AddWorksheetAction(action);
        action->setVisible(window->CurrentMode() == Mode::Subtraction);
    }
    // Offered only while a subtraction is shown.
    QObject::connect(window, &TFalgebra::redrawn, group, [window, shown] {
        for (QAction* action : shown)
            action->setVisible(window->CurrentMode() == Mode::Subtraction);
    });
}

} // namespace schriftlich
