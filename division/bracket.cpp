/*
 * Turns a worked-out SchoolDivision into the quotient as text, the sentences said step by step and
 * the cells of the working. BracketWorking gathers all of this, with the sentences from
 * BracketSentences and the quotient from DigitsOf and BracketResult. Sentences and cells share one
 * numbering: stage 1 is the opening, and step s, counted from 0, is stage s + 2, so neither can be
 * renumbered alone. The BusStop layout carries remainders in front of the dividend's digits; the
 * other layouts write subtrahends and differences in lines below.
 */
#include "division/bracket.h"

#include "numbers/integertext.h"

namespace schriftlich {

namespace {

// The sentences' texts are translated in this context of the worksheet catalogues.
constexpr const char* kContext = "LongDivision";

QString N(std::int64_t value) {
    return IntToStr(value);
}

// The macro QT_TRANSLATE_NOOP leaves its text unchanged and marks it for lupdate under the context
// given there. That context has to stay equal to kContext, under which the text is looked up here.
QString Tr(const Words& words, const char* source) {
    return words.Tr(kContext, source);
}

QString Number(const Words& words, const DecimalNumber& number) {
    return WithSeparator(words.Of(), number.whole, number.fraction);
}

// A quotient with its remainder as the country writes it: "1 R5", "1 r 5".
QString WithRemainder(const Words& words, const QString& quotient, std::int64_t rest) {
    return quotient + u' ' + RemainderTail(rest, words);
}

// The divisor comes as finished text because callers have it in two kinds: the number as entered,
// and the whole number task.by after the points were moved.
QString Task(const Words& words, const DecimalNumber& dividend, const QString& divisor) {
    return Number(words, dividend) + u' ' + words.Of().divide + u' ' + divisor;
}

// Needs at least one step in the division, since the first step decides whether the last remark is
// added.
QString Opening(const SchoolDivision& division, const Words& words) {
    const SchoolTask& task = division.task;
    QString said = Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Divide %1 by %2."))
                       .arg(Number(words, task.dividend), Number(words, task.divisor));
    // For 4.5 by 0.9 the shift is 1, and the sentence says that the task becomes 45 by 9. The
    // steps then divide by task.by, here 9, while Ending goes back to the task as entered.
    if (task.shift > 0) {
        const QString from = BracketTask(task, words);
        const QString to = Task(words, task.shifted, N(task.by));
        said += u' ' + (task.shift == 1
                            ? Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                          "First move both decimal points 1 place "
                                                          "to the right, so that the divisor is a "
                                                          "whole number: %1 becomes %2."))
                                  .arg(from, to)
                            : Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                          "First move both decimal points %1 "
                                                          "places to the right, so that the "
                                                          "divisor is a whole number: %2 becomes "
                                                          "%3."))
                                  .arg(N(task.shift), from, to));
    }
    const SchoolStep& first = division.steps.front();
    // For 1458 by 9 the first working is 14 with width 2: 9 does not go into 1, so divide 14
    // first. With a first digit of 0 the divisor does not go into the whole first working either,
    // so the advice would be false and is left out.
    if (first.width > 1 && first.digit > 0)
        said += u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                   "%1 does not go into %2, so divide %3 first."))
                           .arg(N(task.by), task.Digits().left(first.width - 1), first.Working());
    return said;
}

