/*
 * Wraps the quoted part of an error text in direction marks, found by one search from each end.
 */
#include "app/errortext.h"

namespace schriftlich {

QString IsolateQuotedText(const QString& text) {
    // The German reports quote with ‚ ... ‘, the others with ' ... '.
    const bool german = text.indexOf(u'\u201A') >= 0;
    const qsizetype open = text.indexOf(german ? u'\u201A' : u'\'');
    const qsizetype close = text.lastIndexOf(german ? u'\u2018' : u'\'');
    // A single ' gives open == close and leaves the text unchanged.
    if (open < 0 || close <= open) return text;
    return u'\u200E' + text.left(open + 1) + u'\u2068' + text.mid(open + 1, close - open - 1) +
           u'\u2069' + text.mid(close);
}

} // namespace schriftlich
