#include "app/errortext.h"

namespace schriftlich {

QString IsolateQuotedText(const QString& text) {
    const qsizetype open = text.indexOf(u'\'');
    const qsizetype close = text.lastIndexOf(u'\'');
    if (open < 0 || close <= open) return text;
    return u'\u200E' + text.left(open + 1) + u'\u2068' + text.mid(open + 1, close - open - 1) +
           u'\u2069' + text.mid(close);
}

} // namespace schriftlich
