#pragma once

#include "working/working.h"

#include <QString>
#include <optional>
#include <vector>

namespace schriftlich {

class Canvas;

// One long-division step as the worksheet draws it.
struct DivisionStepFacts {
    QString broughtDown;      // the bring-down row drawn first ("600"); empty without one
    int zerosBroughtDown = 0; // the zeros that row brought down
    QString dividend;         // the partial dividend of the step
    QString digits;           // the dividend divided by the divisor, whole
    QString subtrahend;       // without its "- "
    QString remainder;        // what is left, before a zero is brought down
    bool decimal = false;     // the remainder row carries a brought-down zero
    QString wrapped;          // repeated at the top of a new column; empty without a wrap
    bool operator==(const DivisionStepFacts&) const = default;

    // The remainder row as drawn ("280", "100", "00").
    QString RemainderRow() const { return decimal ? remainder + u'0' : remainder; }
};

// The task and its result as the worksheet writes them: dividend, divisor, the
// red quotient, and the digits under the period bar (empty without a bar); and
// the numbers each step shows, for saying the steps in words.
struct DivisionFacts {
    QString dividend, divisor, quotient, period;
    QString firstRow;     // a dividend below the divisor: its first row ("10"); else empty
    int leadingZeros = 0; // the zeros brought down for that row
    std::vector<DivisionStepFacts> steps;
    bool cut = false; // the step limit ended it before it came out or repeated under its bar
    Working working;  // the written working, from the above once drawn
    bool operator==(const DivisionFacts&) const = default;
};

// The working of the compact sheet: the task, the quotient as its answer and
// the sentences; no digits to write, as a division is practised in the school
// form.
Working CompactWorking(const DivisionFacts& facts);

// The whole long-division worksheet for the two field texts; blank (and nothing
// returned) when either is not a natural number. Its steps, in the order a
// teacher develops it: the task; for a dividend below the divisor, its first
// row; each long-division step (bring-down row, subtrahend and rule, remainder,
// column wrap); the red quotient; the period bar where there is one.
std::optional<DivisionFacts> PaintDivision(Canvas& canvas, const QString& text1,
                                           const QString& text2);

} // namespace schriftlich
