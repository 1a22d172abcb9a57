/*
 * Turns the two text fields of a calculation into an Exercise, or throws RefusedOperand with a
 * German sentence saying why not. ReadExercise picks the reader by operation: decimals for
 * addition, subtraction and multiplication, whole numbers for the compact division, ReadSchoolTask
 * for the other layout. Operands stay digit strings with a count of decimals, so no value passes
 * through floating point.
 */
#include "practice/exercise.h"

#include "division/school.h"
#include "numbers/integertext.h"
#include "numbers/operands.h"

#include <QStringList>
#include <algorithm>
#include <variant>

namespace schriftlich {

namespace {

// Counts the second field too, so the first may hold four summands at most. RefusalText spells the
// limit out as "fünf", so both must change together.
constexpr int kMostSummands = 5;

// The check for an empty text is needed because all_of accepts an empty range.
bool AllDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A number with an optional decimal comma or point, normalised as the
// multiplication's factors are.
Operand ReadDecimal(const QString& text) {
    if (text.isEmpty()) throw RefusedOperand(Refusal::Empty, text);
    const Factor factor = NormaliseFactor(text);
    if (!AllDigits(factor.digits)) throw RefusedOperand(Refusal::NotANumber, text);
    if (CharCount(factor.digits) > kMaxDigits) throw RefusedOperand(Refusal::TooManyDigits, text);
    return Operand{factor.digits.toStdString(), factor.decimals};
}

// A natural number as the compact division takes it: the one integer syntax
// of the fields (so "$FF" is 255), not negative.
Operand ReadWhole(const QString& text) {
    if (text.isEmpty()) throw RefusedOperand(Refusal::Empty, text);
    const auto value = ParseInteger(text);
    if (!value) {
        // This decides only which refusal is given: "12,5" becomes "125", shorter and all digits,
        // so the message speaks of the comma; "12a" loses nothing and is simply not a number.
        const QString rest = QString(text).remove(u',').remove(u'.');
        const bool comma = rest.size() < text.size() && AllDigits(rest);
        throw RefusedOperand(comma ? Refusal::CommaInDivision : Refusal::NotANumber, text);
    }
    if (*value < 0) throw RefusedOperand(Refusal::NotANumber, text);
    return Operand{std::to_string(*value), 0};
}

bool IsZero(const Operand& number) {
    return std::all_of(number.digits.begin(), number.digits.end(), [](char c) { return c == '0'; });
}

// Digits of `number` with `decimals` places after the comma, padded with zeros.
std::string Scaled(const Operand& number, int decimals) {
    // `decimals` must not be below number.decimals, or the difference wraps to a huge size. 1,5
    // with three places is "15" and two zeros, "1500".
    return number.digits + std::string(static_cast<std::size_t>(decimals - number.decimals), '0');
}

// a < b for two operands, by value.
bool Less(const Operand& a, const Operand& b) {
    // Both numbers are brought to the same scale and compared as strings: 1,5 and 1,25 become
    // "150" and "125". Without leading zeros the longer string is the larger number, and equal
    // lengths compare digit by digit. Zero becomes an empty string, shorter than every other
    // value.
    const int decimals = std::max(a.decimals, b.decimals);
    std::string x = Scaled(a, decimals);
    std::string y = Scaled(b, decimals);
    x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
    y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

// Keeps the last digit, so "000" becomes "0" and not an empty string.
std::string WithoutLeadingZeros(std::string digits) {
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
}

// A division in whole numbers, as the compact layout takes it.
void ReadWholeDivision(Exercise& exercise, const QString& text1, const QString& text2) {
    const Operand dividend = ReadWhole(text1);
    const Operand divisor = ReadWhole(text2);
    if (IsZero(divisor)) throw RefusedOperand(Refusal::DivisionByZero, text2);
    exercise.operands = {dividend, divisor};
}

// A division as the school layouts read it, with both commas shifted until the
// divisor is whole: 12,75 : 1,5 is 127,5 : 15, and 16 : 0,25 is 1600 : 25.
void ReadSchoolDivision(Exercise& exercise, const QString& text1, const QString& text2) {
    if (text1.trimmed().isEmpty()) throw RefusedOperand(Refusal::Empty, text1);
    if (text2.trimmed().isEmpty()) throw RefusedOperand(Refusal::Empty, text2);
    DivisionOptions options;
    options.layout = DivisionLayout::School;
    options.remainder = exercise.remainder;
    // ReadSchoolTask can refuse in two ways, by throwing or by returning a sentence as QString.
    // Both become Refusal::Worksheet, whose text RefusalText passes on unchanged.
    std::variant<SchoolTask, QString> read;
    try {
        read = ReadSchoolTask(text1, text2, options);
    } catch (const EConvertError& refused) {
        throw RefusedOperand(Refusal::Worksheet, refused.Message());
    }
    if (const auto* words = std::get_if<QString>(&read))
        throw RefusedOperand(Refusal::Worksheet, *words);
    const SchoolTask& task = std::get<SchoolTask>(read);
    // The comma survives only as a count: 127,5 : 15 gives "1275" with one decimal and "15" with
    // none. Without leading zeros there can be fewer digits than decimals: 0,05 is "5" with two.
    exercise.operands = {
        Operand{WithoutLeadingZeros((task.shifted.whole + task.shifted.fraction).toStdString()),
                static_cast<int>(task.shifted.fraction.size())},
        Operand{std::to_string(task.by), 0}};
    exercise.shift = task.shift;
}

} // namespace

// what() carries the finished sentence as UTF-8, while reason and text keep its parts for callers
// that need to tell refusals apart.
RefusedOperand::RefusedOperand(Refusal why, const QString& operand)
    : std::runtime_error(RefusalText(why, operand).toStdString()), reason(why), text(operand) {}

QString RefusalText(Refusal reason, const QString& text) {
    switch (reason) {
    case Refusal::Empty:
        return QStringLiteral("Es fehlt eine Zahl.");
    case Refusal::NotANumber:
        return QStringLiteral("„%1“ ist keine Zahl.").arg(text);
    case Refusal::TooManyDigits:
        return QStringLiteral("„%1“ hat zu viele Ziffern.").arg(text);
    case Refusal::TooManySummands:
        return QStringLiteral("Höchstens fünf Zahlen können addiert werden.");
    case Refusal::CommaInDivision:
        return QStringLiteral("„%1“: Mit Komma teilen: Darstellung ‚Schulheft‘ wählen.").arg(text);
    case Refusal::DivisionByZero:
        return QStringLiteral("Durch 0 kann man nicht teilen.");
    case Refusal::NegativeDifference:
        return QStringLiteral("Das Ergebnis wäre negativ: %1.").arg(text);
    case Refusal::Worksheet:
        return text;
    }
    return {};
}

Exercise ReadExercise(Operation operation, const QString& text1, const QString& text2,
                      const ExerciseOptions& options) {
    Exercise exercise;
    exercise.operation = operation;
    exercise.method = options.method;
    // Must be set before the switch, because ReadSchoolDivision reads it from the exercise.
    exercise.remainder = options.remainder;
    switch (operation) {
    case Operation::Addition: {
        // Empty parts are kept, so "1++2" or an empty field yields an empty summand, which
        // ReadDecimal refuses as Refusal::Empty.
        const QStringList summands = text1.split(u'+');
        if (summands.size() + 1 > kMostSummands)
            throw RefusedOperand(Refusal::TooManySummands, text1);
        for (const QString& summand : summands)
            exercise.operands.push_back(ReadDecimal(summand));
        exercise.operands.push_back(ReadDecimal(text2));
        break;
    }
    case Operation::Subtraction:
        exercise.operands = {ReadDecimal(text1), ReadDecimal(text2)};
        // Compared by value, so 1,5 and 1,50 are equal and pass, with a difference of 0.
        if (Less(exercise.operands[0], exercise.operands[1]))
            throw RefusedOperand(Refusal::NegativeDifference,
                                 QStringLiteral("%1 − %2").arg(text1, text2));
        break;
    case Operation::Multiplication:
        exercise.operands = {ReadDecimal(text1), ReadDecimal(text2)};
        break;
    case Operation::Division:
        if (options.layout == DivisionLayout::Compact)
            ReadWholeDivision(exercise, text1, text2);
        else
            ReadSchoolDivision(exercise, text1, text2);
        break;
    }
    return exercise;
}

} // namespace schriftlich
