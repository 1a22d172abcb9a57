#include "drawing/wrappedtext.h"

#include "drawing/fontcache.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace schriftlich {

namespace {

// Qt paints a run's glyphs one by one from its glyph cache, but above its size
// fills the outlines of the whole run at once, and a pixel that two touching
// letters share is then covered once, not blended twice. So letters whose
// pixels may touch are drawn together as a run of their own; every other
// letter is drawn alone, copied where it can be.
void DrawRun(QPainter& painter, GlyphPainter& glyphs, const QGlyphRun& run, QPointF origin,
             const QColor& color) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const int n = int(std::min(indexes.size(), positions.size()));
    std::vector<QRect> reach;
    for (int i = 0; i < n; ++i) {
        const auto box = glyphs.Reach(run.rawFont(), indexes[i], origin + positions[i]);
        if (!box) {
            painter.setPen(color);
            painter.drawGlyphRun(origin, run);
            return;
        }
        reach.push_back(*box);
    }
    // Groups of letters that touch, directly or through others.
    std::vector<int> group;
    for (int i = 0; i < n; ++i)
        group.push_back(i);
    const auto root = [&](int i) {
        while (group[i] != i)
            i = group[i];
        return i;
    };
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (reach[i].intersects(reach[j])) group[root(j)] = root(i);
    std::vector<bool> drawn(n, false);
    for (int i = 0; i < n; ++i) {
        if (drawn[i]) continue;
        QList<quint32> together;
        QList<QPointF> at;
        for (int j = i; j < n; ++j)
            if (!drawn[j] && root(j) == root(i)) {
                together.append(indexes[j]);
                at.append(positions[j]);
                drawn[j] = true;
            }
        if (together.size() == 1) {
            glyphs.Draw(run.rawFont(), together.front(), origin + at.front(), color);
        } else {
            QGlyphRun touching;
            touching.setRawFont(run.rawFont());
            touching.setGlyphIndexes(together);
            touching.setPositions(at);
            painter.setPen(color);
            painter.drawGlyphRun(origin, touching);
        }
    }
}

} // namespace

void DrawWrappedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     const QColor& color) {
    // The steps of Qt's own drawText for these flags: lines as wide as the rect,
    // each on a whole pixel below the last (with the font's leading between),
    // the block centred vertically, clipped to the rect only when it sticks out.
    const QRectF box(rect);
    const QFont deviceFont(font, painter.device());
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, deviceFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(deviceFont).leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(0, box.width()));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= box.height()) break;
    }
    layout.endLayout();
    const QPointF origin(box.x(), box.y() + (box.height() - height) / 2);

    painter.save();
    if (!box.contains(QRectF(origin, QSizeF(width, height))))
        painter.setClipRect(box, Qt::IntersectClip);
    GlyphPainter glyphs(painter);
    for (const QGlyphRun& run : layout.glyphRuns())
        DrawRun(painter, glyphs, run, origin, color);
    painter.restore();
}

} // namespace schriftlich
