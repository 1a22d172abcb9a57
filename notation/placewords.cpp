/*
 * Words a place value in the worksheet's language and writes a digit string with the country's
 * decimal separator. The place words are kept in English in a constant table and translated only
 * when asked for, through the Words passed in. Writing a number involves no words, just zeros in
 * front where needed and a split that WithSeparator joins again.
 */
#include "notation/placewords.h"

#include "numbers/places.h"

#include <QCoreApplication>
#include <array>
#include <cstddef>

namespace schriftlich {

namespace {

// Both forms are source texts, marked for the catalogues but not yet translated.
struct PlaceWords {
    const char* many;
    const char* one;
};

// From 10^-9 to 10^9, as numbers/places.h counts them.
constexpr std::array<PlaceWords, kHighestPlace - kLowestPlace + 1> kPlaceWords{{
    {QT_TRANSLATE_NOOP("Places", "billionths"), QT_TRANSLATE_NOOP("Places", "billionth")},
    {QT_TRANSLATE_NOOP("Places", "hundred-millionths"),
     QT_TRANSLATE_NOOP("Places", "hundred-millionth")},
    {QT_TRANSLATE_NOOP("Places", "ten-millionths"), QT_TRANSLATE_NOOP("Places", "ten-millionth")},
    {QT_TRANSLATE_NOOP("Places", "millionths"), QT_TRANSLATE_NOOP("Places", "millionth")},
    {QT_TRANSLATE_NOOP("Places", "hundred-thousandths"),
     QT_TRANSLATE_NOOP("Places", "hundred-thousandth")},
    {QT_TRANSLATE_NOOP("Places", "ten-thousandths"), QT_TRANSLATE_NOOP("Places", "ten-thousandth")},
    {QT_TRANSLATE_NOOP("Places", "thousandths"), QT_TRANSLATE_NOOP("Places", "thousandth")},
    {QT_TRANSLATE_NOOP("Places", "hundredths"), QT_TRANSLATE_NOOP("Places", "hundredth")},
    {QT_TRANSLATE_NOOP("Places", "tenths"), QT_TRANSLATE_NOOP("Places", "tenth")},
    {QT_TRANSLATE_NOOP("Places", "ones"), QT_TRANSLATE_NOOP("Places", "one")},
    {QT_TRANSLATE_NOOP("Places", "tens"), QT_TRANSLATE_NOOP("Places", "ten")},
    {QT_TRANSLATE_NOOP("Places", "hundreds"), QT_TRANSLATE_NOOP("Places", "hundred")},
    {QT_TRANSLATE_NOOP("Places", "thousands"), QT_TRANSLATE_NOOP("Places", "thousand")},
    {QT_TRANSLATE_NOOP("Places", "ten thousands"), QT_TRANSLATE_NOOP("Places", "ten thousand")},
    {QT_TRANSLATE_NOOP("Places", "hundred thousands"),
     QT_TRANSLATE_NOOP("Places", "hundred thousand")},
    {QT_TRANSLATE_NOOP("Places", "millions"), QT_TRANSLATE_NOOP("Places", "million")},
    {QT_TRANSLATE_NOOP("Places", "ten millions"), QT_TRANSLATE_NOOP("Places", "ten million")},
    {QT_TRANSLATE_NOOP("Places", "hundred millions"),
     QT_TRANSLATE_NOOP("Places", "hundred million")},
    {QT_TRANSLATE_NOOP("Places", "billions"), QT_TRANSLATE_NOOP("Places", "billion")},
}};

} // namespace

QString PlaceWord(const Words& words, int place, int count) {
    // Operands never reach past the table; a place outside it is named as the
    // nearest one rather than read past it.
    const int clamped = place < kLowestPlace    ? kLowestPlace
                        : place > kHighestPlace ? kHighestPlace
                                                : place;
    // The lowest place has index 0, so with -9 as the lowest, place -2 reads entry 7,
    // "hundredths". The table therefore needs one entry per place without gaps; entries missing at
    // its end would be null pointers.
    const PlaceWords& entry = kPlaceWords[static_cast<std::size_t>(clamped - kLowestPlace)];
    // Singular and plural are looked up as two separate texts, so no number is handed to Tr. A
    // count of 0 takes the plural.
    return words.Tr("Places", count == 1 ? entry.one : entry.many);
}

QString WrittenWith(const Notation& notation, QString digits, int decimals) {
    // Without decimals the digits come back unchanged, even when empty.
    if (decimals <= 0) return digits;
    // Pads to one digit more than there are decimals, which also keeps the split below within the
    // string: "12" with 3 decimals gets 4 - 2 = 2 zeros, "0012", and splits into "0" and "012".
    // The string is the function's own copy, so the caller's stays as it was.
    if (digits.size() < decimals + 1) digits.prepend(QString(decimals + 1 - digits.size(), u'0'));
    return WithSeparator(notation, digits.left(digits.size() - decimals), digits.right(decimals));
}

} // namespace schriftlich