// Divide, multiply, subtract as the form writes them; the division is said
// with its remainder, so that no step claims "55 ÷ 9 = 6", and without one
// where it goes exactly, as an English classroom says it: "18 ÷ 9 = 2".
QString Divide(const SchoolStep& step, std::int64_t by, bool written, const Words& words) {
    const QString working = N(step.working);
    const QString divided =
        working + u' ' + words.Of().divide + u' ' + N(by) + QStringLiteral(" = ") +
        (step.difference == 0 ? QString::number(step.digit)
                              : WithRemainder(words, QString::number(step.digit), step.difference));
    // A digit of 0 is said alike in both kinds of layout, without multiplying and subtracting. In
    // a written layout BracketWorking still writes the subtrahend and difference lines of such a
    // step, so the sentence says less than the cells show.
    if (step.digit == 0)
        return Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Divide: %1, so write 0 in the "
                                                           "quotient."))
            .arg(divided);
    if (!written)
        return Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                           "Divide: %1. Write %2 above, and work out the rest "
                                           "in your head: %3 \u2212 %2 %4 %5 = %6."))
            .arg(divided, QString::number(step.digit), working, words.Of().times, N(by),
                 N(step.difference));
    // For 55 by 9 the numbers are 6 with remainder 1, then 6 times 9 is 54, then 55 minus 54 is 1.
    // One arg call takes all the texts, so the numbering of the markers, not the order in the
    // sentence, decides where each goes.
    return Tr(words, QT_TRANSLATE_NOOP(
                         "LongDivision",
                         "Divide: %1. Multiply: %2 %3 %4 = %5. Subtract: %6 \u2212 %5 = %7."))
        .arg(divided, QString::number(step.digit), words.Of().times, N(by), N(step.subtrahend),
             working, N(step.difference));
}

// Bring down (long division) or carry the remainder (short division), and the
// point the quotient gets there.
QString Next(const SchoolStep& step, bool written, const Words& words) {
    // Called only for a step that brings a digit down. The sentence grows from back to front: the
    // parts added later in the method are put before what is there, so the point is said first,
    // then the 0 after the dividend, then the carry.
    QString said;
    if (!written) {
        said =
            step.difference == 0
                ? Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Nothing to carry: go on with %1."))
                      .arg(step.Next())
                : Tr(words,
                     QT_TRANSLATE_NOOP("LongDivision", "Carry the %1 to the next digit: %2."))
                      .arg(N(step.difference), step.Next());
        if (!step.fromDividend)
            said = Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Write a 0 after the dividend.")) +
                   u' ' + said;
    } else {
        // After 14 minus 9 in 1458 by 9, the difference 5 and the dividend's next digit 5 give:
        // Bring down the 5: 55.
        said = step.fromDividend
                   ? Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Bring down the %1: %2."))
                         .arg(QString(step.broughtDown), step.Next())
                   : Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                 "Write a 0 after the dividend and bring it "
                                                 "down: %1."))
                         .arg(step.Next());
    }
    if (step.comma)
        said = (step.fromDividend
                    ? Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                  "The next digit is the dividend's first after "
                                                  "its point: write the point in the quotient, "
                                                  "straight above the dividend's."))
                    : Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                  "The dividend's digits are used up: write a "
                                                  "point after it and one straight above it in "
                                                  "the quotient."))) +
               u' ' + said;
    // The leading space joins this to the sentence from Divide; Ending does the same.
    return u' ' + said;
}

QString Ending(const SchoolDivision& division, const Words& words) {
    const QString task = Task(words, division.task.dividend, Number(words, division.task.divisor));
    const QString quotient = BracketResult(division, words);
    // Exact, Remainder and Period return from the switch. Stopped leaves it, because it has two
    // wordings, which periodFirst tells apart below.
    switch (division.end) {
    case SchoolEnd::Exact:
        return u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Nothing is left over: %1 = %2."))
                          .arg(task, quotient);
    case SchoolEnd::Remainder:
        return u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                  "There are no more digits to bring down, and "
                                                  "%1 is left over: %2 = %3."))
                          .arg(N(division.rest), task, quotient);
    case SchoolEnd::Period:
        return u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                  "The remainder %1 has come up before, so the "
                                                  "digits repeat from here: %2 = %3 with %4 "
                                                  "repeating."))
                          .arg(N(division.rest), task, quotient, division.Period());
    case SchoolEnd::Stopped:
        break;
    }
    // A positive periodFirst means that a remainder did come back, but after too many digits for
    // the bar. Each arg call fills the lowest markers still open, so these calls must keep the
    // order of the numbers in the text.
    if (division.periodFirst > 0)
        return u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision",
                                                  "The remainder %1 has come up before, but the "
                                                  "repeating part has more than %2 digits: stop "
                                                  "here. %3 \u2248 %4."))
                          .arg(N(division.rest))
                          .arg(kLongestPeriodBar)
                          .arg(task, quotient);
    return u' ' +
           Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Stop after %1 steps, although there is a "
                                                       "remainder: %2 \u2248 %3."))
               .arg(division.steps.size())
               .arg(task, quotient);
}

} // namespace

