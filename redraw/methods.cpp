/*
 * Routes each written method's work through tables with one entry per Mode, so that callers hand
 * over a TaskInput and need no branch of their own. The paint functions pick the worksheet for the
 * task's layout and pair the working it returns with the mode; an empty result means a blank sheet
 * and is passed up as such. WorkOf reaches the same kind of working without a canvas, through a
 * second table. Both ways need the field texts as CheckedNumbers returns them: WorkOf calls it
 * itself, while the paint entries rely on their caller to have done so. The sentences of a working
 * can then go through SpokenWords for a screen reader.
 */
#include "redraw/methods.h"

#include "addition/worksheet.h"
#include "division/bracket.h"
#include "division/school.h"
#include "division/worksheet.h"
#include "multiplication/long.h"
#include "multiplication/school.h"
#include "multiplication/worksheet.h"
#include "notation/words.h"
#include "numbers/decimaltext.h"
#include "numbers/integertext.h"
#include "subtraction/worksheet.h"

#include <array>

namespace schriftlich {

namespace {

// A label or title of the window, in German; the window's catalogue holds
// its English.
QString Translatable(const char* german) {
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, so
    // the table stores the German text and the lookup is left to whoever shows it. Titles such as
    // the one with "natürlicher" hold letters outside ASCII, hence the reading as UTF-8.
    return QString::fromUtf8(german);
}

// Long and School are tested first; whatever is left falls through to the compact sheet, which
// takes neither options nor words. A layout added to the enum would therefore be drawn compactly
// until it gets a branch here.
std::optional<WorksheetFacts> Multiplication(Canvas& canvas, const TaskInput& task) {
    if (task.multiplication.layout == MultiplicationLayout::Long) {
        // The underscore is needed because "long" is a keyword.
        const auto long_ =
            PaintLongMultiplication(canvas, task.text1, task.text2, Words(task.country));
        if (!long_) return std::nullopt;
        return WorksheetFacts::Of(task.mode, long_->working);
    }
    if (task.multiplication.layout == MultiplicationLayout::School) {
        const auto school =
            PaintSchoolMultiplication(canvas, task.text1, task.text2, task.multiplication);
        if (!school) return std::nullopt;
        return WorksheetFacts::Of(task.mode, school->working);
    }
    const auto facts = PaintMultiplication(canvas, task.text1, task.text2);
    if (!facts) return std::nullopt;
    return WorksheetFacts::Of(task.mode, facts->working);
}

// The English forms of the division, with the bracket.
bool Bracketed(const DivisionOptions& options) {
    // Painting, blank words, spoken words and the working of a division all branch on this one
    // test. A further layout with the bracket has to be named here, or the four would treat it as
    // a school layout.
    return options.layout == DivisionLayout::Long || options.layout == DivisionLayout::BusStop;
}

// The order of the tests matters: the bracket forms are taken out first, so that "not Compact"
// below can stand for the school layouts without naming them.
std::optional<WorksheetFacts> Division(Canvas& canvas, const TaskInput& task) {
    if (Bracketed(task.division)) {
        const auto division = PaintBracketDivision(canvas, task.text1, task.text2, task.division,
                                                   Words(task.country));
        if (!division) return std::nullopt;
        return WorksheetFacts::Of(task.mode, division->working);
    }
    if (task.division.layout != DivisionLayout::Compact) {
        const auto division = PaintSchoolDivision(canvas, task.text1, task.text2, task.division);
        if (!division) return std::nullopt;
        return WorksheetFacts::Of(task.mode, division->working);
    }
    const auto facts = PaintDivision(canvas, task.text1, task.text2);
    if (!facts) return std::nullopt;
    return WorksheetFacts::Of(task.mode, facts->working);
}

// Compact and school layouts share DivisionBlankWords, which is given the options, so the only
// split needed here is the one for the bracket, whose words depend on the country.
QString DivisionBlank(const TaskInput& task) {
    if (Bracketed(task.division))
        return BracketBlankWords(task.text1, task.text2, task.division, Words(task.country));
    return DivisionBlankWords(task.text1, task.text2, task.division);
}

// The school layout's sentences say their signs as words; the compact sheet's
// are read as they always were.
QString MultiplicationSpoken(const TaskInput& task, const QString& sentence) {
    // Compact has to leave before the replacements: its sentences are handed on unchanged, while
    // everything after the Long branch is taken to be a German school sentence.
    if (task.multiplication.layout == MultiplicationLayout::Compact) return sentence;
    QString said = sentence;
    if (task.multiplication.layout == MultiplicationLayout::Long) {
        // The English sentences' signs as an English voice says them.
        said.replace(u' ' + NotationOf(task.country).times + u' ', QStringLiteral(" times "));
        said.replace(QStringLiteral(" + "), QStringLiteral(" plus "));
        return said;
    }
    // The German sentences are searched for fixed signs instead, the middle dot and the "about
    // equal" sign: "6 · 8 + 3" is said as "6 mal 8 plus 3".
    said.replace(QStringLiteral(" \u00B7 "), QStringLiteral(" mal "));
    said.replace(QStringLiteral(" + "), QStringLiteral(" plus "));
    said.replace(QStringLiteral(" \u2248 "), QStringLiteral(" ist ungefähr "));
    return said;
}

// The school layouts' sentences name their arithmetic in signs a screen reader
// would spell out; the compact sheet's are read as they always were.
QString DivisionSpoken(const TaskInput& task, const QString& sentence) {
    if (Bracketed(task.division)) return BracketSpoken(sentence, Words(task.country));
    return task.division.layout == DivisionLayout::Compact ? sentence : Spoken(sentence);
}

// One painter serves every layout of the addition and gets the layout and the words together, so
// there is no branch as in the multiplication and the division.
std::optional<WorksheetFacts> Addition(Canvas& canvas, const TaskInput& task) {
    const auto facts =
        PaintAddition(canvas, task.text1, task.text2, task.addition, Words(task.country));
    if (!facts) return std::nullopt;
    return WorksheetFacts::Of(task.mode, facts->working);
}

// The method (unbundle or complement) and the layout are separate settings and are both passed on;
// how they combine for the sentences' language is decided in SaidInEnglish.
std::optional<WorksheetFacts> Subtraction(Canvas& canvas, const TaskInput& task) {
    const auto facts = PaintSubtraction(canvas, task.text1, task.text2, task.subtraction,
                                        task.subtractionLayout, Words(task.country));
    if (!facts) return std::nullopt;
    return WorksheetFacts::Of(task.mode, facts->working);
}

// Whether the column method's sheet of `task` is an English classroom's,
// whose sentences are English.
bool SaidInEnglish(const TaskInput& task) {
    // For the addition the layout alone decides. The subtraction needs both conditions:
    // Decomposition together with Complement gives false, and the sentences are then worked and
    // spoken in German. Multiplication and division give false too.
    if (task.mode == Mode::Addition) return task.addition != AdditionLayout::Compact;
    // The complement method has no English form: its sheet stays the German one.
    return task.mode == Mode::Subtraction &&
           task.subtractionLayout == SubtractionLayout::Decomposition &&
           task.subtraction == SubtractionMethod::Unbundle;
}

// The signs of the column methods' sentences in words: a screen reader might
// skip "+" or spell out the minus sign's name.
QString SignsInWords(const TaskInput& task, const QString& sentence) {
    // Plus and minus are the same word in both languages, so the language matters for the equals
    // sign only: "7 − 4 = 3" becomes "7 minus 4 equals 3" or "7 minus 4 gleich 3".
    const bool english = SaidInEnglish(task);
    QString said = sentence;
    said.replace(QStringLiteral(" + "), QStringLiteral(" plus "));
    // This is the minus sign U+2212 that the sentences are written with, not the hyphen of the
    // keyboard; a hyphen would be left as it is.
    said.replace(QStringLiteral(" \u2212 "), QStringLiteral(" minus "));
    said.replace(QStringLiteral(" = "),
                 english ? QStringLiteral(" equals ") : QStringLiteral(" gleich "));
    return said;
}

// One entry per method: a new method is a folder with its worksheet and one
// entry here, which the table does not compile without.
const PerMethod<Method> kTable{
    .multiplication = {{Mode::Multiplication, QStringLiteral("multiplication"),
                        Translatable(QT_TRANSLATE_NOOP("Window", "Multiplikation")),
                        Translatable(QT_TRANSLATE_NOOP(
                            "Window", "Schriftliche Multiplikation zweier Zahlen")),
                        QStringLiteral("145,8"), QStringLiteral("14,03"),
                        QStringLiteral(" \u00B7 "), QStringLiteral("Multiplikation %1 mal %2"),
                        Multiplication, nullptr, MultiplicationSpoken}},
    .division = {{Mode::Division, QStringLiteral("division"),
                  Translatable(QT_TRANSLATE_NOOP("Window", "Division")),
                  Translatable(QT_TRANSLATE_NOOP(
                      "Window", "Schriftliche Division zweier natürlicher Zahlen")),
                  QStringLiteral("1458"), QStringLiteral("143"), QStringLiteral(" : "),
                  QStringLiteral("Division %1 durch %2"), Division, DivisionBlank, DivisionSpoken}},
    .addition = {{Mode::Addition, QStringLiteral("addition"),
                  Translatable(QT_TRANSLATE_NOOP("Window", "Addition")),
                  Translatable(QT_TRANSLATE_NOOP("Window", "Schriftliche Addition")),
                  QStringLiteral("4785"), QStringLiteral("2396"), QStringLiteral(" + "),
                  QStringLiteral("Addition %1 plus %2"), Addition, nullptr, SignsInWords, true}},
    .subtraction = {{Mode::Subtraction, QStringLiteral("subtraction"),
                     Translatable(QT_TRANSLATE_NOOP("Window", "Subtraktion")),
                     Translatable(QT_TRANSLATE_NOOP("Window", "Schriftliche Subtraktion")),
                     QStringLiteral("7203"), QStringLiteral("2468"), QStringLiteral(" \u2212 "),
                     QStringLiteral("Subtraktion %1 minus %2"), Subtraction, nullptr,
                     SignsInWords}},
};

// The entries in the order of Mode, for what offers every method.
const auto kMethods = kTable.InModeOrder();

} // namespace

// The span looks into kMethods, which has static storage, so a caller may keep it. InModeOrder
// copies the entries, so these are not the objects MethodOf refers to: compare methods by their
// mode, not by address.
std::span<const Method> Methods() {
    return kMethods;
}

const Method& MethodOf(Mode mode) {
    return kTable[mode];
}

// Works on a copy and takes the blanks off both fields before anything is tested. Blanks inside
// the first field, around a "+", stay in the returned text.
TaskInput CheckedNumbers(const TaskInput& task) {
    TaskInput checked = task;
    checked.text1 = WithoutBlanksAround(task.text1);
    checked.text2 = WithoutBlanksAround(task.text2);
    const bool summands = MethodOf(task.mode).summands;
    // The loop goes over pointers so that the test below can tell by address which field it has.
    // The first field is checked first, so its refusal is the one reported when both are wrong.
    for (const QString* field : {&checked.text1, &checked.text2}) {
        // Must come before the split, which would turn an empty field into one empty number and
        // have it tested like typed text.
        if (field->isEmpty()) continue;
        // Only the first field of a method with summands is split: "345+278" is tested as "345"
        // and "278". Otherwise the whole field is a single number and a "+" in it goes to
        // ParseDecimal as typed. "345+" gives "345" and an empty part; the error then quotes
        // "345+", as an empty quotation would tell the pupil nothing.
        const QStringList numbers =
            summands && field == &checked.text1 ? field->split(u'+') : QStringList{*field};
        for (const QString& number : numbers)
            if (!ParseDecimal(number))
                // An empty summand is no number; the field says where it is.
                throw NotANumberError(
                    numbers.size() > 1 && WithoutBlanksAround(number).isEmpty() ? *field : number);
    }
    return checked;
}

// Tries three answers in order: the message of a refused operand, the method's own reason, and the
// general sentence. The last is reached both by a method without a blank function and by one that
// returns an empty string.
QString BlankWords(const TaskInput& task) {
    const Method& method = MethodOf(task.mode);
    try {
        // Called for its exception alone; the returned task is dropped. It stands before the
        // method's words so that a refused number is named first.
        CheckedNumbers(task);
        if (method.blank)
            if (const QString words = method.blank(task); !words.isEmpty()) return words;
    } catch (const EConvertError& refused) {
        return refused.Message();
    }
    return QStringLiteral("Mit diesen Eingaben wird nichts gerechnet.");
}

QString SpokenWords(const TaskInput& task, const QString& sentence) {
    // The null test lets a table entry leave out its speak function; its sentences are then
    // returned unchanged.
    const Method& method = MethodOf(task.mode);
    return method.speak ? method.speak(task, sentence) : sentence;
}

namespace {

// Reads the factors once for every layout and gives nothing when they are not to be written out.
// The compact layout has no working of its own and shares the school call below.
std::optional<Working> MultiplicationWork(const TaskInput& task) {
    const auto factors = FactorsToWrite(task.text1, task.text2);
    if (!factors) return std::nullopt;
    const auto& [first, second] = *factors;
    if (task.multiplication.layout == MultiplicationLayout::Long) {
        const Words words(task.country);
        return LongMultiplicationWorking(WorkLongMultiplication(first, second, words), words);
    }
    // The estimate needs both the option and the School layout. With Compact it stays off even
    // when the option is set, since that layout reaches this call too.
    return SchoolMultiplicationWorking(
        WorkSchoolMultiplication(first.digits, first.decimals, second.digits, second.decimals,
                                 task.multiplication.estimate &&
                                     task.multiplication.layout == MultiplicationLayout::School));
}

// The options are copied because the compact layout is rewritten below; from there on only the
// copy may be used, as task.division still says Compact.
std::optional<Working> DivisionWork(const TaskInput& task) {
    DivisionOptions options = task.division;
    if (options.layout == DivisionLayout::Compact) {
        // The compact sheet divides whole numbers only, as it always has.
        if (!ParseInteger(task.text1) || !ParseInteger(task.text2)) return std::nullopt;
        // With School in the copy, a compact task passes through the same reading and working as
        // the exercise book's. The cleared remainder counts twice, once for the calculation and
        // once for the sentences.
        options.layout = DivisionLayout::School;
        options.remainder = false; // nor does it stop at a remainder
    }
    // The reader returns a variant, and only its SchoolTask alternative can be worked; any other
    // outcome means a blank sheet.
    const auto read = ReadSchoolTask(task.text1, task.text2, options);
    const auto* school = std::get_if<SchoolTask>(&read);
    if (!school) return std::nullopt;
    const SchoolDivision division = WorkSchoolDivision(*school, options.remainder);
    if (Bracketed(options)) return BracketWorking(division, options, Words(task.country));
    return SchoolWorking(division, options, {});
}

std::optional<Working> AdditionWork(const TaskInput& task) {
    const auto summands = ReadSummands(task.text1, task.text2);
    if (!summands) return std::nullopt;
    // The overload without words belongs to the compact sheet; the other layouts take their words
    // from the task's country. This is the same division as in SaidInEnglish.
    if (task.addition == AdditionLayout::Compact) return AddInColumns(*summands).working;
    return AddInColumns(*summands, Words(task.country)).working;
}

// The operands come as a pair with the minuend first; swapping the two indices would turn the
// subtraction round.
std::optional<Working> SubtractionWork(const TaskInput& task) {
    const auto operands = ReadSubtraction(task.text1, task.text2);
    if (!operands) return std::nullopt;
    const OperandDigits& minuend = (*operands)[0];
    const OperandDigits& subtrahend = (*operands)[1];
    // The English overload has no parameter for the method, which is sound because SaidInEnglish
    // holds for Unbundle only. Loosening that test would silently lose the complement method here.
    if (!SaidInEnglish(task))
        return SubtractInColumns(minuend, subtrahend, task.subtraction).working;
    return SubtractInColumns(minuend, subtrahend, Words(task.country)).working;
}

} // namespace

std::optional<Working> WorkOf(const TaskInput& task) {
    static const PerMethod<std::optional<Working> (*)(const TaskInput&)> kWork{
        .multiplication = {MultiplicationWork},
        .division = {DivisionWork},
        .addition = {AdditionWork},
        .subtraction = {SubtractionWork},
    };
    // CheckedNumbers runs before the chosen function is entered, so a refused operand throws here,
    // and the functions above see fields without blanks around them.
    return kWork[task.mode](CheckedNumbers(task));
}

QString SignIn(Mode mode, const Notation& notation) {
    // The table holds pointers to members, so one entry serves every notation: for Division the
    // lookup gives &Notation::divide, and notation.* then reads that sign from the notation passed
    // in.
    static const PerMethod<QString Notation::*> kSigns{.multiplication = {&Notation::times},
                                                       .division = {&Notation::divide},
                                                       .addition = {&Notation::plus},
                                                       .subtraction = {&Notation::minus}};
    return u' ' + notation.*kSigns[mode] + u' ';
}

// Compares with the name and the label but not with the title, ignoring case: "MULTIPLICATION" and
// "multiplikation" find the same entry. The pointer leads into the static kMethods, so the caller
// does not own it and must test it for null.
const Method* FindMethod(const QString& name) {
    for (const Method& method : kMethods)
        if (name.compare(method.name, Qt::CaseInsensitive) == 0 ||
            name.compare(method.label, Qt::CaseInsensitive) == 0)
            return &method;
    return nullptr;
}

} // namespace schriftlich
