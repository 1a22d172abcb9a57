#include "drawing/whiteimage.h"

#include <QColor>
#include <QPainter>
#include <gtest/gtest.h>
#include <new>
#include <vector>

using namespace schriftlich;

namespace {

bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

} // namespace

// Pixels given back by one picture are drawn into by the next: every new image
// must still be all white, and an image that is still held must never be drawn
// over by a later one.
TEST(WhiteImage, ReusedPixelsStartWhiteAndHeldPicturesStayAsDrawn) {
    const QSize size(1022, 609);
    std::vector<QImage> held;
    for (int round = 0; round < 6; ++round) {
        QImage image = NewWhiteImage(size);
        ASSERT_EQ(image.size(), size);
        ASSERT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_TRUE(AllWhite(image)) << "round " << round;
        QPainter(&image).fillRect(QRect(0, 0, 50, 50), QColor(round, 0, 0));
        // Every other picture is kept, as the window keeps the one it shows.
        if (round % 2 == 0) held.push_back(image);
    }
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(held[i].pixel(10, 10), qRgb(int(2 * i), 0, 0)) << "picture " << i;

    // A copy that is drawn on detaches; the original stays as it was.
    QImage original = NewWhiteImage(QSize(8, 8));
    QImage copy = original;
    copy.setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_EQ(original.pixel(0, 0), qRgb(255, 255, 255));
}

TEST(WhiteImage, SizesOfEveryKind) {
    for (const QSize size : {QSize(1, 1), QSize(2556, 1523), QSize(5000, 4000)}) {
        const QImage image = NewWhiteImage(size);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255));
    }
    // Wider than an image can be: refused before any memory is asked for.
    EXPECT_THROW(NewWhiteImage(QSize(1 << 30, 2)), std::bad_alloc);
}
