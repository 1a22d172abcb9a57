#pragma once

#include "division/options.h"
#include "redraw/task.h"
#include "subtraction/options.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace schriftlich {

// A number of a task: its digits without leading zeros ("0" for zero) and how
// many of them stand after the comma ("145,8" is {"1458", 1}; "0,05" is {"5", 2}).
struct Operand {
    std::string digits;
    int decimals = 0;
    bool operator==(const Operand&) const = default;
};

// One task to practise, with the operands as the method computes with them:
// two or up to five summands; minuend and subtrahend; two factors; dividend and
// divisor, both already shifted so that the divisor is whole (a decimal dividend
// keeps its decimals: 12,75 : 1,5 is held as 127,5 : 15).
struct TaskNumbers {
    Mode mode = Mode::Multiplication;
    std::vector<Operand> operands;
    SubtractionMethod method = SubtractionMethod::Unbundle;
    bool remainder = false; // a division stops after the dividend's last digit: "17 : 5 = 3 Rest 2"
    int shift = 0;          // places a division's commas were shifted to make the divisor whole
    bool operator==(const TaskNumbers&) const = default;
};

// How the two operand texts are read beyond the operation itself.
struct PracticeOptions {
    // A division is read as its layout reads it: the compact one takes natural
    // numbers only, the school layouts numbers with a decimal comma too.
    DivisionLayout layout = DivisionLayout::Compact;
    SubtractionMethod method = SubtractionMethod::Unbundle;
    bool remainder = false;
};

// Why operand texts were refused.
enum class Refusal {
    Empty,           // an operand (or a summand) is empty
    NotANumber,      // anything but digits and one decimal comma or point; a division in
                     // whole numbers: no natural number up to 2147483647
    TooManyDigits,   // more than 9 digits
    CommaInDivision, // a decimal comma where the division takes whole numbers only
    DivisionByZero,
    Worksheet, // refused by the method's worksheet, `text` its words
};

// Operand texts that cannot be practised; `text` is the operand concerned, or
// for a refusal of the worksheet its words.
class RefusedOperand : public std::runtime_error {
public:
    RefusedOperand(Refusal reason, const QString& text);
    Refusal reason;
    QString text;
};

// The refusal in German, as the window says it; a refusal of the worksheet in
// its words.
QString RefusalText(Refusal reason, const QString& text);
// The same refusal in the user's language, for the programs: from the message
// catalogue (context "Practice", the German text its source), where the window
// and a program say the same sentence; nothing where they say it differently
// (a comma in a division: the window names its menu, a program its option).
std::optional<QString> TranslatedRefusal(Refusal reason, const QString& text);

// Reads the two field texts as the window takes them: a decimal comma or point,
// at most 9 digits per number (leading zeros do not count); for an addition the
// first text may hold several summands joined by "+" ("345+278"), five in all at
// most. Addition and subtraction are read by their worksheets' own reading
// (which also refuses a negative difference), a factor as the multiplication
// normalises it. A division in the compact layout takes natural numbers in the fields'
// integer syntax; in the school layouts its fields are read, and their commas
// shifted, as that worksheet does. Throws RefusedOperand for anything else.
TaskNumbers ReadPracticeTask(Mode mode, const QString& text1, const QString& text2,
                             const PracticeOptions& options = {});

// The worksheet task of the two field texts, practised with `options`.
TaskInput PracticeInput(Mode mode, const QString& text1, const QString& text2,
                        const PracticeOptions& options = {});

// The task of a worksheet as a pupil practises it: its method and its fields,
// read with the options of its division layout and its subtraction method.
TaskNumbers ReadPracticeTask(const TaskInput& task);

} // namespace schriftlich
