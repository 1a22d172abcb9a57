#include "drawing/fontcache.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace schriftlich {

FontFace::FontFace(const QString& name, int pixelHeight, bool bold)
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

FontFace::Glyph FontFace::Lookup(char32_t c) const {
    const QString s = QString::fromUcs4(&c, 1);
    Glyph g;
    g.advance = metrics_ ? metrics_->horizontalAdvance(s) : 0;
    const auto indexes = raw_.glyphIndexesForString(s);
    g.index = indexes.isEmpty() ? 0 : indexes.front();
    return g;
}

const FontFace& FaceFor(const QString& name, int pixelHeight, bool bold) {
    static std::vector<std::unique_ptr<FontFace>> faces;
    for (const auto& face : faces)
        if (face->Matches(name, pixelHeight, bold)) return *face;
    faces.push_back(std::make_unique<FontFace>(name, pixelHeight, bold));
    return *faces.back();
}

namespace {

// Glyph origins are held by Qt in 1/64 of a painter unit.
constexpr int kOriginSteps = 64;
// A scale is used for copying when it is a whole number of 1/kScaleSteps: then
// every device position of a glyph is an exact binary fraction.
constexpr int kScaleSteps = 256;
// The largest scale copied; beyond it a glyph on the scratch image gets large.
constexpr qreal kLargestScale = 16;
// Positions within a device pixel, in units fine enough for every scale above.
constexpr int kPhaseSteps = kOriginSteps * kScaleSteps;

bool OnGrid(qreal value, int steps) {
    const qreal scaled = value * steps;
    return scaled == std::floor(scaled);
}

// The least power of two that, multiplied by `scale`, gives a whole number of
// device pixels (so a glyph moved by that many painter units lands at the same
// fraction of a pixel); 0 when there is none up to kScaleSteps.
int PeriodOf(qreal scale) {
    for (int period = 1; period <= kScaleSteps; period *= 2)
        if (OnGrid(scale, period)) return period;
    return 0;
}

// One glyph of one font at one scale and one fraction of a device pixel.
struct ShapeKey {
    int font;
    quint32 glyph;
    int scale;  // in 1/kScaleSteps
    int phaseX; // in 1/kPhaseSteps of a device pixel
    int phaseY;
    bool operator==(const ShapeKey&) const = default;
};

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& k) const {
        std::uint64_t h = std::uint64_t(k.glyph) * 0x9E3779B97F4A7C15ull;
        h ^= (std::uint64_t(k.font) << 48) ^ (std::uint64_t(k.scale) << 32) ^
             (std::uint64_t(k.phaseX) << 16) ^ std::uint64_t(k.phaseY);
        return std::size_t(h ^ (h >> 29));
    }
};

QGlyphRun OneGlyph(const QRawFont& font, quint32 glyph) {
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    return run;
}

} // namespace

// What Qt paints for a glyph: the device pixels it can reach at all, as a box
// relative to the whole pixel that holds its origin, and for each colour on each
// background seen so far the pixels it changes there (elsewhere in the reach it
// leaves the background as it is).
struct GlyphShape {
    bool copied = false; // false: Qt paints this glyph every time
    QRect reach;
    struct Painted {
        QRgba64 color;
        QRgb background;
        QRect changed;            // within the reach, relative like it; may be empty
        std::vector<QRgb> pixels; // changed.width() × changed.height(), row by row
    };
    std::vector<Painted> painted;
};

// A scratch image with a painter for one glyph, see its constructor.
class GlyphScratch {
public:
    GlyphScratch(const GlyphPainter& target, const QRawFont& font, quint32 glyph, QPointF origin);
    // Paints the whole image `background`, then the glyph in `color`.
    void Paint(const QColor& color, QRgb background);
    // The box of the pixels that are not `background`; empty when none.
    QRect Changed(QRgb background) const;
    // The pixels within `reach` (relative to the origin's pixel) that are not
    // `background`, as painted for `color`.
    GlyphShape::Painted Take(const QRect& reach, QRgba64 color, QRgb background) const;
    QPoint OriginPixel() const { return originPixel_; }
    // The image without its outermost pixels.
    QRect Inside() const { return image_.rect().adjusted(1, 1, -1, -1); }

private:
    QGlyphRun glyph_;
    QPointF placed_;
    QPoint originPixel_;
    QImage image_;
    QPainter painter_;
};

namespace {

std::unordered_map<ShapeKey, GlyphShape, ShapeKeyHash>& Shapes() {
    static std::unordered_map<ShapeKey, GlyphShape, ShapeKeyHash> shapes;
    return shapes;
}

} // namespace

