#pragma once

// Reading a written addition or subtraction back from its recorded drawing
// operations: which characters stand in which cell of which row, and the
// geometry every such worksheet is laid out by (columns 21 pixels apart, a
// 12-pixel slot for the comma, a sign cell 8 pixels further left, the block
// centred).

#include "drawing/canvas.h"
#include "drawing/drawops.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <variant>
#include <vector>

namespace schriftlich::columns {

inline const QSize kSheet(1022, 609);
inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kBlue = 0x0000FF;
inline constexpr QRgb kSilver = 0xC0C0C0;

// The cells of a sheet whose columns run from 10^top down to 10^-decimals;
// 10^(top + 1), a sum's new column, under the sign.
struct Grid {
    int top = 0;
    int decimals = 0;
    int Sign() const {
        const int cells = 1 + top + 1 + decimals;
        return (kSheet.width() - 8 - 21 * cells - (decimals > 0 ? 12 : 0)) / 2;
    }
    int X(int place) const { return Sign() + 8 + 21 * (1 + top - place) + (place < 0 ? 12 : 0); }
    int Comma() const { return X(0) + 21; }
    int End() const { return X(-decimals) + 21; }
};

// A written number as the worksheet should show it in one row: its digit at
// each place, and the comma.
struct Number {
    QString integer;  // "12", at least one digit
    QString fraction; // "5", may be empty
    int Top() const { return static_cast<int>(integer.size()) - 1; }
    int Decimals() const { return static_cast<int>(fraction.size()); }
    // The digit at 10^place; nothing outside the number.
    std::optional<int> At(int place) const {
        if (place >= 0 && place <= Top()) return integer[integer.size() - 1 - place].digitValue();
        if (place < 0 && -place <= Decimals()) return fraction[-place - 1].digitValue();
        return std::nullopt;
    }
    QString Text() const { return fraction.isEmpty() ? integer : integer + u',' + fraction; }
    // The value in units of 10^-decimals (decimals >= Decimals()).
    std::int64_t Scaled(int decimals) const {
        std::int64_t value = 0;
        for (const QChar c : integer + fraction + QString(decimals - Decimals(), u'0'))
            value = value * 10 + c.digitValue();
        return value;
    }
};

// A number typed with a decimal point ("12.5"), and the same written with one,
// as the English sheets write them.
inline Number ReadWithPoint(const QString& written) {
    const QStringList parts = written.split(u'.');
    return Number{parts[0], parts.size() > 1 ? parts[1] : QString()};
}

inline QString WithPoint(const Number& n) {
    return n.fraction.isEmpty() ? n.integer : n.integer + u'.' + n.fraction;
}

inline Number Written(std::int64_t scaled, int decimals) {
    QString digits = QString::number(scaled).rightJustified(decimals + 1, u'0');
    return Number{digits.left(digits.size() - decimals), digits.right(decimals)};
}

// Everything a sheet drew, with the step of each operation.
struct Recorded {
    DrawOps ops;
    std::vector<int> steps;

    std::vector<std::pair<TextOp, int>> Texts(int y, int size) const {
        std::vector<std::pair<TextOp, int>> texts;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (const auto* t = std::get_if<TextOp>(&ops[i]); t && t->y == y && t->size == size)
                texts.emplace_back(*t, steps[i]);
        std::sort(texts.begin(), texts.end(),
                  [](const auto& l, const auto& r) { return l.first.x < r.first.x; });
        return texts;
    }
    std::vector<std::pair<LineOp, int>> Lines() const {
        std::vector<std::pair<LineOp, int>> lines;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (const auto* l = std::get_if<LineOp>(&ops[i])) lines.emplace_back(*l, steps[i]);
        return lines;
    }
};

// A row of big characters as it should stand: each digit in the cell of its
// place, the comma in its slot, silver where a zero is filled in after the
// last decimal (and its comma when it had none).
struct Cell {
    int x = 0;
    QString s;
    QRgb color = kBlack;
    bool operator==(const Cell&) const = default;
};

inline std::vector<Cell> RowOf(const Number& n, const Grid& grid, int commaWidth) {
    std::vector<Cell> cells;
    for (int place = n.Top(); place >= -grid.decimals; --place) {
        const auto digit = n.At(place);
        cells.push_back({grid.X(place), digit ? QString::number(*digit) : QStringLiteral("0"),
                         digit ? kBlack : kSilver});
        if (place == 0 && grid.decimals > 0)
            cells.push_back({grid.Comma() + (12 - commaWidth) / 2, QStringLiteral(","),
                             n.Decimals() > 0 ? kBlack : kSilver});
    }
    return cells;
}

inline std::vector<Cell> CellsOf(const std::vector<std::pair<TextOp, int>>& texts) {
    std::vector<Cell> cells;
    for (const auto& [t, step] : texts)
        cells.push_back({t.x, t.s, t.color});
    return cells;
}

inline int CommaWidth() {
    Canvas canvas{QSize(1, 1)};
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(20);
    canvas.SetFontStyle(FontStyle::Bold);
    return canvas.TextWidth(QStringLiteral(","));
}

inline int Width(const QString& text, int points, FontStyle style = FontStyle::Bold) {
    Canvas canvas{QSize(1, 1)};
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(points);
    canvas.SetFontStyle(style);
    return canvas.TextWidth(text);
}

inline std::ostream& operator<<(std::ostream& os, const Cell& c) {
    return os << "{" << c.x << ", \"" << c.s.toStdString() << "\", #" << std::hex << c.color
              << std::dec << "}";
}

} // namespace schriftlich::columns
