/*
 * Turns worksheet colour values into the colours Qt draws with.
 */
#include "drawing/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace schriftlich {

QColor ResolveColor(TColor color) {
    if (color == clWindowText)
        return qGuiApp ? QGuiApplication::palette().color(QPalette::WindowText) : QColor(Qt::black);
    // Other values with a nonzero top byte come out black; 0x800000 passes and gives blue 128.
    if (color & 0xFF000000u) return QColor(Qt::black);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor ResolveColor(TColor color, Ink ink) {
    // Compared before resolving, so window text that the palette makes blue stays blue.
    if (ink == Ink::Paper && color == clBlue) return ResolveColor(clNavy);
    return ResolveColor(color);
}

} // namespace schriftlich
