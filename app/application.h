#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace schriftlich {

// The application's title from the path of its program file: the file name
// without its folder and without everything from its first "." on, every
// character after the first in lower case ("/usr/bin/SCHRIFT.LICH" -> "Schrift").
QString ApplicationTitle(const QString& programPath);

// The title of this program, from the file it was started from.
QString ApplicationTitle();

// Top-left corner of a window of `window` size centred on a screen of `screen`
// size: half of the difference, truncated, and never less than 0.
QPoint CentredPosition(QSize screen, QSize window);

} // namespace schriftlich
