#include "redraw/methods.h"

#include "division/steps.h"
#include "division/worksheet.h"
#include "multiplication/steps.h"
#include "multiplication/worksheet.h"

#include <array>

namespace schriftlich {

namespace {

std::optional<WorksheetFacts> Multiplication(Canvas& canvas, const Task& task) {
    const auto facts = PaintMultiplication(canvas, task.text1, task.text2);
    if (!facts) return std::nullopt;
    return WorksheetFacts{task.mode,     facts->first, facts->second,
                          facts->result, {},           MultiplicationSentences(*facts)};
}

std::optional<WorksheetFacts> Division(Canvas& canvas, const Task& task) {
    const auto facts = PaintDivision(canvas, task.text1, task.text2);
    if (!facts) return std::nullopt;
    return WorksheetFacts{task.mode,       facts->dividend, facts->divisor,
                          facts->quotient, facts->period,   DivisionSentences(*facts)};
}

// One line per method, in the order of Mode. A new method is a folder with its
// worksheet and one line here.
const std::array<Method, 2> kMethods{{
    {Mode::Multiplication, QStringLiteral("multiplication"), QStringLiteral("Multiplikation"),
     QStringLiteral("Schriftliche Multiplikation zweier Zahlen"), QStringLiteral("145,8"),
     QStringLiteral("14,03"), QStringLiteral(" \u00B7 "),
     QStringLiteral("Multiplikation %1 mal %2"), Multiplication},
    {Mode::Division, QStringLiteral("division"), QStringLiteral("Division"),
     QStringLiteral("Schriftliche Division zweier natürlicher Zahlen"), QStringLiteral("1458"),
     QStringLiteral("143"), QStringLiteral(" : "), QStringLiteral("Division %1 durch %2"),
     Division},
}};

} // namespace

std::span<const Method> Methods() {
    return kMethods;
}

const Method& MethodOf(Mode mode) {
    return kMethods.at(static_cast<std::size_t>(mode));
}

const Method* FindMethod(const QString& name) {
    for (const Method& method : kMethods)
        if (method.name == name) return &method;
    return nullptr;
}

} // namespace schriftlich
