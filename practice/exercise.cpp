#include "practice/exercise.h"

#include "multiplication/operands.h"
#include "numbers/integertext.h"

#include <QStringList>
#include <algorithm>

namespace schriftlich {

namespace {

constexpr int kMostSummands = 5;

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
    return number.digits + std::string(static_cast<std::size_t>(decimals - number.decimals), '0');
}

// a < b for two operands, by value.
bool Less(const Operand& a, const Operand& b) {
    const int decimals = std::max(a.decimals, b.decimals);
    std::string x = Scaled(a, decimals);
    std::string y = Scaled(b, decimals);
    x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
    y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

std::string WithoutLeadingZeros(std::string digits) {
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
}

// Shifts both commas of a division until the divisor is whole: 12,75 : 1,5 is
// 127,5 : 15, and 16 : 0,25 is 1600 : 25.
void ShiftCommas(Operand& dividend, Operand& divisor) {
    const int shift = divisor.decimals;
    divisor.decimals = 0;
    divisor.digits = WithoutLeadingZeros(divisor.digits);
    if (dividend.decimals >= shift) {
        dividend.decimals -= shift;
    } else {
        dividend.digits += std::string(static_cast<std::size_t>(shift - dividend.decimals), '0');
        dividend.decimals = 0;
    }
    dividend.digits = WithoutLeadingZeros(dividend.digits);
}

} // namespace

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
    case Refusal::CommaWithRemainder:
        return QStringLiteral("„%1“: Mit Rest wird nur mit ganzen Zahlen geteilt.").arg(text);
    case Refusal::DivisionByZero:
        return QStringLiteral("Durch 0 kann man nicht teilen.");
    case Refusal::NegativeDifference:
        return QStringLiteral("Das Ergebnis wäre negativ: %1.").arg(text);
    }
    return {};
}

Exercise ReadExercise(Operation operation, const QString& text1, const QString& text2,
                      const ExerciseOptions& options) {
    Exercise exercise;
    exercise.operation = operation;
    exercise.method = options.method;
    exercise.remainder = options.remainder;
    switch (operation) {
    case Operation::Addition: {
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
        if (Less(exercise.operands[0], exercise.operands[1]))
            throw RefusedOperand(Refusal::NegativeDifference,
                                 QStringLiteral("%1 − %2").arg(text1, text2));
        break;
    case Operation::Multiplication:
        exercise.operands = {ReadDecimal(text1), ReadDecimal(text2)};
        break;
    case Operation::Division: {
        Operand dividend = options.decimalDivision ? ReadDecimal(text1) : ReadWhole(text1);
        Operand divisor = options.decimalDivision ? ReadDecimal(text2) : ReadWhole(text2);
        if (IsZero(divisor)) throw RefusedOperand(Refusal::DivisionByZero, text2);
        // The remainder of a division with commas would depend on how far they
        // were shifted; schools divide with remainder in whole numbers only.
        for (const auto& [operand, text] : {std::pair{&dividend, &text1}, {&divisor, &text2}})
            if (options.remainder && operand->decimals > 0)
                throw RefusedOperand(Refusal::CommaWithRemainder, *text);
        exercise.shift = divisor.decimals;
        ShiftCommas(dividend, divisor);
        exercise.operands = {dividend, divisor};
        break;
    }
    }
    return exercise;
}

} // namespace schriftlich
