/*
 * Puts a finished SchoolDivision into words and turns written sentences into speakable ones.
 * SchoolSentences takes the steps in order: the task opens the list, each quotient digit adds one
 * sentence, and the way the division ended is appended to the last of them. The wording goes
 * through one German catalogue, with numbers filled into numbered placeholders. Spoken works on
 * the resulting text alone, so it depends on the exact signs and the German period phrase used in
 * it. DivisionBlankWords stands apart and answers from the two field texts.
 */
#include "division/school.h"

#include "notation/words.h"
#include "numbers/integertext.h"

#include <QRegularExpression>
#include <array>

namespace schriftlich {

namespace {

// These three signs, spaces included, are both written into the sentences and searched for by
// Spoken. Changing one here changes both sides together; a sign typed directly into a sentence
// would have to match it exactly to be spoken.
const QString kTimes = QStringLiteral(" \u00B7 ");
const QString kMinus = QStringLiteral(" \u2212 ");
const QString kArrow = QStringLiteral(" \u2192 ");

QString N(std::int64_t value) {
    return IntToStr(value);
}

// The sentences of the school forms, which German-speaking classrooms write,
// in the worksheet catalogue of their language.
QString T(const char* source) {
    // Built on the first call and kept for all later ones. The country is fixed, so the sentences
    // don't follow any other language setting.
    static const Words kWords(Country::Germany);
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks. Those marks let the
    // translation tools collect the literals, since the text reaches this call only as a pointer.
    return kWords.Tr("SchoolDivision", source);
}

// The opening: the task, the shifted commas, and why the first working number
// has as many digits as it has ("1 ist kleiner als 9: zuerst wird 14
// geteilt."). Nothing of that when its first digit will do, or when the whole
// number part is below the divisor, which its own step says.
QString Opening(const SchoolDivision& division) {
    const SchoolTask& task = division.task;
    QString said = T(QT_TRANSLATE_NOOP("SchoolDivision", "Task: %1 : %2."))
                       .arg(task.dividend.Text(), task.divisor.Text());
    // The factor is a 1 followed by as many zeros as places were shifted: a shift of 1 gives 10, a
    // shift of 2 gives 100.
    if (task.shift > 0)
        said += u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision",
                                           "First the comma is moved until the divisor has "
                                           "none: both numbers times 1%1, which gives %2 : %3."))
                           .arg(QString(task.shift, u'0'), task.shifted.Text(), N(task.by));
    // Needs at least one step; front() on an empty vector is undefined.
    const SchoolStep& first = division.steps.front();
    // For 14 : 9 the first step has width 2 and digit 1, so the one digit before its last, "1", is
    // named as too small and 14 as the number divided. A first digit of 0 is left to Divide, which
    // explains the 0 itself.
    if (first.width > 1 && first.digit > 0)
        said += u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision",
                                           "%1 is smaller than %2: first %3 is divided."))
                           .arg(task.Digits().left(first.width - 1), N(task.by), first.Working());
    return said;
}

// Teilen, malnehmen, abziehen, as the layout writes them. The division is
// said with its remainder, so that no step claims "55 : 9 = 6".
QString Divide(const SchoolStep& step, std::int64_t by, bool school) {
    // The plain value, without the leading zero of the written form: a working number written "08"
    // is spoken of as 8.
    const QString working = N(step.working);
    // With digit 0 nothing is taken away, so the remainder is the working number itself and %1
    // serves for both. Multiplying and subtracting are not mentioned.
    if (step.digit == 0)
        return T(QT_TRANSLATE_NOOP("SchoolDivision",
                                   "%1 : %2 = 0 remainder %1 \u2013 a 0 goes into the result."))
            .arg(working, N(by));
    const QString divide =
        T(QT_TRANSLATE_NOOP("SchoolDivision", "Divide: %1 : %2 = %3 remainder %4."))
            .arg(working, N(by))
            .arg(step.digit)
            .arg(N(step.difference));
    if (!school)
        return divide + u' ' +
               T(QT_TRANSLATE_NOOP("SchoolDivision",
                                   "Multiply and subtract in your head: %1%2%3%4%5 = %6."))
                   .arg(working, kMinus, QString::number(step.digit), kTimes, N(by),
                        N(step.difference));
    // %4 appears twice, as the product and as the number subtracted. For 55 : 9: 6 · 9 = 54, then
    // 55 − 54 = 1.
    return divide + u' ' +
           T(QT_TRANSLATE_NOOP("SchoolDivision", "Multiply: %1%2%3 = %4. Subtract: %5%6%4 = %7."))
               .arg(QString::number(step.digit), kTimes, N(by), N(step.subtrahend), working, kMinus,
                    N(step.difference));
}

// Herunterholen, and the comma it brings into the quotient.
QString BringDown(const SchoolStep& step) {
    // The caller must have checked that broughtDown is not null.
    const QString digit = QString(step.broughtDown);
    QString said = step.fromDividend
                       ? u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision", "Bring down: the %1%2%3."))
                                    .arg(digit, kArrow, step.Next())
                       : u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision", "Bring down: a 0%1%2."))
                                    .arg(kArrow, step.Next());
    // The comma is announced for one of two reasons: the digit brought down is the first one after
    // the dividend's comma, or the dividend has run out and a 0 is added.
    if (step.comma)
        said += u' ' + (step.fromDividend
                            ? T(QT_TRANSLATE_NOOP("SchoolDivision",
                                                  "The first digit after the comma is brought "
                                                  "down: the comma goes into the result."))
                            : T(QT_TRANSLATE_NOOP("SchoolDivision",
                                                  "All digits are brought down: the comma goes "
                                                  "into the result.")));
    return said;
}

