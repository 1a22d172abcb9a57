#pragma once

#include "division/options.h"

#include <QObject>

class QAction;
class QMenu;

namespace schriftlich {

class TFalgebra;

// "Darstellung" in the worksheet's context menu: how the division is written
// down ("Kompakt", "Schulheft", "Kurzform (Österreich)"), and "ohne
// Minuszeichen" and "mit Rest". A choice redraws the worksheet and is
// remembered for the next start; the window starts with the remembered one.
class LayoutMenu : public QObject {
    Q_OBJECT
public:
    explicit LayoutMenu(TFalgebra* window);

    QMenu* Menu() const { return menu_; }
    // The choice remembered from the last run; the compact sheet when there is
    // none or it cannot be read.
    static DivisionOptions Remembered();

private:
    void Chosen();
    void Show(const DivisionOptions& options);

    TFalgebra* window_;
    QMenu* menu_;
    QList<QAction*> layouts_; // in the order of DivisionLayout
    QAction* withoutMinus_;
    QAction* withRest_;
};

} // namespace schriftlich