GlyphPainter::GlyphPainter(QPainter& painter) : painter_(painter) {
    QPaintDevice* device = painter.device();
    if (!painter.isActive() || !device || device->devType() != QInternal::Image) return;
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster) return;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32) return;
    // Anything that makes a glyph's pixels depend on more than the glyph, its
    // colour and what lies under it.
    if (painter.hasClipping() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.backgroundMode() != Qt::TransparentMode || painter.viewTransformEnabled())
        return;
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != scale || toDevice.dx() != 0 ||
        toDevice.dy() != 0 || scale <= 0 || scale > kLargestScale || !OnGrid(scale, kScaleSteps))
        return;
    period_ = PeriodOf(scale);
    if (period_ == 0) return;
    scale_ = scale;
    ratio_ = image->devicePixelRatio();
    world_ = painter.worldTransform();
    hints_ = painter.renderHints();
    image_ = image;
    // Taken after the painter has begun, so that no later access detaches.
    bits_ = reinterpret_cast<QRgb*>(image->bits());
    pixelsPerLine_ = image->bytesPerLine() / qsizetype(sizeof(QRgb));
}

void GlyphPainter::PaintThroughQt(const QRawFont& font, quint32 glyph, QPointF origin,
                                  const QColor& color) {
    painter_.setPen(color);
    painter_.drawGlyphRun(origin, OneGlyph(font, glyph));
}

int GlyphPainter::FontId(const QRawFont& font) {
    // Raw fonts are equal when they share Qt's font engine, which is what paints.
    if (lastFontId_ >= 0 && font == lastFont_) return lastFontId_;
    static std::vector<QRawFont> fonts; // kept, so that their engines stay alive
    auto it = std::find(fonts.begin(), fonts.end(), font);
    if (it == fonts.end()) it = fonts.insert(fonts.end(), font);
    lastFont_ = font;
    lastFontId_ = int(it - fonts.begin());
    return lastFontId_;
}

GlyphShape* GlyphPainter::ShapeAt(const QRawFont& font, quint32 glyph, QPointF origin, QRect& box) {
    if (!image_ || !OnGrid(origin.x(), kOriginSteps) || !OnGrid(origin.y(), kOriginSteps))
        return nullptr;
    // Exact: binary fractions with few digits.
    const qreal deviceX = origin.x() * scale_;
    const qreal deviceY = origin.y() * scale_;
    const qreal pixelX = std::floor(deviceX);
    const qreal pixelY = std::floor(deviceY);
    const ShapeKey key{FontId(font), glyph, int(scale_ * kScaleSteps),
                       int((deviceX - pixelX) * kPhaseSteps),
                       int((deviceY - pixelY) * kPhaseSteps)};
    auto& shapes = Shapes();
    auto it = shapes.find(key);
    if (it == shapes.end()) it = shapes.emplace(key, MakeShape(font, glyph, origin)).first;
    GlyphShape& shape = it->second;
    if (!shape.copied) return nullptr;
    box = shape.reach.isEmpty() ? QRect() : shape.reach.translated(int(pixelX), int(pixelY));
    return &shape;
}

std::optional<QRect> GlyphPainter::Reach(const QRawFont& font, quint32 glyph, QPointF origin) {
    QRect box;
    if (!ShapeAt(font, glyph, origin, box)) return std::nullopt;
    return box;
}

void GlyphPainter::Draw(const QRawFont& font, quint32 glyph, QPointF origin, const QColor& color) {
    QRect box;
    GlyphShape* shape = ShapeAt(font, glyph, origin, box);
    if (!shape) {
        PaintThroughQt(font, glyph, origin, color);
        return;
    }
    if (box.isEmpty()) return; // Qt paints nothing for it
    if (box.left() < 0 || box.top() < 0 || box.right() >= image_->width() ||
        box.bottom() >= image_->height()) {
        PaintThroughQt(font, glyph, origin, color);
        return;
    }
    const QRgb background = bits_[box.top() * pixelsPerLine_ + box.left()];
    if (qAlpha(background) != 255) {
        PaintThroughQt(font, glyph, origin, color);
        return;
    }
    // Whether every pixel there is the background: one pass without branches
    // per row.
    QRgb differs = 0;
    for (int y = box.top(); y <= box.bottom() && !differs; ++y) {
        const QRgb* line = bits_ + y * pixelsPerLine_ + box.left();
        for (int x = 0; x < box.width(); ++x)
            differs |= line[x] ^ background;
    }
    if (differs) {
        PaintThroughQt(font, glyph, origin, color);
        return;
    }
    const QRgba64 rgba = color.rgba64();
    auto painted = std::find_if(shape->painted.begin(), shape->painted.end(), [&](const auto& p) {
        return p.color == rgba && p.background == background;
    });
    if (painted == shape->painted.end()) {
        GlyphScratch scratch(*this, font, glyph, origin);
        scratch.Paint(color, background);
        painted = shape->painted.insert(shape->painted.end(),
                                        scratch.Take(shape->reach, rgba, background));
    }
    const QRect target = painted->changed.translated(box.topLeft() - shape->reach.topLeft());
    const std::size_t rowBytes = sizeof(QRgb) * std::size_t(target.width());
    for (int row = 0; row < target.height(); ++row)
        std::memcpy(bits_ + (target.top() + row) * pixelsPerLine_ + target.left(),
                    &painted->pixels[std::size_t(row) * std::size_t(target.width())], rowBytes);
}

