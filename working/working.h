#pragma once

#include "notation/country.h"
#include "working/written.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace schriftlich {

// What a digit the pupil writes is in the written working.
enum class Role {
    Result,     // a digit of the result: the sum, the difference, the product, the quotient
    Carry,      // a carry, written small
    NewValue,   // the new value of an unbundled digit, or the ten it took, written small
    Partial,    // a digit of a partial product
    Subtrahend, // a division: a digit of the number taken away
    Difference, // a division: a digit of a difference, of the digit brought down
                // beside it, or of a working number written again at the head of
                // a new column of steps
    Remainder,  // a division with remainder: a digit after "Rest"
};

// One digit of the written working that the pupil writes: what it is, where it
// stands as a pupil counts (its row among the rows of its kind, its place value
// 10^place) and the step of the worksheet that writes it.
struct WorkingCell {
    Role role = Role::Result;
    // The partial product (from 1), or a division's line of working in the
    // order written (from 1, across new columns of steps); 0 for the result,
    // a carry or a new value, but for the carry of a long multiplication's
    // row: that row's number.
    int row = 0;
    // The place value of the column the digit stands in, 10^place (0 the ones,
    // negative after the comma); for a division's lines of working, the digit's
    // position in its line from the left (from 1).
    int place = 0;
    QChar digit;
    int step = 0;
    bool period = false; // a digit of the quotient under the period bar
    bool operator==(const WorkingCell&) const = default;

    bool Small() const { return role == Role::Carry || role == Role::NewValue; }
    // For the screen reader and the practice band: "Zehnerstelle des
    // Ergebnisses", "Übertrag in der Hunderterspalte", "Zeile 2, Ziffer 1".
    QString Name() const;
};

// The written working of one task, computed once by its method: the task and
// its result as the worksheet writes them, the right answer, one sentence per
// step, and every digit the pupil writes, in the order one writes them. The
// drawing, the sentences, the screen-reader text, the practice boxes, the
// check's expected answer and the exercise sheet's key are all read from it.
struct Working {
    QString first, second; // the operands as written: "145,8", "14,03"; several summands "3 + 4"
    QString result;        // as the worksheet writes it: "2045,574", "155,50", "0,3", "3 Rest 2"
    QString period;        // the digits under the period bar; empty without one
    QStringList steps;     // the sheet in words: one sentence per step, in order
    Outcome answer;        // the right answer, with its remainder and period
    std::vector<WorkingCell> cells;
    // Whose classroom writes it: the separator of the numbers it states.
    Country country = Country::Germany;
    bool operator==(const Working&) const = default;

    // The index of the cell of that role, row and place; -1 where there is none.
    int Find(Role role, int row, int place) const;
};

// A result as the worksheet writes it (`written`, with the value `answer`)
// and, where that keeps zeros at the end of its decimals, its shortest form
// after it: "155,50 = 155,5", "0,100 = 0,1"; the result alone otherwise
// ("2045,574", "3 Rest 2", "0,3" with its period). Every line that states a
// task's result (the copied line, the key of an exercise sheet) says it so.
// The shortest form is written with the decimal separator of `country`.
QString StatedResult(const QString& written, const Outcome& answer,
                     Country country = Country::Germany);

// Builds the cells of a working in the order one writes: appended per step,
// and within a step as the method writes them.
class CellWriter {
public:
    explicit CellWriter(std::vector<WorkingCell>& cells) : cells_(cells) {}
    void Step(int step) { step_ = step; }
    // Appends the cell and returns its index.
    int Add(Role role, int row, int place, QChar digit, bool period = false);

private:
    std::vector<WorkingCell>& cells_;
    int step_ = 0;
};

} // namespace schriftlich
