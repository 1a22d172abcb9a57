#pragma once

#include "notation/country.h"
#include "redraw/redraw.h"
#include "redraw/task.h"

#include <QString>
#include <optional>
#include <span>

namespace schriftlich {

class Canvas;

// One written method: how it is named and offered, and how its worksheet is
// drawn and said. Everything that differs between the methods is here, so that
// the window, the outputs and the programs never ask which method they have.
struct Method {
    Mode mode;
    QString name;          // on the command line: "multiplication"
    QString label;         // in the window's mode choice: "Multiplikation"
    QString title;         // the window's title label while the method is chosen
    QString first, second; // the operands the window starts the method with
    QString sign;          // between the operands of the task: " · "
    QString fileName;      // a saved worksheet's name, %1 and %2 the operands
    // Draws the worksheet of `task` on `canvas`, marking its steps, and returns
    // its facts with one sentence per step; nothing when the sheet stays blank.
    // Throws EConvertError for a refused operand.
    std::optional<WorksheetFacts> (*paint)(Canvas& canvas, const TaskInput& task);
    // Why the worksheet of `task` stays blank, in a pupil's words ("Durch 0
    // kann man nicht teilen."); none where the method has no words of its own.
    QString (*blank)(const TaskInput& task) = nullptr;
    // A sentence of the worksheet of `task` as a screen reader should say it;
    // none where the sentences read well as they are.
    QString (*speak)(const TaskInput& task, const QString& sentence) = nullptr;
    // The first field may hold several numbers joined by "+" ("345+278").
    bool summands = false;
};

// Every method, in the order of Mode.
std::span<const Method> Methods();

const Method& MethodOf(Mode mode);

// The words of a blank worksheet of `task`: its method's, else a general
// sentence. Never throws; a refused operand is told by its message.
QString BlankWords(const TaskInput& task);

// A sentence of the worksheet of `task` as a screen reader should say it
// ("55 geteilt durch 9 = 6").
QString SpokenWords(const TaskInput& task, const QString& sentence);

// The numbers of the fields of `task`, read in the one number syntax of every
// method (ParseDecimal): each field's text, and where the method takes summands
// in its first field, each summand of it, which needs a number on both sides of
// every "+". Throws EConvertError (NotANumberError) for the first that is not a
// number, before any method looks at lengths or values, so that a refused field
// is told even beside one too long to draw; a field left empty or blank is no
// refusal (the sheet stays blank). Returns the task with the blanks around each
// field taken off, as the worksheets read it.
TaskInput CheckedNumbers(const TaskInput& task);

// The written working of `task` as its method computes it, without a canvas:
// the digits, the sentences and the right answer that its worksheet writes;
// nothing where the sheet stays blank. The compact sheets, whose working is laid
// out as they are drawn, give the exercise book's working of the same task:
// the same answer. Throws EConvertError for a refused operand.
std::optional<Working> WorkOf(const TaskInput& task);

// The sign between the operands of a task of `mode` as `notation` writes it,
// with a blank on each side: " · " in Germany, " × " in the US.
QString SignIn(Mode mode, const Notation& notation);

// The method a command line names: as the programs write it ("addition") or as
// the window does ("Addition"), in any case; nothing for another name.
const Method* FindMethod(const QString& name);

} // namespace schriftlich
