/*
 * Works on digit strings throughout, so no decimal is rounded to a binary fraction. CanonicalOf
 * reduces a number to the form used for comparing values, while the text functions keep the digits
 * as written. CanonicalText joins the canonical parts into a Written again and shares WrittenText
 * with OutcomeText. The code relies on 0 <= period <= decimals, since both are counted from the
 * right end of the digits.
 */
#include "working/written.h"

#include <algorithm>

namespace schriftlich {

namespace {

// The shortest string whose repetition is `period`.
std::string ShortestRepeat(const std::string& period) {
    const std::size_t n = period.size();
    // Shortest length first: "3636" fails at 1 because 6 differs from 3, and holds at 2, which
    // gives "36".
    for (std::size_t length = 1; length < n; ++length) {
        if (n % length != 0) continue;
        bool repeats = true;
        for (std::size_t i = length; i < n && repeats; ++i)
            repeats = period[i] == period[i - length];
        if (repeats) return period.substr(0, length);
    }
    return period;
}

// Adds one to the last digit of integer + fraction, carrying to the left.
void AddOneUnit(std::string& integer, std::string& fraction) {
    // Joined, so that a carry can cross the comma.
    std::string all = integer + fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') {
        all[static_cast<std::size_t>(i)] = '0';
        --i;
    }
    // Nothing but nines: "9" has become "0" and needs a new leading digit, "10".
    if (i < 0)
        all.insert(all.begin(), '1');
    else
        ++all[static_cast<std::size_t>(i)];
    // Split from the right, because the integer part may have grown by a digit while the fraction
    // keeps its length.
    integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
}

QString Latin(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Canonical CanonicalOf(const Written& number) {
    std::string digits = number.digits;
    // Guarantees a digit before the comma: "5" with two decimals becomes "005", that is 0,05.
    // Without it the subtraction for whole could wrap around.
    if (static_cast<int>(digits.size()) <= number.decimals)
        digits.insert(0, static_cast<std::size_t>(number.decimals + 1) - digits.size(), '0');
    const std::size_t whole = digits.size() - static_cast<std::size_t>(number.decimals);
    const std::size_t barred = static_cast<std::size_t>(number.period);

    Canonical value;
    value.integer = digits.substr(0, whole);
    value.fraction = digits.substr(whole, static_cast<std::size_t>(number.decimals) - barred);
    value.period = ShortestRepeat(digits.substr(digits.size() - barred));

    // The period starts as early as it can: 0,16 Periode 6 is 0,1 Periode 6.
    while (!value.period.empty() && !value.fraction.empty() &&
           value.fraction.back() == value.period.back()) {
        // The last digit of the fraction moves into the period, whose own last digit leaves at the
        // back: 0,12 Periode 32 becomes 0,1 Periode 23.
        std::rotate(value.period.rbegin(), value.period.rbegin() + 1, value.period.rend());
        value.fraction.pop_back();
    }
    if (value.period == "0") value.period.clear();
    // One character is enough to test, since "99" was already shortened to "9". An endless run of
    // nines is worth one unit of the place before it: 9,9 Periode 9 has lost its fraction in the
    // loop, and "9" becomes "10".
    if (value.period == "9") {
        value.period.clear();
        AddOneUnit(value.integer, value.fraction);
    }
    // Zeros before a remaining period hold its place and must stay. For a fraction that is empty
    // or all zeros, npos + 1 is 0 and everything is erased.
    if (value.period.empty()) value.fraction.erase(value.fraction.find_last_not_of('0') + 1);
    // The minimum keeps the last digit when all are zeros: "000" becomes "0".
    value.integer.erase(0,
                        std::min(value.integer.find_first_not_of('0'), value.integer.size() - 1));
    return value;
}

std::string SignificantDigits(const Written& number) {
    // Digits under a bar go on without end, so there is no last one to trim to.
    if (number.period > 0) return {};
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    const std::size_t last = number.digits.find_last_not_of('0');
    return number.digits.substr(first, last - first + 1);
}

Written WithoutLeadingZeros(Written number) {
    const std::size_t whole = number.digits.size() > static_cast<std::size_t>(number.decimals)
                                  ? number.digits.size() - static_cast<std::size_t>(number.decimals)
                                  : 0;
    // No digit stands before the comma, so one zero is put there: "5" with one decimal becomes
    // "05".
    if (whole == 0) {
        number.digits.insert(0, 1, '0');
        return number;
    }
    std::size_t zeros = 0;
    // Stops before the last integer digit, even if it is a zero: "0005" with one decimal becomes
    // "05", that is 0,5. The decimals count from the right and stay valid.
    while (zeros + 1 < whole && number.digits[zeros] == '0')
        ++zeros;
    number.digits.erase(0, zeros);
    return number;
}

// An empty digit string counts as zero too.
bool IsZero(const Written& number) {
    return number.digits.find_first_not_of('0') == std::string::npos;
}

QString WrittenText(const Written& number) {
    std::string digits = number.digits;
    if (static_cast<int>(digits.size()) <= number.decimals)
        digits.insert(0, static_cast<std::size_t>(number.decimals + 1) - digits.size(), '0');
    QString text = Latin(digits);
    if (number.decimals > 0) text.insert(text.size() - number.decimals, u',');
    // The barred digits appear twice, once in the number and once after the word: "133" with one
    // decimal and a period of one gives "13,3 Periode 3".
    if (number.period > 0)
        text += QStringLiteral(" Periode ") +
                Latin(digits.substr(digits.size() - static_cast<std::size_t>(number.period)));
    return text;
}

QString CanonicalText(const Canonical& value) {
    Written written{value.integer + value.fraction + value.period,
                    static_cast<int>(value.fraction.size() + value.period.size()),
                    static_cast<int>(value.period.size())};
    return WrittenText(written);
}

QString OutcomeText(const Outcome& outcome) {
    QString text = WrittenText(outcome.value);
    if (outcome.remainder) text += QStringLiteral(" Rest ") + WrittenText(*outcome.remainder);
    if (outcome.cut) text += QStringLiteral("…");
    return text;
}

QString OutcomeText(const Outcome& outcome, const Notation& notation) {
    // The decimal comma alone decides: such a notation gets the German text, and its own remainder
    // sign is not used.
    if (notation.decimal == u',') return OutcomeText(outcome);
    const auto Number = [&](const Written& number) {
        std::string digits = number.digits;
        if (static_cast<int>(digits.size()) <= number.decimals)
            digits.insert(0, static_cast<std::size_t>(number.decimals + 1) - digits.size(), '0');
        const std::size_t whole = digits.size() - static_cast<std::size_t>(number.decimals);
        // Start of the barred digits. The fraction stops here, so unlike in WrittenText they
        // appear only once, inside the brackets.
        const std::size_t repeating = digits.size() - static_cast<std::size_t>(number.period);
        QString fraction = Latin(digits.substr(whole, repeating - whole));
        if (number.period > 0) fraction += u'(' + Latin(digits.substr(repeating)) + u')';
        return WithSeparator(notation, Latin(digits.substr(0, whole)), fraction);
    };
    QString text = Number(outcome.value);
    if (outcome.remainder)
        text += u' ' + notation.remainder +
                (notation.remainderApart ? QStringLiteral(" ") : QString()) +
                Number(*outcome.remainder);
    if (outcome.cut) text += QStringLiteral("…");
    return text;
}

} // namespace schriftlich