// How the division ends, with the task as typed and its result; a quotient
// cut short is no equation, and says so with "≈".
QString Ending(const SchoolDivision& division) {
    // The typed numbers, not the shifted ones the steps worked with, so the closing equation
    // answers the task as it was set.
    const QString task =
        division.task.dividend.Text() + QStringLiteral(" : ") + division.task.divisor.Text();
    switch (division.end) {
    case SchoolEnd::Exact:
        return u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision", "The division comes out: %1 = %2."))
                          .arg(task, division.quotient);
    case SchoolEnd::Remainder:
        return u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision",
                                          "All digits are brought down, the remainder %1 is "
                                          "left: %2 = %3."))
                          .arg(N(division.rest), task, division.Result());
    case SchoolEnd::Period:
        return u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision",
                                          "The remainder %1 came before: from here everything "
                                          "repeats. %2 = %3 with period %4."))
                          .arg(N(division.rest), task, division.quotient, division.Period());
    // Leaves the switch because this end has two wordings, chosen below.
    case SchoolEnd::Stopped:
        break;
    }
    // A periodFirst above 0 means a remainder did come back but its period is too long for the
    // bar; at 0 the step limit is given as the reason. Both use the bare quotient, as "≈" already
    // marks it as cut short.
    if (division.periodFirst > 0)
        return u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision",
                                          "The remainder %1 came before, but the period has "
                                          "more than %2 digits: stop here. %3 \u2248 %4."))
                          .arg(N(division.rest))
                          .arg(kLongestPeriodBar)
                          .arg(task, division.quotient);
    return u' ' + T(QT_TRANSLATE_NOOP("SchoolDivision",
                                      "After %1 steps the division stops, although a remainder "
                                      "is left: %2 \u2248 %3."))
                      .arg(division.steps.size())
                      .arg(task, division.quotient);
}

// Takes only the characters 0 to 9: digitValue() is -1 for a non-digit, which would index far
// outside the table. The captures passed in by Spoken come from \d and keep to this.
QString DigitWords(const QString& digits) {
    static const std::array<const char*, 10> words = {"null", "eins",  "zwei",   "drei", "vier",
                                                      "fünf", "sechs", "sieben", "acht", "neun"};
    QStringList said;
    for (const QChar c : digits)
        said << QString::fromUtf8(words[std::size_t(c.digitValue())]);
    return said.join(u' ');
}

} // namespace

QString DivisionBlankWords(const QString& text1, const QString& text2,
                           const DivisionOptions& options) {
    // Decided before the fields are read for a school layout, so the EConvertError that
    // ReadSchoolTask can throw does not arise for the compact one.
    if (options.layout == DivisionLayout::Compact) return CompactBlankWords(text1, text2);
    const auto read = ReadSchoolTask(text1, text2, options);
    if (const auto* words = std::get_if<QString>(&read)) return *words;
    return {};
}

// The list has one entry more than there are steps, matching the sheet's steps: the task first,
// then one per quotient digit. The ending gets no entry of its own.
QStringList SchoolSentences(const SchoolDivision& division, const DivisionOptions& options) {
    const bool school = options.layout != DivisionLayout::Short;
    QStringList said{Opening(division)};
    for (const SchoolStep& step : division.steps) {
        QString sentence = Divide(step, division.task.by, school);
        if (!step.broughtDown.isNull()) sentence += BringDown(step);
        said << sentence;
    }
    said.back() += Ending(division);
    return said;
}

QString Spoken(const QString& sentence) {
    // "3,3 mit Periode 3" is said as the bar is read: "3 Komma Periode drei";
    // the digits after the comma are said one by one, as they are written.
    static const QRegularExpression period(
        QStringLiteral("(\\d+),(\\d+) mit Periode (\\d+)|Periode (\\d+)"));
    QString spoken;
    qsizetype from = 0;
    for (auto it = period.globalMatch(sentence); it.hasNext();) {
        const auto found = it.next();
        spoken += sentence.mid(from, found.capturedStart(0) - from);
        // Group 3 is set only when a decimal number stood before the phrase; otherwise group 4
        // holds the digits of a period named alone.
        if (found.hasCaptured(3)) {
            const QString barred = found.captured(3);
            const QString decimals = found.captured(2);
            // The written decimals already contain the period once, so it is cut off their end to
            // avoid saying it twice. "0,16 mit Periode 6" leaves "1" before the bar and becomes "0
            // Komma eins Periode sechs"; "3,3 mit Periode 3" leaves nothing.
            const QString before = decimals.endsWith(barred)
                                       ? decimals.left(decimals.size() - barred.size())
                                       : decimals;
            spoken += found.captured(1) + QStringLiteral(" Komma ");
            if (!before.isEmpty()) spoken += DigitWords(before) + u' ';
            spoken += QStringLiteral("Periode ") + DigitWords(barred);
        } else {
            spoken += QStringLiteral("Periode ") + DigitWords(found.captured(4));
        }
        from = found.capturedEnd(0);
    }
    // The text after the last match, or the whole sentence when there was none.
    spoken += sentence.mid(from);
    // The spaces on both sides matter: they keep the colon after a verb, as in "Teilen: 55", from
    // being read as a division sign.
    spoken.replace(QStringLiteral(" : "), QStringLiteral(" geteilt durch "));
    spoken.replace(kTimes, QStringLiteral(" mal "));
    spoken.replace(kMinus, QStringLiteral(" minus "));
    spoken.replace(kArrow, QStringLiteral(" ergibt "));
    spoken.replace(QStringLiteral(" \u2248 "), QStringLiteral(" ist ungefähr "));
    return spoken;
}

} // namespace schriftlich
