// Runs with QT_SCALE_FACTOR set (see CMakeLists.txt): the window draws the
// worksheet at the screen's device pixel ratio, not a 1× picture blown up.
#include "app/falgebra.h"
#include "app/stepmode.h"
#include "output/export.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(ScaledWindow, PaintBoxHoldsTheWorksheetDrawnAtTheDevicePixelRatio) {
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    ASSERT_GT(ratio, 1) << "run with QT_SCALE_FACTOR above 1";
    TFalgebra form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.Worksheet()->devicePixelRatioF(), ratio);
    EXPECT_EQ(form.Worksheet()->size(), QSize(1022, 609));

    const QImage expected = Rgb32(
        RenderImage(TaskInput{Mode::Multiplication, "145,8", "14,03", {1022, 609}}, ratio).image);
    EXPECT_EQ(Rgb32(form.Worksheet()->Picture()), expected);
    EXPECT_EQ(form.Worksheet()->Picture().devicePixelRatio(), ratio);

    form.ModeChoice()->Item(1)->click();
    const QImage division =
        Rgb32(RenderImage(TaskInput{Mode::Division, "1458", "143", {1022, 609}}, ratio).image);
    EXPECT_EQ(Rgb32(form.Worksheet()->Picture()), division);
    // What the screen gets: the box grabbed as it paints itself.
    const QImage grabbed = Rgb32(form.Worksheet()->grab().toImage());
    if (ratio == qRound(ratio)) {
        EXPECT_EQ(grabbed, division);
    } else {
        EXPECT_EQ(grabbed.size(), division.size());
    }
}

// What reaches the screen: the window's pixels hold the picture as it is, from
// the device pixel where the box begins (its position times the ratio, rounded),
// after every redraw.
TEST(ScaledWindow, ScreenShowsThePicturePixelForPixel) {
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    TFalgebra form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QLineEdit* first = form.findChild<QLineEdit*>(QStringLiteral("E57"));
    ASSERT_NE(first, nullptr);
    for (const char* text : {"145,8", "999999999", "7,5"}) {
        SCOPED_TRACE(text);
        first->setText(QString::fromLatin1(text));
        const QImage picture = Rgb32(form.Worksheet()->Picture());
        const QImage window = Rgb32(form.screen()->grabWindow(form.winId()).toImage());
        const QPoint at(qRound(form.Worksheet()->x() * ratio),
                        qRound(form.Worksheet()->y() * ratio));
        const QRect shown = QRect(at, picture.size()).intersected(window.rect());
        ASSERT_GT(shown.height(), 0);
        EXPECT_EQ(window.copy(shown), picture.copy(shown.translated(-at)));
    }
}

TEST(ScaledWindow, StepBandSpansTheBottomOfTheWorksheet) {
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    TFalgebra form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ModeChoice()->Item(1)->click();
    form.GetStepMode()->Start();
    ASSERT_TRUE(form.GetStepMode()->Running());
    // The dark band lies along the bottom of the 1022 × 609 sheet, from its
    // left to its right edge, at every device pixel ratio.
    const QImage shown = Rgb32(form.Worksheet()->Picture());
    const QRgb band = qRgb(0x1F, 0x3A, 0x68);
    for (const QPoint corner : {QPoint(1, 607), QPoint(1020, 607)})
        EXPECT_EQ(shown.pixel(qFloor(corner.x() * ratio), qFloor(corner.y() * ratio)), band)
            << corner.x() << "," << corner.y();
    EXPECT_NE(shown.pixel(qFloor(1 * ratio), qFloor(400 * ratio)), band);
}

} // namespace
