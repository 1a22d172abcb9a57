#include "app/band.h"

#include "drawing/wrappedtext.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace schriftlich {

namespace {
// The band is read from the back of a classroom: large, bold, white on dark.
constexpr int kBandTextPixels = 24;
// On a small sheet (a narrow window, a large zoom) a long sentence would take
// most of it: the letters then get smaller, down to this size, until the band
// takes at most a third of the sheet.
constexpr int kSmallestBandTextPixels = 14;
constexpr int kBandPadding = 12;
constexpr QRgb kBandColour = 0x1F3A68;
// Room left between the work brought into sight and the band.
constexpr int kScrollMargin = 8;
// A band beside the work: this far from it, and at least this wide.
constexpr int kSideGap = 24;
constexpr int kSmallestSide = 300;

QFont BandFont(int pixels) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

int HeightAt(int pixels, int width, const QString& text) {
    const QFontMetrics metrics(BandFont(pixels));
    const QRect room(kBandPadding, 0, width - 2 * kBandPadding, 1 << 20);
    return metrics.boundingRect(room, kFlags, text).height() + 2 * kBandPadding;
}

// The band's letter size on `sheet` for `text`.
int TextPixels(QSize sheet, const QString& text) {
    int pixels = kBandTextPixels;
    while (pixels > kSmallestBandTextPixels &&
           HeightAt(pixels, sheet.width(), text) > sheet.height() / 3)
        pixels -= 2;
    return pixels;
}

} // namespace

BandPlace PlaceBand(QSize sheet, int height, const QRect& keepVisible, const QRect& mustSee,
                    const QRect& side) {
    const QRect bottom(0, sheet.height() - height, sheet.width(), height);
    const QRect top(0, 0, sheet.width(), height);
    if (!bottom.intersects(keepVisible)) return BandPlace{bottom, 0};
    if (!top.intersects(keepVisible)) return BandPlace{top, 0};
    if (!side.isEmpty() && !side.intersects(keepVisible)) return BandPlace{side, 0};
    if (!bottom.intersects(mustSee)) return BandPlace{bottom, 0};
    if (!top.intersects(mustSee)) return BandPlace{top, 0};
    const int scroll = std::min(mustSee.bottom() + 1 + kScrollMargin - bottom.top(), mustSee.top());
    return BandPlace{bottom, std::max(scroll, 0)};
}

QRect SideStrip(QSize sheet, const QRect& whole) {
    if (whole.isEmpty()) return {};
    const int left = whole.right() + 1 + kSideGap;
    if (sheet.width() - left < kSmallestSide) return {};
    return QRect(left, 0, sheet.width() - left, sheet.height());
}

int BandHeight(QSize sheet, const QString& text) {
    return HeightAt(TextPixels(sheet, text), sheet.width(), text);
}

QImage WithBand(const QImage& picture, const QString& text, const QRect& keepVisible,
                const QRect& mustSee, const QRect& whole, BandPlace* placed) {
    if (picture.isNull()) return picture;
    // In worksheet pixels: on a scaled screen the image has more device pixels.
    const QSize sheet = picture.deviceIndependentSize().toSize();
    const QFont font = BandFont(TextPixels(sheet, text));
    QImage image = picture;
    QPainter painter(&image);
    painter.setFont(font);
    const QRect room(kBandPadding, 0, sheet.width() - 2 * kBandPadding, sheet.height());
    const int height = painter.boundingRect(room, kFlags, text).height() + 2 * kBandPadding;
    QRect side = SideStrip(sheet, whole);
    if (!side.isEmpty()) {
        // Only where the sentence fits the strip.
        const QRect inside = side.adjusted(kBandPadding, 0, -kBandPadding, 0);
        if (painter.boundingRect(inside, kFlags, text).height() + 2 * kBandPadding > side.height())
            side = QRect();
    }
    const BandPlace place =
        PlaceBand(sheet, height, keepVisible, mustSee.isEmpty() ? keepVisible : mustSee, side);
    if (place.scroll > 0) {
        painter.fillRect(QRect(QPoint(0, 0), sheet), Qt::white);
        painter.drawImage(QPointF(0, -place.scroll), picture);
    }
    painter.fillRect(place.band, QColor::fromRgb(kBandColour));
    // As drawText(…, flags, …) would, with the glyphs copied where they can be:
    // at large device pixel ratios Qt fills these large letters afresh each time.
    DrawWrappedText(painter,
                    place.band.adjusted(kBandPadding, kBandPadding, -kBandPadding, -kBandPadding),
                    text, font, Qt::white);
    if (placed) *placed = place;
    return image;
}

} // namespace schriftlich
