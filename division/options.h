#pragma once

namespace schriftlich {

// How the written division is laid out: the compact sheet (the whole remaining
// dividend brought down at once, the quotient at the end), the German school
// form on squared paper (one digit brought down per quotient digit, the
// quotient written as it is found), or the Austrian short form (the school form
// without subtrahends and rules).
enum class DivisionLayout { Compact, School, Short };

struct DivisionOptions {
    DivisionLayout layout = DivisionLayout::Compact;
    bool minus = true;      // subtrahends with their minus sign (school form)
    bool remainder = false; // stop after the dividend's last digit: "17 : 5 = 3 Rest 2"
    bool operator==(const DivisionOptions&) const = default;
};

} // namespace schriftlich
