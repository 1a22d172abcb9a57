#pragma once

#include <QString>

namespace schriftlich {

class TFalgebra;

// The window for screen readers: the fields named by their captions, with the
// length hint as description, and the worksheet an image named "Arbeitsblatt"
// whose description is the sheet in words (in the step mode the current step),
// announced when a redraw changes it.
void InstallAccessibility(TFalgebra* form);

// The worksheet's description as it stands now.
QString WorksheetDescription(const TFalgebra& form);

} // namespace schriftlich
