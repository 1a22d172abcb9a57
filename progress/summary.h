#pragma once

#include "progress/log.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace schriftlich {

// A mistake found more than once, and how often.
struct MistakeCount {
    QString mistake; // "carry-forgotten"
    int times = 0;
    bool operator==(const MistakeCount&) const = default;
};

// What the log says of one pupil.
struct PupilSummary {
    QString pupil; // empty: answers checked without a name
    // The tasks worked on: the checks of one task one after the other count once.
    int tasks = 0;
    int answers = 0; // every check
    int right = 0;   // the checks that were right
    // The mistakes found at least twice, the most frequent first (ties in the
    // order they were first made).
    std::vector<MistakeCount> recurring;
    bool operator==(const PupilSummary&) const = default;
};

// A mistake counts as recurring from this many findings on.
inline constexpr int kRecurring = 2;

// One summary per pupil, in the alphabetical order of the user's language,
// the answers without a name last.
std::vector<PupilSummary> Summarise(const std::vector<LogEntry>& entries);

// The log as CSV (RFC 4180: comma separated, CRLF, quotes where needed) in
// UTF-8 with a byte order mark, so that spreadsheets read the umlauts right:
// the line `header` (eight names), then one row per answer: time (ISO 8601,
// UTC), name, method, layout, task, answer, 1 or 0 for right or wrong, mistake.
// A field that a spreadsheet would take for a formula (a name typed as
// "=1+1") is written with a leading apostrophe, as spreadsheets mark text.
QByteArray LogCsv(const std::vector<LogEntry>& entries, const QStringList& header);

} // namespace schriftlich
