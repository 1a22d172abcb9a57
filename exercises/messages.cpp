/*
 * Puts exercise options and broken rules into sentences in the user's language, with German as the
 * source text. ExerciseError's constructor hands its problem to ProblemMessage, which picks a
 * sentence and fills in the numbers; where too few tasks were found, the method's own describe
 * function supplies the words for them. Descriptions grow by wrapping: each step puts the text so
 * far in as %1 of a longer pattern, and WithLimits adds the last clauses. Patterns are marked with
 * QT_TRANSLATE_NOOP for the catalogue and looked up by MessageText only when the sentence is
 * built.
 */
#include "exercises/messages.h"

#include "division/kind.h"
#include "exercises/methods.h"

#include <QStringList>

namespace schriftlich {

namespace {

// Shown as the division's kinds name themselves in a sentence
// (DivisionKindName::phrase), which is the source of their translation; named
// here so that the catalogue holds them.
[[maybe_unused]] const char* const kKindPhrases[] = {
    QT_TRANSLATE_NOOP("Exercises", "ganzzahligem Ergebnis"),
    QT_TRANSLATE_NOOP("Exercises", "endlichem, nicht ganzzahligem Ergebnis"),
    QT_TRANSLATE_NOOP("Exercises", "periodischem Ergebnis (Periode von 1 bis 24 Stellen)"),
    QT_TRANSLATE_NOOP("Exercises", "einem Rest"),
};

// The phrase holds the number as plain text, not as a placeholder, so a new limit needs a new
// phrase here, in the division's kinds and in the translations.
static_assert(kLongestPeriodBar == 24, "the phrase of a repeating quotient above names 24");

// The phrase must match a catalogued one exactly, or it comes out untranslated. The temporary
// bytes of toUtf8() last until the end of the whole expression, so the pointer holds for the call
// but must not be kept.
QString KindPhrase(DivisionKind kind) {
    return MessageText(NameOf(kind).phrase.toUtf8().constData());
}

// The largest result and the carries asked for, after the description of the
// numbers.
QString WithLimits(QString text, const ExerciseOptions& o) {
    // The text goes in first, as %1, and must have no placeholder of its own left, or the next
    // arg() would fill that one. A limit of 100 without carries turns "X" into "X und Ergebnissen
    // bis 100 ohne Übertrag".
    if (o.maxResult > 0)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 und Ergebnissen bis %2"))
                   .arg(text)
                   .arg(o.maxResult);
    // Has no default, so that a compiler can warn when a carry rule is added without its words.
    switch (o.carry) {
    case CarryRule::Any:
        break;
    case CarryRule::None:
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 ohne Übertrag")).arg(text);
        break;
    case CarryRule::Some:
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 mit Übertrag")).arg(text);
        break;
    case CarryRule::Zero:
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 mit Entbündeln über eine Null"))
                   .arg(text);
        break;
    }
    return text;
}

} // namespace

// Returns the source text itself when no translation is installed for it. The source has to be the
// same literal that QT_TRANSLATE_NOOP marked, with its placeholders unfilled: a sentence with
// numbers already in it would not be found in the catalogue.
QString MessageText(const char* source) {
    return QCoreApplication::translate(kMessageContext, source);
}

// Each arg() fills the lowest placeholder still open, so the calls must follow the numbering,
// while a translation may move the placeholders about. Decimals are named even when there are
// none: 4:3 digits give "mit 4:3 Stellen und 0:0 Nachkommastellen".
QString DescribeNumbers(const ExerciseOptions& o) {
    const ExerciseMethod& method = ExerciseMethodOf(o.mode);
    QString text = MessageText(QT_TRANSLATE_NOOP("Exercises",
                                                 "%1 mit %2:%3 Stellen und %4:%5 Nachkommastellen"))
                       .arg(MessageText(method.plural))
                       .arg(o.digits1)
                       .arg(o.digits2)
                       .arg(o.decimals1)
                       .arg(o.decimals2);
    if (method.positiveResult)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 ohne negatives Ergebnis")).arg(text);
    return WithLimits(text, o);
}

// Adds a clause for each choice that narrows the divisions, so that the user sees what made them
// few. For 3:2 digits, a repeating quotient and limits of 6, the text runs "mit 3:2 Stellen und
// periodischem Ergebnis (Periode von 1 bis 6 Stellen) und höchstens 6 Nachkommastellen bis zum
// Ende der Periode ohne Divisoren wie 10, 20 oder 100". The clause on quotients of at least 1
// compares digits before the comma: 3 digits with 1 decimal against 2 whole digits is 2 <= 2, so
// it appears.
QString DescribeDivisions(const ExerciseOptions& o) {
    QString text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 mit %2:%3 Stellen"))
                       .arg(MessageText(ExerciseMethodOf(o.mode).plural))
                       .arg(o.digits1)
                       .arg(o.digits2);
    if (o.decimals1 > 0 || o.decimals2 > 0)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 und %2:%3 Nachkommastellen"))
                   .arg(text)
                   .arg(o.decimals1)
                   .arg(o.decimals2);
    // The order matters: a repeating kind with a period limit is caught first, and without one it
    // falls through to KindPhrase, whose words name the full range up to 24. A limit of 1 has
    // patterns of its own for the singular "Stelle". Any kind without a limit adds nothing.
    if (o.kind == DivisionKind::Repeating && o.maxPeriod == 1)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "%1 und periodischem Ergebnis (Periode von 1 Stelle)"))
                   .arg(text);
    else if (o.kind == DivisionKind::Repeating && o.maxPeriod > 1)
        text = MessageText(
                   QT_TRANSLATE_NOOP("Exercises",
                                     "%1 und periodischem Ergebnis (Periode von 1 bis %2 Stellen)"))
                   .arg(text)
                   .arg(o.maxPeriod);
    else if (o.kind != DivisionKind::Any)
        text =
            MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 und %2")).arg(text, KindPhrase(o.kind));
    else if (o.maxPeriod == 1)
        text = MessageText(
                   QT_TRANSLATE_NOOP("Exercises", "%1 und einer Periode von höchstens 1 Stelle"))
                   .arg(text);
    else if (o.maxPeriod > 1)
        text = MessageText(
                   QT_TRANSLATE_NOOP("Exercises", "%1 und einer Periode von höchstens %2 Stellen"))
                   .arg(text)
                   .arg(o.maxPeriod);
    if (o.maxDecimals > 0)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "%1 und höchstens %2 Nachkommastellen bis zum Ende "
                                             "der Periode"))
                   .arg(text)
                   .arg(o.maxDecimals);
    // Divisors of one digit cannot be 10 or 20, so the exclusion is worth naming only from two
    // digits on.
    if (o.digits2 > 1 && !o.roundDivisors)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1 ohne Divisoren wie 10, 20 oder 100"))
                   .arg(text);
    // Named where a dividend may be smaller than its divisor (a whole quotient
    // other than 1 is at least 2).
    if (o.quotientFromOne && o.kind != DivisionKind::Exact &&
        o.digits1 - o.decimals1 <= o.digits2 - o.decimals2)
        text = MessageText(QT_TRANSLATE_NOOP("Exercises", "%1, jedes Ergebnis mindestens 1"))
                   .arg(text);
    // Comes last, as in DescribeNumbers, so that limits read alike for all methods. A division
    // taken from a mix has had its carry rule reset by PartFor and gets no words about carries.
    return WithLimits(text, o);
}

