#pragma once

#include <QObject>
#include <QString>

namespace schriftlich {

class TFalgebra;

// The window for screen readers: the fields named by their captions, with the
// length hint as description, and the worksheet an image named "Arbeitsblatt"
// whose description is the sheet in words (in the step mode the current step),
// announced when a redraw changes it.
void InstallAccessibility(TFalgebra* form);

// Keeps the worksheet's description up to date, one per window.
class SheetAccessibility : public QObject {
    Q_OBJECT
public:
    explicit SheetAccessibility(TFalgebra* form);

signals:
    // Sent with the accessible event that announces a changed description: at
    // most once per redraw.
    void announced(const QString& description);

private:
    void Update();
    TFalgebra* form_;
};

// The worksheet's description as it stands now.
QString WorksheetDescription(const TFalgebra& form);

} // namespace schriftlich
