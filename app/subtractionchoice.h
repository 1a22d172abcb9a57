#pragma once

#include "notation/country.h"
#include "subtraction/options.h"

#include <QString>

namespace schriftlich {

class TFalgebra;

// The subtraction's method in the worksheet's context menu, shown while the
// subtraction is chosen: "Abziehen mit Entbündeln" (the default) or "Ergänzen
// mit Erweitern", checked as a pair. The choice is kept in the user's settings
// and is the window's from its start.
void AddSubtractionChoice(TFalgebra* window);

// The method last chosen for `country`'s worksheets; its schools' own the first time.
SubtractionMethod RememberedSubtraction(Country country);

// Where the choice is kept: the user's settings of the window (on Linux
// ~/.config/schriftlich/schriftlich.conf, organisation and application both
// kSettingsScope), and its value there: the method's name, NameOf(method), as the
// render command names it.
inline const QString kSettingsScope = QStringLiteral("schriftlich");
inline const QString kSubtractionMethodKey = QStringLiteral("subtraction/method");

} // namespace schriftlich
