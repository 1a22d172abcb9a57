#pragma once

#include <QString>
#include <QStringList>

namespace schriftlich {

// A count with its noun as a sentence says it: the number in words up to twelve
// (feminine, as for "Stelle" and "Null"), in digits beyond: "eine Stelle",
// "zwei Stellen", "13 Stellen".
QString CountOf(int count, const QString& one, const QString& many);

// "1", "1 und 2", "1, 2 und 3".
QString Enumeration(const QStringList& items);

} // namespace schriftlich
