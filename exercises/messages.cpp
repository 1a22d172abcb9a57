#include "exercises/messages.h"

#include "exercises/methods.h"

#include <QStringList>

namespace schriftlich {

QString DescribeNumbers(const ExerciseOptions& o) {
    const ExerciseMethod& method = ExerciseMethodOf(o.mode);
    QString text = QStringLiteral("%1 mit %2:%3 Stellen und %4:%5 Nachkommastellen")
                       .arg(method.plural)
                       .arg(o.digits1)
                       .arg(o.digits2)
                       .arg(o.decimals1)
                       .arg(o.decimals2);
    if (method.positiveResult) text += QStringLiteral(" ohne negatives Ergebnis");
    return text;
}

QString DescribeDivisions(const ExerciseOptions& o) {
    QStringList parts{QStringLiteral("%1 mit %2:%3 Stellen")
                          .arg(ExerciseMethodOf(o.mode).plural)
                          .arg(o.digits1)
                          .arg(o.digits2)};
    if (o.decimals1 > 0 || o.decimals2 > 0)
        parts << QStringLiteral("%1:%2 Nachkommastellen").arg(o.decimals1).arg(o.decimals2);
    if (o.kind == DivisionKind::Repeating && o.maxPeriod > 0)
        parts << (o.maxPeriod == 1
                      ? QStringLiteral("periodischem Ergebnis (Periode von 1 Stelle)")
                      : QStringLiteral("periodischem Ergebnis (Periode von 1 bis %1 Stellen)")
                            .arg(o.maxPeriod));
    else if (o.kind != DivisionKind::Any)
        parts << NameOf(o.kind).phrase;
    else if (o.maxPeriod > 0)
        parts << (o.maxPeriod == 1
                      ? QStringLiteral("einer Periode von höchstens 1 Stelle")
                      : QStringLiteral("einer Periode von höchstens %1 Stellen").arg(o.maxPeriod));
    QString text = parts.join(QStringLiteral(" und "));
    if (o.digits2 > 1 && !o.roundDivisors)
        text += QStringLiteral(" ohne Divisoren wie 10, 20 oder 100");
    return text;
}

namespace {

QString Describe(const ExerciseOptions& o) {
    return ExerciseMethodOf(o.mode).describe(o);
}

// The numbers the rule of decimals speaks of: the method's, or every number of
// a mix.
QString NumbersHave(const ExerciseOptions& o) {
    return o.mix.empty() ? ExerciseMethodOf(o.mode).numbersHave : QStringLiteral("Jede Zahl hat");
}

using u64 = std::uint64_t;

QString GermanMessage(ExerciseError::Problem problem, const ExerciseOptions& o, u64 found,
                      u64 tries) {
    using Problem = ExerciseError::Problem;
    switch (problem) {
    case Problem::Count:
        return QStringLiteral("Die Anzahl der Aufgaben muss von %1 bis %2 reichen, nicht %3.")
            .arg(kMinTasks)
            .arg(kMaxTasks)
            .arg(o.count);
    case Problem::Digits:
        return QStringLiteral("Jede Zahl hat %1 bis %2 Stellen, nicht %3:%4.")
            .arg(kMinNumberDigits)
            .arg(kMaxNumberDigits)
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::ShortDividend:
        return QStringLiteral("Der Dividend braucht mindestens so viele Stellen wie der Divisor, "
                              "nicht %1:%2.")
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::KindForMultiplication:
        return QStringLiteral("Die Art des Ergebnisses gibt es nur bei der Division.");
    case Problem::Decimals:
        return QStringLiteral("%1 höchstens so viele Nachkommastellen wie Stellen, "
                              "nicht %2:%3 bei %4:%5 Stellen.")
            .arg(NumbersHave(o))
            .arg(o.decimals1)
            .arg(o.decimals2)
            .arg(o.digits1)
            .arg(o.digits2);
    case Problem::MixTwice:
        return QStringLiteral("Jede Rechenart kommt in einer Mischung nur einmal vor.");
    case Problem::MixCount:
        return QStringLiteral("%1 Rechenarten brauchen mindestens %1 Aufgaben, nicht %2.")
            .arg(o.Modes().size())
            .arg(o.count);
    case Problem::PeriodForMultiplication:
        return QStringLiteral("Eine Periode gibt es nur bei der Division.");
    case Problem::DivisorsForMultiplication:
        return QStringLiteral("Divisoren gibt es nur bei der Division.");
    case Problem::RemainderForMultiplication:
        return QStringLiteral("Einen Rest gibt es nur bei der Division.");
    case Problem::RemainderForKind:
        return QStringLiteral("Mit Rest angegeben hat ein Ergebnis keine Nachkommastellen: "
                              "das passt nicht zu %1.")
            .arg(NameOf(o.kind).phrase);
    case Problem::RemainderWithDecimals:
        return QStringLiteral("Mit Rest wird nur mit ganzen Zahlen geteilt, nicht mit %1:%2 "
                              "Nachkommastellen.")
            .arg(o.decimals1)
            .arg(o.decimals2);
    case Problem::CompactLayout:
        return QStringLiteral("Divisionen mit Komma oder mit Rest zeigt die Darstellung "
                              "‚Kompakt‘ nicht; bitte ‚Schulheft‘ oder ‚Kurzform‘ wählen.");
    case Problem::PeriodForKind:
        return QStringLiteral("Eine längste Periode passt nur zu periodischem oder beliebigem "
                              "Ergebnis, nicht zu %1.")
            .arg(NameOf(o.kind).phrase);
    case Problem::PeriodLength:
        return QStringLiteral("Die längste Periode hat 1 bis %1 Stellen, nicht %2.")
            .arg(kLongestPeriodBar)
            .arg(o.maxPeriod);
    case Problem::PerPage:
        return QStringLiteral("Auf einer Seite stehen 1 bis %1 Aufgaben, nicht %2.")
            .arg(kMaxTasks)
            .arg(static_cast<qint64>(found));
    case Problem::TitleTooLong:
        return QStringLiteral("Die Überschrift ist zu lang: In %1 Zeilen passt sie nicht aufs "
                              "Blatt.")
            .arg(found);
    case Problem::TooFew:
        if (found == 0) return QStringLiteral("Es gibt keine %1.").arg(Describe(o));
        return QStringLiteral("Es gibt nur %1 verschiedene %2, nicht %3.")
            .arg(found)
            .arg(Describe(o))
            .arg(o.count);
    case Problem::TooRare:
        return QStringLiteral("%1 sind zu selten: in %2 Versuchen fanden sich nur %3 von %4 "
                              "Aufgaben. Bitte andere Stellenzahlen oder eine andere Art wählen.")
            .arg(Describe(o))
            .arg(tries)
            .arg(found)
            .arg(o.count);
    }
    return {};
}

} // namespace

ExerciseError::ExerciseError(Problem problem, const ExerciseOptions& options, std::uint64_t found,
                             std::uint64_t tries)
    : std::runtime_error(GermanMessage(problem, options, found, tries).toStdString()),
      problem_(problem), options_(options), found_(found), tries_(tries),
      message_(GermanMessage(problem, options, found, tries)) {}

} // namespace schriftlich
