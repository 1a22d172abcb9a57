#pragma once

#include "subtraction/worksheet.h"

#include <QStringList>

namespace schriftlich {

class Words;

// The subtraction worksheet in words: one short German sentence per step (see
// SubtractionSteps), in order, in the classroom wording of its method ("Einer:
// 2 minus 9 geht nicht: einen Zehner entbündeln, 12 minus 9 ist 3." / "Einer:
// Von 9 bis 12 sind es 3, schreibe 3, Übertrag 1."). The last one states the
// result, after the columns of zeros in front, which write nothing.
QStringList SubtractionSentences(const SubtractionFacts& facts);

// The English decomposition's steps in the words of its classroom ("You can't
// take 7 from 3: regroup 1 ten as 10 ones; the 5 tens become 4 and the 3 ones
// become 13. 13 − 7 = 6."), its numbers as `facts` writes them.
QStringList SubtractionSentences(const SubtractionFacts& facts, const Words& words);

// The name of the method as the menu and the task sentence give it.
QString MethodName(SubtractionMethod method);

} // namespace schriftlich
