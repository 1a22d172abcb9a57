#pragma once

#include <QString>

namespace schriftlich {

// The text of the error box: the report's text with the part between its first
// and its last "'" set apart as a bidirectional isolate (U+2068 ... U+2069), so
// that a refused text in a right-to-left script keeps its place in the sentence
// instead of reordering all of it. Text without such a part stays as it is.
QString IsolateQuotedText(const QString& text);

} // namespace schriftlich
