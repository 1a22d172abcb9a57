#pragma once

// Written division worked by hand, as the tests' own model: the decimal
// expansion by remembering remainders, and the steps of the school form digit
// by digit. Independent of the program's arithmetic, which the tests hold to it.

#include <QString>
#include <map>
#include <set>

namespace division_model {

// The decimal expansion of a / b, found by remembering where each remainder
// was first met: integer part, the digits before the period, the period (empty
// when the expansion ends). Only the first kDigitsLooked digits are looked at:
// the lead is at most 60 digits for the numbers of an exercise, so a period that
// is not found there is long (`known` false). b < 10^18, so r · 10 fits.
constexpr int kDigitsLooked = 400;
struct Expansion {
    unsigned long long whole = 0;
    QString lead, period;
    bool known = true;
};

inline Expansion Expand(unsigned long long a, unsigned long long b) {
    Expansion e{a / b, {}, {}, true};
    std::map<unsigned long long, int> seenAt;
    QString digits;
    for (unsigned long long r = a % b; r != 0; r = r * 10 % b) {
        if (digits.size() == kDigitsLooked) {
            e.lead = digits; // as far as it was looked at
            e.known = false;
            return e;
        }
        if (const auto it = seenAt.find(r); it != seenAt.end()) {
            e.lead = digits.left(it->second);
            e.period = digits.mid(it->second);
            return e;
        }
        seenAt[r] = static_cast<int>(digits.size());
        digits += QChar(u'0' + static_cast<char16_t>(r * 10 / b));
    }
    e.lead = digits;
    return e;
}

inline unsigned long long Power10(int exponent) {
    unsigned long long value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// The steps of the school form of a division of digit strings with decimals, as
// a pupil works it: both commas moved until the divisor is whole, the first
// step on the shortest front of the whole digits that is at least the divisor
// (or all of them), then one step per digit brought down, the dividend's and
// then zeros, until nothing is left, or a remainder comes back once only zeros
// are left to bring down (the period is closed), or 60 steps.
inline int SchoolSteps(unsigned long long a, int decimalsA, unsigned long long b, int decimalsB) {
    const int moved = decimalsA - decimalsB;
    QString digits = QString::number(moved >= 0 ? a : a * Power10(-moved));
    int whole = static_cast<int>(digits.size());
    if (moved > 0) {
        digits = digits.rightJustified(moved + 1, u'0');
        whole = static_cast<int>(digits.size()) - moved;
        while (whole > 1 && digits.startsWith(u'0')) {
            digits.remove(0, 1);
            --whole;
        }
    }
    const auto onlyZerosFrom = [&](int position) {
        if (position < whole) return false;
        for (qsizetype i = position; i < digits.size(); ++i)
            if (digits[i] != u'0') return false;
        return true;
    };
    int position = 0;
    unsigned long long working = 0;
    do {
        working = working * 10 + static_cast<unsigned long long>(digits[position++].digitValue());
    } while (working < b && position < whole);
    std::set<unsigned long long> seen;
    for (int steps = 1;; ++steps) {
        const unsigned long long rest = working % b;
        if (position >= digits.size() && rest == 0) return steps;
        if (onlyZerosFrom(position) && rest != 0 && !seen.insert(rest).second) return steps;
        if (steps == 60) return steps;
        const int next = position < digits.size() ? digits[position].digitValue() : 0;
        ++position;
        working = rest * 10 + static_cast<unsigned long long>(next);
    }
}

} // namespace division_model
