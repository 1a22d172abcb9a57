#pragma once

#include "notation/words.h"

#include <QString>
#include <array>
#include <cstddef>

namespace schriftlich {

struct TaskNumbers;

// The typical mistakes of the written methods that a wrong answer is traced
// back to.
enum class Mistake {
    CarryForgotten, // a carry not added (addition, partial product, their sum; the 1 of Ergänzen)
    LastCarryDropped,        // the carry out of the leftmost column not written
    SmallerFromLarger,       // in a column the smaller digit taken from the larger
    BorrowNotRepaid,         // unbundled but the next digit not reduced
    BorrowAcrossZero,        // unbundling across a 0: the 0 becomes 9, the next digit stays
    ZeroMinusDigit,          // 0 minus a digit written as that digit
    PartialNotShifted,       // partial products added without shifting
    ZeroRowSkipped,          // the row of a 0 digit left out together with its shift
    DecimalPlaces,           // the right digits, the comma in the wrong place
    CommasNotAligned,        // numbers written flush right, not comma under comma
    ZeroInQuotientForgotten, // a 0 digit of the quotient left out
    RemainderMissing,        // a division with remainder answered without it
    PeriodMissing,           // a repeating quotient cut off or rounded, without its period
    FactError,               // a single basic step wrong, everything else right
    Unknown,                 // wrong, and no mistake explains it
    RemainderAsDecimals,     // the remainder written after a comma: 17 : 5 = 3,2
    CommaNotShifted,         // the divisor's comma dropped, the dividend's kept: 3 : 0,4 = 0,75
    StoppedAtRemainder,      // stopped after the dividend's last digit: 0,5 : 2 = 0,2
    CarryAlwaysOne,          // a carry of 2 or more carried as 1
    ZeroTimesDigit,          // 0 times a digit taken as the digit
    PeriodWrong,             // the right digits, the bar over the wrong ones
};

// Every mistake, in the order of how common it is in class: where two
// mistakes explain an answer alike, the one earlier here is named. The
// mistakes that say least (the comma somewhere else, a single slip) come last,
// and Unknown at the very end.
inline constexpr std::array kMistakes = {
    Mistake::CarryForgotten,
    Mistake::ZeroInQuotientForgotten,
    Mistake::RemainderAsDecimals,
    Mistake::SmallerFromLarger,
    Mistake::BorrowNotRepaid,
    Mistake::ZeroMinusDigit,
    Mistake::BorrowAcrossZero,
    Mistake::LastCarryDropped,
    Mistake::CarryAlwaysOne,
    Mistake::PartialNotShifted,
    Mistake::ZeroTimesDigit,
    Mistake::ZeroRowSkipped,
    Mistake::CommaNotShifted,
    Mistake::CommasNotAligned,
    Mistake::RemainderMissing,
    Mistake::StoppedAtRemainder,
    Mistake::PeriodMissing,
    Mistake::PeriodWrong,
    Mistake::DecimalPlaces,
    Mistake::FactError,
    Mistake::Unknown,
};
static_assert(kMistakes.size() == static_cast<std::size_t>(Mistake::PeriodWrong) + 1);

// Where `mistake` stands in kMistakes: the lower, the more common.
int Commonness(Mistake mistake);

// Its name in the check program's output: "carry-forgotten".
QString MistakeId(Mistake mistake);

// What was done wrong, in German a ten-year-old understands; where a mistake
// means something else in the two subtraction methods, in the numbers's.
QString MistakeText(Mistake mistake, const TaskNumbers& numbers);

// What was done wrong, in the classroom words of a worksheet language other than
// German: one sentence per mistake, as a teacher names it at the board.
QString MistakeWords(Mistake mistake, const Words& words);

} // namespace schriftlich
