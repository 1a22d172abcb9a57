/*
 * Draws text, lines and triangles from a current font, pen, brush and step, and records each
 * drawing as an operation with the area it covers. Painting needs a QPainter and a shown step;
 * measuring, bounds and pen position work without either, so a canvas can also run just to measure
 * or record. Setters affect only what is drawn after them. Finish ends the painting, and Surface
 * relies on that before it hands out its image.
 */
#include "drawing/canvas.h"

#include "drawing/fontcache.h"
#include "drawing/whiteimage.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QScreen>
#include <cmath>
#include <new>
#include <vector>

namespace schriftlich {

int FontDpi() {
    // Determined once, on the first call, and kept for the whole run. A first call without an
    // application or screen therefore fixes 96.
    static const int dpi = [] {
        const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
        const int d = screen ? qRound(screen->logicalDotsPerInchY()) : 0;
        return d > 0 ? d : 96;
    }();
    return dpi;
}

int FontPixelHeight(int points, int dpi) {
    // MulDiv: rounded to nearest, halves away from zero.
    const long long n = static_cast<long long>(points) * dpi;
    // Adding 36, half of 72, turns the truncating division into rounding: 16 points at 96 dpi are
    // 1536, and 1572 / 72 gives 21. Negative sizes are negated first because integer division
    // truncates toward zero.
    return static_cast<int>(n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72));
}

namespace {

// Joins surrogate pairs into one code point; an unpaired surrogate is passed on as it is.
// Measuring and painting both go through here, so they split a text the same way.
template <typename F> void ForEachCodePoint(const QString& text, F&& f) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        f(c);
    }
}

// The canvas starts with the application's font, as a fresh surface does.
void InitialFont(QString& name, int& size) {
    const QFont initial = qGuiApp ? QGuiApplication::font() : QFont();
    name = initial.family();
    // pointSize() is -1 for a font set in pixels, hence the fallback to 10.
    size = initial.pointSize() > 0 ? initial.pointSize() : 10;
}

// Shapes get hard pixel edges, while text stays smoothed.
void SetHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

} // namespace

// A null image leaves the canvas without a painter: it still measures and records. Otherwise the
// image must stay in place until Finish, as the painter writes into it.
Canvas::Canvas(QImage& image) : width_(image.width()), height_(image.height()) {
    InitialFont(fontName_, fontSize_);
    if (!image.isNull()) {
        ownPainter_ = std::make_unique<QPainter>(&image);
        painter_ = ownPainter_.get();
        SetHints(*painter_);
        glyphs_ = std::make_unique<GlyphPainter>(*painter_);
    }
}

// The painter is borrowed, so Finish lets go of it without ending it. For SVG output text is
// written as text, and no glyph painter is made.
Canvas::Canvas(QPainter& painter, QSize size)
    : painter_(&painter), width_(size.width()), height_(size.height()),
      textAsText_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
    InitialFont(fontName_, fontSize_);
    SetHints(painter);
    if (!textAsText_) glyphs_ = std::make_unique<GlyphPainter>(painter);
}

// No painter at all: for measuring and recording only.
Canvas::Canvas(QSize size) : width_(size.width()), height_(size.height()) {
    InitialFont(fontName_, fontSize_);
}

Canvas::~Canvas() {
    Finish();
}

// The glyph painter refers to the QPainter and so goes first. A second call does nothing, which
// lets the destructor follow an explicit Finish. Later drawing calls only record.
void Canvas::Finish() {
    glyphs_.reset();
    if (ownPainter_) {
        ownPainter_->end();
        ownPainter_.reset();
    }
    painter_ = nullptr;
}

void Canvas::SetFontName(const QString& name) {
    fontName_ = name;
    // Drops the cached face so that the next use looks it up with the new settings; each font
    // setter must do this.
    face_ = nullptr;
}

void Canvas::SetFontSize(int points) {
    fontSize_ = points;
    face_ = nullptr;
}

void Canvas::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    face_ = nullptr;
}

void Canvas::SetBrushColor(TColor color) {
    brushColor_ = color;
    // Choosing a color also switches filling on, for text backgrounds as well, until the style is
    // set to Clear.
    brushStyle_ = BrushStyle::Solid;
}

void Canvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    // Clear also forgets the color: going back to Solid through the style alone fills white.
    if (style == BrushStyle::Clear) brushColor_ = clWhite;
}

const FontFace& Canvas::Face() {
    if (!face_)
        face_ = &FaceFor(fontName_, FontPixelHeight(fontSize_), fontStyle_ == FontStyle::Bold);
    return *face_;
}

void Canvas::SetStep(int step) {
    step_ = step;
    // steps_ keeps the highest step set, even when a later call goes back to a lower one.
    if (step > steps_) steps_ = step;
}

// Fills the areas at once, so it has to come before the drawing that should lie on top of them.
void Canvas::SetHighlight(int step, const std::vector<QRect>& under, const QColor& color) {
    highlightStep_ = step;
    highlight_ = color;
    if (painter_)
        for (const QRect& rect : under)
            painter_->fillRect(rect, color);
}

// Bounds grow for hidden steps too, so they don't depend on which steps are shown. The recorders
// take shown operations only, and each gets one entry per operation, which keeps their indexes in
// line.
void Canvas::Record(DrawOp op, const QRect& extent) {
    drewAnything_ = true;
    bounds_ |= extent;
    if (!Shown()) return;
    if (recorder_) recorder_->push_back(std::move(op));
    if (stepRecorder_) stepRecorder_->push_back(step_);
    if (cellRecorder_) cellRecorder_->push_back(cell_);
    if (extents_) extents_->emplace_back(step_, extent);
}

int Canvas::TextWidth(const QString& text) {
    const FontFace& face = Face();
    int width = 0;
    // Sums whole-pixel advances, the same ones TextOut moves by, without kerning.
    ForEachCodePoint(text, [&](char32_t c) { width += face.Get(c).advance; });
    return width;
}

int Canvas::TextHeight(const QString&) {
    return Face().Height();
}

void Canvas::TextOut(int X, int Y, const QString& text) {
    const FontFace& face = Face();
    const int width = TextWidth(text);
    const bool solid = brushStyle_ == BrushStyle::Solid;
    const QColor color = ResolveColor(fontColor_, ink_);
    const QColor background = ResolveColor(brushColor_, ink_);
    if (painter_ && Shown()) {
        // Text of the highlighted step gets the highlight as its background; the brush color would
        // cover the marked area.
        const bool marked = step_ == highlightStep_ && highlight_.isValid();
        if (solid && width > 0)
            painter_->fillRect(X, Y, width, face.Height(), marked ? highlight_ : background);
        if (textAsText_) {
            face.DrawText(*painter_, X, Y, text, color);
        } else {
            int x = X;
            ForEachCodePoint(text, [&](char32_t c) {
                DrawCharacter(face, x, Y, c, color);
                x += face.Get(c).advance;
            });
        }
    }
    Record(TextOp{X, Y, text, fontSize_, fontStyle_ == FontStyle::Bold, color.rgb() & 0xFFFFFFu,
                  solid ? std::optional<QRgb>(background.rgb() & 0xFFFFFFu) : std::nullopt},
           QRect(X, Y, width, face.Height()));
    // The pen moves to the end of the text even when the step is hidden, so a following LineTo
    // starts at the same point either way.
    penPos_ = QPoint(X + width, Y);
}

// Each character is painted on its own at its measured place, so that what is
// measured is what is drawn.
void Canvas::DrawCharacter(const FontFace& face, int x, int y, char32_t c, const QColor& color) {
    // y is the top of the text, while glyphs are placed on the baseline, one ascent further down.
    glyphs_->Draw(face.RawFont(), face.Get(c).index, QPointF(x, y + face.Ascent()), color);
}

