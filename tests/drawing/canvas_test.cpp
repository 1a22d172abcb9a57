/*
 * Pins down how Canvas turns calls into pixels and into recorded operations, and that the
 * worksheets drawn through it come out the same on every kind of target tried here. Pixel tests
 * draw on a small white image and finish the canvas before they read it; recording tests attach a
 * list of operations and compare it whole. Colours, font and brush are canvas state that carries
 * over from call to call, so the order of the setters matters in many tests. The remaining tests
 * cover point-to-pixel conversion and the wording of error messages.
 */
#include "division/worksheet.h"
#include "drawing/canvas.h"
#include "multiplication/worksheet.h"
#include "redraw/redraw.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// A tiny white image and its canvas, so that single pixels can be checked.
struct TinySurface {
    // A new QImage has undefined pixels, so it is filled before the canvas is made on it.
    explicit TinySurface(int w = 40, int h = 20) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        canvas = std::make_unique<Canvas>(image);
    }
    // Ends the drawing and hands out the image; the tests go through this before they look at
    // pixels.
    const QImage& Finish() {
        canvas->Finish();
        return image;
    }
    // The painted pixels of one row as a string: '#' not white, '.' white.
    std::string Row(int y) {
        Finish();
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
        return row;
    }
    // Declared before the canvas that paints on it: members are destroyed in reverse order, so the
    // canvas goes while its image still exists.
    QImage image;
    std::unique_ptr<Canvas> canvas;
};

// Counts every pixel that is not pure white, faint blends included, so a match with an expected
// number also rules out stray pixels.
int PaintedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

struct ThinLineCase {
    QPoint from, to;
    std::vector<QPoint> painted;
};

