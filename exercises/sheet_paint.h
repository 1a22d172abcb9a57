#pragma once

// The painting of an exercise sheet's pages: text blocks, the footer, the
// squared paper and its cells, the key's lines.

#include "exercises/columns.h"
#include "exercises/sheet_layout.h"
#include "notation/words.h"

#include <QPainter>
#include <QString>
#include <cstdint>

namespace schriftlich::exercise_pdf {

// Draws the lines from `top` (mm) down; returns the height taken.
double DrawBlock(QPainter& p, const TextBlock& block, double top);

// "Nr. <seed>" on the left, "Seite <page> von <pages>" on the right, in the
// sheet's words.
void DrawFooter(QPainter& p, const Words& words, std::uint64_t seed, int page, int pages);

// The squared paper, `rows` squares high from `top` (mm).
void DrawGrid(QPainter& p, double top, int rows);

// A task's cell: its number, the task one character to a square, and the
// line that parts it from the cells right of and below it.
void DrawCell(QPainter& p, const ItemPlace& cell, double top, int rows, int number,
              const SquareLine& line);

// A line of the key: "3)  4212 : 39 = 108", the period under its bar.
struct KeyLine {
    QString label;
    QString text; // task = result
    int periodDigits = 0;
};

void DrawKeyLine(QPainter& p, const KeyLine& key, double x, double y, double labelWidth);

} // namespace schriftlich::exercise_pdf
