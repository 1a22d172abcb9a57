#pragma once

namespace schriftlich {

// How the long division is written down.
enum class DivisionLayout {
    Compact, // the worksheet as it has always been drawn
    School,  // the textbook form: one digit brought down per quotient digit
    Short,   // the short form: only the differences, no subtrahends or rules
};

// The choices a division worksheet is drawn with.
struct DivisionOptions {
    DivisionLayout layout = DivisionLayout::Compact;
    bool minus = true;      // subtrahends carry a minus sign
    bool remainder = false; // stop after the dividend's last digit: "17 : 5 = 3 Rest 2"
    bool operator==(const DivisionOptions&) const = default;
};

} // namespace schriftlich
