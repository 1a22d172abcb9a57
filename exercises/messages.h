#pragma once

// The German words of an exercise sheet's messages: those of ExerciseError, and
// the descriptions of a choice of tasks that the method table names.

#include "exercises/generate.h"

#include <QString>

namespace schriftlich {

// "Multiplikationen mit 3:2 Stellen und 0:0 Nachkommastellen": the tasks of a
// method whose choices are only the numbers' digits, in the plural of the
// method table (and "ohne negatives Ergebnis" where it asks for a positive one).
QString DescribeNumbers(const ExerciseOptions& o);

// "Divisionen mit 1:1 Stellen und ganzzahligem Ergebnis": the digits, the kind
// of quotient and the period asked for.
QString DescribeDivisions(const ExerciseOptions& o);

} // namespace schriftlich
