#pragma once

#include "division/kind.h"
#include "division/options.h"
#include "numbers/decimaltext.h"
#include "working/working.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace schriftlich {

class Canvas;

// A division as the school forms write it. A comma in the divisor is shifted
// away first, in both numbers alike: 12,75 : 1,5 becomes 127,5 : 15.
struct SchoolTask {
    DecimalNumber dividend, divisor; // as typed, tidied: "12,75", "1,5"
    DecimalNumber shifted;           // the dividend after the shift: "127,5"
    std::int64_t by = 1;             // the divisor after the shift: 15
    int shift = 0;                   // places both commas moved to the right

    // The shifted dividend's digits, the whole ones first, without the comma:
    // the columns the working rows stand under.
    QString Digits() const { return shifted.whole + shifted.fraction; }
    int WholeDigits() const { return int(shifted.whole.size()); }
};

// The two fields read for a school layout: the task, or the words of a blank
// sheet ("Durch 0 kann man nicht teilen."). Throws EConvertError with a German
// message for a text that cannot be taken (not a number, negative, too long).
std::variant<SchoolTask, QString> ReadSchoolTask(const QString& text1, const QString& text2,
                                                 const DivisionOptions& options);

// Why the compact sheet stays blank for these fields, in a pupil's words. Only
// for texts the compact sheet does not draw.
QString CompactBlankWords(const QString& text1, const QString& text2);

// One quotient digit: divide, multiply, subtract, bring down. Columns count the
// shifted dividend's digits from its first (0); zeros brought down after its
// end continue them.
struct SchoolStep {
    std::int64_t working = 0; // the number divided
    int width = 0;            // digits it is written with: "08" has 2
    int end = 0;              // column of its last digit
    int digit = 0;            // the quotient digit
    std::int64_t subtrahend = 0;
    std::int64_t difference = 0;
    QChar broughtDown;         // the digit brought down next to the difference; null at the end
    bool fromDividend = false; // that digit is one of the dividend's, not a zero after its end
    bool comma = false;        // the quotient's comma follows this digit
    bool operator==(const SchoolStep&) const = default;

    // The working number as written: "08", "55".
    QString Working() const;
    // The next working number: the difference with the digit brought down.
    QString Next() const;
};

enum class SchoolEnd {
    Exact,     // the last difference is 0 and every digit is brought down
    Remainder, // with remainder: stopped after the dividend's last digit
    Period,    // a difference came back: the digits since then repeat
    Stopped,   // the step limit, or a period too long for its bar
};

struct SchoolDivision {
    SchoolTask task;
    std::vector<SchoolStep> steps;
    SchoolEnd end = SchoolEnd::Exact;
    QString quotient;      // digits and comma as written: "0,3", "162", "3"
    int periodLength = 0;  // the last digits of the quotient under the bar (Period)
    int periodFirst = 0;   // the step whose digit opens the period, counted from 0
    std::int64_t rest = 0; // what is left after the last step
    // The written working; the drawing fills it in, as the lines a pupil
    // counts depend on where the columns of steps break.
    Working working;

    // The quotient as the line ends: "0,3", "3 Rest 2", "0,0103..." when cut
    // short.
    QString Result() const;
    // The period's digits; empty without one.
    QString Period() const { return quotient.right(periodLength); }
};

// The division worked out digit by digit, within the step limit of every
// division; a period longer than the bar can mark stops it as well. With
// remainder, a division that comes out ends as one without ("geht auf").
SchoolDivision WorkSchoolDivision(const SchoolTask& task, bool remainder);

// The working of a school or short division: per step its quotient digit, then
// its lines of working from the left (the working number written again where
// `repeated` says a new column of steps starts with it, the subtrahend in the
// school form, the difference with the digit brought down); a remainder after
// "Rest" last of all. The quotient with its period or remainder as the answer.
Working SchoolWorking(const SchoolDivision& division, const DivisionOptions& options,
                      const std::vector<bool>& repeated);

// The school or short form of the division on squared paper, for the two
// field texts; nothing drawn (and nothing returned) for a blank sheet, whose
// words SchoolBlankWords gives. Throws EConvertError for a refused operand.
// Its steps: the task (with the shifted task), then one per quotient digit: the
// red digit after "=" (and its comma), the subtrahend with its rule and the
// difference with the digit brought down; the last one ends the line with the
// period bar, "Rest n" or the dots of a quotient cut short.
std::optional<SchoolDivision> PaintSchoolDivision(Canvas& canvas, const QString& text1,
                                                  const QString& text2,
                                                  const DivisionOptions& options);

// The words of a blank division sheet in any layout; empty when the sheet is
// drawn. Throws EConvertError where the school layouts refuse an operand.
QString DivisionBlankWords(const QString& text1, const QString& text2,
                           const DivisionOptions& options);

// The school division in words: one sentence per step of the sheet, in the
// four verbs of the board ("Teilen: 55 : 9 = 6. Malnehmen: 6 · 9 = 54. ...").
QStringList SchoolSentences(const SchoolDivision& division, const DivisionOptions& options);

// A sentence as a screen reader should say it: "geteilt durch", "mal",
// "minus", and a period as the bar is read ("3,3 mit Periode 3" is "3 Komma
// Periode drei"), its digits one by one ("Periode null vier fünf").
QString Spoken(const QString& sentence);

} // namespace schriftlich
