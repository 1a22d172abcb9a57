#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace schriftlich {

// The division worksheet stops after this many subtraction steps, and marks a
// period with its bar only up to this many digits.
inline constexpr int kDivisionStepLimit = 26;
inline constexpr int kLongestPeriodBar = 24;

// What kind of quotient a division has, as the worksheet shows it.
enum class DivisionKind {
    Any,         // every division (as a choice); as a kind: cut short, or a period too long
    Exact,       // a whole quotient
    Terminating, // a finite decimal that is not whole, shown whole
    Repeating,   // a repeating decimal whose period the worksheet marks with its bar
    Remainder,   // as a choice: whole numbers divided with a remainder, "17 : 5 = 3 Rest 2"
};

// The kinds by name: on the command line ("exact"), in the exercise sheet
// dialog ("ganzzahlig") and in a sentence ("ganzzahligem Ergebnis").
struct DivisionKindName {
    DivisionKind kind;
    QString name;
    QString label;
    QString phrase;
};

// Every kind, in the order of DivisionKind.
std::span<const DivisionKindName> DivisionKinds();
std::optional<DivisionKind> DivisionKindNamed(const QString& name);
const DivisionKindName& NameOf(DivisionKind kind);

// The kind of a / b by exact arithmetic, as this worksheet shows it: Exact,
// Terminating when the sheet shows the whole finite decimal, Repeating when it
// marks the period with its bar, Any for every other division (a period too long
// for the bar, or a quotient cut short by the worksheet's step limit); never
// Remainder, which is a way of dividing, not a quotient. a, b >= 1.
DivisionKind KindOf(std::int64_t a, std::int64_t b);

} // namespace schriftlich
