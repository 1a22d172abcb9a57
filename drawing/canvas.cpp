#include "drawing/canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPalette>
#include <QRawFont>
#include <QScreen>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

namespace schriftlich {

QColor ResolveColor(TColor color) {
    if (color == clWindowText)
        return qGuiApp ? QGuiApplication::palette().color(QPalette::WindowText) : QColor(Qt::black);
    if (color & 0xFF000000u) return QColor(Qt::black);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor ResolveColor(TColor color, Ink ink) {
    if (ink == Ink::Paper && color == clBlue) return ResolveColor(clNavy);
    return ResolveColor(color);
}

int FontDpi() {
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
    }

    bool Matches(const QString& name, int pixelHeight, bool bold) const {
        return pixelHeight == pixelHeight_ && bold == bold_ && name == name_;
    }

    struct Glyph {
        int advance = -1; // -1: not looked up yet
        quint32 index = 0;
    };

    // Looked up on first use: a worksheet uses a few dozen characters, and
    // start-up should not wait for the rest.
    const Glyph& Get(char32_t c) const {
        if (c < latin_.size()) {
            if (latin_[c].advance < 0) latin_[c] = Lookup(c);
            return latin_[c];
        }
        auto it = other_.find(c);
        if (it == other_.end()) it = other_.emplace(c, Lookup(c)).first;
        return it->second;
    }

    // The pixels a glyph leaves on a white surface: the box around its ink, as an
    // offset from the top-left corner of its cell. Made once per character and
    // colour by letting Qt draw the glyph on a white scratch image, so copying
    // the box onto white is exactly what Qt would have painted there.
    struct Sprite {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<QRgb> pixels; // width × height, row by row
    };
    const Sprite& GetSprite(char32_t c, QRgb color) const {
        const std::uint64_t key = (std::uint64_t(c) << 32) | color;
        auto it = sprites_.find(key);
        if (it == sprites_.end()) it = sprites_.emplace(key, MakeSprite(c, color)).first;
        return it->second;
    }

    void DrawGlyph(QPainter& painter, int x, int y, char32_t c, const QColor& color) const {
        QGlyphRun run;
        run.setRawFont(raw_);
        run.setGlyphIndexes({Get(c).index});
        run.setPositions({QPointF(0, 0)});
        painter.setPen(color);
        painter.drawGlyphRun(QPointF(x, y + ascent_), run);
    }

    // The whole text as text, for devices that keep text only when it comes with
    // its characters (an SVG writer turns a glyph run into outlines).
    void DrawText(QPainter& painter, int x, int y, const QString& text, const QColor& color) const {
        painter.setFont(font_);
        painter.setPen(color);
        painter.drawText(QPointF(x, y + ascent_), text);
    }

    const QFont& Font() const { return font_; }
    int Height() const { return height_; }

private:
    Glyph Lookup(char32_t c) const {
        const QString s = QString::fromUcs4(&c, 1);
        Glyph g;
        g.advance = metrics_ ? metrics_->horizontalAdvance(s) : 0;
        const auto indexes = raw_.glyphIndexesForString(s);
        g.index = indexes.isEmpty() ? 0 : indexes.front();
        return g;
    }

    Sprite MakeSprite(char32_t c, QRgb color) const {
        // Generous margins: ink may reach outside the cell (overhangs, accents).
        const int pad = height_;
        QImage scratch(Get(c).advance + 2 * pad, height_ + 2 * pad, QImage::Format_RGB32);
        scratch.fill(Qt::white);
        {
            QPainter painter(&scratch);
            DrawGlyph(painter, pad, pad, c, QColor::fromRgb(color));
        }
        QRect ink;
        for (int y = 0; y < scratch.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = 0; x < scratch.width(); ++x)
                if (line[x] != 0xFFFFFFFFu) ink |= QRect(x, y, 1, 1);
        }
        Sprite sprite;
        if (ink.isEmpty()) return sprite;
        sprite.left = ink.left() - pad;
        sprite.top = ink.top() - pad;
        sprite.width = ink.width();
        sprite.height = ink.height();
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            sprite.pixels.insert(sprite.pixels.end(), line + ink.left(), line + ink.right() + 1);
        }
        return sprite;
    }

    QString name_;
    int pixelHeight_;
    bool bold_;
    QFont font_;
    QRawFont raw_;
    std::optional<QFontMetrics> metrics_;
    int ascent_ = 0;
    int height_ = 0;
    mutable std::array<Glyph, 256> latin_{};
    mutable std::unordered_map<char32_t, Glyph> other_;
    mutable std::unordered_map<std::uint64_t, Sprite> sprites_;
};

namespace {

// Faces live for the whole program, like the platform's own font cache; the
// worksheets use four of them.
const FontFace& FaceFor(const QString& name, int pixelHeight, bool bold) {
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
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        f(c);
    }
}

} // namespace

namespace {
// The canvas starts with the application's font, as a fresh surface does.
void InitialFont(QString& name, int& size) {
    const QFont initial = qGuiApp ? QGuiApplication::font() : QFont();
    name = initial.family();
    size = initial.pointSize() > 0 ? initial.pointSize() : 10;
}

void SetHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}
} // namespace

Canvas::Canvas(QImage& image) : width_(image.width()), height_(image.height()) {
    InitialFont(fontName_, fontSize_);
    if (!image.isNull()) {
        ownPainter_ = std::make_unique<QPainter>(&image);
        painter_ = ownPainter_.get();
        // Taken after the painter has begun, so that no later access detaches.
        bits_ = image.bits();
        stride_ = image.bytesPerLine();
        SetHints(*painter_);
    }
}

