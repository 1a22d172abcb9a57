#pragma once

#include "drawing/drawops.h"
#include "practice/task.h"
#include "redraw/redraw.h"
#include "working/working.h"

#include <QChar>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace schriftlich {

// How much of the working's shape the practice sheet gives away.
enum class Help {
    // "Hilfen": a box wherever a digit of the working belongs, carries only
    // where a carry happens, the rows already shifted.
    Boxes,
    // "ohne Hilfen": rows of free squares as wide as the sheet where the
    // working's rows are written, nothing shifted, no carry boxes, nothing that
    // counts the result's digits; what belongs where is the pupil's to find.
    Free,
};

// A box on the practice sheet that the pupil writes one digit into. With help,
// the place of a digit of the worksheet's working (a digit of the result, a
// carry, a digit of a partial product, a subtrahend or a difference, a quotient
// digit); without, a square of a row where the working writes.
struct GridBox {
    QRect box;           // in sheet pixels
    QChar digit;         // the digit that belongs there; none where it stays empty
    QString name;        // for the screen reader: "Zehnerstelle des Ergebnisses"
    QString where;       // where a hint sends the pupil: "in die Zehnerspalte"
    bool result = false; // in the line the result (and its remainder) is written in
    bool checked = true; // false: the pupil's own working (a task rewritten), never marked
};

// How a box looks after a check.
enum class CellMark { Open, Right, Wrong };

// What the pupil has written so far: a digit per box (a null QChar for an
// empty one), the box the cursor is in, the marks of the last check (empty
// before the first, and again after a change), and what the pupil set in the
// result's line besides its digits.
struct GridState {
    std::vector<QChar> typed;
    int current = 0;
    std::vector<CellMark> marks;
    int comma = -1;           // the box of the result's line the comma stands left of
    int rest = -1;            // where the word "Rest" is written (see AnswerGrid::RestAt)
    std::vector<bool> period; // per box: its digit stands under the period bar
};

// A worksheet to work on: drawn as the worksheet of the task is, with the task,
// the rules and the signs, but every digit of its written working that the
// pupil writes replaced by an empty box (or, without help, by rows of free
// squares). What each drawing operation is comes from the working: the
// worksheet marks the operations that write its cells, and those that are
// notes of the working rather than digits of it (see Canvas::SetCell); the box
// of a cell is where its digit is drawn.
class AnswerGrid {
public:
    // `ops` and `opCells` as the whole worksheet of `facts` records them, laid
    // out on a sheet of `size`.
    // With `wholeRows` (the exercise book's multiplication, with help) no
    // partial product is pre-shifted: each row has a box in every column the
    // working uses, those where no digit of it belongs stay empty when
    // written right.
    AnswerGrid(const WorksheetFacts& facts, DrawOps ops, const std::vector<int>& opCells,
               QSize size, Help help = Help::Boxes, bool wholeRows = false);

    // The boxes in the order one writes them. With help: by the worksheet's
    // steps; within a step from the right (the new values of unbundled digits
    // before the difference), in a division row by row from the left. Without:
    // row by row from the top, each row in the direction its digits are written.
    const std::vector<GridBox>& Cells() const { return cells_; }
    QSize Size() const { return size_; }
    Help GetHelp() const { return help_; }
    // The box the cursor starts in: where the first digit of the working goes.
    int First() const { return first_; }
    // The box the cursor goes on to after a digit written in `from`.
    int Next(int from) const;

    // The answer the pupil wrote in the result's line: its digits from the
    // left, empty boxes left out, decimals after the pupil's comma, the digits
    // from the first one under the bar on as the period, and after the word
    // "Rest" the remainder. With help, the remainder's boxes count only after
    // the word.
    Outcome Answer(const GridState& state) const;
    // The sheet written as the working writes it: every digit in its box, the
    // comma, the word "Rest" and the period bar where the worksheet has them.
    GridState Solved() const;
    // Whether any box of the result's line holds a digit.
    bool AnswerBegun(const GridState& state) const;
    // Each box that holds a digit against the digit that belongs there (a
    // digit where none belongs is wrong); an empty box of a carry that belongs
    // there is wrong too.
    std::vector<CellMark> Marks(const GridState& state) const;

    enum class Direction { Left, Right, Up, Down };
    // The box next to box `from` in that direction: in the same row for left and
    // right, in the nearest row above or below for up and down; `from` itself
    // where there is none.
    int Neighbour(int from, Direction direction) const;
    // The first partial product (its row, from 1) written whole and right but
    // one square left or right of where it belongs; 0 where there is none.
    int RowOneSquareOff(const GridState& state) const;

    // The box at `point` on the sheet; -1 where there is none.
    int BoxAt(QPoint point) const;

    // Where the "," key sets the comma with the cursor in `current` and the
    // pupil's last digit of the result in `lastResult` (-1: none yet): between
    // the digit just written and the next one to write, as a value for
    // GridState::comma; -1 where that is not in the result's line.
    int CommaAt(int current, int lastResult) const;
    // Where the "R" key writes the word "Rest" with the cursor in `current`, as
    // a value for GridState::rest: with help before the remainder's first box
    // (-1 without a remainder), without help from the current square of the
    // result's line on, over as many squares as the word takes (-1 where they
    // do not fit).
    int RestAt(int current) const;
    // The first box after the word, where the remainder begins; -1 without it.
    int RemainderStart(const GridState& state) const;
    // Whether `box` lies under the word "Rest".
    bool UnderRest(const GridState& state, int box) const;

    // The sheet as the pupil sees it, at `scale` device pixels per sheet pixel:
    // the boxes with what was typed, the comma, the word "Rest" and the period
    // bar the pupil set, the current one marked, checked ones tinted.
    QImage Paint(const GridState& state, qreal scale = 1) const;

private:
    void MakeFreeRows(const std::vector<GridBox>& boxes, const std::vector<TextOp>& pens);
    void FitRest();
    // With help, gives every partial product's row a box in every column the
    // working uses; those where no digit of it belongs stay empty when written
    // right. The row's boxes then from the right.
    void FillRows();
    // The position of `box` in the result's line; -1 where it is not in it.
    int LinePosition(int box) const;

    DrawOps ops_;
    std::vector<bool> shown_; // per op: drawn on the practice sheet
    std::vector<GridBox> cells_;
    std::vector<TextOp> pens_; // per box: how and where a digit written there is drawn
    std::vector<int> roleOf_;  // per box: the working's cell there, -1 for none
    std::vector<WorkingCell> working_;
    std::vector<int> line_;     // the boxes of the result's line, from the left
    std::vector<QRect> guides_; // where the guides are written, shown with help only
    QSize size_;
    Help help_;
    bool leftwards_ = true; // the result is written from the right, as in the column methods
    int first_ = 0;
    int restSquares_ = 0; // without help: the squares the word "Rest" takes
    // Per box of whole rows: the partial product's row and the place of its
    // column; empty without whole rows.
    struct Slot {
        bool partial = false;
        int row = 0;
        int place = 0;
    };
    std::vector<Slot> slots_;
};

} // namespace schriftlich