namespace {

// The method brings its own describe function, so the messages below need not tell divisions from
// the rest.
QString Describe(const ExerciseOptions& o) {
    return ExerciseMethodOf(o.mode).describe(o);
}

// The numbers the rule of decimals speaks of: the method's, or every number of
// a mix.
QString NumbersHave(const ExerciseOptions& o) {
    // PartFor empties the mix, so numbers checked for one method of a mix get that method's
    // wording, and only numbers checked for the mixed sheet as a whole get "Jede Zahl hat".
    return MessageText(o.mix.empty() ? ExerciseMethodOf(o.mode).numbersHave
                                     : QT_TRANSLATE_NOOP("Exercises", "Jede Zahl hat"));
}

using u64 = std::uint64_t;

// The message of `problem`, in the user's language.
QString ProblemMessage(ExerciseError::Problem problem, const ExerciseOptions& o, u64 found,
                       u64 tries) {
    using Problem = ExerciseError::Problem;
    // `o` is whatever the thrower passed, which can be one method's part, so the numbers printed
    // are those that broke the rule. `found` and `tries` matter only to the last few problems, and
    // `found` does not mean the same in each of them.
    switch (problem) {
    case Problem::Count:
        return MessageText(QT_TRANSLATE_NOOP(
                               "Exercises",
                               "Die Anzahl der Aufgaben muss von %1 bis %2 reichen, nicht %3."))
            .arg(kMinTasks)
            .arg(kMaxTasks)
            .arg(o.count);
    // Prints both numbers' digits although one alone may be out of range: 10:2 gives "Jede Zahl
    // hat 1 bis 9 Stellen, nicht 10:2."
    case Problem::Digits:
        return MessageText(
                   QT_TRANSLATE_NOOP("Exercises", "Jede Zahl hat %1 bis %2 Stellen, nicht %3:%4."))
            .arg(kMinNumberDigits)
            .arg(kMaxNumberDigits)
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::ShortDividend:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Der Dividend braucht mindestens so viele Stellen "
                                             "wie der Divisor, nicht %1:%2."))
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::KindForMultiplication:
        return MessageText(QT_TRANSLATE_NOOP(
            "Exercises", "Die Art des Ergebnisses gibt es nur bei der Division."));
    // Also covers negative decimals, which CheckNumbers reports as the same problem.
    case Problem::Decimals:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "%1 höchstens so viele Nachkommastellen wie Stellen, "
                                             "nicht %2:%3 bei %4:%5 Stellen."))
            .arg(NumbersHave(o))
            .arg(o.decimals1)
            .arg(o.decimals2)
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::MixTwice:
        return MessageText(QT_TRANSLATE_NOOP(
            "Exercises", "Jede Rechenart kommt in einer Mischung nur einmal vor."));
    // The pattern has %1 twice, and a single arg() fills both places. Modes() counts `mode` along
    // with the methods mixed in, so 3 methods and 2 tasks give "3 Rechenarten brauchen mindestens
    // 3 Aufgaben, nicht 2."
    case Problem::MixCount:
        return MessageText(
                   QT_TRANSLATE_NOOP("Exercises",
                                     "%1 Rechenarten brauchen mindestens %1 Aufgaben, nicht %2."))
            .arg(o.Modes().size())
            .arg(o.count);
    case Problem::PeriodForMultiplication:
        return MessageText(
            QT_TRANSLATE_NOOP("Exercises", "Eine Periode gibt es nur bei der Division."));
    case Problem::DivisorsForMultiplication:
        return MessageText(
            QT_TRANSLATE_NOOP("Exercises", "Divisoren gibt es nur bei der Division."));
    case Problem::RemainderForMultiplication:
        return MessageText(
            QT_TRANSLATE_NOOP("Exercises", "Einen Rest gibt es nur bei der Division."));
    case Problem::RemainderForKind:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Mit Rest angegeben hat ein Ergebnis keine "
                                             "Nachkommastellen: das passt nicht zu %1."))
            .arg(KindPhrase(o.kind));
    // CheckOptions passes the division's part here, so these are the division's own decimals where
    // a mix gives it some.
    case Problem::RemainderWithDecimals:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Mit Rest wird nur mit ganzen Zahlen geteilt, nicht "
                                             "mit %1:%2 Nachkommastellen."))
            .arg(o.decimals1)
            .arg(o.decimals2);
    case Problem::CompactLayout:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Divisionen mit Komma oder mit Rest zeigt die "
                                             "Darstellung ‚Kompakt‘ nicht; bitte ‚Schulheft‘ "
                                             "oder ‚Kurzform‘ wählen."));
    case Problem::PeriodForKind:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Eine längste Periode passt nur zu periodischem oder "
                                             "beliebigem Ergebnis, nicht zu %1."))
            .arg(KindPhrase(o.kind));
    case Problem::PeriodLength:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Die längste Periode hat 1 bis %1 Stellen, nicht %2."))
            .arg(kLongestPeriodBar)
            .arg(o.maxPeriod);
    case Problem::PeriodEndForKind:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Nachkommastellen bis zum Ende der Periode passen nur "
                                             "zu periodischem oder beliebigem Ergebnis, nicht zu "
                                             "%1."))
            .arg(KindPhrase(o.kind));
    case Problem::PeriodEndLength:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Bis zum Ende der Periode hat ein Ergebnis 1 bis %1 "
                                             "Nachkommastellen, nicht %2."))
            .arg(kDivisionStepLimit)
            .arg(o.maxDecimals);
    case Problem::PeriodEndBeforePeriod:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Eine Periode von %1 Stellen endet nicht schon nach "
                                             "%2 Nachkommastellen."))
            .arg(o.maxPeriod)
            .arg(o.maxDecimals);
    case Problem::MaxResult:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Das größte Ergebnis ist eine Zahl ab 1, nicht %1."))
            .arg(o.maxResult);
    case Problem::CarryForDivision:
        return MessageText(QT_TRANSLATE_NOOP(
            "Exercises",
            "Überträge gibt es bei Addition, Subtraktion und Multiplikation, nicht bei der "
            "Division."));
    case Problem::CarryZero:
        return MessageText(QT_TRANSLATE_NOOP(
            "Exercises", "Entbündeln über eine Null gibt es nur auf einem Blatt mit Subtraktionen "
                         "allein."));
    case Problem::CheckSum:
        return MessageText(QT_TRANSLATE_NOOP(
            "Exercises", "Eine Kontrollsumme geht nur mit Ergebnissen ohne Periode und ohne Rest; "
                         "bitte bei der Division ‚ganzzahlig‘ oder ‚endlich‘ wählen."));
    // `mode` is here the method that is missing from the sheet, not the sheet's first one.
    case Problem::NumbersForOther:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Auf dem Blatt sind keine %1: Stellen oder "
                                             "Nachkommastellen für sie passen nicht."))
            .arg(MessageText(ExerciseMethodOf(o.mode).plural));
    case Problem::MethodForSubtraction:
        return MessageText(QT_TRANSLATE_NOOP(
            "Exercises", "Ein Verfahren der Subtraktion gibt es nur mit Subtraktionen."));
    // `found` carries the tasks per page asked for. The cast back to a signed number lets a
    // negative request, wrapped around on its way into the unsigned parameter, show as typed: -1
    // instead of 18446744073709551615.
    case Problem::PerPage:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Auf einer Seite stehen 1 bis %1 Aufgaben, nicht %2."))
            .arg(kMaxTasks)
            .arg(static_cast<qint64>(found));
    // `found` is here the number of lines the title may take.
    case Problem::TitleTooLong:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "Die Überschrift ist zu lang: In %1 Zeilen passt sie "
                                             "nicht aufs Blatt."))
            .arg(found);
    // None at all gets a sentence of its own instead of "nur 0 verschiedene". Otherwise 5 tasks
    // found for a sheet of 12 read "Es gibt nur 5 verschiedene …, nicht 12."
    case Problem::TooFew:
        if (found == 0)
            return MessageText(QT_TRANSLATE_NOOP("Exercises", "Es gibt keine %1."))
                .arg(Describe(o));
        return MessageText(
                   QT_TRANSLATE_NOOP("Exercises", "Es gibt nur %1 verschiedene %2, nicht %3."))
            .arg(found)
            .arg(Describe(o))
            .arg(o.count);
    // Unlike TooFew, this tells of a search that gave up, not of how many tasks exist, so it names
    // the tries and suggests other choices. The calls follow the placeholders: 1000 tries that
    // found 7 of 12 read "in 1000 Versuchen fanden sich nur 7 von 12 Aufgaben".
    case Problem::TooRare:
        return MessageText(QT_TRANSLATE_NOOP("Exercises",
                                             "%1 sind zu selten: in %2 Versuchen fanden sich nur "
                                             "%3 von %4 Aufgaben. Bitte andere Stellenzahlen oder "
                                             "eine andere Art wählen."))
            .arg(Describe(o))
            .arg(tries)
            .arg(found)
            .arg(o.count);
    }
    // Every problem returns above; this gives a value outside the enumeration an empty message and
    // the function a result on all paths.
    return {};
}

} // namespace

// The sentence is built twice because the base class is initialised before any member and needs it
// as UTF-8 for what(), while Message() hands out a QString. Both are fixed in the language set at
// the throw. The options are copied, so they outlive a temporary part passed in by CheckOptions.
ExerciseError::ExerciseError(Problem problem, const ExerciseOptions& options, std::uint64_t found,
                             std::uint64_t tries)
    : std::runtime_error(ProblemMessage(problem, options, found, tries).toStdString()),
      problem_(problem), options_(options), found_(found), tries_(tries),
      message_(ProblemMessage(problem, options, found, tries)) {}

} // namespace schriftlich
