#pragma once

#include <QString>
#include <optional>
#include <span>

namespace schriftlich {

// How the long division is written down.
enum class DivisionLayout {
    Compact, // the worksheet as it has always been drawn
    School,  // the textbook form: one digit brought down per quotient digit
    Short,   // the short form: only the differences, no subtrahends or rules
    Long,    // the English long division: divisor ")" dividend, the quotient above
    BusStop, // the English short division: the remainders small before the next digit
};

// The choices a division worksheet is drawn with.
struct DivisionOptions {
    DivisionLayout layout = DivisionLayout::Compact;
    bool minus = true;      // subtrahends carry a minus sign
    bool remainder = false; // stop after the dividend's last digit: "17 : 5 = 3 Rest 2"
    bool operator==(const DivisionOptions&) const = default;
};

// The layouts by name: on the command line and in the settings ("school"), and
// in the window's menu ("Schulheft").
struct DivisionLayoutName {
    DivisionLayout layout;
    QString name;
    QString label;
};

// The layouts of the German-speaking schools, in the order of DivisionLayout:
// what the window's menu and the exercise-sheet dialog offer.
std::span<const DivisionLayoutName> DivisionLayouts();
std::optional<DivisionLayout> DivisionLayoutNamed(const QString& name);
const DivisionLayoutName& NameOf(DivisionLayout layout);

} // namespace schriftlich
