/*
 * Holds the notation of four countries as one constant table and answers lookups in it. A country
 * is found by its enum value, by a name someone typed or by a locale's territory, and the last two
 * give nothing when no entry matches. The searches and the list of codes walk an array copied from
 * the table, so a change to an entry reaches them without further edits. Nothing is altered after
 * start-up.
 */
#include "notation/country.h"

#include <array>

namespace schriftlich {

namespace {

// The values are matched to the fields of Notation by position, so a field added in the middle has
// to be added at the same position in all four entries. The plus and minus signs at the end are
// left out and keep their defaults. The outer braces build the Required, the inner ones the
// Notation.
const PerCountry<Notation> kTable{
    .germany = {{Country::Germany,
                 QStringLiteral("de"),
                 QStringLiteral("Germany"),
                 {QStringLiteral("deutschland")},
                 QStringLiteral("de"),
                 u',',
                 QStringLiteral("\u00B7"),
                 QStringLiteral(":"),
                 QStringLiteral("Rest"),
                 true,
                 PeriodMark::Bar,
                 QStringLiteral("DE")}},
    .austria = {{Country::Austria,
                 QStringLiteral("at"),
                 QStringLiteral("Austria"),
                 {QStringLiteral("österreich")},
                 QStringLiteral("de"),
                 u',',
                 QStringLiteral("\u00B7"),
                 QStringLiteral(":"),
                 QStringLiteral("Rest"),
                 true,
                 PeriodMark::Bar,
                 QStringLiteral("AT")}},
    .unitedStates = {{Country::UnitedStates,
                      QStringLiteral("us"),
                      QStringLiteral("United States"),
                      {QStringLiteral("usa"), QStringLiteral("america")},
                      QStringLiteral("en_US"),
                      u'.',
                      QStringLiteral("\u00D7"),
                      QStringLiteral("\u00F7"),
                      QStringLiteral("R"),
                      false,
                      PeriodMark::Bar,
                      QStringLiteral("US")}},
    .unitedKingdom = {{Country::UnitedKingdom,
                       QStringLiteral("gb"),
                       QStringLiteral("United Kingdom"),
                       {QStringLiteral("uk"), QStringLiteral("great britain"),
                        QStringLiteral("britain"), QStringLiteral("england")},
                       QStringLiteral("en_GB"),
                       u'.',
                       QStringLiteral("\u00D7"),
                       QStringLiteral("\u00F7"),
                       QStringLiteral("r"),
                       true,
                       PeriodMark::Dots,
                       QStringLiteral("GB")}},
};

// Has to stand after kTable, because it copies the entries while both are being initialised in
// order of definition. The order is that of the enum Country.
const std::array<Notation, 4> kNotations{kTable.germany.value, kTable.austria.value,
                                         kTable.unitedStates.value, kTable.unitedKingdom.value};

} // namespace

std::span<const Notation> Notations() {
    return kNotations;
}

const Notation& NotationOf(Country country) {
    return kTable[country];
}

// Surrounding spaces are dropped: " UK " is neither a code nor a name, but matches the alias "uk"
// and gives the United Kingdom. Blank text matches nothing, as no entry has an empty name.
std::optional<Country> CountryNamed(const QString& name) {
    const QString wanted = name.trimmed();
    for (const Notation& n : kNotations) {
        if (wanted.compare(n.code, Qt::CaseInsensitive) == 0 ||
            wanted.compare(n.name, Qt::CaseInsensitive) == 0)
            return n.country;
        for (const QString& alias : n.aliases)
            if (wanted.compare(alias, Qt::CaseInsensitive) == 0) return n.country;
    }
    return std::nullopt;
}

// Expects the bare territory, such as "GB"; a whole locale name like "en_GB" does not match, nor
// does the alias "uk".
std::optional<Country> CountryOfTerritory(const QString& territory) {
    for (const Notation& n : kNotations)
        if (territory.compare(n.territory, Qt::CaseInsensitive) == 0) return n.country;
    return std::nullopt;
}

QString CountryCodes() {
    QStringList codes;
    for (const Notation& n : kNotations)
        codes << n.code;
    return codes.join(QStringLiteral(", "));
}

// An empty fraction drops the separator too, while zeros are kept: "5" and "00" give "5.00" in the
// US. An empty whole part is not filled with a 0; WrittenWith sees to that before it calls this.
QString WithSeparator(const Notation& notation, const QString& whole, const QString& fraction) {
    return fraction.isEmpty() ? whole : whole + notation.decimal + fraction;
}

} // namespace schriftlich
