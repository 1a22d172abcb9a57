/*
 * Draws text, lines and triangles into a QImage and passes a description of each to a recorder, if
 * one is set. Canvas keeps the font, pen, brush and pen position between calls; TextOut and LineTo
 * move that position on. Measuring and drawing share glyph tables from FaceFor, so a measured
 * width equals the drawn one. Without a painter, as for a null image, measuring and recording
 * still work. Surface pairs an image with its canvas and ends the painting before it gives the
 * image away.
 */
#include "worksheet/canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPalette>
#include <QRawFont>
#include <QScreen>
#include <array>
#include <cmath>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

namespace schriftlich {

QColor ResolveColor(TColor color) {
    // Looked up at each call, so the text follows the current palette; black serves where no
    // application object exists.
    if (color == clWindowText)
        return qGuiApp ? QGuiApplication::palette().color(QPalette::WindowText) : QColor(Qt::black);
    if (color & 0xFF000000u) return QColor(Qt::black);
    // The lowest byte is red, then green, then blue: 0x0000FF is pure red.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

int FontDpi() {
    // Settled by the first call and kept for the whole run, so that call must come after the
    // application object exists if the screen's value is to count; otherwise 96 stays.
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
    // Adding half the divisor rounds: 10 points at 96 dpi give (960 + 36) / 72 = 13. Negative
    // values are mirrored first, because integer division cuts towards zero.
    return static_cast<int>(n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72));
}

// A font with its metrics and glyphs looked up once. Text is always measured and
// laid out through these tables, so widths add up exactly and no string is ever
// shaped again on the redraw path.
class FontFace {
public:
    FontFace(const QString& name, int pixelHeight, bool bold)
        : name_(name), pixelHeight_(pixelHeight), bold_(bold) {
        font_.setFamily(name);
        // Qt takes only pixel sizes above zero; pixelHeight_ keeps the requested value, so that
        // Matches finds this face again.
        font_.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
        font_.setBold(bold);
        // Full hinting gives whole advances, and whole advances are what add up.
        font_.setHintingPreference(QFont::PreferFullHinting);
        font_.setKerning(false);
        raw_ = QRawFont::fromFont(font_);
        const QFontMetrics metrics(font_);
        metrics_ = metrics;
        ascent_ = metrics.ascent();
        height_ = metrics.ascent() + metrics.descent();
        // Lookup reads metrics_ and raw_, so the table can be filled only after both are set.
        for (char32_t c = 0; c < latin_.size(); ++c)
            latin_[c] = Lookup(c);
    }

    bool Matches(const QString& name, int pixelHeight, bool bold) const {
        return pixelHeight == pixelHeight_ && bold == bold_ && name == name_;
    }

    struct Glyph {
        int advance = 0;
        quint32 index = 0;
    };

    const Glyph& Get(char32_t c) const {
        if (c < latin_.size()) return latin_[c];
        auto it = other_.find(c);
        // Looked up on first use and then kept. The returned reference stays valid as the map
        // grows, since unordered_map does not move its elements.
        if (it == other_.end()) it = other_.emplace(c, Lookup(c)).first;
        return it->second;
    }

    const QFont& Font() const { return font_; }
    const QRawFont& Raw() const { return raw_; }
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }

private:
    Glyph Lookup(char32_t c) const {
        const QString s = QString::fromUcs4(&c, 1);
        Glyph g;
        // Each character is measured alone, so the width of a text is the plain sum of its
        // advances.
        g.advance = metrics_ ? metrics_->horizontalAdvance(s) : 0;
        const auto indexes = raw_.glyphIndexesForString(s);
        // Index 0 is the font's glyph for a missing character.
        g.index = indexes.isEmpty() ? 0 : indexes.front();
        return g;
    }

    QString name_;
    int pixelHeight_;
    bool bold_;
    QFont font_;
    QRawFont raw_;
    // Optional because QFontMetrics has no default constructor and the font is set up only in the
    // constructor's body.
    std::optional<QFontMetrics> metrics_;
    int ascent_ = 0;
    int height_ = 0;
    std::array<Glyph, 256> latin_{};
    mutable std::unordered_map<char32_t, Glyph> other_;
};

