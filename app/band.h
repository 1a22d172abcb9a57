#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace schriftlich {

// `image` with a dark band across it that says `text` in large white letters,
// for the back of a classroom: at the bottom, where a worksheet rarely
// reaches, or at the top where the bottom band would cover `keepVisible` (in
// sheet pixels) and the top one would not. The step mode and the practice mode
// say their sentences in it.
QImage WithBand(const QImage& image, const QString& text, const QRect& keepVisible);

} // namespace schriftlich
