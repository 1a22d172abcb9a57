#include "division/worksheet.h"

#include "worksheet/canvas.h"

namespace schriftlich {

void PaintDivision(Canvas&, const QString&, const QString&) {}

} // namespace schriftlich
