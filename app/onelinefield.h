#pragma once

class QLineEdit;

namespace schriftlich {

// Makes `field` keep only the first line of whatever is inserted into it at
// once, as single-line fields on the desktop do: a number copied from a
// spreadsheet cell brings its line break along, and the break and all after it
// would otherwise become invisible parts of the operand. Typed text, which holds
// no line breaks, stays exactly as it is.
void KeepFirstLineOfInsertions(QLineEdit* field);

} // namespace schriftlich
