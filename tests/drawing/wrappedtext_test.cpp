#include "drawing/wrappedtext.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// A dark band with large white text on an image at `scale` device pixels per
// unit, the text drawn by DrawWrappedText or by Qt's drawText with the same
// flags.
QImage Band(qreal scale, const QString& text, int width, bool wrapped) {
    QImage image(qCeil(width * scale), qCeil(200 * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    const QRect band(0, 20, width, 160);
    painter.fillRect(band, QColor(0x1F, 0x3A, 0x68));
    const QRect room = band.adjusted(12, 12, -12, -12);
    if (wrapped) {
        DrawWrappedText(painter, room, text, font, Qt::white);
    } else {
        painter.setPen(Qt::white);
        painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    return image;
}

TEST(WrappedText, IsQtsDrawTextAtEveryScale) {
    const QString texts[] = {
        QStringLiteral("Schritt 3 von 9: 145 : 143 = 1 Rest 2. Die 8 wird heruntergeholt: 28."),
        QStringLiteral("Schritt 1 von 4: Die Aufgabe 145,8 \u00B7 14,03 \u2013 \u00DCbertrag"),
        // A word longer than the line, and more lines than fit: clipped.
        QStringLiteral("0,01030927835051546391752577319587628865979381443298969072164948453608"),
        QStringLiteral("eins zwei drei vier f\u00FCnf sechs sieben acht neun zehn elf zw\u00F6lf "
                       "dreizehn vierzehn f\u00FCnfzehn sechzehn siebzehn achtzehn"),
    };
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0})
        for (const int width : {1022, 300})
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message() << text.left(12).toStdString() << " at " << scale
                                                << ", " << width << " wide");
                const QImage ours = Band(scale, text, width, true);
                const QImage qt = Band(scale, text, width, false);
                int pixels = 0;
                int largest = 0;
                for (int y = 0; y < ours.height(); ++y)
                    for (int x = 0; x < ours.width(); ++x) {
                        const QRgb p = ours.pixel(x, y);
                        const QRgb q = qt.pixel(x, y);
                        if (p == q) continue;
                        ++pixels;
                        largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                            std::abs(qGreen(p) - qGreen(q)),
                                            std::abs(qBlue(p) - qBlue(q))});
                    }
                // Up to 64 device pixels Qt draws these letters from its glyph
                // cache, and the copies are its pixels. Larger ones Qt fills from
                // outlines it builds at each letter's place (see the worksheet's
                // ImageScale test): copies filled at one place differ at a few
                // anti-aliased edge pixels, never in shape or place.
                if (24 * scale < 64) {
                    EXPECT_EQ(pixels, 0);
                } else {
                    EXPECT_LE(largest, 64);
                    EXPECT_LE(pixels, 100);
                }
            }
}

} // namespace
