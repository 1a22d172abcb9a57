#pragma once

// Reading a written addition or subtraction back from its drawing operations,
// for the two fuzzers of the column methods: the cells as the worksheet lays
// them out (columns 21 pixels apart, an 8-pixel gap after the sign, a 12-pixel
// slot for the comma, centred on the window's sheet), and what stands in them.

#include "drawing/canvas.h"
#include "drawing/drawops.h"
#include "harness.h"
#include "oracle.h"

#include <QString>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace columns {

inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kBlue = 0x0000FF;
inline constexpr QRgb kSilver = 0xC0C0C0;
inline constexpr int kDigitSize = 20;
inline constexpr int kSmallSize = 10;
inline constexpr int kPitch = 21;

struct Grid {
    int top = 0; // the highest place
    int decimals = 0;
    int Sign() const {
        return (fuzz::kSheetSize.width() - 8 - kPitch * (1 + top + 1 + decimals) -
                (decimals > 0 ? 12 : 0)) /
               2;
    }
    int X(int place) const {
        return Sign() + 8 + kPitch * (1 + top - place) + (place < 0 ? 12 : 0);
    }
    int End() const { return X(-decimals) + kPitch; }
    // The place up to 10^highest whose cell holds x (a sum's new column,
    // 10^(top + 1), stands under the sign); none outside them.
    std::optional<int> PlaceAt(int x, int highest) const {
        for (int p = -decimals; p <= highest; ++p)
            if (x >= X(p) && x < X(p) + kPitch) return p;
        return std::nullopt;
    }
};

inline int Advance(const QString& text, int points) {
    int width = 0;
    for (const QChar c : text)
        width += schriftlich::CharAdvance(QStringLiteral("Verdana"), points,
                                          schriftlich::FontStyle::Bold, c.unicode());
    return width;
}

struct Cell {
    int x = 0;
    QString s;
    QRgb color = kBlack;
    bool operator==(const Cell&) const = default;
};

inline std::string Show(const std::vector<Cell>& cells) {
    std::string shown;
    for (const Cell& c : cells)
        shown += "(" + std::to_string(c.x) + " " + c.s.toStdString() +
                 (c.color == kSilver  ? " light"
                  : c.color == kBlack ? ""
                                      : " coloured") +
                 ")";
    return shown;
}

// The row `n` must show: each digit in the cell of its place, zeros filled in
// light after its last decimal, the comma in its slot.
inline std::vector<Cell> RowOf(const oracle::Written& n, const Grid& grid) {
    const int commaX = grid.X(0) + kPitch + (12 - Advance(QStringLiteral(","), kDigitSize)) / 2;
    std::vector<Cell> cells;
    for (int place = n.Top(); place >= -grid.decimals; --place) {
        const auto digit = n.At(place);
        cells.push_back({grid.X(place), digit ? QString::number(*digit) : QStringLiteral("0"),
                         digit ? kBlack : kSilver});
        if (place == 0 && grid.decimals > 0)
            cells.push_back({commaX, QStringLiteral(","), n.Decimals() > 0 ? kBlack : kSilver});
    }
    return cells;
}

// The texts of one size at the height y, left to right.
inline std::vector<schriftlich::TextOp> TextsAt(const schriftlich::DrawOps& ops, int y, int size) {
    std::vector<schriftlich::TextOp> texts;
    for (const schriftlich::DrawOp& op : ops)
        if (const auto* t = std::get_if<schriftlich::TextOp>(&op);
            t && t->y == y && t->size == size)
            texts.push_back(*t);
    std::sort(texts.begin(), texts.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
    return texts;
}

inline std::vector<Cell> CellsOf(const std::vector<schriftlich::TextOp>& texts) {
    std::vector<Cell> cells;
    for (const auto& t : texts)
        cells.push_back({t.x, t.s, t.color});
    return cells;
}

// Checks one row of big characters, the sign first when there is one.
inline void CheckRow(const fuzz::Fields& fields, const schriftlich::DrawOps& ops, int y,
                     const QString& sign, const oracle::Written& n, const Grid& grid,
                     const std::string& what) {
    std::vector<schriftlich::TextOp> texts = TextsAt(ops, y, kDigitSize);
    if (!sign.isEmpty()) {
        if (texts.empty() || texts.front().s != sign || texts.front().x != grid.Sign() ||
            texts.front().color != kBlack)
            fuzz::Fail(fields, what + ": no " + sign.toStdString() + " in the sign's cell at x " +
                                   std::to_string(grid.Sign()));
        texts.erase(texts.begin());
    }
    const std::vector<Cell> expected = RowOf(n, grid);
    const std::vector<Cell> drawn = CellsOf(texts);
    if (drawn != expected)
        fuzz::Fail(fields, what + " at y " + std::to_string(y) + " shows " + Show(drawn) +
                               ", expected " + Show(expected));
}

inline void CheckRule(const fuzz::Fields& fields, const schriftlich::DrawOps& ops, int y,
                      const Grid& grid) {
    int rules = 0;
    for (const schriftlich::DrawOp& op : ops)
        if (const auto* l = std::get_if<schriftlich::LineOp>(&op); l && l->color == kBlack) {
            if (*l != schriftlich::LineOp{grid.Sign(), y, grid.End(), y, 2, kBlack})
                fuzz::Fail(fields, "a black line that is not the rule at y " + std::to_string(y) +
                                       " from the sign to the last column");
            ++rules;
        }
    if (rules != 1) fuzz::Fail(fields, "not exactly one rule");
}

inline void CheckResult(const fuzz::Fields& fields, const schriftlich::DrawOps& ops, int y,
                        const oracle::Written& result) {
    const auto texts = TextsAt(ops, y, kDigitSize);
    const QString expected = QStringLiteral("Ergebnis = ") + result.Text();
    if (texts.size() != 1 || texts.front().s != expected)
        fuzz::Fail(fields,
                   "no result line " + fuzz::Quoted(expected) + " at y " + std::to_string(y));
}

} // namespace columns
