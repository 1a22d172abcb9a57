#pragma once

// Small builders for the drawing operations a multiplication worksheet is
// expected to record, and the measurements its positions depend on.

#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "drawing/drawops.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace schriftlich::sheet {

inline const QSize kSheet(1022, 609);

inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kRed = 0xFF0000;
inline constexpr QRgb kBlue = 0x0000FF;
inline constexpr std::optional<QRgb> kNoBg = std::nullopt;
inline constexpr bool kBold = true;
inline constexpr bool kRegular = false;

// The window-text colour as this session's palette resolves it.
inline QRgb WindowText() {
    return ResolveColor(clWindowText).rgb() & 0xFFFFFFu;
}

inline TextOp Text(int x, int y, const QString& s, int size, bool bold, QRgb color,
                   std::optional<QRgb> bg) {
    return TextOp{x, y, s, size, bold, color, bg};
}

// The 20-point bold text of factors, partial products, product and result.
inline TextOp Big(int x, int y, const QString& s, QRgb color, std::optional<QRgb> bg) {
    return Text(x, y, s, 20, kBold, color, bg);
}

inline LineOp Line(int x1, int y1, int x2, int y2, int width) {
    return LineOp{x1, y1, x2, y2, width, kBlack};
}

// The black head of an arrow pointing left with its tip at (x, y): 17 pixels
// long, 4 to either side.
inline PolygonOp LeftHead(int x, int y) {
    return PolygonOp{{{{x + 17, y + 4}, {x, y}, {x + 17, y - 4}}}, kBlack, 1, kBlack};
}

// Width and cell height of a text in the worksheet font of the given size.
inline int WidthOf(const QString& text, int points, FontStyle style = FontStyle::Bold) {
    QImage none;
    Canvas canvas(none);
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(points);
    canvas.SetFontStyle(style);
    return canvas.TextWidth(text);
}

inline int HeightOf(int points) {
    QImage none;
    Canvas canvas(none);
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(points);
    canvas.SetFontStyle(FontStyle::Bold);
    return canvas.TextHeight(QStringLiteral("0"));
}

// Width of the factor row text and the worksheet's left reference for the
// digit strings A and B.
inline int RowWidth(const QString& A, const QString& B) {
    return WidthOf(A + QStringLiteral("  ") + B, 20);
}
inline int X0(const QString& A, const QString& B, int W = kSheet.width()) {
    return (W - RowWidth(A, B) - 100) / 2;
}

} // namespace schriftlich::sheet
