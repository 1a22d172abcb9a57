#pragma once

#include "addition/worksheet.h"

#include <QStringList>

namespace schriftlich {

// The addition worksheet in words: one short German sentence per step (see
// AdditionSteps), in order, in the words of the classroom ("Einer: 8 + 6 = 14,
// schreibe 4, Übertrag 1."). The last one states the result.
QStringList AdditionSentences(const AdditionFacts& facts);

} // namespace schriftlich
