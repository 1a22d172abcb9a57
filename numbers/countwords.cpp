/*
 * Puts counts and lists into German wording for the sentences of a working.
 */
#include "numbers/countwords.h"

#include <array>

namespace schriftlich {

QString CountOf(int count, const QString& one, const QString& many) {
    static const std::array<const char*, 13> words = {"null", "eine",  "zwei",   "drei", "vier",
                                                      "fünf", "sechs", "sieben", "acht", "neun",
                                                      "zehn", "elf",   "zwölf"};
    // The bounds check keeps the index inside the table: 0 to 12 give words, 13 or a negative
    // count gives digits.
    const QString number = count >= 0 && count < int(words.size())
                               ? QString::fromUtf8(words[std::size_t(count)])
                               : QString::number(count);
    return number + u' ' + (count == 1 ? one : many);
}

QString Enumeration(const QStringList& items) {
    // An empty list gives an empty string and a single item stands alone, without "und".
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           items.back();
}

} // namespace schriftlich
