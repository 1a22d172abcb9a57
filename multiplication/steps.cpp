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
        // Each carry named with the column it arises in, counted from the
        // right; it is written over the next column.
        QStringList carried;
        for (qsizetype i = 0; i < facts.carries.size(); ++i)
            carried << QStringLiteral("%1 aus der %2. Spalte")
                           .arg(facts.carries[i])
                           .arg(facts.carryColumns[std::size_t(i)]);
        QString carries;
        if (carried.isEmpty())
            carries = QStringLiteral("ohne Übertrag");
        else if (carried.size() == 1)
            carries = QStringLiteral("mit dem Übertrag %1").arg(carried.front());
        else
            carries = QStringLiteral("mit den Überträgen %1").arg(Enumeration(carried));
        said << QStringLiteral("Spaltenweise von rechts addiert, %1: %2.")
                    .arg(carries, facts.product);
    } else {
        said << QStringLiteral("Unter das Teilprodukt kommt ein Strich.");
        said << QStringLiteral("Das Teilprodukt ist schon das Produkt: %1.").arg(facts.product);
    }

    // Whole factors give the product as it stands; the step still shows the
    // count of decimal places, so it says that in words instead of "0 + 0 = 0".
    if (decimals > 0)
        said << QStringLiteral("Nachkommastellen: %1 + %2 = %3.")
                    .arg(facts.decimalsFirst)
                    .arg(facts.decimalsSecond)
                    .arg(decimals);
    else
        said << QStringLiteral(
            "Beide Faktoren sind ganze Zahlen: Das Ergebnis bekommt kein Komma.");

    // Where the product has fewer digits than the comma needs, zeros fill the
    // front: 10 with four decimal places is 0,0010.
    const int zeros = decimals + 1 - int(facts.product.size());
    QString filled;
    if (zeros == 1)
        filled = QStringLiteral(", vorne wird eine Null ergänzt");
    else if (zeros > 1)
        filled = QStringLiteral(", vorne werden %1 ergänzt")
                     .arg(CountOf(zeros, QStringLiteral("Null"), QStringLiteral("Nullen")));
    if (decimals > 0)
        said << QStringLiteral("Ergebnis, das Komma %1 von rechts%2: %3 = %4.")
                    .arg(Places(decimals), filled, task, facts.result);
    else
        said << QStringLiteral("Ergebnis: %1 = %2.").arg(task, facts.result);
    return said;
}

} // namespace schriftlich
