#pragma once

#include "notation/country.h"

#include <QLocale>
#include <QString>

class QMenu;

namespace schriftlich {

class TFalgebra;

// "Land": whose classroom the worksheet is written for (Deutschland,
// Österreich, United States, United Kingdom). The choice sets the country's
// forms, words and number format on the worksheet, the steps, the practice and
// the sheets; the window's own language stays as chosen. It is kept for the
// next start; at the first start it follows the locale's territory where the
// table has that country ("en_US" is the US), and is Germany otherwise.
QMenu* AddCountryMenu(TFalgebra* window);

// The country the window starts with: the one kept, else `locale`'s territory's.
Country RememberedCountry(const QLocale& locale = QLocale::system());

// Where the choice is kept (with kSettingsScope), as the country's code.
inline const QString kCountryKey = QStringLiteral("worksheet/country");

// The key of a per-method choice for `country`: Germany's as they always were
// ("division/layout"), every other country's under its code ("us/division/layout").
QString CountryKey(Country country, const QString& key);

} // namespace schriftlich
