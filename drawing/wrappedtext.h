#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace schriftlich {

// Draws `text` (without tabs or mnemonics) wrapped at word boundaries into
// `rect`, left-aligned and centred vertically, in `font` and `color`: the text
// of painter.drawText(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
// text) laid out line by line as Qt lays it out, with its glyphs drawn through a
// GlyphPainter, so that a large text on a plain background costs little at any
// device pixel ratio.
void DrawWrappedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     const QColor& color);

} // namespace schriftlich
