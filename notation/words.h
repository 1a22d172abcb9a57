#pragma once

#include "notation/country.h"

#include <QString>

namespace schriftlich {

// The words of a worksheet in its country's language, independent of the
// window's. The code writes each text once, in the classroom English of the
// United States, marked for the catalogues with QT_TRANSLATE_NOOP; a country
// of another language or usage (the UK's "exchange" for "regroup") finds its
// words in its worksheet catalogue (notation/translations). A text the
// catalogue does not hold is said as written.
class Words {
public:
    explicit Words(Country country) : country_(country) {}

    const Notation& Of() const { return NotationOf(country_); }
    Country CountryOf() const { return country_; }

    // The text `source` of `context`, with "%n" as `n` where one is given.
    QString Tr(const char* context, const char* source, int n = -1) const;

private:
    Country country_;
};

} // namespace schriftlich
