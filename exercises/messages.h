#pragma once

// The words of an exercise sheet's messages: those of ExerciseError, and the
// descriptions of a choice of tasks that the method table names. They are
// written in German and translated in the context kMessageContext by the
// catalogue schriftlich_exercises (English in schriftlich_exercises_en.ts), which
// the window and the command-line programs both load: one sentence, in the
// user's language, wherever it is shown. Without a catalogue they are German.

#include "exercises/generate.h"

#include <QCoreApplication>
#include <QString>

namespace schriftlich {

// The context of the texts of exercises/ in the catalogue; where they are
// written, QT_TRANSLATE_NOOP("Exercises", …) marks them for lupdate.
inline constexpr char kMessageContext[] = "Exercises";

// A text of exercises/ in the user's language.
QString MessageText(const char* source);

// "Multiplikationen mit 3:2 Stellen und 0:0 Nachkommastellen": the tasks of a
// method whose choices are only the numbers' digits, in the plural of the
// method table (and "ohne negatives Ergebnis" where it asks for a positive one).
QString DescribeNumbers(const ExerciseOptions& o);

// "Divisionen mit 1:1 Stellen und ganzzahligem Ergebnis": the digits, the kind
// of quotient and the period asked for.
QString DescribeDivisions(const ExerciseOptions& o);

} // namespace schriftlich
