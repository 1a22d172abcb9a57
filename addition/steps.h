#pragma once

#include "addition/worksheet.h"

#include <QStringList>

namespace schriftlich {

class Words;

// The addition worksheet in words: one short German sentence per step (see
// AdditionSteps), in order, in the words of the classroom ("Einer: 8 + 6 = 14,
// schreibe 4, Übertrag 1."). The last one states the result.
QStringList AdditionSentences(const AdditionFacts& facts);

// The same steps in the words of an English classroom ("Add the ones: 5 + 8 +
// 9 = 22. Write 2, carry 2 to the tens."), its numbers as `facts` writes them.
QStringList AdditionSentences(const AdditionFacts& facts, const Words& words);

} // namespace schriftlich
