#pragma once

#include "practice/mistake.h"
#include "practice/task.h"
#include "working/written.h"

#include <QString>
#include <optional>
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
    // Both as values, for a notation to write them in its own form.
    Outcome expectedValue, answerValue;
    // Empty for a right answer; otherwise exactly one finding (Unknown where
    // nothing explains the answer).
    std::vector<Finding> findings;
};

// The right answer of a task as its written working states it: `asked` in the
// form the answer is judged in (with its remainder, when the task or the
// answer has one) and, for a division with remainder, `exact`: the quotient
// carried on without one (an answer with decimals is right where it is that).
// Either is empty where no worksheet writes the answer in that form (the
// remainder of a division with commas); it is then replayed by the method.
struct RightAnswer {
    std::optional<Outcome> asked;
    std::optional<Outcome> exact;
};

// Judges `answer` by value against `right`: "0,50", "0,5" and ",5" are the
// same answer, and so are "0,3 Periode 3" and "0,33 Periode 3". Where the
// working stops before a quotient ends or repeats (a period longer than a
// sheet shows), the method itself carries it on from there. A wrong answer is
// traced back by replaying the written method with each mistake built in: at
// every opportunity, at each one alone, and for the multiplication in each row
// and in the sum alone; on top of every replay the mistakes of writing the
// result down (the comma, the remainder, the period). Of the ways that give
// exactly the answer, the one with the fewest mistakes is named, among as few
// the one earlier in kMistakes; a mistake of writing down gives way to a
// mistake of the method that explains the answer as well. Where two mistakes
// of an addition or subtraction explain it alike, the sentence names the
// column where the first of them happens and what is right there. Only where
// no mistake of the method explains the answer alone, a slip in a single basic
// step is searched for at every step, one to nine off (a quotient digit one
// off). `numbers` is the task as the method computes it; with an answer that
// has a remainder, the division with remainder.
Verdict Judge(const TaskNumbers& numbers, const Outcome& answer, const RightAnswer& right);

// The right answer of `task` read from its working, in the form `answer` is
// written in: an answer with a remainder is judged against the division with
// remainder, also where the task does not ask for it (the remainder of the
// task as given: 1,7 : 0,5 = 3 Rest 0,2). Throws RefusedOperand (and
// EConvertError) for what the task's worksheet does not take.
RightAnswer RightAnswerOf(const TaskInput& task, const Outcome& answer);

// The check of a pupil's answer to `task`: its numbers read as the method
// computes with them, judged against the answer of its working. Throws like
// ReadPracticeTask.
Verdict CheckAnswer(const TaskInput& task, const Outcome& answer);

} // namespace schriftlich
