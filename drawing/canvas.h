#pragma once

#include "drawing/colors.h"
#include "drawing/drawops.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace schriftlich {

enum class FontStyle { Regular, Bold };
enum class BrushStyle { Solid, Clear };

class FontFace;
class GlyphPainter;

// The screen's logical pixels per inch, read once; 96 where there is no screen.
int FontDpi();

// Character height in pixels of a font of `points` size: MulDiv(points, dpi, 72).
int FontPixelHeight(int points, int dpi = FontDpi());

// The drawing state and operations every worksheet draws with. Coordinates are
// whole pixels of the surface, y downwards; a text's (X, Y) is the top-left
// corner of its first character cell. Widths are whole and additive: the width
// of a text is the sum of the advances of its characters, and text is laid out
// at exactly those advances, so what is measured is what is drawn.
class Canvas {
public:
    // Draws on `image` (which must outlive the canvas); starts in the initial
    // state: default font, clWindowText, black 1-px pen, solid white brush.
    // Glyphs that land on one colour are copied from a pixel cache (see
    // GlyphPainter), here and on an image painted at a scale.
    explicit Canvas(QImage& image);
    // Draws through `painter` onto any paint device (a PDF or SVG writer, a
    // printer, an image at a higher resolution), laid out on a sheet of `size`
    // worksheet pixels; the painter's transform maps those to the device. Text
    // stays text and lines stay lines: glyph runs with their font, and on an SVG
    // writer, which would turn glyph runs into outlines, each text whole as text.
    // The painter must outlive the canvas.
    Canvas(QPainter& painter, QSize size);
    // Paints nothing and only records, laying out on a sheet of `size`: the
    // drawing of a worksheet without the cost of its pixels.
    explicit Canvas(QSize size);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetFontName(const QString& name);
    void SetFontSize(int points);
    void SetFontStyle(FontStyle style);
    void SetFontColor(TColor color) { fontColor_ = color; }
    TColor FontColor() const { return fontColor_; }

    void SetPenWidth(int width) { penWidth_ = width; }
    int PenWidth() const { return penWidth_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    TColor PenColor() const { return penColor_; }

    // A colour makes a clear brush solid; a clear brush is white.
    void SetBrushColor(TColor color);
    void SetBrushStyle(BrushStyle style);
    TColor BrushColor() const { return brushColor_; }
    BrushStyle GetBrushStyle() const { return brushStyle_; }

    void TextOut(int X, int Y, const QString& text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);

    void MoveTo(int X, int Y) { penPos_ = QPoint(X, Y); }
    void LineTo(int X, int Y);
    void Polygon(QPoint p1, QPoint p2, QPoint p3);
    QPoint PenPos() const { return penPos_; }

    // The colours drawn: as on the screen (the default) or for paper.
    void SetInk(Ink ink) { ink_ = ink; }

    // Every operation that reaches the surface is appended here when set.
    void SetRecorder(DrawOps* ops) { recorder_ = ops; }
    // The step of every recorded operation, appended alongside it.
    void SetStepRecorder(std::vector<int>* steps) { stepRecorder_ = steps; }

    // What the operations that follow write of the task's written working: one
    // of the digits the pupil writes (its index among the working's cells),
    // what is given with the task (its numbers, signs and rules), or a mark of
    // the working that is no such digit (a note, an arrow, a crossing-out, a
    // label, the result stated in words). A practice sheet shows what is given,
    // a box for each digit, and leaves the marks out.
    static constexpr int kGiven = -1;
    static constexpr int kMark = -2;
    // A sign or rule of the working that shows where its digits go (a
    // division's minus signs and the rules under its subtrahends): shown on a
    // practice sheet with help, the pupil's to place without.
    static constexpr int kGuide = -3;
    void SetCell(int cell) { cell_ = cell; }
    int Cell() const { return cell_; }
    // The cell of every recorded operation, appended alongside it.
    void SetCellRecorder(std::vector<int>* cells) { cellRecorder_ = cells; }

    // Steps: a worksheet marks which of its steps, counted from 1, the
    // operations that follow belong to, so that it can be shown step by step.
    // Operations before the first mark belong to no step (0).
    void SetStep(int step);
    int Step() const { return step_; }
    // The highest step marked so far.
    int Steps() const { return steps_; }
    // Paint and record only the operations of steps 1..`lastStep` (0: all). The
    // state (font, colours, pen, brush, pen position) still changes exactly as
    // on the whole sheet, so what is drawn lands where it does there; the drawn
    // extent stays that of the whole sheet, so that all stages line up.
    void SetStage(int lastStep) { stage_ = lastStep; }
    // Marks `step`: `under` (extents of its operations, see CollectExtents) is
    // painted at once in `color` as a highlight, and the background box of its
    // texts takes that colour instead of the brush's.
    void SetHighlight(int step, const std::vector<QRect>& under, const QColor& color);
    // Appends the step and extent of every drawn operation to `extents`.
    void CollectExtents(std::vector<std::pair<int, QRect>>* extents) { extents_ = extents; }
    bool DrewAnything() const { return drewAnything_; }
    // The extent of everything drawn so far: text cells, and lines and polygons
    // with their pen. Empty when nothing was drawn.
    QRect DrawnBounds() const { return bounds_; }

    // Ends painting; the image then holds the finished picture.
    void Finish();

private:
    const FontFace& Face();
    // Whether the current step is painted and recorded at this stage.
    bool Shown() const { return stage_ <= 0 || step_ <= stage_; }
    void Record(DrawOp op, const QRect& extent);
    // A pen narrower than one pixel still paints one pixel wide.
    int StrokeWidth() const { return penWidth_ < 1 ? 1 : penWidth_; }
    void DrawCharacter(const FontFace& face, int x, int y, char32_t c, const QColor& color);

    std::unique_ptr<QPainter> ownPainter_; // when drawing on an image
    QPainter* painter_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool textAsText_ = false;              // whole texts through drawText instead of glyph runs
    std::unique_ptr<GlyphPainter> glyphs_; // when painting glyph runs

    QString fontName_;
    int fontSize_ = 0;
    FontStyle fontStyle_ = FontStyle::Regular;
    TColor fontColor_ = clWindowText;
    const FontFace* face_ = nullptr; // cached lookup of name/size/style

    int penWidth_ = 1;
    TColor penColor_ = clBlack;
    TColor brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Ink ink_ = Ink::Screen;
    QPoint penPos_{0, 0};

    DrawOps* recorder_ = nullptr;
    std::vector<int>* stepRecorder_ = nullptr;
    std::vector<int>* cellRecorder_ = nullptr;
    int cell_ = kGiven;
    int step_ = 0;
    int steps_ = 0;
    int stage_ = 0;
    int highlightStep_ = 0;
    QColor highlight_;
    std::vector<std::pair<int, QRect>>* extents_ = nullptr;
    bool drewAnything_ = false;
    QRect bounds_;
};

// The off-screen worksheet surface of one redraw: a white 32-bit image of the
// paint box's size with its canvas. Released when it goes out of scope, on every
// path.
class Surface {
public:
    explicit Surface(QSize size);
    Canvas& GetCanvas() { return *canvas_; }
    // Ends drawing and hands over the picture.
    QImage TakeImage();

private:
    QImage image_;
    std::unique_ptr<Canvas> canvas_;
};

// Font facts the render command publishes so that others can lay out with our
// numbers: the family actually used, the cell height and per-character advances.
struct FontFacts {
    QString family;
    int height = 0;
};
FontFacts DescribeFont(const QString& name, int points, FontStyle style);
int CharAdvance(const QString& name, int points, FontStyle style, char32_t ch);

} // namespace schriftlich
