#pragma once

#include "notation/words.h"

#include <QString>

namespace schriftlich {

// The column of the place value 10^place as an English classroom names it
// by its units, in the plural ("tens", "hundredths") or, for a `count` of one,
// in the singular ("ten", "one", "tenth"): "regroup 1 ten as 10 ones".
QString PlaceWord(const Words& words, int place, int count = 2);

// A number of the digit string `digits` whose last `decimals` digits stand
// after the country's decimal separator, with at least one digit before it:
// ("5", 2) is "0.05" in the US and "0,05" in Germany.
QString WrittenWith(const Notation& notation, QString digits, int decimals);

} // namespace schriftlich
