/*
 * Reads the two text fields of a task into digit strings with a count of decimals, or throws
 * RefusedOperand with a reason and a text. ReadPracticeTask copies the options into TaskNumbers
 * and then calls the reader of the mode; that order matters, because the school division takes its
 * remainder setting from there. The column methods and the school division leave the parsing to
 * the worksheets' own functions and translate their failures into a Refusal. The same reasons are
 * later put into words, in fixed German by RefusalText or through Qt's translator by
 * TranslatedRefusal.
 */
#include "practice/task.h"

#include "practice/methods.h"

#include "addition/worksheet.h"
#include "division/school.h"
#include "numbers/decimaltext.h"
#include "numbers/integertext.h"
#include "numbers/operands.h"
#include "subtraction/worksheet.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <variant>

namespace schriftlich {

namespace {

// The test for empty is needed because all_of is true for an empty range.
bool AllDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Operand OperandOf(const OperandDigits& factor) {
    return Operand{factor.digits.toStdString(), factor.decimals};
}

// A factor, normalised as the multiplication's worksheet normalises it.
Operand ReadFactor(const QString& text) {
    if (text.isEmpty()) throw RefusedOperand(Refusal::Empty, text);
    const OperandDigits factor = NormaliseFactor(text);
    // Checked after normalising, when the decimals are held as a count and only digits should be
    // left.
    if (!AllDigits(factor.digits)) throw RefusedOperand(Refusal::NotANumber, text);
    if (CharCount(factor.digits) > kMaxDigits) throw RefusedOperand(Refusal::TooManyDigits, text);
    return OperandOf(factor);
}

// The operands of a column method, read by its worksheet's own reading, which
// leaves the sheet blank (and returns nothing) for an empty text or one with too
// many digits: those are told apart here.
std::vector<Operand>
ReadColumns(const QStringList& texts,
            const std::function<std::optional<std::vector<OperandDigits>>()>& read) {
    // Blank texts are sorted out first, so that the field at fault is named before the worksheet's
    // reading sees any of them.
    for (const QString& text : texts)
        if (text.trimmed().isEmpty()) throw RefusedOperand(Refusal::Empty, text);
    std::optional<std::vector<OperandDigits>> factors;
    // The reading is passed in as a function so that it runs inside this try; its message becomes
    // the text of the refusal.
    try {
        factors = read();
    } catch (const EConvertError& refused) {
        throw RefusedOperand(Refusal::Worksheet, refused.Message());
    }
    if (!factors) {
        // The joint reading does not say which operand it rejected, so each is read again alone
        // and the first to fail is named. If all pass alone, the refusal quotes them together.
        for (const QString& text : texts)
            if (!ReadColumnOperands({text})) throw RefusedOperand(Refusal::TooManyDigits, text);
        throw RefusedOperand(Refusal::Empty, texts.join(u' '));
    }
    std::vector<Operand> operands;
    for (const OperandDigits& factor : *factors)
        operands.push_back(OperandOf(factor));
    return operands;
}

// A natural number as the compact division takes it: the one integer syntax
// of the fields (so "$FF" is 255), not negative.
Operand ReadWhole(const QString& text) {
    if (text.isEmpty()) throw RefusedOperand(Refusal::Empty, text);
    const auto value = ParseInteger(text);
    if (!value) {
        // Finds out why the integer syntax failed: "12,5" without its comma is "125", shorter and
        // all digits, so the advice about commas fits. "12a" loses nothing and "," leaves nothing,
        // so both are simply no number.
        const QString rest = QString(text).remove(u',').remove(u'.');
        const bool comma = rest.size() < text.size() && AllDigits(rest);
        throw RefusedOperand(comma ? Refusal::CommaInDivision : Refusal::NotANumber, text);
    }
    if (*value < 0) throw RefusedOperand(Refusal::NotANumber, text);
    // Writing the parsed value out again gives plain decimal digits without leading zeros,
    // whatever the notation typed.
    return Operand{std::to_string(*value), 0};
}

bool IsZero(const Operand& number) {
    return std::all_of(number.digits.begin(), number.digits.end(), [](char c) { return c == '0'; });
}

std::string WithoutLeadingZeros(std::string digits) {
    // "007" becomes "7". For "000" nothing is found, and the minimum stops at size - 1, so one "0"
    // remains. An empty string stays empty.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
}

// A division in whole numbers, as the compact layout takes it.
void ReadWholeDivision(TaskNumbers& numbers, const QString& text1, const QString& text2) {
    const Operand dividend = ReadWhole(text1);
    const Operand divisor = ReadWhole(text2);
    // The operands are assigned after this test, so a refusal leaves numbers.operands as it was.
    if (IsZero(divisor)) throw RefusedOperand(Refusal::DivisionByZero, text2);
    numbers.operands = {dividend, divisor};
}

// A division as the school layouts read it, with both commas shifted until the
// divisor is whole: 12,75 : 1,5 is 127,5 : 15, and 16 : 0,25 is 1600 : 25.
void ReadSchoolDivision(TaskNumbers& numbers, const QString& text1, const QString& text2) {
    if (text1.trimmed().isEmpty()) throw RefusedOperand(Refusal::Empty, text1);
    if (text2.trimmed().isEmpty()) throw RefusedOperand(Refusal::Empty, text2);
    DivisionOptions options;
    options.layout = DivisionLayout::School;
    // Taken from numbers, not from a parameter, so the caller must have set the remainder before.
    options.remainder = numbers.remainder;
    std::variant<SchoolTask, QString> read;
    try {
        read = ReadSchoolTask(text1, text2, options);
    } catch (const EConvertError& refused) {
        throw RefusedOperand(Refusal::Worksheet, refused.Message());
    }
    // Instead of a task the reading can return a sentence, which is passed on as it stands.
    if (const auto* words = std::get_if<QString>(&read))
        throw RefusedOperand(Refusal::Worksheet, *words);
    const SchoolTask& task = std::get<SchoolTask>(read);
    // 127,5 is stored as "1275" with one decimal. Leading zeros go but the decimals still count
    // them: a whole part "0" with the fraction "05" gives "5" with two decimals, so there can be
    // fewer digits than decimals.
    numbers.operands = {
        Operand{WithoutLeadingZeros((task.shifted.whole + task.shifted.fraction).toStdString()),
                static_cast<int>(task.shifted.fraction.size())},
        Operand{std::to_string(task.by), 0}};
    numbers.shift = task.shift;
}

} // namespace

void ReadAdditionNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                         const PracticeOptions&) {
    // The window splits the first field at its "+" signs.
    QStringList texts = text1.split(u'+');
    // These pieces serve to name the operand in a refusal; the numbers come from ReadSummands,
    // which gets the fields undivided. "3+" leaves an empty piece and is refused as Empty.
    texts << text2;
    numbers.operands = ReadColumns(texts, [&] { return ReadSummands(text1, text2); });
}

void ReadSubtractionNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                            const PracticeOptions&) {
    numbers.operands = ReadColumns({text1, text2}, [&] { return ReadSubtraction(text1, text2); });
}

void ReadMultiplicationNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                               const PracticeOptions&) {
    // A braced list is evaluated from left to right, so if both factors are faulty, the first is
    // reported.
    numbers.operands = {ReadFactor(text1), ReadFactor(text2)};
}

void ReadDivisionNumbers(TaskNumbers& numbers, const QString& text1, const QString& text2,
                         const PracticeOptions& options) {
    if (options.layout == DivisionLayout::Compact)
        ReadWholeDivision(numbers, text1, text2);
    else
        ReadSchoolDivision(numbers, text1, text2);
}

// what() carries the finished German sentence, while reason and text are kept so that a catcher
// can phrase the refusal anew with TranslatedRefusal.
RefusedOperand::RefusedOperand(Refusal why, const QString& operand)
    : std::runtime_error(RefusalText(why, operand).toStdString()), reason(why), text(operand) {}

namespace {

// `words` with the operand in it, where they name one.
QString Naming(const QString& words, const QString& text) {
    // QString::arg warns when there is no place marker to fill, hence the test.
    return words.contains(QStringLiteral("%1")) ? words.arg(text) : words;
}

// The refusals the window and the programs both say.
const char* Shared(Refusal reason) {
    // The macro only marks the literals for the translation tools and returns them unchanged. Its
    // context "Practice" must match the one in TranslatedRefusal, or the lookup finds nothing. A
    // null result means the reason has no shared sentence.
    switch (reason) {
    case Refusal::Empty:
        return QT_TRANSLATE_NOOP("Practice", "Es fehlt eine Zahl.");
    case Refusal::TooManyDigits:
        return QT_TRANSLATE_NOOP("Practice", "„%1“ hat zu viele Ziffern.");
    case Refusal::DivisionByZero:
        return QT_TRANSLATE_NOOP("Practice", "Durch 0 kann man nicht teilen.");
    case Refusal::NotANumber: // in the words of every field that takes no number
    case Refusal::CommaInDivision:
    case Refusal::Worksheet:
        break;
    }
    return nullptr;
}

} // namespace

QString RefusalText(Refusal reason, const QString& text) {
    if (const char* shared = Shared(reason)) return Naming(QString::fromUtf8(shared), text);
    if (reason == Refusal::NotANumber) return NotANumberText(text);
    if (reason == Refusal::CommaInDivision)
        return QStringLiteral("„%1“: Mit Komma teilen: Darstellung ‚Schulheft‘ wählen.").arg(text);
    // What remains is Worksheet, whose text is already the complete message, not an operand.
    return text;
}

// Returns nothing for CommaInDivision and Worksheet, which have no entry here to translate; the
// caller then has to choose other words.
std::optional<QString> TranslatedRefusal(Refusal reason, const QString& text) {
    if (reason == Refusal::NotANumber)
        return QCoreApplication::translate("Numbers", kNotANumber).arg(text);
    const char* shared = Shared(reason);
    if (!shared) return std::nullopt;
    return Naming(QCoreApplication::translate("Practice", shared), text);
}

TaskNumbers ReadPracticeTask(Mode mode, const QString& text1, const QString& text2,
                             const PracticeOptions& options) {
    TaskNumbers numbers;
    numbers.mode = mode;
    numbers.method = options.method;
    numbers.remainder = options.remainder;
    PracticeMethodOf(mode).read(numbers, text1, text2, options);
    return numbers;
}

// Packs the same three options into a TaskInput that the ReadPracticeTask overload below unpacks
// again, so an option added to one must be added to the other.
TaskInput PracticeInput(Mode mode, const QString& text1, const QString& text2,
                        const PracticeOptions& options) {
    TaskInput task(mode, text1, text2);
    task.division.layout = options.layout;
    task.division.remainder = options.remainder;
    task.subtraction = options.method;
    return task;
}

TaskNumbers ReadPracticeTask(const TaskInput& task) {
    // Filled by position: layout, subtraction method, remainder.
    const PracticeOptions options{task.division.layout, task.subtraction, task.division.remainder};
    return ReadPracticeTask(task.mode, task.text1, task.text2, options);
}

} // namespace schriftlich
