#include "redraw/redraw.h"

#include "division/worksheet.h"
#include "drawing/canvas.h"
#include "multiplication/worksheet.h"

namespace schriftlich {

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

Picture Redraw(Mode mode, const QString& text1, const QString& text2, QSize size, DrawOps* ops) {
    Surface surface(size);
    Canvas& canvas = surface.GetCanvas();
    canvas.SetRecorder(ops);
    if (mode == Mode::Division)
        PaintDivision(canvas, text1, text2);
    else
        PaintMultiplication(canvas, text1, text2);
    const bool drawn = canvas.DrewAnything();
    return Picture{surface.TakeImage(), drawn};
}

} // namespace schriftlich
