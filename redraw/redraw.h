#pragma once

#include "drawing/drawops.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPainter;

namespace schriftlich {

// The mode is the index of the selected item of the mode choice.
enum class Mode { Multiplication = 0, Division = 1 };

// The task of a drawn worksheet and its result, in the worksheet's own writing.
struct SheetFacts {
    Mode mode = Mode::Multiplication;
    QString first, second; // the factors with their commas, or dividend and divisor
    QString result;        // the product with its comma, or the red quotient
    QString period;        // the digits under the period bar; empty without one
    QStringList steps;     // the sheet in words: one sentence per step, in order
    bool operator==(const SheetFacts&) const = default;

    // "145,8 · 14,03", "1458 : 143"
    QString Task() const;
    // "145,8 · 14,03 = 2045,574", "1 : 3 = 0,3 (Periode 3)"
    QString Line() const;
};

// Which of a worksheet's steps to draw: all of them (the whole sheet), or steps
// 1..`last` (a stage), the newest of them marked when `highlight`. A stage's
// operations are exactly those of its steps on the whole sheet, in the same
// order and at the same places; the marking is painted under them and is no
// operation of its own. A `last` past the last step is the whole sheet.
struct StageView {
    int last = 0; // 0: the whole sheet
    bool highlight = false;
};

// The light marker colour under the newest step.
inline constexpr QRgb kStepHighlight = 0xFFF59D;

struct Picture {
    QImage image;       // the surface as the paint box shows it
    bool drawn = false; // false: the operands were not accepted, the sheet is blank
    QRect bounds;       // the extent of what was drawn, in sheet pixels; empty when blank
    std::optional<SheetFacts> facts; // none when blank
    int steps = 0;                   // the number of steps of the whole sheet
    QRect marked;                    // the extent of the marker; empty without one
};

// What drawing a worksheet on some other device left behind.
struct SheetDrawing {
    bool drawn = false;
    QRect bounds;
    std::optional<SheetFacts> facts;
    int steps = 0;
    QRect marked; // the extent of the marker; empty without one
};

// One complete redraw: a fresh white surface of `size`, the worksheet of `mode`
// for the two field texts drawn on it, the finished picture handed back. A
// refused operand ends it with EConvertError and no picture. When `ops` is given,
// every drawing operation is appended to it in the order drawn.
// The text of the error report for an error's message: a "." is appended when the
// message's last character sorts after "." ("'abc' is not a valid integer value.").
QString ErrorReportText(const QString& message);

// `view` limits it to a stage; `opSteps` receives the step of each operation
// appended to `ops`. The drawn extent is always that of the whole sheet.
Picture Redraw(Mode mode, const QString& text1, const QString& text2, QSize size,
               DrawOps* ops = nullptr, const StageView& view = {},
               std::vector<int>* opSteps = nullptr);

// The same worksheet drawn through `painter` onto any paint device, laid out on a
// sheet of `size` worksheet pixels (the paint box's size decides where columns
// wrap and how the multiplication is centred); the painter's transform maps
// sheet pixels to the device. Nothing is filled behind the drawing. Throws
// EConvertError like Redraw.
SheetDrawing DrawSheet(QPainter& painter, Mode mode, const QString& text1, const QString& text2,
                       QSize size, DrawOps* ops = nullptr, const StageView& view = {},
                       std::vector<int>* opSteps = nullptr);

// The same worksheet laid out on a sheet of `size` without painting anything:
// the operations, extent and facts of Redraw without the cost of a surface. For
// what only needs to know where the drawing goes. Throws EConvertError like
// Redraw.
SheetDrawing LayOutSheet(Mode mode, const QString& text1, const QString& text2, QSize size,
                         DrawOps* ops = nullptr);

} // namespace schriftlich
