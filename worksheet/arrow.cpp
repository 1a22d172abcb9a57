/*
 * Defines DrawArrow with an empty body: calling it draws nothing.
 */
#include "worksheet/arrow.h"

#include "worksheet/canvas.h"

namespace schriftlich {

void DrawArrow(Canvas&, int, int, int, int) {}

} // namespace schriftlich
