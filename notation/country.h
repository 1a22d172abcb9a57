#pragma once

// The countries whose classrooms the worksheets are written for, each with its
// notation as data: how numbers are written, the signs and words of the
// sentences, and the language the worksheet speaks. Everything that differs
// between the countries below the window is read from this table.

#include "notation/required.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace schriftlich {

// In the order the window's country choice offers them.
enum class Country { Germany = 0, Austria = 1, UnitedStates = 2, UnitedKingdom = 3 };

// How a repeating decimal's period is marked over its digits.
enum class PeriodMark {
    Bar,  // a bar over every digit of the period (Germany, the US)
    Dots, // a dot over its first and its last digit (the UK)
};

struct Notation {
    Country country;
    QString code;        // ISO 3166 alpha-2 in lower case: "de", "gb"
    QString name;        // in English: "United Kingdom"
    QStringList aliases; // other names the programs take: "uk", "england"
    // The worksheet's language, as its catalogue is named: "de" (Austria too),
    // "en_US".
    QString language;
    QChar decimal;     // the decimal separator: ',' or '.'
    QString times;     // the multiplication sign in sentences: "·", "×"
    QString divide;    // the division sign in sentences: ":", "÷"
    QString remainder; // the remainder's word or letter after a quotient: "Rest", "R", "r"
    // A remainder's letter is written close to its number ("72 R5") or apart ("72 r 5").
    bool remainderApart = true;
    PeriodMark period = PeriodMark::Bar;
    // The locale's country of the first start that picks this country ("AT").
    QString territory;
    // The signs of the column methods, the same in every country so far.
    QString plus = QStringLiteral("+");
    QString minus = QStringLiteral("\u2212");
};

// One T for each country: a table that leaves a country out does not compile.
template <class T> struct PerCountry {
    Required<T> germany, austria, unitedStates, unitedKingdom;

    const T& operator[](Country country) const {
        switch (country) {
        case Country::Germany:
            return germany.value;
        case Country::Austria:
            return austria.value;
        case Country::UnitedStates:
            return unitedStates.value;
        case Country::UnitedKingdom:
            return unitedKingdom.value;
        }
        return germany.value; // not reached: every Country is listed above
    }
};

// Every country, in the order of Country.
std::span<const Notation> Notations();
const Notation& NotationOf(Country country);

// The country a command line or a setting names: its code or its English name,
// or one of its other names, in any case ("US", "uk", "Austria").
std::optional<Country> CountryNamed(const QString& name);

// The country a locale's territory stands for ("en_GB" is the UK); none where no
// country of the table is that territory.
std::optional<Country> CountryOfTerritory(const QString& territory);

// The codes of every country, for the help and for a refusal: "de, at, us, gb".
QString CountryCodes();

// A number written with the country's decimal separator: the whole digits, and
// the fraction digits after the separator where there are any ("1.75", "1,75").
QString WithSeparator(const Notation& notation, const QString& whole, const QString& fraction);

} // namespace schriftlich
