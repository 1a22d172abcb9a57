/*
 * Supplies an exercise sheet's fixed phrases and its task texts in the form a country uses. Each
 * phrase is an English source string that goes through Tr to the caller's Words, and numbers or
 * titles are filled in after translation. Task texts take their separator and sign from a Notation
 * instead.
 */
#include "exercises/sheetwords.h"

#include "exercises/answer.h"
#include "redraw/methods.h"

#include <QCoreApplication>

namespace schriftlich::sheet_words {

namespace {

// Must equal the first argument of each QT_TRANSLATE_NOOP below, which only marks its literal for
// extraction; otherwise the lookup misses the entry.
constexpr const char* kContext = "Sheet";

QString Tr(const Words& words, const char* source) {
    return words.Tr(kContext, source);
}

// Text that does not parse as a number comes back unchanged.
QString Number(const Notation& notation, const QString& text) {
    const auto number = WrittenNumber::FromText(text);
    if (!number) return text;
    // Padding to decimals + 1 digits keeps a digit before the separator: digits 5 with 2 decimals
    // becomes "005", split into "0" and "05".
    const QString digits =
        QString::number(number->digits).rightJustified(number->decimals + 1, u'0');
    return WithSeparator(notation, digits.left(digits.size() - number->decimals),
                         digits.right(number->decimals));
}

} // namespace

QString NameLine(const Words& words) {
    return Tr(words,
              QT_TRANSLATE_NOOP("Sheet",
                                "Name: ____________________   Class: ______   Date: ____________"));
}

QString Answers(const Words& words) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Answers"));
}

QString AnswersTitle(const Words& words, const QString& title) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Answers: %1")).arg(title);
}

QString CheckSum(const Words& words, const QString& sum) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Check sum: %1")).arg(sum);
}

QString PageCheckSum(const Words& words, int page, const QString& sum) {
    // Each arg() fills the lowest-numbered marker left, so page has to come before sum.
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Check sum of page %1: %2")).arg(page).arg(sum);
}

QString PageOf(const Words& words, int page, int pages) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Page %1 of %2")).arg(page).arg(pages);
}

QString SheetNumber(const Words& words, std::uint64_t seed) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "No. %1")).arg(seed);
}

QString MixedTitle(const Words& words) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Written calculation: mixed tasks"));
}

QString Instruction(const Words& words) {
    return Tr(words, QT_TRANSLATE_NOOP("Sheet", "Work out each task in writing."));
}

QString MethodTitle(const Words& words, Mode mode) {
    // Holds the English sources, not translations, so one static table serves every language.
    static const PerMethod<const char*> kTitles{
        .multiplication = {QT_TRANSLATE_NOOP("Sheet", "Long Multiplication")},
        .division = {QT_TRANSLATE_NOOP("Sheet", "Long Division")},
        .addition = {QT_TRANSLATE_NOOP("Sheet", "Column Addition")},
        .subtraction = {QT_TRANSLATE_NOOP("Sheet", "Column Subtraction")},
    };
    return Tr(words, kTitles[mode]);
}

QString TaskText(const ExerciseTask& exercise, const Notation& notation) {
    // With a decimal comma the exercise's own text is used as it is; otherwise both operands are
    // rewritten around the notation's sign.
    if (notation.decimal == u',') return exercise.Text();
    return Number(notation, exercise.first) + SignIn(exercise.mode, notation) +
           Number(notation, exercise.second);
}

} // namespace schriftlich::sheet_words
