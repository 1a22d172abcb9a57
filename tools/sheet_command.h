#pragma once

#include <QIODevice>
#include <QStringList>

namespace schriftlich {

// Exit statuses of the sheet command.
inline constexpr int kSheetWritten = 0;
inline constexpr int kSheetFault = 1;    // a task's worksheet did not come out as checked
inline constexpr int kSheetUsage = 2;    // bad arguments or impossible choices; nothing written
inline constexpr int kSheetNotSaved = 3; // the file could not be written; nothing left behind

// The whole sheet command: `args` are its arguments after the program name
// (MODE --count N ... --pdf FILE); "-" as FILE goes to `out`, every message to
// `err`. A seed it chooses itself is reported on `out` (on `err` when the sheet
// goes to `out`). Returns the exit status. Needs a QGuiApplication.
int RunSheet(const QStringList& args, QIODevice& out, QIODevice& err);

} // namespace schriftlich
