#pragma once

// The words of an exercise sheet in its country's language, from the worksheet
// catalogues (notation/translations): written here once, in English, and
// translated for German-speaking countries into the words the sheet has always
// had ("Lösungen", "Kontrollsumme").

#include "exercises/generate.h"
#include "notation/words.h"

#include <QString>
#include <cstdint>

namespace schriftlich::sheet_words {

QString NameLine(const Words& words); // "Name: ___   Class: ___   Date: ___"
QString Answers(const Words& words);  // the solutions' heading: "Answers"
QString AnswersTitle(const Words& words, const QString& title); // "Answers: <title>"
QString CheckSum(const Words& words, const QString& sum);       // "Check sum: 1234"
QString PageCheckSum(const Words& words, int page, const QString& sum);
QString PageOf(const Words& words, int page, int pages);     // "Page 1 of 2"
QString SheetNumber(const Words& words, std::uint64_t seed); // "No. 42"
QString MixedTitle(const Words& words);
QString Instruction(const Words& words); // the line above the tasks
QString MethodTitle(const Words& words, Mode mode);

// A task as the country writes it: "4212 ÷ 39", "14.5 × 3.2".
QString TaskText(const ExerciseTask& exercise, const Notation& notation);

} // namespace schriftlich::sheet_words
