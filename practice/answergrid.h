#pragma once

#include "drawing/drawops.h"
#include "practice/task.h"
#include "redraw/redraw.h"
#include "working/working.h"

#include <QChar>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace schriftlich {

// A box on the practice sheet that the pupil writes one digit into: the place
// of a digit of the worksheet's working (a digit of the result, a carry, a digit
// of a partial product, a subtrahend or a difference, a quotient digit).
struct GridBox {
    QRect box;    // the digit's cell on the worksheet, in sheet pixels
    QChar digit;  // the digit that belongs there
    int step = 0; // the worksheet's step it is written in
    QString name; // for the screen reader: "Zehnerstelle des Ergebnisses"
};

// How a box looks after a check.
enum class CellMark { Open, Right, Wrong };

// What the pupil has written so far: a digit per box (a null QChar for an
// empty one), the box the cursor is in, and the marks of the last check
// (empty before the first, and again after a change).
struct GridState {
    std::vector<QChar> typed;
    int current = 0;
    std::vector<CellMark> marks;
    // Where the pupil set the result's comma (see AnswerGrid::PupilSetsComma):
    // right of this box; -1 for none.
    int comma = -1;
};

// A worksheet to work on: drawn as the worksheet of the task is, with the task,
// the rules and the signs, but every digit of its written working that the
// pupil writes replaced by an empty box. What each drawing operation is comes
// from the working: the worksheet marks the operations that write its cells,
// and those that are notes of the working rather than digits of it (see
// Canvas::SetCell); the box of a cell is where its digit is drawn.
class AnswerGrid {
public:
    // `ops` and `opCells` as the whole worksheet of `facts` records them, laid
    // out on a sheet of `size`.
    //
    // With `wholeRows` (the exercise book's multiplication) no partial product
    // is pre-shifted: each row has a box in every column the working uses,
    // those where no digit of it belongs to stay empty when written right.
    AnswerGrid(const WorksheetFacts& facts, DrawOps ops, const std::vector<int>& opCells,
               QSize size, bool wholeRows = false);

    // The boxes in the order one writes them: by the worksheet's steps; within a
    // step from the right (the new values of unbundled digits before the
    // difference), in a division row by row from the left.
    const std::vector<GridBox>& Cells() const { return cells_; }
    QSize Size() const { return size_; }

    // The answer written in the result's boxes, empty boxes left out, with the
    // working's comma, period and remainder: the places of the boxes say
    // which digits stand after the comma and under the bar.
    Outcome Answer(const std::vector<QChar>& typed) const;
    // With whole rows the pupil sets the result's comma too: the answer then
    // has as many decimals as digits are written right of the box `comma`
    // (none for -1). Without, as Answer(typed).
    bool PupilSetsComma() const { return pupilComma_; }
    bool InResult(int box) const;
    Outcome Answer(const std::vector<QChar>& typed, int comma) const;
    // Whether any box of the result holds a digit.
    bool AnswerBegun(const std::vector<QChar>& typed) const;
    // Each box that holds a digit against the digit that belongs there.
    std::vector<CellMark> Marks(const std::vector<QChar>& typed) const;
    // The first partial product (its row, from 1) written whole and right but
    // one square left or right of where it belongs; 0 where there is none.
    int RowOneSquareOff(const std::vector<QChar>& typed) const;

    enum class Direction { Left, Right, Up, Down };
    // The box next to box `from` in that direction: in the same row for left and
    // right, in the nearest row above or below for up and down; `from` itself
    // where there is none.
    int Neighbour(int from, Direction direction) const;

    // The sheet as the pupil sees it, at `scale` device pixels per sheet pixel:
    // the boxes with what was typed, the current one marked, checked ones tinted.
    QImage Paint(const GridState& state, qreal scale = 1) const;

private:
    // Adds the empty boxes of every partial product's row, each row's boxes
    // then from the right.
    void FillRows();

    DrawOps ops_;
    std::vector<bool> shown_; // per op: drawn on the practice sheet
    std::vector<GridBox> cells_;
    std::vector<WorkingCell> working_; // what each box is in the working
    std::vector<std::size_t> cellOps_; // the op of each cell
    QSize size_;
    bool pupilComma_ = false;
};

} // namespace schriftlich
