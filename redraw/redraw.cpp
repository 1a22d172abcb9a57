#include "redraw/redraw.h"

#include "division/worksheet.h"
#include "drawing/canvas.h"
#include "multiplication/worksheet.h"

namespace schriftlich {

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

QString SheetFacts::Task() const {
    const QString sign =
        mode == Mode::Division ? QStringLiteral(" : ") : QStringLiteral(" \u00B7 ");
    return first + sign + second;
}

QString SheetFacts::Line() const {
    QString line = Task() + QStringLiteral(" = ") + result;
    if (!period.isEmpty()) line += QStringLiteral(" (Periode %1)").arg(period);
    return line;
}

namespace {
std::optional<SheetFacts> PaintSheet(Canvas& canvas, Mode mode, const QString& text1,
                                     const QString& text2, DrawOps* ops) {
    canvas.SetRecorder(ops);
    if (mode == Mode::Division) {
        const auto facts = PaintDivision(canvas, text1, text2);
        if (!facts) return std::nullopt;
        return SheetFacts{mode, facts->dividend, facts->divisor, facts->quotient, facts->period};
    }
    const auto facts = PaintMultiplication(canvas, text1, text2);
    if (!facts) return std::nullopt;
    return SheetFacts{mode, facts->first, facts->second, facts->result, {}};
}
} // namespace

Picture Redraw(Mode mode, const QString& text1, const QString& text2, QSize size, DrawOps* ops) {
    Surface surface(size);
    Canvas& canvas = surface.GetCanvas();
    auto facts = PaintSheet(canvas, mode, text1, text2, ops);
    const bool drawn = canvas.DrewAnything();
    const QRect bounds = canvas.DrawnBounds();
    return Picture{surface.TakeImage(), drawn, bounds, std::move(facts)};
}

SheetDrawing DrawSheet(QPainter& painter, Mode mode, const QString& text1, const QString& text2,
                       QSize size, DrawOps* ops) {
    Canvas canvas(painter, size);
    auto facts = PaintSheet(canvas, mode, text1, text2, ops);
    return SheetDrawing{canvas.DrewAnything(), canvas.DrawnBounds(), std::move(facts)};
}

} // namespace schriftlich
