#pragma once

// The English divisions: the long division (divisor ")" dividend, the quotient
// above, each digit over the last digit of its working number) and the short
// division, the "bus stop" (the quotient above, the remainders small before the
// next digit). Both are the school division's digits (WorkSchoolDivision) in
// another form, with the country's words.

#include "division/school.h"
#include "notation/words.h"

#include <optional>
#include <utility>
#include <vector>

namespace schriftlich {

class Canvas;

// The quotient's digits before and after its point, as the steps found them:
// {"0", "125"} for 1 ÷ 8, {"72", ""} for 437 ÷ 6 with remainder.
struct QuotientDigits {
    QString whole, fraction;
};
QuotientDigits DigitsOf(const SchoolDivision& division);

// The working of the English form: per step the quotient digit, then in the long
// form the product and the difference with the digit brought down, in the bus
// stop the remainder carried small before the next digit; the sentences in the
// country's words. `options.layout` is Long or BusStop.
Working BracketWorking(const SchoolDivision& division, const DivisionOptions& options,
                       const Words& words);

// The sentences alone, one per step.
QStringList BracketSentences(const SchoolDivision& division, const DivisionOptions& options,
                             const Words& words);

// The result as the country writes it after the task: "162", "72 R5", "1.75",
// "72 r 5", "0.0103..." for a quotient cut short.
QString BracketResult(const SchoolDivision& division, const Words& words);

// The task as typed, in the country's notation: "12.75 ÷ 1.5".
QString BracketTask(const SchoolTask& task, const Words& words);

// What follows the quotient of a division with remainder: "R5", "r 5".
QString RemainderTail(std::int64_t rest, const Words& words);

// The remainders the bus stop writes small before the first working number's
// last digit: the dividend's front digits too small to divide, carried on digit
// by digit (1458 ÷ 9 carries the 1 to the 4), each with the column of the
// dividend's digit it stands before.
std::vector<std::pair<QString, int>> FrontCarries(const SchoolStep& first);

// The English form of the division for the two field texts; nothing drawn (and
// nothing returned) for a blank sheet. Throws EConvertError for a refused operand.
std::optional<SchoolDivision> PaintBracketDivision(Canvas& canvas, const QString& text1,
                                                   const QString& text2,
                                                   const DivisionOptions& options,
                                                   const Words& words);

// The words of a blank sheet of the English forms, in the country's words
// ("You cannot divide by 0."); empty when the sheet is drawn. Throws
// EConvertError where the form refuses an operand.
QString BracketBlankWords(const QString& text1, const QString& text2,
                          const DivisionOptions& options, const Words& words);

// A sentence of the English form as a screen reader should say it: "divided
// by", "times", "minus", a repeating decimal's digits one by one.
QString BracketSpoken(const QString& sentence, const Words& words);

} // namespace schriftlich
