#include "redraw/redraw.h"

#include "division/worksheet.h"
#include "drawing/canvas.h"
#include "multiplication/worksheet.h"

namespace schriftlich {

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

namespace {
void PaintSheet(Canvas& canvas, Mode mode, const QString& text1, const QString& text2,
                DrawOps* ops) {
    canvas.SetRecorder(ops);
    if (mode == Mode::Division)
        PaintDivision(canvas, text1, text2);
    else
        PaintMultiplication(canvas, text1, text2);
}
} // namespace

Picture Redraw(Mode mode, const QString& text1, const QString& text2, QSize size, DrawOps* ops) {
    Surface surface(size);
    Canvas& canvas = surface.GetCanvas();
    PaintSheet(canvas, mode, text1, text2, ops);
    const bool drawn = canvas.DrewAnything();
    const QRect bounds = canvas.DrawnBounds();
    return Picture{surface.TakeImage(), drawn, bounds};
}

SheetDrawing DrawSheet(QPainter& painter, Mode mode, const QString& text1, const QString& text2,
                       QSize size, DrawOps* ops) {
    Canvas canvas(painter, size);
    PaintSheet(canvas, mode, text1, text2, ops);
    return SheetDrawing{canvas.DrewAnything(), canvas.DrawnBounds()};
}

} // namespace schriftlich
