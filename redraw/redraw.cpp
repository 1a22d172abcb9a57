/*
 * Runs a task's method on a canvas and gathers what the drawing left behind. The entry points
 * differ in the canvas they make: on a surface of their own, on the caller's painter, or on none
 * at all, for measuring. Each goes through PaintSheet, which sets up stage, ink, marker and
 * recorders before the method paints. A highlighted stage is laid out twice, first on a measuring
 * canvas that finds the newest step's place, then on the real one.
 */
#include "redraw/redraw.h"

#include "drawing/canvas.h"
#include "redraw/methods.h"

#include <algorithm>
#include <utility>

namespace schriftlich {

// The empty test guards back(). A message ending in a letter gets its full stop, while one ending
// in "." or in ")", which sorts before it, stays as it is.
QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.') return message + u'.';
    return message;
}

QString WorksheetFacts::Task() const {
    return first + MethodOf(mode).sign + second;
}

QString WorksheetFacts::Line() const {
    // A quotient cut short is only about equal to what is written; a period is
    // said as the worksheet's bar marks it.
    if (answer.cut) {
        // The three dots of a cut result are exchanged for a single ellipsis character:
        // "0,0103..." is shown as "0,0103…". A result without the dots loses nothing and still
        // gets the ellipsis.
        QString shown = result;
        if (shown.endsWith(QStringLiteral("..."))) shown.chop(3);
        return Task() + QStringLiteral(" \u2248 ") + shown + QStringLiteral("\u2026");
    }
    QString line = Task() + QStringLiteral(" = ") + StatedResult(result, answer, country);
    if (!period.isEmpty()) line += QStringLiteral(" mit Periode %1").arg(period);
    return line;
}

namespace {

// The marker reaches this far around each operation of the newest step.
constexpr int kHighlightMargin = 4;

// The measuring pass and the real one both come through here, so they paint from the same trimmed
// fields, and a refused operand throws before the method's painter is entered.
std::optional<WorksheetFacts> PaintWorksheet(Canvas& canvas, const TaskInput& task) {
    return MethodOf(task.mode).paint(canvas, CheckedNumbers(task));
}

// Where the marker goes: around every operation of the newest step of the
// stage, found by laying the stage out once without painting.
std::vector<QRect> MarkerUnder(const TaskInput& task, int& newest) {
    // Size and stage must be those of the real drawing, since the size decides the layout;
    // otherwise the marker would lie beside its step.
    Canvas measure(task.size);
    measure.SetStage(task.view.last);
    std::vector<std::pair<int, QRect>> extents;
    measure.CollectExtents(&extents);
    PaintWorksheet(measure, task);
    // Stays 0 when nothing was drawn; the list of rectangles is then empty as well.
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
        // Each merge starts the search again, because the grown block may now reach one passed
        // over before: if A meets C but not B, the union of A and C may still meet B. With a
        // margin of 4 on each side, pieces up to 7 pixels apart overlap. Every round removes one
        // rectangle, so the loop ends.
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

std::optional<WorksheetFacts> PaintSheet(Canvas& canvas, const TaskInput& task, DrawOps* ops,
                                         std::vector<int>* opSteps, QRect* marked,
                                         std::vector<int>* opCells = nullptr) {
    // The marker has to be known before painting starts because it lies under the drawing. The
    // measuring pass is given no recorders, so no operation is recorded twice.
    if (task.view.highlight) {
        int newest = 0;
        const auto under = MarkerUnder(task, newest);
        canvas.SetHighlight(newest, under, QColor::fromRgb(kStepHighlight));
        for (const QRect& rect : under)
            *marked |= rect;
    }
    // These settings must precede the painting, which draws and records according to them.
    canvas.SetStage(task.view.last);
    canvas.SetInk(task.ink);
    canvas.SetRecorder(ops);
    canvas.SetStepRecorder(opSteps);
    canvas.SetCellRecorder(opCells);
    return PaintWorksheet(canvas, task);
}

WorksheetDrawing Finished(const Canvas& canvas, std::optional<WorksheetFacts> facts,
                          const QRect& marked) {
    return WorksheetDrawing{canvas.DrewAnything(), canvas.DrawnBounds(), std::move(facts),
                            canvas.Steps(), marked};
}

} // namespace

Picture Redraw(const TaskInput& task, DrawOps* ops, std::vector<int>* opSteps,
               std::vector<int>* opCells) {
    Surface surface(task.size);
    Canvas& canvas = surface.GetCanvas();
    QRect marked;
    auto facts = PaintSheet(canvas, task, ops, opSteps, &marked, opCells);
    // The canvas is read into locals first, because the braces of the return are evaluated from
    // the left, beginning with TakeImage.
    const bool drawn = canvas.DrewAnything();
    const QRect bounds = canvas.DrawnBounds();
    const int steps = canvas.Steps();
    return Picture{surface.TakeImage(), drawn, bounds, std::move(facts), steps, marked};
}

WorksheetDrawing DrawWorksheet(QPainter& painter, const TaskInput& task, DrawOps* ops,
                               std::vector<int>* opSteps) {
    Canvas canvas(painter, task.size);
    QRect marked;
    auto facts = PaintSheet(canvas, task, ops, opSteps, &marked);
    return Finished(canvas, std::move(facts), marked);
}

WorksheetDrawing LayOutWorksheet(const TaskInput& task, DrawOps* ops, std::vector<QRect>* extents) {
    Canvas canvas(task.size);
    std::vector<std::pair<int, QRect>> stepExtents;
    // The collector has to be attached before painting. Its step numbers are dropped afterwards,
    // and the rectangles are appended to whatever the caller's vector already holds.
    if (extents) canvas.CollectExtents(&stepExtents);
    QRect marked;
    auto facts = PaintSheet(canvas, task, ops, nullptr, &marked);
    if (extents)
        for (const auto& [step, extent] : stepExtents)
            extents->push_back(extent);
    return Finished(canvas, std::move(facts), marked);
}

} // namespace schriftlich