namespace {

// A one-pixel line from `from` up to but not including `to`.
void ThinLine(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    if (from == to) return;
    if (from.y() == to.y()) {
        // Running backwards, the start pixel is the rightmost one: from 5 to 2 this fills 3, 4 and
        // 5 and leaves out 2.
        const int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
        painter.fillRect(x0, from.y(), std::abs(to.x() - from.x()), 1, color);
        return;
    }
    if (from.x() == to.x()) {
        const int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
        painter.fillRect(from.x(), y0, 1, std::abs(to.y() - from.y()), color);
        return;
    }
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    int x = from.x();
    int y = from.y();
    std::vector<QPoint> points;
    // Bresenham's algorithm, with err tracking the distance from the ideal line. From (0,0) to
    // (3,1) it collects (0,0), (1,0) and (2,1), stopping before the end point.
    while (x != to.x() || y != to.y()) {
        points.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    painter.setPen(QPen(color, 1));
    painter.drawPoints(points.data(), static_cast<int>(points.size()));
}

// The pixels a pen of `width` may paint around the shape bounded by `box` (whose
// right and bottom edges are the last coordinates): half the width on every
// side, and at least the one pixel a thin line covers.
QRect PenExtent(const QRect& box, int width) {
    // Rounded up, so widths 1 and 2 both give 1: the box grows by 1 at the left and top and by 2
    // at the right and bottom.
    const int half = (width + 1) / 2;
    return box.adjusted(-half, -half, half + 1, half + 1);
}

} // namespace

void Canvas::LineTo(int X, int Y) {
    const QPoint from = penPos_;
    const QPoint to(X, Y);
    const QColor color = ResolveColor(penColor_, ink_);
    if (painter_ && Shown()) {
        // A one-pixel line leaves out its end point; wider ones go through QPainter with round
        // caps and cover it.
        if (StrokeWidth() == 1) {
            ThinLine(*painter_, from, to, color);
        } else {
            painter_->setPen(QPen(color, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter_->drawLine(from, to);
        }
    }
    Record(LineOp{from.x(), from.y(), X, Y, StrokeWidth(), color.rgb() & 0xFFFFFFu},
           PenExtent(QRect(from, to).normalized(), StrokeWidth()));
    penPos_ = to;
}

void Canvas::Polygon(QPoint p1, QPoint p2, QPoint p3) {
    const QColor pen = ResolveColor(penColor_, ink_);
    const bool solid = brushStyle_ == BrushStyle::Solid;
    const QColor fill = ResolveColor(brushColor_, ink_);
    if (painter_ && Shown()) {
        const QPoint points[3] = {p1, p2, p3};
        painter_->setPen(QPen(pen, StrokeWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_->setBrush(solid ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter_->drawPolygon(points, 3, Qt::OddEvenFill);
        // The brush is cleared on the painter so that this fill doesn't carry over to later
        // shapes.
        painter_->setBrush(Qt::NoBrush);
    }
    Record(PolygonOp{{{{p1.x(), p1.y()}, {p2.x(), p2.y()}, {p3.x(), p3.y()}}},
                     pen.rgb() & 0xFFFFFFu,
                     StrokeWidth(),
                     solid ? std::optional<QRgb>(fill.rgb() & 0xFFFFFFu) : std::nullopt},
           PenExtent(QPolygon({p1, p2, p3}).boundingRect(), StrokeWidth()));
}

// An empty size keeps the image null, and the canvas then only measures and records. The image has
// to exist before the canvas, which opens its painter on it.
Surface::Surface(QSize size) {
    if (size.width() > 0 && size.height() > 0) {
        image_ = NewWhiteImage(size);
    }
    canvas_ = std::make_unique<Canvas>(image_);
}

QImage Surface::TakeImage() {
    // The painter must be off the image before it is moved out.
    canvas_->Finish();
    return std::move(image_);
}

FontFacts DescribeFont(const QString& name, int points, FontStyle style) {
    const FontFace& face = FaceFor(name, FontPixelHeight(points), style == FontStyle::Bold);
    // Reports the family the system really resolved, which can differ from the requested name.
    return FontFacts{QFontInfo(face.Font()).family(), face.Height()};
}

int CharAdvance(const QString& name, int points, FontStyle style, char32_t ch) {
    return FaceFor(name, FontPixelHeight(points), style == FontStyle::Bold).Get(ch).advance;
}

} // namespace schriftlich
