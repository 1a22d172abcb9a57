#pragma once

#include "working/working.h"

#include <QString>
#include <vector>

namespace schriftlich {

// The product's cells as a pupil writes the sum of the rows: from the right, the
// digit of a column, then its carry over the next (step `sumStep`, where the
// rows have a sum); then the zeros in front of a product shorter than its
// decimals (`decimals`), at step `pointStep`: 0,100 or 0.10.
void WriteProductCells(CellWriter& write, const QString& product, const std::vector<int>& carries,
                       int decimals, bool sum, int sumStep, int pointStep);

} // namespace schriftlich
