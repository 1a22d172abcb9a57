#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace schriftlich {

struct Exercise;

// The typical mistakes of the written methods that a wrong answer is traced
// back to, in the order they are reported.
enum class Mistake {
    CarryForgotten,    // a carry not added (addition, partial product, their sum)
    LastCarryDropped,  // the carry out of the leftmost column not written
    SmallerFromLarger, // in a column the smaller digit taken from the larger
    BorrowNotRepaid,   // unbundled but the next digit not reduced; complemented but the 1 not added
    BorrowAcrossZero,  // unbundling across a 0: the 0 becomes 9, the next digit stays
    ZeroMinusDigit,    // 0 minus a digit written as that digit
    PartialNotShifted, // partial products added without shifting
    ZeroRowSkipped,    // the row of a 0 digit left out together with its shift
    DecimalPlaces,     // the right digits, the comma in the wrong place
    CommasNotAligned,  // numbers written flush right, not comma under comma
    ZeroInQuotientForgotten, // a 0 digit of the quotient left out
    RemainderMissing,        // a division with remainder answered without it
    PeriodMissing,           // a repeating quotient cut off or rounded, without its period
    FactError,               // a single basic step wrong, everything else right
    Unknown,                 // wrong, and no mistake explains it
};

// Every mistake, in their order.
inline constexpr std::array kMistakes = {
    Mistake::CarryForgotten,
    Mistake::LastCarryDropped,
    Mistake::SmallerFromLarger,
    Mistake::BorrowNotRepaid,
    Mistake::BorrowAcrossZero,
    Mistake::ZeroMinusDigit,
    Mistake::PartialNotShifted,
    Mistake::ZeroRowSkipped,
    Mistake::DecimalPlaces,
    Mistake::CommasNotAligned,
    Mistake::ZeroInQuotientForgotten,
    Mistake::RemainderMissing,
    Mistake::PeriodMissing,
    Mistake::FactError,
    Mistake::Unknown,
};
static_assert(kMistakes.size() == static_cast<std::size_t>(Mistake::Unknown) + 1);

// Its name in the check program's output: "carry-forgotten".
QString MistakeId(Mistake mistake);

// What was done wrong, in German a ten-year-old understands; where a mistake
// means something else in the two subtraction methods, in the exercise's.
QString MistakeText(Mistake mistake, const Exercise& exercise);

} // namespace schriftlich
