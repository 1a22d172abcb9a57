#pragma once

#include <QString>

namespace schriftlich {

class Canvas;

// The whole long-division worksheet for the two field texts; blank when either
// is not a natural number.
void PaintDivision(Canvas& canvas, const QString& text1, const QString& text2);

} // namespace schriftlich
