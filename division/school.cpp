#include "division/school.h"

#include "numbers/integertext.h"

#include <map>

namespace schriftlich {

namespace {

// A decimal number has at most this many digits, as a factor of the
// multiplication; a whole number may be as large as the compact sheet allows.
constexpr int kMostDecimalDigits = 9;

const QString kBothNumbers = QStringLiteral("Bitte beide Zahlen eingeben.");
const QString kByZero = QStringLiteral("Durch 0 kann man nicht teilen.");

bool IsBlank(const QString& text) {
    return text.count(u' ') == text.size();
}

bool HasComma(const QString& text) {
    return text.contains(u',') || text.contains(u'.');
}

// Only digits after the blanks and an optional sign: a number, just too large.
bool IsDigitRun(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    return true;
}

bool IsNegative(const QString& text) {
    return text.trimmed().startsWith(u'-');
}

// One field of a school layout: a whole number in the integer syntax, or a
// decimal number when it has a comma or point.
DecimalNumber ReadField(const QString& text) {
    if (HasComma(text)) {
        if (IsNegative(text)) throw EConvertError(NegativeNumberText(text));
        const auto number = ParseDecimal(text);
        if (!number) throw EConvertError(NotANumberText(text));
        if (number->Digits() > kMostDecimalDigits)
            throw EConvertError(
                QStringLiteral("‚%1‘ hat mehr als %2 Ziffern.").arg(text).arg(kMostDecimalDigits));
        return *number;
    }
    const auto value = ParseInteger(text);
    if (!value) {
        if (IsDigitRun(text) && !IsNegative(text))
            throw EConvertError(
                QStringLiteral("‚%1‘ ist zu groß: höchstens 2147483647.").arg(text));
        if (IsDigitRun(text)) throw EConvertError(NegativeNumberText(text));
        throw EConvertError(NotANumberText(text));
    }
    if (*value < 0) throw EConvertError(NegativeNumberText(text));
    DecimalNumber number;
    number.whole = IntToStr(*value);
    return number;
}

QString WithoutLeadingZeros(const QString& digits) {
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.mid(zeros);
}

int DigitCount(std::int64_t value) {
    return int(IntToStr(value).size());
}

} // namespace

std::variant<SchoolTask, QString> ReadSchoolTask(const QString& text1, const QString& text2,
                                                 const DivisionOptions& options) {
    if (IsBlank(text1) || IsBlank(text2)) return kBothNumbers;
    SchoolTask task;
    task.dividend = ReadField(text1);
    task.divisor = ReadField(text2);
    if (task.divisor.IsZero()) return kByZero;
    if (options.remainder && (HasComma(text1) || HasComma(text2)))
        throw EConvertError(QStringLiteral("Mit Rest wird nur mit ganzen Zahlen geteilt."));

    // Both commas move as far as the divisor has decimals; the dividend is
    // filled up with zeros where its own decimals run out.
    task.shift = int(task.divisor.fraction.size());
    task.by = WithoutLeadingZeros(task.divisor.whole + task.divisor.fraction).toLongLong();
    const QString moved = task.dividend.fraction.leftJustified(task.shift, u'0', true);
    task.shifted.whole = WithoutLeadingZeros(task.dividend.whole + moved);
    task.shifted.fraction = task.dividend.fraction.mid(task.shift);
    return task;
}

QString CompactBlankWords(const QString& text1, const QString& text2) {
    if (IsBlank(text1) || IsBlank(text2)) return kBothNumbers;
    if (HasComma(text1) || HasComma(text2))
        return QStringLiteral("Mit Komma teilen: Darstellung ‚Schulheft‘ wählen.");
    const auto a = ParseInteger(text1);
    const auto b = ParseInteger(text2);
    if (!a || !b) return QStringLiteral("Bitte nur ganze Zahlen eingeben.");
    if (*a < 0 || *b < 0) return QStringLiteral("Bitte nur Zahlen ohne Minus eingeben.");
    if (*b == 0) return kByZero;
    if (*a == 0)
        return QStringLiteral("0 : %1 = 0. Die Darstellung ‚Schulheft‘ zeigt die Rechnung.")
            .arg(*b);
    return {};
}

QString SchoolStep::Working() const {
    return IntToStr(working).rightJustified(width, u'0');
}

QString SchoolStep::Next() const {
    return IntToStr(difference) + broughtDown;
}

QString SchoolDivision::Result() const {
    if (end == SchoolEnd::Remainder) return quotient + QStringLiteral(" Rest ") + IntToStr(rest);
    if (end == SchoolEnd::Stopped) return quotient + QStringLiteral("...");
    return quotient;
}

SchoolDivision WorkSchoolDivision(const SchoolTask& task, bool remainder) {
    SchoolDivision division;
    division.task = task;
    const QString digits = task.Digits();
    const int count = int(digits.size());
    const int whole = task.WholeDigits();
    const std::int64_t b = task.by;
    const auto DigitAt = [&digits](int column) {
        return std::int64_t(digits[column].digitValue());
    };
    const auto OnlyZerosFrom = [&](int column) {
        for (int c = column; c < count; ++c)
            if (digits[c] != u'0') return false;
        return true;
    };

    // The first working number: the shortest front part of the whole digits
    // that is at least the divisor, else all of them (with the digit 0).
    std::int64_t working = DigitAt(0);
    int width = 1;
    while (working < b && width < whole) {
        working = working * 10 + DigitAt(width);
        ++width;
    }
    int end = width - 1;

    // A difference met where only zeros are left to bring down decides every
    // digit after it; the step count at which each one was first met.
    std::map<std::int64_t, int> seen;
    for (;;) {
        SchoolStep step;
        step.working = working;
        step.width = width;
        step.end = end;
        step.digit = int(working / b);
        step.subtrahend = step.digit * b;
        step.difference = working - step.subtrahend;
        division.quotient += QChar(u'0' + step.digit);
        const int number = int(division.steps.size()) + 1;
        const int next = end + 1;

        bool ended = true;
        if (remainder && next >= count && step.difference != 0) {
            division.end = SchoolEnd::Remainder;
        } else if (next >= count && step.difference == 0) {
            division.end = SchoolEnd::Exact;
        } else if (const auto met = seen.find(step.difference);
                   step.difference != 0 && next >= whole && OnlyZerosFrom(next) &&
                   met != seen.end()) {
            division.periodLength = number - met->second;
            division.periodFirst = met->second;
            division.end =
                division.periodLength <= kLongestPeriodBar ? SchoolEnd::Period : SchoolEnd::Stopped;
            if (division.end == SchoolEnd::Stopped) division.periodLength = 0;
        } else if (number >= kDivisionStepLimit) {
            division.end = SchoolEnd::Stopped;
        } else {
            ended = false;
        }
        if (ended) {
            division.rest = step.difference;
            division.steps.push_back(step);
            return division;
        }
        if (step.difference != 0 && next >= whole && OnlyZerosFrom(next))
            seen.emplace(step.difference, number);

        step.fromDividend = next < count;
        step.broughtDown = step.fromDividend ? digits[next] : QChar(u'0');
        step.comma = next == whole;
        if (step.comma) division.quotient += u',';
        working = step.difference * 10 + step.broughtDown.digitValue();
        width = DigitCount(step.difference) + 1;
        end = next;
        division.steps.push_back(step);
    }
}

} // namespace schriftlich
