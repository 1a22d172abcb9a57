/*
 * Derives every grid position from SquaresOnSheet, so that what Fits accepts is drawn by DrawPaper
 * with its full margin, and anything larger is cut to whole squares.
 */
#include "drawing/squaredpaper.h"

#include "drawing/canvas.h"

#include <algorithm>

namespace schriftlich::squared_paper {

int SquaresOnSheet(int extent, int edge, int square) {
    // The reach comes off first because the last square still needs its closing line: 40 pixels
    // with the edge at 16 hold no square of 24, as that line would start at 40, already outside.
    return (extent - edge - kLineReach) / square;
}

bool Fits(const Canvas& canvas, int lastColumn, int lastRow, int square) {
    return lastColumn + 1 + 2 * kMargin <= SquaresOnSheet(canvas.Width(), kLeft, square) &&
           lastRow + 1 + 2 * kMargin <= SquaresOnSheet(canvas.Height(), kTop, square);
}

void DrawPaper(Canvas& canvas, int lastColumn, int lastRow, int square) {
    const int columns =
        std::min(lastColumn + 1 + 2 * kMargin, SquaresOnSheet(canvas.Width(), kLeft, square));
    const int rows =
        std::min(lastRow + 1 + 2 * kMargin, SquaresOnSheet(canvas.Height(), kTop, square));
    const int right = kLeft + columns * square;
    const int bottom = kTop + rows * square;
    canvas.SetPenColor(kLineColor);
    canvas.SetPenWidth(kLineWidth);
    // One line more than there are squares, to close the last one.
    for (int i = 0; i <= columns; ++i) {
        canvas.MoveTo(kLeft + i * square, kTop);
        canvas.LineTo(kLeft + i * square, bottom);
    }
    for (int j = 0; j <= rows; ++j) {
        canvas.MoveTo(kLeft, kTop + j * square);
        canvas.LineTo(right, kTop + j * square);
    }
}

} // namespace schriftlich::squared_paper
