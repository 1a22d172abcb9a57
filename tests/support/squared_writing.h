#pragma once

// What a school layout writes on its squared paper, read square by square from
// the recorded drawing operations, and printed as the paper shows it when a
// comparison fails.

#include "drawing/drawops.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <tuple>
#include <variant>
#include <vector>

namespace squared_writing {

// The squared paper at full size: squares of 24 pixels, column 0 and row 0
// (the task line) one square inside the paper's corner at (16, 4).
constexpr int kSquare = 24;
constexpr int kLeft = 40;
constexpr int kTop = 28;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kPaper = 0xC8D8E8;

// Each character in its square (a word such as "Rest" in its first), the
// commas on the lines after their squares, the rules under rows, the bars over
// squares, and the red writing in order.
struct Writing {
    std::map<std::pair<int, int>, QString> squares; // (row, column)
    std::set<std::pair<int, int>> commas;           // (row, column before the comma)
    std::set<std::tuple<int, int, int>> rules;      // (row above, first, last column)
    std::set<std::tuple<int, int, int>> bars;       // (row below, first, last column)
    QString red;
    bool operator==(const Writing&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Writing& w) {
    int rows = 0, columns = 0;
    for (const auto& [at, text] : w.squares) {
        rows = std::max(rows, at.first + 1);
        columns = std::max(columns, at.second + 1);
    }
    out << "\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const auto it = w.squares.find({r, c});
            out << (it == w.squares.end() ? QString(" ") : it->second.left(1)).toStdString();
            if (w.commas.count({r, c})) out << ',';
        }
        out << "\n";
    }
    for (const auto& [r, f, l] : w.rules)
        out << "rule under row " << r << " from " << f << " to " << l << "\n";
    for (const auto& [r, f, l] : w.bars)
        out << "bar over row " << r << " from " << f << " to " << l << "\n";
    return out << "red: " << w.red.toStdString() << "\n";
}

// The squares of the operations (of one step, or all when `step` is 0), read
// from their pixels: a text's square is the one its left edge lies in, give or
// take half a square; a comma's is the line nearest its left edge. A red line
// is a bar, any other line but the paper's a rule.
inline Writing Read(const schriftlich::DrawOps& ops, const std::vector<int>& steps, int step = 0) {
    using namespace schriftlich;
    Writing w;
    const auto Column = [](int x) { return (x - kLeft + kSquare / 2) / kSquare; };
    const auto Row = [](int y) { return (y - kTop + kSquare / 2) / kSquare; };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (step > 0 && steps[i] != step) continue;
        if (const auto* text = std::get_if<TextOp>(&ops[i])) {
            if (text->color == kRed) w.red += text->s;
            if (text->s == QStringLiteral(","))
                w.commas.insert({Row(text->y), Column(text->x) - 1});
            else
                w.squares[{Row(text->y), Column(text->x)}] = text->s;
        } else if (const auto* line = std::get_if<LineOp>(&ops[i])) {
            if (line->color == kPaper) continue;
            EXPECT_EQ(line->y1, line->y2);
            const int row = (line->y1 - kTop) / kSquare;
            const int first = (line->x1 - kLeft) / kSquare;
            const int last = (line->x2 - kLeft) / kSquare;
            if (line->color == kRed)
                w.bars.insert({row, first, last});
            else
                w.rules.insert({row - 1, first, last});
        }
    }
    return w;
}

} // namespace squared_writing