TEST(CanvasLine, OnePixelPenPaintsUpToButNotIncludingTheEndPoint) {
    // The start is painted and the end is not, so a line and its reverse differ: (2, 5) to (6, 5)
    // covers x = 2 to 5, the way back covers x = 6 to 3. A line of no length paints nothing.
    const ThinLineCase cases[] = {
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {{3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {{4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        {{7, 7}, {7, 7}, {}},
    };
    for (const auto& c : cases) {
        TinySurface s(10, 10);
        s.canvas->MoveTo(c.from.x(), c.from.y());
        s.canvas->LineTo(c.to.x(), c.to.y());
        const QImage& image = s.Finish();
        for (const QPoint& p : c.painted)
            EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
        // With the listed pixels found black, an equal count means that nothing else was painted,
        // the end point included.
        EXPECT_EQ(PaintedPixels(image), int(c.painted.size()))
            << "from " << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
    }
}

TEST(CanvasLine, TheWorkedExampleRowFromTenToNineteen) {
    TinySurface s(30, 10);
    s.canvas->MoveTo(10, 5);
    s.canvas->LineTo(20, 5);
    EXPECT_EQ(s.Row(5), "..........##########..........");
    EXPECT_EQ(PaintedPixels(s.image), 10);
}

TEST(CanvasLine, WidePenIsCentredOnTheLineWithRoundEnds) {
    TinySurface s(30, 12);
    s.canvas->SetPenWidth(2);
    s.canvas->SetPenColor(clRed);
    s.canvas->MoveTo(10, 5);
    s.canvas->LineTo(20, 5);
    const QImage& image = s.Finish();
    // Two rows thick, one on either side of y = 5, in the pen's colour.
    int rows = 0;
    // A pen of width 2 centred on y = 5 could settle on rows 4 and 5 or on rows 5 and 6. Either is
    // accepted, but not three rows, and the check of row 5 further down makes it one of the two.
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // Exactly red: a blend with the white ground, as anti-aliasing gives, would fail
                // here.
                EXPECT_EQ(image.pixel(x, y), qRgb(255, 0, 0));
                any = true;
            }
        if (any) {
            EXPECT_GE(y, 4);
            EXPECT_LE(y, 6);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 2);
    // The middle is covered end to end, and the round caps reach at most one
    // pixel (half the width) past either end.
    for (int x = 10; x < 20; ++x)
        EXPECT_NE(image.pixel(x, 5) & 0xFFFFFF, 0xFFFFFFu) << x;
    // With caps of radius 1 the ink may run from 10 - 1 = 9 to 20 + 1 = 21, so columns 8 and 22
    // must stay white.
    for (int y = 0; y < image.height(); ++y) {
        EXPECT_EQ(image.pixel(8, y), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(22, y), qRgb(255, 255, 255));
    }
}

TEST(CanvasText, SolidBrushBlanksTheCellRectangleAndClearBrushDoesNot) {
    for (const bool clear : {false, true}) {
        TinySurface s(60, 40);
        Canvas& c = *s.canvas;
        c.SetFontName("Verdana");
        c.SetFontSize(20);
        c.SetFontStyle(FontStyle::Bold);
        // A line right through where the cell of "-" will be: a "-" leaves the
        // top of its cell free of ink, so only the background can hide the line.
        c.MoveTo(0, 3);
        c.LineTo(60, 3);
        // Set only after the line is drawn; without this call the brush is still the initial solid
        // white one, which is what blanks the cell.
        if (clear) c.SetBrushStyle(BrushStyle::Clear);
        c.TextOut(5, 2, "-");
        const int w = c.TextWidth("-");
        const QImage& image = s.Finish();
        for (int x = 0; x < 60; ++x) {
            // The cell covers x = 5 up to but not including 5 + w. Outside it the line must
            // survive with either brush.
            const bool underCell = x >= 5 && x < 5 + w;
            const bool hidden = !clear && underCell;
            EXPECT_EQ(image.pixel(x, 3) == qRgb(255, 255, 255), hidden)
                << "x " << x << " clear " << clear;
        }
    }
}

TEST(CanvasText, TextIsLaidOutAtTheMeasuredAdvances) {
    // "14" drawn at once must be pixel for pixel "1" and "4" drawn one after the
    // other at the width of "1": what the worksheets measure is what they draw.
    for (const int size : {20, 16, 10}) {
        TinySurface whole(80, 40), parts(80, 40);
        for (Canvas* c : {whole.canvas.get(), parts.canvas.get()}) {
            c->SetFontName("Verdana");
            c->SetFontSize(size);
            c->SetFontStyle(FontStyle::Bold);
        }
        whole.canvas->TextOut(3, 2, "14\u00B7\u00DC");
        parts.canvas->TextOut(3, 2, "1");
        int x = 3 + parts.canvas->TextWidth("1");
        for (const char16_t* t : {u"4", u"\u00B7", u"\u00DC"}) {
            parts.canvas->TextOut(x, 2, QString::fromUtf16(t));
            x += parts.canvas->TextWidth(QString::fromUtf16(t));
        }
        // TextOut leaves the pen at the right end of the text, at the y it was given, so the pen
        // position equals the sum of the single widths.
        EXPECT_EQ(whole.canvas->PenPos(), QPoint(x, 2));
        EXPECT_EQ(whole.Finish(), parts.Finish()) << "size " << size;
        // Two blank images would be equal too, so this makes sure that something was drawn.
        EXPECT_GT(PaintedPixels(whole.image), 0);
    }
}

TEST(CanvasText, PaintsWhatQtPaintsOnWhiteAndAcrossEarlierDrawing) {
    // Glyphs that land on untouched white are copied from a cache; the rest are
    // blended by Qt. Both must give Qt's own pixels, also where text crosses a
    // line drawn before it or runs off the edge.
    for (const bool acrossLine : {false, true}) {
        TinySurface ours(70, 40);
        QImage theirs(70, 40, QImage::Format_RGB32);
        theirs.fill(Qt::white);
        Canvas& c = *ours.canvas;
        c.SetFontName("Verdana");
        c.SetFontSize(16);
        c.SetFontStyle(FontStyle::Bold);
        c.SetFontColor(clRed);
        // QPainter's drawText paints no background by default, so the canvas must not blank the
        // cells either, or the line would vanish on one side only.
        c.SetBrushStyle(BrushStyle::Clear);
        if (acrossLine) {
            c.MoveTo(0, 15);
            c.LineTo(70, 15);
        }
        c.TextOut(4, 3, "8\u00DC5");
        c.TextOut(60, 3, "9"); // partly outside the right edge

        QFont font("Verdana");
        // The reference font has to match the canvas in pixel size, weight, hinting and kerning; a
        // difference in one of them could move or reshape glyphs and fail the exact comparison.
        font.setPixelSize(FontPixelHeight(16));
        font.setBold(true);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setKerning(false);
        QPainter painter(&theirs);
        if (acrossLine) painter.fillRect(0, 15, 70, 1, Qt::black);
        painter.setFont(font);
        painter.setPen(Qt::red);
        // TextOut takes the top of the cell and drawText the baseline, hence the ascent added to y
        // = 3.
        const int ascent = QFontMetrics(font).ascent();
        painter.drawText(4, 3 + ascent, "8");
        painter.drawText(4 + c.TextWidth("8"), 3 + ascent, "\u00DC");
        painter.drawText(4 + c.TextWidth("8\u00DC"), 3 + ascent, "5");
        painter.drawText(60, 3 + ascent, "9");
        painter.end();
        EXPECT_EQ(ours.Finish(), theirs) << "across a line: " << acrossLine;
    }
}

TEST(CanvasText, WidthsAddUpOverEveryPairOfCharactersTheWorksheetsUse) {
    // The 95 printable ASCII characters and three more make 98, so 98 * 98 = 9604 pairs are
    // measured for each of the four fonts. Kerning between any two of them would break the sum.
    QString alphabet;
    for (char16_t ch = 0x20; ch <= 0x7E; ++ch)
        alphabet += QChar(ch);
    alphabet += QStringLiteral("\u00B7\u00DC\u00FC");
    // One pixel is enough, as the test only measures and never draws.
    QImage image(1, 1, QImage::Format_RGB32);
    Canvas c(image);
    c.SetFontName("Verdana");
    for (const auto& [size, style] :
         {std::pair{20, FontStyle::Bold}, std::pair{16, FontStyle::Bold},
          std::pair{10, FontStyle::Bold}, std::pair{10, FontStyle::Regular}}) {
        c.SetFontSize(size);
        c.SetFontStyle(style);
        EXPECT_EQ(c.TextWidth(""), 0);
        const int height = c.TextHeight("1");
        for (QChar a : alphabet) {
            EXPECT_EQ(c.TextHeight(a), height);
            for (QChar b : alphabet)
                ASSERT_EQ(c.TextWidth(QString(a) + b), c.TextWidth(a) + c.TextWidth(b))
                    << size << " '" << QString(a).toStdString() << QString(b).toStdString() << "'";
        }
    }
}

TEST(CanvasFont, PointsToPixelsRoundLikeMulDiv) {
    struct Case {
        int points, dpi, pixels;
    };
    // The result is points * dpi / 72, rounded: 20 * 96 / 72 = 26.67 gives 27, and 10 * 96 / 72 =
    // 13.33 gives 13. The halves are 9 * 100 / 72 = 12.5, giving 13, and 1 * 36 / 72 = 0.5, giving
    // 1.
    const Case cases[] = {{20, 96, 27},
                          {16, 96, 21},
                          {10, 96, 13},
                          {20, 120, 33},
                          {16, 120, 27},
                          {10, 120, 17},
                          {20, 144, 40},
                          {16, 144, 32},
                          {10, 144, 20},
                          {12, 96, 16},
                          // halves round away from zero, for negative sizes too
                          {9, 100, 13},
                          {1, 36, 1},
                          {-9, 100, -13},
                          {-1, 36, -1},
                          {-10, 96, -13}};
    for (const auto& c : cases)
        EXPECT_EQ(FontPixelHeight(c.points, c.dpi), c.pixels) << c.points << "pt at " << c.dpi;
}

TEST(CanvasBrush, ColourAndStyleAreCoupled) {
    TinySurface s;
    Canvas& c = *s.canvas;
    EXPECT_EQ(c.GetBrushStyle(), BrushStyle::Solid);
    EXPECT_EQ(c.BrushColor(), clWhite);
    c.SetBrushColor(clRed);
    // Going clear drops the red for white, and setting a colour later makes the brush solid again.
    // Code that wants a clear brush must therefore set the style last.
    c.SetBrushStyle(BrushStyle::Clear);
    EXPECT_EQ(c.BrushColor(), clWhite);
    c.SetBrushColor(clBlack);
    EXPECT_EQ(c.GetBrushStyle(), BrushStyle::Solid);
    EXPECT_EQ(c.BrushColor(), clBlack);
}

TEST(CanvasPolygon, SolidBrushFillsClearBrushOnlyOutlines) {
    for (const bool clear : {false, true}) {
        TinySurface s(20, 20);
        s.canvas->SetBrushColor(clRed);
        if (clear) s.canvas->SetBrushStyle(BrushStyle::Clear);
        // The slanted side runs along x + y = 19, so (5, 5) with sum 10 is inside and (15, 15)
        // with sum 30 is outside.
        s.canvas->Polygon({2, 2}, {17, 2}, {2, 17});
        const QImage& image = s.Finish();
        EXPECT_EQ(image.pixel(2, 2), qRgb(0, 0, 0)); // outline in the black pen
        EXPECT_EQ(image.pixel(5, 5), clear ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(15, 15), qRgb(255, 255, 255)); // outside
    }
}

TEST(CanvasRecording, OperationsAreRecordedWithResolvedColours) {
    // The palette belongs to the whole application, so it is put back once the drawing is done.
    // The checks before that point are EXPECTs, which do not leave the test early and so cannot
    // skip the restore.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    QGuiApplication::setPalette(palette);

    DrawOps ops;
    TinySurface s;
    Canvas& c = *s.canvas;
    c.SetRecorder(&ops);
    EXPECT_FALSE(c.DrewAnything());
    c.SetFontName("Verdana");
    c.SetFontSize(10);
    c.TextOut(1, 2, "a"); // the initial font colour is the scheme's window text
    c.SetFontColor(clBlue);
    c.SetBrushStyle(BrushStyle::Clear);
    c.TextOut(3, 4, "b");
    c.SetPenWidth(2);
    c.MoveTo(0, 1);
    c.LineTo(5, 1);
    // This also ends the clear style set for "b", so the polygon gets a red fill; the pen width of
    // 2 carries over from the line.
    c.SetBrushColor(clRed);
    c.Polygon({0, 0}, {3, 0}, {0, 3});
    QGuiApplication::setPalette(saved);

    // Setters and MoveTo add no entry of their own; their effect shows in the fields of the next
    // operation. A text's last field is its background: white under the solid brush, none under
    // the clear one. Colours are stored without alpha, hence the mask.
    const DrawOps expected{
        TextOp{1, 2, "a", 10, false, qRgb(10, 20, 30) & 0xFFFFFF, 0xFFFFFF},
        TextOp{3, 4, "b", 10, false, 0x0000FF, std::nullopt},
        LineOp{0, 1, 5, 1, 2, 0x000000},
        PolygonOp{{{{0, 0}, {3, 0}, {0, 3}}}, 0x000000, 2, 0xFF0000},
    };
    EXPECT_EQ(ops, expected);
    EXPECT_TRUE(c.DrewAnything());
}

// A canvas without pixels lays out on its sheet's size: the division wraps its
// columns by the height and the multiplication centres by the width, so its
// operations are those of the redraw on a real surface of that size.
TEST(CanvasRecording, WithoutPixelsRecordsWhatTheRedrawDraws) {
    // Lambdas that capture nothing convert to plain function pointers, which lets both worksheets
    // share one table.
    const struct {
        Mode mode;
        QString a, b;
        void (*paint)(Canvas&, const QString&, const QString&);
    } cases[] = {
        {Mode::Division, "1", "97",
         [](Canvas& c, const QString& a, const QString& b) { PaintDivision(c, a, b); }},
        {Mode::Multiplication, "145,8", "14,03",
         [](Canvas& c, const QString& a, const QString& b) { PaintMultiplication(c, a, b); }}};
    for (const QSize size : {QSize(1022, 609), QSize(700, 300)}) {
        for (const auto& c : cases) {
            DrawOps painted, recorded;
            Redraw(TaskInput{c.mode, c.a, c.b, size}, &painted);
            Canvas canvas(size);
            canvas.SetRecorder(&recorded);
            c.paint(canvas, c.a, c.b);
            EXPECT_EQ(canvas.Width(), size.width());
            EXPECT_EQ(canvas.Height(), size.height());
            EXPECT_EQ(recorded, painted) << c.a.toStdString() << ", " << c.b.toStdString();
            EXPECT_TRUE(canvas.DrewAnything());
        }
    }
}

TEST(Surface, StartsWhiteAtThePaintBoxSizeAndABlankRedrawStaysSo) {
    // One empty input is enough to leave the sheet blank, even with a valid second number, but the
    // image still has the full size.
    const Picture picture = Redraw(TaskInput{Mode::Multiplication, "", "14,03", QSize(1022, 609)});
    EXPECT_FALSE(picture.drawn);
    ASSERT_EQ(picture.image.size(), QSize(1022, 609));
    EXPECT_EQ(picture.image.depth(), 32);
    EXPECT_EQ(PaintedPixels(picture.image), 0);
}

// Drawing on another device (here an image at twice the resolution, through a
// scaled painter) records exactly the operations of the window's redraw, and the
// drawn extent holds every painted pixel.
TEST(OtherDevices, DrawTheSameOperationsAndTheExtentHoldsThePicture) {
    struct Case {
        Mode mode;
        const char* text1;
        const char* text2;
    };
    const Case cases[] = {{Mode::Multiplication, "145,8", "14,03"},
                          {Mode::Division, "1458", "143"},
                          {Mode::Division, "1", "97"},
                          {Mode::Multiplication, "", "1"}};
    const QSize size(1022, 609);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text1);
        DrawOps screen;
        const Picture picture = Redraw(TaskInput{c.mode, c.text1, c.text2, size}, &screen);

        QImage twice(size * 2, QImage::Format_RGB32);
        twice.fill(Qt::white);
        DrawOps device;
        WorksheetDrawing drawing;
        {
            // The inner block ends the painter before the pixels of the image are counted.
            // Operations are recorded in sheet units, before the scaling by 2, which is why they
            // can equal those of the screen.
            QPainter painter(&twice);
            painter.scale(2, 2);
            drawing = DrawWorksheet(painter, TaskInput{c.mode, c.text1, c.text2, size}, &device);
        }
        EXPECT_EQ(device, screen);
        EXPECT_EQ(drawing.drawn, picture.drawn);
        EXPECT_EQ(drawing.bounds, picture.bounds);

        // Works on a copy with the reported extent painted white: whatever is still coloured would
        // lie outside the bounds. The temporary painter is gone at the end of its statement, so
        // the count sees the finished fill.
        QImage outside = picture.image.copy();
        QPainter(&outside).fillRect(picture.bounds, Qt::white);
        EXPECT_EQ(PaintedPixels(outside), 0);
        EXPECT_EQ(PaintedPixels(twice) > 0, picture.drawn);
    }
}

// Only the last character decides. In ASCII order '7' and letters come after '.', so a point is
// added; a quote and a comma come before it and the point itself is not after it, so those
// messages stay as they are, as does an empty one.
TEST(ErrorReport, AppendsAPointOnlyAfterCharactersThatSortAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"ends with a digit 7", "ends with a digit 7."},
        {"already ends.", "already ends."},
        {"ends with a quote'", "ends with a quote'"},
        {"ends with a comma,", "ends with a comma,"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReportText(c.message), QString(c.shown));
}

} // namespace
