#include "app/band.h"

#include "drawing/wrappedtext.h"

#include <QFont>
#include <QPainter>

namespace schriftlich {

namespace {
// The band is read from the back of a classroom: large, bold, white on dark.
constexpr int kBandTextPixels = 24;
constexpr int kBandPadding = 12;
constexpr QRgb kBandColour = 0x1F3A68;
} // namespace

QImage WithBand(const QImage& picture, const QString& text, const QRect& keepVisible) {
    if (picture.isNull()) return picture;
    QImage image = picture;
    QPainter painter(&image);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(kBandTextPixels);
    font.setBold(true);
    painter.setFont(font);
    // In worksheet pixels: on a scaled screen the image has more device pixels.
    const QSize sheet = image.deviceIndependentSize().toSize();
    const QRect room(kBandPadding, 0, sheet.width() - 2 * kBandPadding, sheet.height());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;
    const QRect needed = painter.boundingRect(room, flags, text);
    const int height = needed.height() + 2 * kBandPadding;
    QRect band(0, sheet.height() - height, sheet.width(), height);
    const QRect top(0, 0, sheet.width(), height);
    if (band.intersects(keepVisible) && !top.intersects(keepVisible)) band = top;
    painter.fillRect(band, QColor::fromRgb(kBandColour));
    // As drawText(…, flags, …) would, with the glyphs copied where they can be:
    // at large device pixel ratios Qt fills these large letters afresh each time.
    DrawWrappedText(painter,
                    band.adjusted(kBandPadding, kBandPadding, -kBandPadding, -kBandPadding), text,
                    font, Qt::white);
    return image;
}

} // namespace schriftlich
