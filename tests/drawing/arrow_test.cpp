/*
 * Checks what DrawArrow does to a canvas: the shaft it draws, the filled head at the far end, and
 * the pen, brush and font state it leaves behind. The fixture attaches a recorder, so tests can
 * compare the drawing operations in order, while the last test detaches it and reads pixels from
 * the finished image. Canvas and operation list live as long as one test, so a loop over several
 * arrows has to clear the list each time.
 */
#include "drawing/arrow.h"
#include "drawing/canvas.h"

#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace schriftlich {
namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;

LineOp Line(int x1, int y1, int x2, int y2) {
    return LineOp{x1, y1, x2, y2, 1, kBlack};
}

// The corner order wing, tip, wing is part of the expected value. After the corners come pen
// colour, pen width and fill colour.
PolygonOp Head(QPoint a, QPoint tip, QPoint b) {
    return PolygonOp{{{{a.x(), a.y()}, {tip.x(), tip.y()}, {b.x(), b.y()}}}, kBlack, 1, kBlack};
}

class ArrowTest : public ::testing::Test {
protected:
    Surface surface{QSize(200, 200)};
    Canvas& canvas = surface.GetCanvas();
    DrawOps ops;
    void SetUp() override { canvas.SetRecorder(&ops); }
};

TEST_F(ArrowTest, HeadPointsBackAlongTheLineInEveryDirection) {
    struct Case {
        QPoint from, to;
        std::optional<std::pair<QPoint, QPoint>>
            wings; // at the angle minus, then plus, the half-angle
    };
    // On the axis cases the wings lie 17 back from the tip and 4 to either side: tip (60, 50) of
    // the left arrow gives x = 60 + 17 = 77 and y = 50 + 4 and 50 - 4.
    const Case cases[] = {
        {{100, 50}, {60, 50}, {{{77, 54}, {77, 46}}}}, // left, as beside the partial products
        {{60, 50}, {100, 50}, {{{83, 46}, {83, 54}}}}, // right
        {{50, 100}, {50, 60}, {{{46, 77}, {54, 77}}}}, // up
        {{50, 60}, {50, 100}, {{{54, 83}, {46, 83}}}}, // down
        {{0, 0}, {30, 40}, {{{23, 23}, {16, 29}}}},    // down and right
        {{30, 40}, {0, 0}, {{{7, 17}, {14, 11}}}},     // up and left
        {{10, 10}, {10, 10}, std::nullopt},            // a point: no direction, no head
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from (" << c.from.x() << ", " << c.from.y()
                                          << ") to (" << c.to.x() << ", " << c.to.y() << ")");
        ops.clear();
        // Red differs from both the pen and the default brush, so a head filled with the caller's
        // brush, or a point arrow that resets the brush, would show.
        canvas.SetBrushColor(clRed);
        DrawArrow(canvas, c.from.x(), c.from.y(), c.to.x(), c.to.y());

        DrawOps expected = {Line(c.from.x(), c.from.y(), c.to.x(), c.to.y())};
        if (c.wings) expected.push_back(Head(c.wings->first, c.to, c.wings->second));
        EXPECT_EQ(ops, expected);
        EXPECT_EQ(canvas.PenPos(), c.to);
        // A head leaves the brush clear (and so white); without one it stays as it was.
        EXPECT_EQ(canvas.GetBrushStyle(), c.wings ? BrushStyle::Clear : BrushStyle::Solid);
        EXPECT_EQ(canvas.BrushColor(), c.wings ? clWhite : clRed);
    }
}

TEST_F(ArrowTest, PointArrowLeavesAClearBrushClear) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawArrow(canvas, 10, 10, 10, 10);
    EXPECT_EQ(canvas.GetBrushStyle(), BrushStyle::Clear);
}

TEST_F(ArrowTest, HeadIsFilledWithThePenColourAndLeavesPenAndFontAlone) {
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(3);
    canvas.SetFontColor(clRed);
    // The head is expected filled although the brush starts clear. Its wings are the same as with
    // a pen of width 1.
    canvas.SetBrushStyle(BrushStyle::Clear);
    DrawArrow(canvas, 100, 50, 60, 50);
    constexpr QRgb kBlue = 0x0000FF;
    const DrawOps expected = {LineOp{100, 50, 60, 50, 3, kBlue},
                              PolygonOp{{{{77, 54}, {60, 50}, {77, 46}}}, kBlue, 3, kBlue}};
    EXPECT_EQ(ops, expected);
    EXPECT_EQ(canvas.PenColor(), clBlue);
    EXPECT_EQ(canvas.PenWidth(), 3);
    EXPECT_EQ(canvas.FontColor(), clRed);
    EXPECT_EQ(canvas.BrushColor(), clWhite);
}

TEST_F(ArrowTest, LeftArrowPaintsItsHeadSolid) {
    // Inside the head, between tip and wings, the fill must reach the pixels.
    canvas.SetRecorder(nullptr);
    DrawArrow(canvas, 100, 50, 60, 50);
    const QImage image = surface.TakeImage();
    // This pixel also lies on the shaft, so the next one is what proves the fill: 14 from the tip
    // the head reaches 14 * 4 / 17, about 3.3, to either side, which takes in y = 52 (2 off the
    // axis) but not y = 56 (6 off).
    EXPECT_EQ(image.pixel(70, 50) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(image.pixel(74, 52) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(image.pixel(74, 56) & 0xFFFFFFu, kWhite);
    EXPECT_EQ(image.pixel(90, 50) & 0xFFFFFFu, kBlack);
}

} // namespace
} // namespace schriftlich
