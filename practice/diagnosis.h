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
    // Empty for a right answer; otherwise exactly one finding (Unknown where
    // nothing explains the answer).
    std::vector<Finding> findings;
};

// Judges `answer` by value: "0,50", "0,5" and ",5" are the same answer, and so
// are "0,3 Periode 3" and "0,33 Periode 3". An answer with a remainder is
// judged against the division with remainder, also where the numbers does not
// ask for it (the remainder of the task as given: 1,7 : 0,5 = 3 Rest 0,2);
// where it does, an answer with decimals is right when it is the exact
// quotient. A wrong answer is traced back by replaying the written method with
// each mistake built in: at every opportunity, at each one alone, and for the
// multiplication in each row and in the sum alone; on top of every replay the
// mistakes of writing the result down (the comma, the remainder, the period).
// Of the ways that give exactly the answer, the one with the fewest mistakes is
// named, among as few the one earlier in kMistakes; a mistake of writing down
// gives way to a mistake of the method that explains the answer as well. Where
// two mistakes of an addition or subtraction explain it alike, the sentence
// names the column where the first of them happens and what is right there.
// Only where no mistake of the method explains the answer alone, a slip in a
// single basic step is searched for at every step, one to nine off (a quotient
// digit one off).
Verdict Judge(const TaskNumbers& numbers, const Outcome& answer);

} // namespace schriftlich
