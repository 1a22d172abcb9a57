#pragma once

#include "division/worksheet.h"

#include <QStringList>

namespace schriftlich {

// The division worksheet in words: one short German sentence per step (see
// PaintDivision), in order, with the numbers as the sheet writes them. The last
// one states the result, with the period where the sheet marks one.
QStringList DivisionSentences(const DivisionFacts& facts);

} // namespace schriftlich
