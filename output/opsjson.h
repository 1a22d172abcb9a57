#pragma once

#include "drawing/drawops.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace schriftlich {

// The machine-readable form of one redraw, JSON Lines: a header with the surface
// and the font facts, one line per drawing operation, and the outcome.
QByteArray OpsHeaderLine(QSize surface);
QByteArray OpLine(const DrawOp& op);
QByteArray ResultLine(const QString& result, const QString& message = {});

} // namespace schriftlich
