/*
 * Gives the digits of a written working their German names, finds them again and appends them.
 * CellWriter stamps each cell with the step last set through Step, so a method calls Step before
 * the Adds that belong to it; until then the step is 0. Add and Find both answer with an index
 * into the cells.
 */
#include "working/working.h"

#include "numbers/places.h"

namespace schriftlich {

namespace {

// "Zehnerstelle", "Zehntelstelle".
QString PlaceOf(int place) {
    return PlaceName(place) + QStringLiteral("stelle");
}

// "Zehnerspalte".
QString ColumnOf(int place) {
    return PlaceName(place) + QStringLiteral("spalte");
}

} // namespace

QString WorkingCell::Name() const {
    switch (role) {
    case Role::Result:
        return PlaceOf(place) + QStringLiteral(" des Ergebnisses");
    case Role::Remainder:
        return PlaceOf(place) + QStringLiteral(" des Rests");
    case Role::Carry:
        return QStringLiteral("\u00DCbertrag in der %1").arg(ColumnOf(place));
    case Role::NewValue:
        return QStringLiteral("neue Ziffer in der %1").arg(ColumnOf(place));
    case Role::Partial:
        return QStringLiteral("%1. Teilergebnis, %2").arg(row).arg(ColumnOf(place));
    // Both kinds of line share one numbering, and place is a position here, so it is printed as it
    // is instead of going through PlaceName.
    case Role::Subtrahend:
    case Role::Difference:
        return QStringLiteral("Zeile %1, Ziffer %2").arg(row).arg(place);
    }
    return {};
}

QString StatedResult(const QString& written, const Outcome& answer, Country country) {
    // The canonical form holds neither a remainder nor the mark of a cut quotient, so a shortened
    // text would lose them.
    if (answer.remainder || answer.value.period > 0 || answer.cut) return written;
    const Canonical canonical = CanonicalOf(answer.value);
    const QString shortest =
        country == Country::Germany
            ? CanonicalText(canonical)
            : WithSeparator(NotationOf(country), QString::fromStdString(canonical.integer),
                            QString::fromStdString(canonical.fraction));
    return shortest == written ? written : written + QStringLiteral(" = ") + shortest;
}

// Searches from the front, so the first cell written wins if several match.
int Working::Find(Role role, int row, int place) const {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].role == role && cells[i].row == row && cells[i].place == place)
            return static_cast<int>(i);
    return -1;
}

int CellWriter::Add(Role role, int row, int place, QChar digit, bool period) {
    cells_.push_back(WorkingCell{role, row, place, digit, step_, period});
    return static_cast<int>(cells_.size()) - 1;
}

} // namespace schriftlich
