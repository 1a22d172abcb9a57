#pragma once

#include "multiplication/worksheet.h"

#include <QStringList>

namespace schriftlich {

// The multiplication worksheet in words: one short German sentence per step
// (see MultiplicationSteps), in order, with the numbers as the sheet writes
// them. The last one states the result.
QStringList MultiplicationSentences(const MultiplicationFacts& facts);

} // namespace schriftlich
