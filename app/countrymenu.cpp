/*
 * Builds the menu that picks the worksheet's country and keeps the pick in the settings as the
 * code of that country's notation. The menu has one checkable entry for each notation; a triggered
 * entry first stores its code and then hands the country to the window. RememberedCountry reads
 * the stored code back, and CountryKey puts the same code before the keys of per-method choices.
 */
#include "app/countrymenu.h"

#include "app/falgebra.h"
#include "app/language.h"
#include "app/subtractionchoice.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSettings>

namespace schriftlich {

namespace {

// The countries' names in the window's language, in the order of Country.
const PerCountry<const char*> kNames{
    .germany = {QT_TRANSLATE_NOOP("Window", "Deutschland")},
    .austria = {QT_TRANSLATE_NOOP("Window", "Österreich")},
    .unitedStates = {QT_TRANSLATE_NOOP("Window", "Vereinigte Staaten")},
    .unitedKingdom = {QT_TRANSLATE_NOOP("Window", "Vereinigtes Königreich")},
};

} // namespace

Country RememberedCountry(const QLocale& locale) {
    const QString kept = QSettings(kSettingsScope, kSettingsScope).value(kCountryKey).toString();
    // A missing setting reads as empty text and, like a code CountryNamed does not know, leaves
    // the decision to the locale.
    if (const auto country = CountryNamed(kept); country && !kept.isEmpty()) return *country;
    const QString territory = QLocale::territoryToCode(locale.territory());
    return CountryOfTerritory(territory).value_or(Country::Germany);
}

QString CountryKey(Country country, const QString& key) {
    if (country == Country::Germany) return key;
    return NotationOf(country).code + u'/' + key;
}

QMenu* AddCountryMenu(TFalgebra* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("countryMenu"));
    SetWindowText(menu, QT_TRANSLATE_NOOP("Window", "&Land"));
    auto* group = new QActionGroup(menu);
    for (const Notation& notation : Notations()) {
        auto* action = menu->addAction(QString());
        SetWindowText(action, kNames[notation.country]);
        action->setObjectName(QStringLiteral("country_") + notation.code);
        action->setCheckable(true);
        // Read once, while the menu is built: the window must have its country by then. Afterwards
        // the exclusive group moves the check mark.
        action->setChecked(notation.country == window->CountryChoice());
        group->addAction(action);
        // Copied by value into the handler, which runs long after this loop has ended.
        const Country country = notation.country;
        QObject::connect(action, &QAction::triggered, window, [window, country] {
            QSettings(kSettingsScope, kSettingsScope)
                .setValue(kCountryKey, NotationOf(country).code);
            window->SetCountry(country);
        });
    }
    window->AddWorksheetAction(menu->menuAction());
    return menu;
}

} // namespace schriftlich
