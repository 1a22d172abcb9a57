#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

namespace schriftlich {

// What reached the surface, with every colour already resolved. A redraw can be
// recorded as a list of these and compared, dumped or replayed.
struct TextOp {
    int x = 0;
    int y = 0;
    QString s;
    int size = 0; // points
    bool bold = false;
    QRgb color = 0;
    std::optional<QRgb> bg; // the brush colour when the brush is solid
    bool operator==(const TextOp&) const = default;
};

struct LineOp {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 1;
    QRgb color = 0;
    bool operator==(const LineOp&) const = default;
};

struct PolygonOp {
    std::array<std::array<int, 2>, 3> points{};
    QRgb pen = 0;
    int width = 1;
    std::optional<QRgb> fill;
    bool operator==(const PolygonOp&) const = default;
};

using DrawOp = std::variant<TextOp, LineOp, PolygonOp>;
using DrawOps = std::vector<DrawOp>;

// "#RRGGBB", upper case.
QString HexColor(QRgb rgb);

std::ostream& operator<<(std::ostream& os, const TextOp& op);
std::ostream& operator<<(std::ostream& os, const LineOp& op);
std::ostream& operator<<(std::ostream& os, const PolygonOp& op);
std::ostream& operator<<(std::ostream& os, const DrawOp& op);

} // namespace schriftlich
