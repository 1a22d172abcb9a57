#include "drawing/arrow.h"

#include "drawing/canvas.h"

#include <cmath>
#include <numbers>

namespace schriftlich {

namespace {
constexpr double kHeadLength = 18.0; // from the tip to each wing point
constexpr double kHalfAngle = 0.24;  // radians between the line and each wing
} // namespace

void DrawArrow(Canvas& canvas, int x1, int y1, int x2, int y2) {
    const auto DrawLine = [&canvas](int fromX, int fromY, int toX, int toY) {
        canvas.MoveTo(fromX, fromY);
        canvas.LineTo(toX, toY);
    };

    DrawLine(x1, y1, x2, y2);
    if (x2 == x1 && y2 == y1) return;

    // Slope and arctangent in extended precision; only the angle is kept, as a
    // double. A vertical line needs no slope.
    double theta;
    if (x2 != x1) {
        const long double slope =
            (static_cast<long double>(y2) - y1) / (static_cast<long double>(x2) - x1);
        theta = static_cast<double>(std::numbers::pi_v<long double> - std::atan(slope));
    } else {
        theta = y2 < y1 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    }
    const int side = x1 > x2 ? -1 : 1;

    // Offsets are rounded half to even (the default rounding mode) before the
    // side is applied, so mirrored arrows get mirrored heads.
    const auto Wing = [&](double phi) {
        const int u = static_cast<int>(std::nearbyint(kHeadLength * std::cos(phi)));
        const int v = static_cast<int>(std::nearbyint(kHeadLength * std::sin(phi)));
        return QPoint(x2 + side * u, y2 - side * v);
    };
    const QPoint before = Wing(theta - kHalfAngle);
    const QPoint after = Wing(theta + kHalfAngle);

    canvas.SetBrushColor(canvas.PenColor());
    canvas.Polygon(before, QPoint(x2, y2), after);
    canvas.SetBrushStyle(BrushStyle::Clear);
}

} // namespace schriftlich
