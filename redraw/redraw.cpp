#include "redraw/redraw.h"

#include "division/steps.h"
#include "division/worksheet.h"
#include "drawing/canvas.h"
#include "multiplication/steps.h"
#include "multiplication/worksheet.h"

#include <algorithm>
#include <utility>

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

// The marker reaches this far around each operation of the newest step.
constexpr int kHighlightMargin = 4;

std::optional<SheetFacts> PaintWorksheet(Canvas& canvas, Mode mode, const QString& text1,
                                         const QString& text2) {
    if (mode == Mode::Division) {
        const auto facts = PaintDivision(canvas, text1, text2);
        if (!facts) return std::nullopt;
        return SheetFacts{mode,          facts->dividend,          facts->divisor, facts->quotient,
                          facts->period, DivisionSentences(*facts)};
    }
    const auto facts = PaintMultiplication(canvas, text1, text2);
    if (!facts) return std::nullopt;
    return SheetFacts{mode,          facts->first, facts->second,
                      facts->result, {},           MultiplicationSentences(*facts)};
}

// Where the marker goes: around every operation of the newest step of the
// stage, found by laying the stage out once without painting.
std::vector<QRect> MarkerUnder(Mode mode, const QString& text1, const QString& text2, QSize size,
                               const StageView& view, int& newest) {
    Canvas measure(size);
    measure.SetStage(view.last);
    std::vector<std::pair<int, QRect>> extents;
    measure.CollectExtents(&extents);
    PaintWorksheet(measure, mode, text1, text2);
    newest = 0;
    for (const auto& [step, extent] : extents)
        newest = std::max(newest, step);
    std::vector<QRect> under;
    for (const auto& [step, extent] : extents)
        if (step == newest)
            under.push_back(extent.adjusted(-kHighlightMargin, -kHighlightMargin, kHighlightMargin,
                                            kHighlightMargin));
    // Touching pieces become one block: a subtrahend, its rule and its
    // remainder are marked as one, not as three strips.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < under.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < under.size() && !merged; ++j)
                if (under[i].intersects(under[j])) {
                    under[i] |= under[j];
                    under.erase(under.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    return under;
}

std::optional<SheetFacts> PaintSheet(Canvas& canvas, Mode mode, const QString& text1,
                                     const QString& text2, DrawOps* ops, const StageView& view,
                                     std::vector<int>* opSteps, QRect* marked) {
    if (view.highlight) {
        int newest = 0;
        const auto under =
            MarkerUnder(mode, text1, text2, QSize(canvas.Width(), canvas.Height()), view, newest);
        canvas.SetHighlight(newest, under, QColor::fromRgb(kStepHighlight));
        for (const QRect& rect : under)
            *marked |= rect;
    }
    canvas.SetStage(view.last);
    canvas.SetRecorder(ops);
    canvas.SetStepRecorder(opSteps);
    return PaintWorksheet(canvas, mode, text1, text2);
}

} // namespace

Picture Redraw(Mode mode, const QString& text1, const QString& text2, QSize size, DrawOps* ops,
               const StageView& view, std::vector<int>* opSteps) {
    Surface surface(size);
    Canvas& canvas = surface.GetCanvas();
    QRect marked;
    auto facts = PaintSheet(canvas, mode, text1, text2, ops, view, opSteps, &marked);
    const bool drawn = canvas.DrewAnything();
    const QRect bounds = canvas.DrawnBounds();
    const int steps = canvas.Steps();
    return Picture{surface.TakeImage(), drawn, bounds, std::move(facts), steps, marked};
}

SheetDrawing DrawSheet(QPainter& painter, Mode mode, const QString& text1, const QString& text2,
                       QSize size, DrawOps* ops, const StageView& view, std::vector<int>* opSteps) {
    Canvas canvas(painter, size);
    QRect marked;
    auto facts = PaintSheet(canvas, mode, text1, text2, ops, view, opSteps, &marked);
    return SheetDrawing{canvas.DrewAnything(), canvas.DrawnBounds(), std::move(facts),
                        canvas.Steps(), marked};
}

SheetDrawing LayOutSheet(Mode mode, const QString& text1, const QString& text2, QSize size,
                         DrawOps* ops) {
    Canvas canvas(size);
    QRect marked;
    auto facts = PaintSheet(canvas, mode, text1, text2, ops, {}, nullptr, &marked);
    return SheetDrawing{canvas.DrewAnything(), canvas.DrawnBounds(), std::move(facts),
                        canvas.Steps(), marked};
}

} // namespace schriftlich