namespace {

// Faces live for the whole program, like the platform's own font cache; the
// worksheets use four of them.
const FontFace& FaceFor(const QString& name, int pixelHeight, bool bold) {
    // Held by pointer so that a face stays where it is when the vector grows: each Canvas keeps
    // the address in face_.
    static std::vector<std::unique_ptr<FontFace>> faces;
    for (const auto& face : faces)
        if (face->Matches(name, pixelHeight, bold)) return *face;
    faces.push_back(std::make_unique<FontFace>(name, pixelHeight, bold));
    return *faces.back();
}

template <typename F> void ForEachCodePoint(const QString& text, F&& f) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair counts as one character and uses up two units; a lone surrogate is
        // passed on as it is.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        f(c);
    }
}

} // namespace

Canvas::Canvas(QImage& image) : image_(image), width_(image.width()), height_(image.height()) {
    const QFont initial = qGuiApp ? QGuiApplication::font() : QFont();
    fontName_ = initial.family();
    // pointSize() is -1 for a font sized in pixels, and 10 points then stand in.
    fontSize_ = initial.pointSize() > 0 ? initial.pointSize() : 10;
    // QPainter cannot begin on a null image, so painter_ stays empty and the drawing methods test
    // it.
    if (!image_.isNull()) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

Canvas::~Canvas() {
    Finish();
}

void Canvas::Finish() {
    // May run twice, from TakeImage and again from the destructor; the second call finds no
    // painter.
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void Canvas::SetFontName(const QString& name) {
    fontName_ = name;
    // Only marks the face as stale. Face() looks it up at the next use, so several font changes in
    // a row cost one search.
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
    // Setting a colour also ends a clear brush, so Clear has to be set after the colour to take
    // effect.
    brushStyle_ = BrushStyle::Solid;
}

void Canvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    // The old colour is lost here: going back to Solid without a new colour fills with white.
    if (style == BrushStyle::Clear) brushColor_ = clWhite;
}

const FontFace& Canvas::Face() {
    if (!face_)
        face_ = &FaceFor(fontName_, FontPixelHeight(fontSize_), fontStyle_ == FontStyle::Bold);
    return *face_;
}

void Canvas::Record(DrawOp op) {
    drewAnything_ = true;
    if (recorder_) recorder_->push_back(std::move(op));
}

int Canvas::TextWidth(const QString& text) {
    const FontFace& face = Face();
    int width = 0;
    ForEachCodePoint(text, [&](char32_t c) { width += face.Get(c).advance; });
    return width;
}

int Canvas::TextHeight(const QString&) {
    return Face().Height();
}

void Canvas::TextOut(int X, int Y, const QString& text) {
    const FontFace& face = Face();
    // Kept between calls so that their memory is reused; both must be cleared before each text.
    thread_local QList<quint32> glyphs;
    thread_local QList<QPointF> positions;
    glyphs.clear();
    positions.clear();
    int width = 0;
    ForEachCodePoint(text, [&](char32_t c) {
        const auto& g = face.Get(c);
        glyphs.push_back(g.index);
        positions.push_back(QPointF(width, 0));
        width += g.advance;
    });

    const bool solid = brushStyle_ == BrushStyle::Solid;
    const QColor color = ResolveColor(fontColor_);
    const QColor background = ResolveColor(brushColor_);
    if (painter_) {
        // Painted before the glyphs, over the full advance width and font height, so new text
        // covers what stood there.
        if (solid && width > 0) painter_->fillRect(X, Y, width, face.Height(), background);
        if (!glyphs.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(face.Raw());
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            painter_->setPen(color);
            // A glyph run is placed by its baseline while Y is the top edge, hence the ascent.
            painter_->drawGlyphRun(QPointF(X, Y + face.Ascent()), run);
        }
    }
    // The mask drops the alpha byte, leaving 0xRRGGBB; no background is recorded for a clear
    // brush.
    Record(TextOp{X, Y, text, fontSize_, fontStyle_ == FontStyle::Bold, color.rgb() & 0xFFFFFFu,
                  solid ? std::optional<QRgb>(background.rgb() & 0xFFFFFFu) : std::nullopt});
    penPos_ = QPoint(X + width, Y);
}

namespace {

// A one-pixel line from `from` up to but not including `to`.
void ThinLine(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    if (from == to) return;
    if (from.y() == to.y()) {
        // Going left, the start is included and the end left out: from 5 to 2 the pixels are 3, 4
        // and 5, so the rectangle begins at 2 + 1.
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
    // Bresenham's method: err tells which axis is due. From (0,0) to (3,1) it starts at 2 and
    // yields (0,0), (1,0) and (2,1).
    int err = dx + dy;
    int x = from.x();
    int y = from.y();
    std::vector<QPoint> points;
    while (x != to.x() || y != to.y()) {
        points.emplace_back(x, y);
        // Both tests need the same e2, taken before err changes; when both hold, the step is
        // diagonal.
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

} // namespace

void Canvas::LineTo(int X, int Y) {
    const QPoint from = penPos_;
    const QPoint to(X, Y);
    const QColor color = ResolveColor(penColor_);
    if (painter_) {
        if (penWidth_ <= 1) {
            ThinLine(*painter_, from, to, color);
        } else {
            painter_->setPen(QPen(color, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter_->drawLine(from, to);
        }
    }
    Record(
        LineOp{from.x(), from.y(), X, Y, penWidth_ <= 1 ? 1 : penWidth_, color.rgb() & 0xFFFFFFu});
    // The next line starts here, even when nothing was painted.
    penPos_ = to;
}

void Canvas::Polygon(QPoint p1, QPoint p2, QPoint p3) {
    const QColor pen = ResolveColor(penColor_);
    const bool solid = brushStyle_ == BrushStyle::Solid;
    const QColor fill = ResolveColor(brushColor_);
    if (painter_) {
        const QPoint points[3] = {p1, p2, p3};
        painter_->setPen(
            QPen(pen, penWidth_ <= 1 ? 1 : penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_->setBrush(solid ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter_->drawPolygon(points, 3, Qt::OddEvenFill);
        painter_->setBrush(Qt::NoBrush);
    }
    Record(PolygonOp{{{{p1.x(), p1.y()}, {p2.x(), p2.y()}, {p3.x(), p3.y()}}},
                     pen.rgb() & 0xFFFFFFu,
                     penWidth_ <= 1 ? 1 : penWidth_,
                     solid ? std::optional<QRgb>(fill.rgb() & 0xFFFFFFu) : std::nullopt});
}

Surface::Surface(QSize size) {
    // An empty size leaves the image null, and the canvas then paints nothing.
    if (size.width() > 0 && size.height() > 0) {
        image_ = QImage(size, QImage::Format_RGB32);
        // QImage reports failed memory by a null image, which would otherwise pass for an empty
        // surface.
        if (image_.isNull()) throw std::bad_alloc();
        // A new QImage holds undefined pixels, so it is filled before the canvas starts painting.
        image_.fill(Qt::white);
    }
    canvas_ = std::make_unique<Canvas>(image_);
}

QImage Surface::TakeImage() {
    // The painter must end before its image is moved away. Later drawing calls reach no pixels.
    canvas_->Finish();
    return std::move(image_);
}

FontFacts DescribeFont(const QString& name, int points, FontStyle style) {
    const FontFace& face = FaceFor(name, FontPixelHeight(points), style == FontStyle::Bold);
    // QFontInfo names the family actually matched, which may differ from the one asked for.
    return FontFacts{QFontInfo(face.Font()).family(), face.Height()};
}

int CharAdvance(const QString& name, int points, FontStyle style, char32_t ch) {
    // Comes from the same table as TextWidth, so sums of these advances agree with it.
    return FaceFor(name, FontPixelHeight(points), style == FontStyle::Bold).Get(ch).advance;
}

} // namespace schriftlich
