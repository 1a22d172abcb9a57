#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QTransform>
#include <array>
#include <optional>
#include <unordered_map>

namespace schriftlich {

// A font with its metrics and glyphs looked up once. Text is always measured and
// laid out through these tables, so widths add up exactly and no string is ever
// shaped again on the redraw path.
class FontFace {
public:
    FontFace(const QString& name, int pixelHeight, bool bold);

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

    // The whole text as text, for devices that keep text only when it comes with
    // its characters (an SVG writer turns a glyph run into outlines).
    void DrawText(QPainter& painter, int x, int y, const QString& text, const QColor& color) const {
        painter.setFont(font_);
        painter.setPen(color);
        painter.drawText(QPointF(x, y + ascent_), text);
    }

    const QFont& Font() const { return font_; }
    const QRawFont& RawFont() const { return raw_; }
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }

private:
    Glyph Lookup(char32_t c) const;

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
};

// The face of a font; faces live for the whole program, like the platform's own
// font cache, and the worksheets use four of them.
const FontFace& FaceFor(const QString& name, int pixelHeight, bool bold);

struct GlyphShape;
class GlyphScratch;

// Paints single glyphs through a painter as QPainter::drawGlyphRun paints them,
// and fast where it can. Laying out and blending a glyph through QPainter costs
// microseconds, and once a glyph is larger on the device than Qt's own glyph
// cache holds (64 device pixels, so a 20-point digit from a device pixel ratio of
// 2.37 on) its outline is loaded and filled again every time, which costs a
// hundred times that; a redraw draws hundreds of glyphs.
//
// So where the painter paints straight onto a 32-bit image, the pixels Qt paints
// for a glyph on a background of one colour are made once on a scratch image set
// up like the target, at a fixed place with the same position within a device
// pixel, and copied wherever the glyph lands on that colour again at that
// position within a pixel. Positions are held exactly at scales whose fraction
// has a power-of-two denominator (1.25, 1.5, 2.5, any whole number) and with
// glyph origins on Qt's 1/64-pixel grid; Qt's glyph cache places its glyph images
// by the same position, so up to its size the copies are exactly what Qt paints.
// Larger glyphs Qt fills from an outline it builds at the glyph's place with
// divisions by 3, which round a little differently at every place: there a copy
// differs from Qt's fill at a few anti-aliased edge pixels, by a few levels. Every
// copy is the same wherever it lands, so a picture depends only on what is drawn.
// Anywhere else (the glyph overlaps earlier drawing or the edge, the painter clips
// or has another device, an odd scale) Qt paints the glyph itself.
class GlyphPainter {
public:
    // Reads the painter's device and state; they must stay as they are while
    // this paints.
    explicit GlyphPainter(QPainter& painter);
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // Whether glyphs are copied rather than painted by Qt, where they land on one
    // colour.
    bool Copies() const { return image_ != nullptr; }

    // Paints `glyph` of `font` in `color`, its origin (on the baseline) at
    // `origin` in the painter's coordinates.
    void Draw(const QRawFont& font, quint32 glyph, QPointF origin, const QColor& color);

    // The device pixels Draw may paint for `glyph` at `origin` (empty when it
    // paints none), where it copies the glyph; nothing where Qt paints it.
    std::optional<QRect> Reach(const QRawFont& font, quint32 glyph, QPointF origin);

private:
    GlyphShape* ShapeAt(const QRawFont& font, quint32 glyph, QPointF origin, QRect& box);
    void PaintThroughQt(const QRawFont& font, quint32 glyph, QPointF origin, const QColor& color);
    GlyphShape MakeShape(const QRawFont& font, quint32 glyph, QPointF origin) const;
    int FontId(const QRawFont& font);
    friend class GlyphScratch;

    QPainter& painter_;
    QImage* image_ = nullptr; // the target, when glyphs are copied onto it
    QRgb* bits_ = nullptr;
    qsizetype pixelsPerLine_ = 0;
    qreal scale_ = 1;  // device pixels per painter unit
    int period_ = 1;   // painter units after which a glyph lands at the same fraction again
    qreal ratio_ = 1;  // the image's device pixel ratio, repeated on the scratch image
    QTransform world_; // the painter's world transform, repeated on the scratch image
    QPainter::RenderHints hints_;
    QRawFont lastFont_;
    int lastFontId_ = -1;
};

} // namespace schriftlich
