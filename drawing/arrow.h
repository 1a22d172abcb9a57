#pragma once

namespace schriftlich {

class Canvas;

// A line from (x1, y1) to (x2, y2) with a filled head whose tip is on (x2, y2).
void DrawArrow(Canvas& canvas, int x1, int y1, int x2, int y2);

} // namespace schriftlich
