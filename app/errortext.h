#pragma once

#include <QString>

namespace schriftlich {

// The text of the error box: the report's text with the part between its first
// and its last "'" (in a German report between U+201A and U+2018) set apart as
// a bidirectional isolate (U+2068 ... U+2069), so that a refused text in a
// right-to-left script keeps its place in the sentence instead of reordering
// all of it. The text is then marked as left-to-right (U+200E) from its start:
// Qt's label takes the direction of a paragraph from its first strong
// character even inside an isolate. Text without such a part stays as it is.
QString IsolateQuotedText(const QString& text);

} // namespace schriftlich
