#include "division/school.h"
#include "division/steps.h"
#include "division/worksheet.h"
#include "numbers/integertext.h"

namespace schriftlich {

namespace {

// A quotient as written ("13,3", "0,0103") as a number.
Written QuotientWritten(const QString& quotient, int period) {
    // The comma is dropped from the digits and kept as a count: "13,3" gives digits "133" with 1
    // decimal, "0,0103" gives "00103" with 4. Leading zeros stay.
    Written value;
    for (const QChar c : quotient)
        if (c.isDigit()) value.digits += static_cast<char>(c.unicode());
    const qsizetype comma = quotient.indexOf(u',');
    value.decimals = comma < 0 ? 0 : int(quotient.size() - comma - 1);
    value.period = period;
    return value;
}

} // namespace

// Needs quotient, period, cut and steps already filled in, so PaintDivision calls it last.
Working CompactWorking(const DivisionFacts& facts) {
    Working working;
    working.first = facts.dividend;
    working.second = facts.divisor;
    working.result = facts.quotient;
    working.period = facts.period;
    working.steps = DivisionSentences(facts);
    QString quotient = facts.quotient;
    if (quotient.endsWith(u',')) quotient.chop(1);
    working.answer.value = QuotientWritten(quotient, int(facts.period.size()));
    working.answer.cut = facts.cut;
    return working;
}

Working SchoolWorking(const SchoolDivision& division, const DivisionOptions& options,
                      const std::vector<bool>& repeated) {
    Working working;
    working.first = division.task.dividend.Text();
    working.second = division.task.divisor.Text();
    working.result = division.Result();
    working.period = division.Period();
    working.steps = SchoolSentences(division, options);
    // periodLength counts only when the division ended in a period; otherwise 0 keeps every result
    // cell below unmarked.
    const int period = division.end == SchoolEnd::Period ? division.periodLength : 0;
    working.answer.value = QuotientWritten(division.quotient, period);
    working.answer.cut = division.end == SchoolEnd::Stopped;
    if (division.end == SchoolEnd::Remainder)
        working.answer.remainder = Written{IntToStr(division.rest).toStdString(), 0, 0};

    // The quotient's digits by their place: those up to the comma are whole.
    const int count = int(division.steps.size());
    // Without a comma all digits are whole. For 13,3 the comma is on step 1, so whole is 2 and the
    // digits get places 1, 0 and -1.
    int whole = count;
    for (int s = 0; s < count; ++s)
        if (division.steps[std::size_t(s)].comma) whole = s + 1;

    const bool school = options.layout != DivisionLayout::Short;
    CellWriter write(working.cells);
    int line = 0; // the lines of working in the order written, across columns of steps
    const auto WriteLine = [&](Role role, const QString& digits) {
        ++line;
        for (qsizetype i = 0; i < digits.size(); ++i)
            write.Add(role, line, int(i) + 1, digits[i]);
    };
    for (int s = 0; s < count; ++s) {
        const SchoolStep& at = division.steps[std::size_t(s)];
        write.Step(s + 2);
        // The last `period` digits are the repeating ones; with period 0 the test never holds.
        write.Add(Role::Result, 0, whole - 1 - s, QChar(u'0' + at.digit), s >= count - period);
        if (std::size_t(s) < repeated.size() && repeated[std::size_t(s)])
            WriteLine(Role::Difference, at.Working());
        // The short layout leaves the subtrahend out, so its differences follow one another
        // directly.
        if (school) WriteLine(Role::Subtrahend, IntToStr(at.subtrahend));
        QString next = IntToStr(at.difference);
        if (!at.broughtDown.isNull()) next += at.broughtDown;
        WriteLine(Role::Difference, next);
    }
    // Counted from the right like the quotient, so the units digit of the rest is at place 0.
    if (division.end == SchoolEnd::Remainder) {
        const QString rest = IntToStr(division.rest);
        for (qsizetype i = 0; i < rest.size(); ++i)
            write.Add(Role::Remainder, 0, int(rest.size() - 1 - i), rest[i]);
    }
    return working;
}

} // namespace schriftlich
