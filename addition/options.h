#pragma once

namespace schriftlich {

// Where a written addition writes its carries; the classrooms differ in this
// and in the words, not in the sums.
enum class AdditionLayout {
    Compact,      // the German sheet: carries small just above the rule, labelled "Übertrag"
    CarriesAbove, // the US: carries small above the top digit of the next column
    CarriesBelow, // the UK: carries small under the answer, in the next column
};

} // namespace schriftlich
