#pragma once

// The exercise book's squared paper that the school layouts write on, one
// character to a square, from the sheet's top-left corner: its squares, where
// it lies, and its light lines around what is written.

#include "drawing/colors.h"

namespace schriftlich {

class Canvas;

namespace squared_paper {

// 16-point digits in squares of 24 pixels; a working too large for them goes
// on squares of 16 pixels with 10-point digits. Carries are smaller still.
struct Squares {
    int points;
    int size;
    int carryPoints;
};
inline constexpr Squares kLarge{16, 24, 10};
inline constexpr Squares kSmall{10, 16, 7};

inline constexpr int kLeft = 16;  // the paper's left edge on the sheet
inline constexpr int kTop = 4;    // its top edge
inline constexpr int kMargin = 1; // empty squares around the writing
// A line's pixels, and the drawn extent around them, reach this far past it.
inline constexpr int kLineReach = 2;
inline constexpr int kRuleInset = 2; // a rule ends this far inside its outer squares
inline constexpr int kRuleWidth = 2;
inline constexpr int kLineWidth = 1;
inline constexpr TColor kLineColor = 0xE8D8C8; // light blue-grey, $00BBGGRR

// How many whole squares fit across `extent` from the paper's edge at `edge`.
int SquaresOnSheet(int extent, int edge, int square);

// Whether writing whose last square is (lastColumn, lastRow), counted from the
// first square inside the margin, fits the canvas with its margin around it.
bool Fits(const Canvas& canvas, int lastColumn, int lastRow, int square);

// The paper's lines on the squares' edges around writing that ends in
// (lastColumn, lastRow), within the canvas.
void DrawPaper(Canvas& canvas, int lastColumn, int lastRow, int square);

} // namespace squared_paper
} // namespace schriftlich