Canvas::Canvas(QPainter& painter, QSize size)
    : painter_(&painter), width_(size.width()), height_(size.height()),
      textAsText_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG) {
    InitialFont(fontName_, fontSize_);
    SetHints(painter);
}

Canvas::Canvas(QSize size) : width_(size.width()), height_(size.height()) {
    InitialFont(fontName_, fontSize_);
}

Canvas::~Canvas() {
    Finish();
}

void Canvas::Finish() {
    if (ownPainter_) {
        ownPainter_->end();
        ownPainter_.reset();
    }
    painter_ = nullptr;
}

void Canvas::SetFontName(const QString& name) {
    fontName_ = name;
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
    brushStyle_ = BrushStyle::Solid;
}

void Canvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    if (style == BrushStyle::Clear) brushColor_ = clWhite;
}

const FontFace& Canvas::Face() {
    if (!face_)
        face_ = &FaceFor(fontName_, FontPixelHeight(fontSize_), fontStyle_ == FontStyle::Bold);
    return *face_;
}

void Canvas::SetStep(int step) {
    step_ = step;
    if (step > steps_) steps_ = step;
}

void Canvas::SetHighlight(int step, const std::vector<QRect>& under, const QColor& color) {
    highlightStep_ = step;
    highlight_ = color;
    if (painter_)
        for (const QRect& rect : under)
            painter_->fillRect(rect, color);
}

void Canvas::Record(DrawOp op, const QRect& extent) {
    drewAnything_ = true;
    bounds_ |= extent;
    if (!Shown()) return;
    if (recorder_) recorder_->push_back(std::move(op));
    if (stepRecorder_) stepRecorder_->push_back(step_);
    if (extents_) extents_->emplace_back(step_, extent);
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
    const int width = TextWidth(text);
    const bool solid = brushStyle_ == BrushStyle::Solid;
    const QColor color = ResolveColor(fontColor_, ink_);
    const QColor background = ResolveColor(brushColor_, ink_);
    if (painter_ && Shown()) {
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
    penPos_ = QPoint(X + width, Y);
}

// Laying out and blending a glyph through QPainter costs microseconds, and a
// redraw draws hundreds of them on every keystroke. Where the glyph lands on
// untouched white, its pixels are known in advance and are simply copied; where
// it would overlap earlier drawing or the edge, Qt blends and clips it as usual.
void Canvas::DrawCharacter(const FontFace& face, int x, int y, char32_t c, const QColor& color) {
    if (!bits_) {
        face.DrawGlyph(*painter_, x, y, c, color);
        return;
    }
    const auto& sprite = face.GetSprite(c, color.rgb());
    if (sprite.width == 0) return;
    const int left = x + sprite.left;
    const int top = y + sprite.top;
    const bool inside =
        left >= 0 && top >= 0 && left + sprite.width <= width_ && top + sprite.height <= height_;
    QRgb white = 0xFFFFFFFFu;
    for (int row = 0; inside && row < sprite.height && white == 0xFFFFFFFFu; ++row) {
        const QRgb* line = &Pixel(left, top + row);
        for (int i = 0; i < sprite.width; ++i)
            white &= line[i];
    }
    if (!inside || white != 0xFFFFFFFFu) {
        face.DrawGlyph(*painter_, x, y, c, color);
        return;
    }
    for (int row = 0; row < sprite.height; ++row)
        std::memcpy(&Pixel(left, top + row), &sprite.pixels[std::size_t(row) * sprite.width],
                    sizeof(QRgb) * std::size_t(sprite.width));
}

namespace {

// A one-pixel line from `from` up to but not including `to`.
void ThinLine(QPainter& painter, QPoint from, QPoint to, const QColor& color) {
    if (from == to) return;
    if (from.y() == to.y()) {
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
    const int half = (width + 1) / 2;
    return box.adjusted(-half, -half, half + 1, half + 1);
}

} // namespace

void Canvas::LineTo(int X, int Y) {
    const QPoint from = penPos_;
    const QPoint to(X, Y);
    const QColor color = ResolveColor(penColor_, ink_);
    if (painter_ && Shown()) {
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
        painter_->setBrush(Qt::NoBrush);
    }
    Record(PolygonOp{{{{p1.x(), p1.y()}, {p2.x(), p2.y()}, {p3.x(), p3.y()}}},
                     pen.rgb() & 0xFFFFFFu,
                     StrokeWidth(),
                     solid ? std::optional<QRgb>(fill.rgb() & 0xFFFFFFu) : std::nullopt},
           PenExtent(QPolygon({p1, p2, p3}).boundingRect(), StrokeWidth()));
}

Surface::Surface(QSize size) {
    if (size.width() > 0 && size.height() > 0) {
        image_ = QImage(size, QImage::Format_RGB32);
        if (image_.isNull()) throw std::bad_alloc();
        image_.fill(Qt::white);
    }
    canvas_ = std::make_unique<Canvas>(image_);
}

QImage Surface::TakeImage() {
    canvas_->Finish();
    return std::move(image_);
}

FontFacts DescribeFont(const QString& name, int points, FontStyle style) {
    const FontFace& face = FaceFor(name, FontPixelHeight(points), style == FontStyle::Bold);
    return FontFacts{QFontInfo(face.Font()).family(), face.Height()};
}

int CharAdvance(const QString& name, int points, FontStyle style, char32_t ch) {
    return FaceFor(name, FontPixelHeight(points), style == FontStyle::Bold).Get(ch).advance;
}

} // namespace schriftlich
