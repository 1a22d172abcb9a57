#pragma once

#include "tools/frame.h"

#include <QIODevice>
#include <QStringList>

namespace schriftlich {

// Exit statuses of the check command.
inline constexpr int kCheckRight = cli::kExitSuccess; // the answer is right
inline constexpr int kCheckRefused = 1; // an operand was refused; the message is on `err`
inline constexpr int kCheckUsage =
    cli::kExitUsage; // bad arguments (also an answer that is no number)
inline constexpr int kCheckNotWritten = cli::kExitOutput; // the verdict could not be written
inline constexpr int kCheckWrong = 4;                     // the answer is wrong

// The whole check command: `args` are its arguments after the program name
// (MODE TEXT1 TEXT2 --answer TEXT [--layout NAME] [--method NAME]
// [--remainder]). The verdict goes to `out` as JSON Lines: first
// {"correct":…,"expected":…,"answer":…}, then one {"error":ID,"text":…} per
// mistake found (the texts German, for the pupil); every message to `err`, in
// the language installed (cli::Language). Returns the exit status.
int RunCheck(const QStringList& args, QIODevice& out, QIODevice& err);

} // namespace schriftlich
