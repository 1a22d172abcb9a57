#include "multiplication/steps.h"

#include "numbers/countwords.h"

namespace schriftlich {

namespace {
const QString kTimes = QStringLiteral(" \u00B7 ");

QString Places(int count) {
    return CountOf(count, QStringLiteral("Stelle"), QStringLiteral("Stellen"));
}
} // namespace

QStringList MultiplicationSentences(const MultiplicationFacts& facts) {
    const QString task = facts.first + kTimes + facts.second;
    const int rows = static_cast<int>(facts.partials.size());
    const int decimals = facts.decimalsFirst + facts.decimalsSecond;
    QStringList said;

    QString opening = QStringLiteral("Aufgabe: %1.").arg(task);
    if (decimals > 0)
        opening += QStringLiteral(" Gerechnet wird zuerst ohne Komma: %1.")
                       .arg(facts.A + kTimes + facts.B);
    said << opening;

    // Each row as its red annotation names it, the first factor as digits.
    for (int j = 1; j <= rows; ++j) {
        QString row = facts.A + kTimes + facts.B.mid(j - 1, 1) + QStringLiteral(" = ") +
                      facts.partials[j - 1];
        if (j > 1) row += QStringLiteral(", um %1 nach rechts versetzt").arg(Places(j - 1));
        said << row + u'.';
    }

    if (rows > 1) {
        said << QStringLiteral("Unter die Teilprodukte kommt ein Strich: Sie werden addiert.");
        QString carries;
        if (facts.carries.isEmpty())
            carries = QStringLiteral("ohne Übertrag");
        else if (facts.carries.size() == 1)
            carries = QStringLiteral("mit dem Übertrag %1").arg(facts.carries.front());
        else
            carries = QStringLiteral("mit den Überträgen %1").arg(Enumeration(facts.carries));
        said << QStringLiteral("Spaltenweise von rechts addiert, %1: %2.")
                    .arg(carries, facts.product);
    } else {
        said << QStringLiteral("Unter das Teilprodukt kommt ein Strich.");
        said << QStringLiteral("Das Teilprodukt ist schon das Produkt: %1.").arg(facts.product);
    }

    said << QStringLiteral("Gesamtkommastellen: %1 + %2 = %3.")
                .arg(facts.decimalsFirst)
                .arg(facts.decimalsSecond)
                .arg(decimals);

    if (decimals > 0)
        said << QStringLiteral("Ergebnis, das Komma %1 von rechts: %2 = %3.")
                    .arg(Places(decimals), task, facts.result);
    else
        said << QStringLiteral("Ergebnis: %1 = %2.").arg(task, facts.result);
    return said;
}

} // namespace schriftlich
