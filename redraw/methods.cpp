#include "redraw/methods.h"

#include "addition/steps.h"
#include "addition/worksheet.h"
#include "division/steps.h"
#include "division/worksheet.h"
#include "multiplication/steps.h"
#include "multiplication/worksheet.h"
#include "subtraction/steps.h"
#include "subtraction/worksheet.h"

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

std::optional<WorksheetFacts> Addition(Canvas& canvas, const Task& task) {
    const auto facts = PaintAddition(canvas, task.text1, task.text2);
    if (!facts) return std::nullopt;
    // The task reads "345 + 278 + 99": every summand but the last is the first
    // operand.
    const QString first = facts->summands.mid(0, facts->summands.size() - 1).join(" + ");
    return WorksheetFacts{task.mode,  first, facts->summands.back(),
                          facts->sum, {},    AdditionSentences(*facts)};
}

std::optional<WorksheetFacts> Subtraction(Canvas& canvas, const Task& task) {
    const auto facts = PaintSubtraction(canvas, task.text1, task.text2, task.subtraction);
    if (!facts) return std::nullopt;
    return WorksheetFacts{task.mode,
                          facts->minuend,
                          facts->subtrahend,
                          facts->difference,
                          {},
                          SubtractionSentences(*facts)};
}

const std::pair<QString, QString> kSaidPlus{QStringLiteral(" + "), QStringLiteral(" plus ")};
const std::pair<QString, QString> kSaidMinus{QStringLiteral(" \u2212 "), QStringLiteral(" minus ")};
const std::pair<QString, QString> kSaidEquals{QStringLiteral(" = "), QStringLiteral(" gleich ")};

// One line per method, in the order of Mode. A new method is a folder with its
// worksheet and one line here.
const std::array<Method, 4> kMethods{{
    {Mode::Multiplication, QStringLiteral("multiplication"), QStringLiteral("Multiplikation"),
     QStringLiteral("Schriftliche Multiplikation zweier Zahlen"), QStringLiteral("145,8"),
     QStringLiteral("14,03"), QStringLiteral(" \u00B7 "),
     QStringLiteral("Multiplikation %1 mal %2"), Multiplication},
    {Mode::Division, QStringLiteral("division"), QStringLiteral("Division"),
     QStringLiteral("Schriftliche Division zweier natürlicher Zahlen"), QStringLiteral("1458"),
     QStringLiteral("143"), QStringLiteral(" : "), QStringLiteral("Division %1 durch %2"),
     Division},
    {Mode::Addition,
     QStringLiteral("addition"),
     QStringLiteral("Addition"),
     QStringLiteral("Schriftliche Addition"),
     QStringLiteral("4785"),
     QStringLiteral("2396"),
     QStringLiteral(" + "),
     QStringLiteral("Addition %1 plus %2"),
     Addition,
     {kSaidPlus, kSaidEquals}},
    {Mode::Subtraction,
     QStringLiteral("subtraction"),
     QStringLiteral("Subtraktion"),
     QStringLiteral("Schriftliche Subtraktion"),
     QStringLiteral("7203"),
     QStringLiteral("2468"),
     QStringLiteral(" \u2212 "),
     QStringLiteral("Subtraktion %1 minus %2"),
     Subtraction,
     {kSaidMinus, kSaidPlus, kSaidEquals}},
}};

} // namespace

QString Method::Spoken(QString said) const {
    for (const auto& [sign, word] : spokenSigns)
        said.replace(sign, word);
    return said;
}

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
