#pragma once

#include "drawing/drawops.h"
#include "redraw/task.h"
#include "working/working.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPainter;

namespace schriftlich {

// A drawn worksheet: its method and its written working (the task and the result
// as written, the sentences, the answer, the digits a pupil writes).
struct WorksheetFacts : Working {
    Mode mode = Mode::Multiplication;
    bool operator==(const WorksheetFacts&) const = default;

    // The facts of a worksheet of `mode`: its written working.
    static WorksheetFacts Of(Mode mode, const Working& working) { return {working, mode}; }

    // "145,8 · 14,03", "1458 : 143"
    QString Task() const;
    // "145,8 · 14,03 = 2045,574", "1 : 3 = 0,3 mit Periode 3", "1 : 97 ≈ 0,0103…"
    QString Line() const;
};

// The light marker colour under the newest step.
inline constexpr QRgb kStepHighlight = 0xFFF59D;

struct Picture {
    QImage image;       // the surface as the paint box shows it
    bool drawn = false; // false: the operands were not accepted, the sheet is blank
    QRect bounds;       // the extent of what was drawn, in sheet pixels; empty when blank
    std::optional<WorksheetFacts> facts; // none when blank
    int steps = 0;                       // the number of steps of the whole sheet
    QRect marked;                        // the extent of the marker; empty without one
};

// What drawing a worksheet on some other device left behind.
struct WorksheetDrawing {
    bool drawn = false;
    QRect bounds;
    std::optional<WorksheetFacts> facts;
    int steps = 0;
    QRect marked; // the extent of the marker; empty without one
};

// The text of the error report for an error's message: a "." is appended when the
// message's last character sorts after "." ("'abc' is not a valid integer value.").
QString ErrorReportText(const QString& message);

// One complete redraw: a fresh white surface of the task's size, the worksheet of
// its method drawn on it (only its stage, when it asks for one), the finished
// picture handed back. A refused operand ends it with EConvertError and no
// picture. When `ops` is given, every drawing operation is appended to it in the
// order drawn, `opSteps` receives the step of each, and `opCells` what each
// writes of the working (see Canvas::SetCell). The drawn extent is always that
// of the whole sheet.
Picture Redraw(const TaskInput& task, DrawOps* ops = nullptr, std::vector<int>* opSteps = nullptr,
               std::vector<int>* opCells = nullptr);

// The same worksheet drawn through `painter` onto any paint device, laid out on a
// sheet of the task's size in worksheet pixels (that size decides where columns
// wrap and how the multiplication is centred); the painter's transform maps
// sheet pixels to the device. Nothing is filled behind the drawing. Throws
// EConvertError like Redraw.
WorksheetDrawing DrawWorksheet(QPainter& painter, const TaskInput& task, DrawOps* ops = nullptr,
                               std::vector<int>* opSteps = nullptr);

// The same worksheet laid out without painting anything: the operations, extent
// and facts of Redraw without the cost of a surface. For what only needs to know
// where the drawing goes; `extents`, when given, receives the extent of every
// operation in the order drawn. Throws EConvertError like Redraw.
WorksheetDrawing LayOutWorksheet(const TaskInput& task, DrawOps* ops = nullptr,
                                 std::vector<QRect>* extents = nullptr);

} // namespace schriftlich