QString BracketTask(const SchoolTask& task, const Words& words) {
    return Task(words, task.dividend, Number(words, task.divisor));
}

QString RemainderTail(std::int64_t rest, const Words& words) {
    const Notation& n = words.Of();
    // This space stands between the sign and the number; the one before the sign is added by
    // WithRemainder.
    return n.remainder + (n.remainderApart ? QStringLiteral(" ") : QString()) + N(rest);
}

// The leading digits that were too small to divide, as carries for the short form. Columns count
// from 0 at the left. A first working 145 of width 3 that ends in column 2 gives 1 before column 1
// and 14 before column 2; a width of 1 gives none.
std::vector<std::pair<QString, int>> FrontCarries(const SchoolStep& first) {
    std::vector<std::pair<QString, int>> carries;
    for (int c = 0; c + 1 < first.width; ++c)
        carries.emplace_back(first.Working().left(c + 1), first.end - first.width + 2 + c);
    return carries;
}

QuotientDigits DigitsOf(const SchoolDivision& division) {
    QuotientDigits q;
    bool point = false;
    for (const SchoolStep& step : division.steps) {
        (point ? q.fraction : q.whole) += QChar(u'0' + step.digit);
        // Set after the digit was added, so the step that carries the comma still fills the whole
        // part. For 1 by 4 the digits 0, 2, 5 with the comma at the first step give whole 0 and
        // fraction 25.
        if (step.comma) point = true;
    }
    return q;
}

// A repeating quotient gets no mark in this text and looks like an exact one; the repeating digits
// are passed on separately, in working.period and the answer.
QString BracketResult(const SchoolDivision& division, const Words& words) {
    const QuotientDigits q = DigitsOf(division);
    const QString quotient = WithSeparator(words.Of(), q.whole, q.fraction);
    if (division.end == SchoolEnd::Remainder) return WithRemainder(words, quotient, division.rest);
    if (division.end == SchoolEnd::Stopped) return quotient + QStringLiteral("...");
    return quotient;
}

QStringList BracketSentences(const SchoolDivision& division, const DivisionOptions& options,
                             const Words& words) {
    const bool written = options.layout != DivisionLayout::BusStop;
    QStringList said{Opening(division, words)};
    for (const SchoolStep& step : division.steps) {
        QString sentence = Divide(step, division.task.by, written, words);
        if (!step.broughtDown.isNull()) sentence += Next(step, written, words);
        said << sentence;
    }
    // The ending joins the last step's sentence and does not become one of its own, which would be
    // a stage without a step. 1458 by 9 has three steps and so four sentences.
    said.back() += Ending(division, words);
    return said;
}

