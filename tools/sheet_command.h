#pragma once

#include "tools/frame.h"

#include <QIODevice>
#include <QStringList>

namespace schriftlich {

// Exit statuses of the sheet command.
inline constexpr int kSheetWritten = cli::kExitSuccess;
inline constexpr int kSheetFault = 1; // a task's worksheet did not come out as checked
inline constexpr int kSheetUsage =
    cli::kExitUsage; // bad arguments or impossible choices; nothing written
inline constexpr int kSheetNotSaved =
    cli::kExitOutput; // the file could not be written; nothing left behind

// The whole sheet command: `args` are its arguments after the program name
// (MODE --count N ... --pdf FILE); "-" as FILE goes to `out`, every message to
// `err`, in the language installed (cli::Language). A seed it chooses itself is
// reported on `out` (on `err` when the sheet goes to `out`). Returns the exit
// status. Needs a QGuiApplication.
int RunSheet(const QStringList& args, QIODevice& out, QIODevice& err);

} // namespace schriftlich
