#include "division/kind.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace schriftlich {

namespace {

using i64 = std::int64_t;

int NonzeroDigits(i64 value) {
    int count = 0;
    for (; value > 0; value /= 10)
        if (value % 10 != 0) ++count;
    return count;
}

int FactorsOf(i64 value, i64 prime) {
    int count = 0;
    for (; value % prime == 0; value /= prime)
        ++count;
    return count;
}

const std::array<DivisionKindName, 5> kKinds{{
    {DivisionKind::Any, QStringLiteral("any"), QStringLiteral("beliebig"), QString()},
    {DivisionKind::Exact, QStringLiteral("exact"), QStringLiteral("ganzzahlig"),
     QStringLiteral("ganzzahligem Ergebnis")},
    {DivisionKind::Terminating, QStringLiteral("terminating"),
     QStringLiteral("endlicher Dezimalbruch"),
     QStringLiteral("endlichem, nicht ganzzahligem Ergebnis")},
    {DivisionKind::Repeating, QStringLiteral("repeating"),
     QStringLiteral("periodisch (Periode bis %1 Stellen)").arg(kLongestPeriodBar),
     QStringLiteral("periodischem Ergebnis (Periode von 1 bis %1 Stellen)").arg(kLongestPeriodBar)},
    {DivisionKind::Remainder, QStringLiteral("remainder"), QStringLiteral("mit Rest"),
     QStringLiteral("einem Rest")},
}};

} // namespace

std::span<const DivisionKindName> DivisionKinds() {
    return kKinds;
}

std::optional<DivisionKind> DivisionKindNamed(const QString& name) {
    for (const DivisionKindName& kind : kKinds)
        if (kind.name == name) return kind.kind;
    return std::nullopt;
}

const DivisionKindName& NameOf(DivisionKind kind) {
    return kKinds.at(static_cast<std::size_t>(kind));
}

DivisionKind KindOf(std::int64_t a, std::int64_t b) {
    const i64 quotient = a / b;
    i64 remainder = a % b;
    if (remainder == 0) return DivisionKind::Exact;

    // Every subtraction step of the worksheet writes one nonzero quotient digit.
    int steps = NonzeroDigits(quotient);
    const auto NextDecimal = [&remainder, b] {
        remainder *= 10;
        const i64 digit = remainder / b;
        remainder %= b;
        return digit;
    };

    i64 denominator = b / std::gcd(a, b);
    while (denominator % 2 == 0)
        denominator /= 2;
    while (denominator % 5 == 0)
        denominator /= 5;
    if (denominator == 1) {
        while (remainder != 0)
            if (NextDecimal() != 0) ++steps;
        return steps <= kDivisionStepLimit ? DivisionKind::Terminating : DivisionKind::Any;
    }

    // The period is the order of 10 modulo the reduced denominator freed of twos
    // and fives.
    int period = 1;
    for (i64 power = 10 % denominator; power != 1; power = power * 10 % denominator)
        if (++period > kLongestPeriodBar) return DivisionKind::Any;

    // The worksheet goes on until it has written as many decimals as b's twos or
    // fives (whichever are more) plus one period, ending on a nonzero digit, and
    // then marks the period. When its steps run out first, it marks the last
    // digits only if they truly repeat: if the decimals written reach past the
    // true pre-period, that of the reduced fraction, by a whole period.
    const int lead = std::max(FactorsOf(b, 2), FactorsOf(b, 5));
    const i64 reduced = b / std::gcd(a, b);
    const int trueLead = std::max(FactorsOf(reduced, 2), FactorsOf(reduced, 5));
    for (int decimals = 1;; ++decimals) {
        const bool nonzero = NextDecimal() != 0;
        if (nonzero) ++steps;
        if (steps > kDivisionStepLimit) return DivisionKind::Any;
        if (nonzero && decimals >= lead + period) return DivisionKind::Repeating;
        if (nonzero && steps == kDivisionStepLimit)
            return decimals >= trueLead + period ? DivisionKind::Repeating : DivisionKind::Any;
    }
}

} // namespace schriftlich
