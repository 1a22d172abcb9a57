#pragma once

#include "tools/frame.h"

#include <QIODevice>
#include <QStringList>

namespace schriftlich {

// Exit statuses of the render command.
inline constexpr int kExitDrawn = cli::kExitSuccess; // drawn, or blank for operands not accepted
inline constexpr int kExitRefused = 1; // an operand was refused; the message is on `err`
inline constexpr int kExitUsage = cli::kExitUsage; // bad arguments; nothing written
// An output could not be written, or the surface could not be allocated; no file
// of the run is left behind. Wins over kExitRefused: a refused operand is still
// reported, but the outputs the caller asked for are missing.
inline constexpr int kExitOutput = cli::kExitOutput;

// The whole render command: `args` are its arguments after the program name,
// taken verbatim (MODE TEXT1 TEXT2 [options]); "-" as a FILE goes to `out`, every
// message to `err`, in the language installed (cli::Language). Returns the exit
// status. Needs a QGuiApplication.
int RunRender(const QStringList& args, QIODevice& out, QIODevice& err);

} // namespace schriftlich