Working BracketWorking(const SchoolDivision& division, const DivisionOptions& options,
                       const Words& words) {
    const QuotientDigits q = DigitsOf(division);
    Working working;
    working.country = words.CountryOf();
    working.first = Number(words, division.task.dividend);
    working.second = Number(words, division.task.divisor);
    working.result = BracketResult(division, words);
    working.period = division.Period();
    working.steps = BracketSentences(division, options, words);
    // Only a division that ended with its period gets a length here; one stopped because the
    // period is too long counts as 0 and has no digit marked as repeating.
    const int period = division.end == SchoolEnd::Period ? division.periodLength : 0;
    // The digits go in without a separator, followed by how many of them are fraction digits. For
    // 1 by 6 with the digits 0, 1, 6 this is 016, 2 and a period of 1.
    working.answer.value =
        Written{(q.whole + q.fraction).toStdString(), int(q.fraction.size()), period};
    working.answer.cut = division.end == SchoolEnd::Stopped;
    if (division.end == SchoolEnd::Remainder)
        working.answer.remainder = Written{N(division.rest).toStdString(), 0, 0};

    const bool written = options.layout != DivisionLayout::BusStop;
    const int count = int(division.steps.size());
    const int whole = int(q.whole.size());
    CellWriter write(working.cells);
    int line = 0; // the lines of working in the order written
    // Digits are numbered from 1 at the left of their own line, not by place value as in the
    // result. For 1458 by 9 the lines are 9, 55, 54, 18, 18 and 0.
    const auto WriteLine = [&](Role role, const QString& digits) {
        ++line;
        for (qsizetype i = 0; i < digits.size(); ++i)
            write.Add(role, line, int(i) + 1, digits[i]);
    };
    // A remainder carried small before the digit of column `column` of the
    // dividend, its place the place value of that digit.
    const auto Carry = [&](const QString& digits, int column) {
        // Several digits of one carry share a place and keep their order by being added from left
        // to right. With four whole digits, column 1 has place 2.
        for (const QChar digit : digits)
            write.Add(Role::Carry, 0, division.task.WholeDigits() - 1 - column, digit);
    };
    for (int s = 0; s < count; ++s) {
        const SchoolStep& at = division.steps[std::size_t(s)];
        // Comes before the step's cells, so that they belong to the stage whose sentence describes
        // them.
        write.Step(s + 2);
        if (!written && s == 0)
            for (const auto& [digits, column] : FrontCarries(at))
                Carry(digits, column);
        // Places fall from whole - 1 to 0 at the units and go on below zero in the fraction. The
        // period is the last digits written, so the final steps are marked; a period of 0 marks
        // none.
        write.Add(Role::Result, 0, whole - 1 - s, QChar(u'0' + at.digit), s >= count - period);
        if (written) {
            WriteLine(Role::Subtrahend, N(at.subtrahend));
            // A difference of 0 keeps its 0 before the digit brought down, as in 05.
            QString next = N(at.difference);
            if (!at.broughtDown.isNull()) next += at.broughtDown;
            WriteLine(Role::Difference, next);
        } else if (!at.broughtDown.isNull() && at.difference > 0) {
            // A difference of 0 is not carried, matching the words in Next. The last remainder has
            // no next digit and is no carry either.
            Carry(N(at.difference), at.end + 1);
        }
    }
    // Written without a new stage, so the remainder appears with the last step, whose sentence
    // ends by naming it. Its units digit has place 0.
    if (division.end == SchoolEnd::Remainder) {
        const QString rest = N(division.rest);
        for (qsizetype i = 0; i < rest.size(); ++i)
            write.Add(Role::Remainder, 0, int(rest.size() - 1 - i), rest[i]);
    }
    return working;
}

QString BracketBlankWords(const QString& text1, const QString& text2,
                          const DivisionOptions& options, const Words& words) {
    const auto read = ReadSchoolTask(text1, text2, options);
    // A task that can be read needs no words, so the text is empty. The check for an empty field
    // comes before the answer about 0, since both cases fail to read.
    if (std::holds_alternative<SchoolTask>(read)) return {};
    // A sheet stays blank for two reasons only: a field left empty, or a 0 to divide by.
    if (text1.trimmed().isEmpty() || text2.trimmed().isEmpty())
        return Tr(words, QT_TRANSLATE_NOOP("LongDivision", "Please enter both numbers."));
    return Tr(words, QT_TRANSLATE_NOOP("LongDivision", "You cannot divide by 0."));
}

// Replaces signs only where a space stands on both sides, as the sentences above write them, so
// other uses stay as they are. It looks for the signs of the words' own country and must be given
// the same words as the sentence was built with.
QString BracketSpoken(const QString& sentence, const Words& words) {
    const Notation& n = words.Of();
    QString said = sentence;
    said.replace(u' ' + n.divide + u' ',
                 u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision", "divided by")) + u' ');
    said.replace(u' ' + n.times + u' ',
                 u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision", "times")) + u' ');
    said.replace(QStringLiteral(" \u2212 "),
                 u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision", "minus")) + u' ');
    said.replace(QStringLiteral(" \u2248 "),
                 u' ' + Tr(words, QT_TRANSLATE_NOOP("LongDivision", "is about")) + u' ');
    return said;
}

} // namespace schriftlich
