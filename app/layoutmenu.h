#pragma once

#include "division/options.h"
#include "multiplication/options.h"
#include "notation/country.h"

#include <QObject>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace schriftlich {

class TFalgebra;

// "Darstellung" in the worksheet's context menu: what applies to the chosen
// method. For the multiplication how it is written down ("Kompakt",
// "Schulheft") and "Überschlag"; otherwise, as before, how the division is
// written down ("Kompakt", "Schulheft", "Kurzform (Österreich)"), and "ohne
// Minuszeichen" and "mit Rest". A choice redraws the worksheet and is
// remembered for the next start, one per method; the window starts with the
// remembered ones.
class LayoutMenu : public QObject {
    Q_OBJECT
public:
    explicit LayoutMenu(TFalgebra* window);

    QMenu* Menu() const { return menu_; }
    // The choice remembered from the last run for `country`'s worksheets; the
    // country's first form when there is none, it cannot be read or it is no
    // form of that country's (Germany's: the compact sheet).
    static DivisionOptions Remembered(Country country = Country::Germany);
    static MultiplicationOptions RememberedMultiplication(Country country = Country::Germany);
    // The division written as `options` say: the menu shows it, the choice is
    // remembered, the worksheet drawn in it.
    void Apply(const DivisionOptions& options);

private:
    void Chosen();
    void Show(const DivisionOptions& options);
    void MultiplicationChosen();
    void Show(const MultiplicationOptions& options);
    // The entries of the chosen method in the menu.
    void Offer();
    // The layout entries of the window's country, made anew for another country.
    void MakeEntries();

    TFalgebra* window_;
    QMenu* menu_;
    // The forms' exclusive groups and the separators before the options, kept
    // across countries; only the forms' entries are made anew.
    QActionGroup* divisionGroup_;
    QActionGroup* multiplicationGroup_;
    QAction* divisionSeparator_;
    QAction* multiplicationSeparator_;
    // The country's forms, in its order; the first is its default.
    std::vector<std::pair<DivisionLayout, QAction*>> layouts_;
    QAction* withoutMinus_;
    QAction* withRest_;
    QList<QAction*> divisionEntries_; // with its separator, in the menu's order
    std::vector<std::pair<MultiplicationLayout, QAction*>> multiplicationLayouts_;
    QAction* estimate_;
    QList<QAction*> multiplicationEntries_;
};

} // namespace schriftlich
