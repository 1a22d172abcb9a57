#pragma once

#include "division/options.h"
#include "multiplication/options.h"

#include <QObject>

class QAction;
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
    // The choice remembered from the last run; the compact sheet when there is
    // none or it cannot be read.
    static DivisionOptions Remembered();
    static MultiplicationOptions RememberedMultiplication();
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

    TFalgebra* window_;
    QMenu* menu_;
    QList<QAction*> layouts_; // in the order of DivisionLayout
    QAction* withoutMinus_;
    QAction* withRest_;
    QList<QAction*> divisionEntries_;       // with its separator, in the menu's order
    QList<QAction*> multiplicationLayouts_; // in the order of MultiplicationLayout
    QAction* estimate_;
    QList<QAction*> multiplicationEntries_;
};

} // namespace schriftlich
