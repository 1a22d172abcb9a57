#pragma once

#include <QString>
#include <optional>

namespace schriftlich {

class Canvas;

// The task and its result as the worksheet writes them: dividend, divisor, the
// red quotient, and the digits under the period bar (empty without a bar).
struct DivisionFacts {
    QString dividend, divisor, quotient, period;
    bool operator==(const DivisionFacts&) const = default;
};

// The whole long-division worksheet for the two field texts; blank (and nothing
// returned) when either is not a natural number.
std::optional<DivisionFacts> PaintDivision(Canvas& canvas, const QString& text1,
                                           const QString& text2);

} // namespace schriftlich
