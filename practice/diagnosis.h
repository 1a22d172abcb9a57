#pragma once

#include "practice/mistake.h"
#include "practice/task.h"
#include "working/written.h"

#include <QString>
#include <vector>

namespace schriftlich {

// One mistake that explains a wrong answer, with what to tell the pupil.
struct Finding {
    Mistake mistake = Mistake::Unknown;
    QString text;
    bool operator==(const Finding&) const = default;
};

// The judgement of a pupil's answer.
struct Verdict {
    bool correct = false;
    QString expected; // the right answer as the method writes it: "734", "1,00", "3 Rest 2", "0,3
                      // Periode 3"
    QString answer;   // the pupil's answer in the same form
    // Empty for a right answer. Otherwise every mistake whose replay gives the
    // answer, in the order of Mistake; FactError only when no other mistake
    // explains the answer; Unknown alone when nothing does.
    std::vector<Finding> findings;
};

// Judges `answer` by value: "0,50", "0,5" and ",5" are the same answer, and so
// are "0,3 Periode 3" and "0,33 Periode 3". An answer with a remainder is
// judged against the division with remainder, also where the exercise does not
// ask for it; where it does, an answer with decimals is right when it is the
// exact quotient. A wrong answer is traced back by replaying the written method
// with each mistake built in: at every opportunity, at each one alone, and for
// the multiplication in each row and in the sum alone; a slip in a single basic
// step is searched for at every step, one to nine off (a quotient digit one off).
// Two mistakes that only touch the written result are also looked for on top of
// every replay: the comma in the wrong place (where there is a comma to place)
// and, in the remainder form, the remainder left out.
Verdict Judge(const PracticeTask& exercise, const Outcome& answer);

} // namespace schriftlich
