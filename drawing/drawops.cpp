/*
 * Writes recorded drawing operations as readable text, with colours passing through HexColor and a
 * DrawOp handed on to the operator of the type it holds.
 */
#include "drawing/drawops.h"

#include <ostream>

namespace schriftlich {

QString HexColor(QRgb rgb) {
    // The mask drops the alpha byte, which would widen the number to eight digits: 0xFF000080
    // gives "#000080".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

namespace {
std::string Hex(QRgb rgb) {
    return HexColor(rgb).toStdString();
}
std::string Hex(const std::optional<QRgb>& rgb) {
    // An absent colour thus reads differently from white, "#FFFFFF".
    return rgb ? Hex(*rgb) : "none";
}
} // namespace

std::ostream& operator<<(std::ostream& os, const TextOp& op) {
    return os << "text(" << op.x << ", " << op.y << ", \"" << op.s.toStdString() << "\", "
              << op.size << (op.bold ? " bold" : " regular") << ", " << Hex(op.color) << ", bg "
              << Hex(op.bg) << ")";
}

std::ostream& operator<<(std::ostream& os, const LineOp& op) {
    return os << "line(" << op.x1 << ", " << op.y1 << " -> " << op.x2 << ", " << op.y2 << ", width "
              << op.width << ", " << Hex(op.color) << ")";
}

std::ostream& operator<<(std::ostream& os, const PolygonOp& op) {
    os << "polygon(";
    for (const auto& p : op.points)
        os << "(" << p[0] << ", " << p[1] << ") ";
    return os << "pen " << Hex(op.pen) << ", width " << op.width << ", fill " << Hex(op.fill)
              << ")";
}

std::ostream& operator<<(std::ostream& os, const DrawOp& op) {
    // The lambda receives the concrete type, so << picks that type's overload and not this one
    // again.
    std::visit([&os](const auto& o) { os << o; }, op);
    return os;
}

} // namespace schriftlich