// Where Qt paints a glyph at all: every pixel that painting it black on white or
// white on black changes (any coverage, however faint, changes one of them).
// Black on white is kept as the first colour seen.
GlyphShape GlyphPainter::MakeShape(const QRawFont& font, quint32 glyph, QPointF origin) const {
    GlyphScratch scratch(*this, font, glyph, origin);
    scratch.Paint(Qt::black, qRgb(255, 255, 255));
    const QRect dark = scratch.Changed(qRgb(255, 255, 255));
    GlyphShape::Painted black = scratch.Take(dark.translated(-scratch.OriginPixel()),
                                             QColor(Qt::black).rgba64(), qRgb(255, 255, 255));
    scratch.Paint(Qt::white, qRgb(0, 0, 0));
    const QRect reach = dark | scratch.Changed(qRgb(0, 0, 0));
    GlyphShape shape;
    // Ink at the scratch's edge may have been cut off: then Qt paints this glyph.
    shape.copied = reach.isEmpty() || scratch.Inside().contains(reach);
    if (!reach.isEmpty()) shape.reach = reach.translated(-scratch.OriginPixel());
    if (shape.copied) shape.painted.push_back(std::move(black));
    return shape;
}

// The glyph painted by Qt on a scratch image set up like the target (the same
// device pixel ratio, world transform and hints), at a fixed place whose
// position within a device pixel is that of `origin`: whole periods from the top
// left, with room around its bounding box.
GlyphScratch::GlyphScratch(const GlyphPainter& target, const QRawFont& font, quint32 glyph,
                           QPointF origin)
    : glyph_(OneGlyph(font, glyph)) {
    const qreal scale = target.scale_;
    const int period = target.period_;
    const qreal devicePeriod = period * scale; // whole
    // Anti-aliasing and hinting reach a little past the outline's box.
    const int margin = 2 + int(std::ceil(scale));
    const QRectF bounds = font.boundingRect(glyph);
    const int left = int(std::floor(bounds.left() * scale)) - margin;
    const int top = int(std::floor(bounds.top() * scale)) - margin;
    const int right = int(std::ceil(bounds.right() * scale)) + margin;
    const int bottom = int(std::ceil(bounds.bottom() * scale)) + margin;
    const auto offset = [&](int before) {
        return period * std::max(0.0, std::ceil((1 - before) / devicePeriod));
    };
    const auto place = [&](qreal at, qreal by) {
        return by + (at - period * std::floor(at / period));
    };
    placed_ = QPointF(place(origin.x(), offset(left)), place(origin.y(), offset(top)));
    originPixel_ =
        QPoint(int(std::floor(placed_.x() * scale)), int(std::floor(placed_.y() * scale)));
    image_ =
        QImage(originPixel_.x() + right + 2, originPixel_.y() + bottom + 2, QImage::Format_RGB32);
    image_.setDevicePixelRatio(target.ratio_);
    painter_.begin(&image_);
    painter_.setRenderHints(~QPainter::RenderHints(), false);
    painter_.setRenderHints(target.hints_, true);
    painter_.setWorldTransform(target.world_);
}

void GlyphScratch::Paint(const QColor& color, QRgb background) {
    painter_.save();
    painter_.resetTransform();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(QPoint(0, 0), image_.size()), QColor::fromRgb(background));
    painter_.restore();
    painter_.setPen(color);
    painter_.drawGlyphRun(placed_, glyph_);
}

QRect GlyphScratch::Changed(QRgb background) const {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < image_.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if (line[x] != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

GlyphShape::Painted GlyphScratch::Take(const QRect& reach, QRgba64 color, QRgb background) const {
    const QRect at = reach.translated(originPixel_);
    QRect changed;
    for (int y = at.top(); y <= at.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = at.left(); x <= at.right(); ++x)
            if (line[x] != background) changed |= QRect(x, y, 1, 1);
    }
    GlyphShape::Painted painted{color, background, changed.translated(-originPixel_), {}};
    painted.pixels.reserve(std::size_t(changed.width()) * std::size_t(changed.height()));
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y)) + changed.left();
        painted.pixels.insert(painted.pixels.end(), line, line + changed.width());
    }
    return painted;
}

} // namespace schriftlich
