#pragma once

// What the files of the frame share among themselves; a program includes
// tools/frame.h alone.

#include "tools/frame.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace schriftlich::cli {

// The frame's own texts are translated in the context "Frame".
struct Frame {
    Q_DECLARE_TR_FUNCTIONS(Frame)
};

namespace detail {

// The open descriptor a path names: "-" and /dev/stdout are standard output,
// /dev/fd/N and /proc/self/fd/N the descriptor N. Writing through the open
// descriptor keeps what the shell set up (">>" appends); opening the name anew
// would truncate the file behind it.
std::optional<int> StreamOf(const QString& path);

// "standard output" or "standard error" for those streams, the path as given
// for any other.
QString StreamName(int fd, const QString& path);

// "--name VALUE", as the synopsis and the help show an option.
QString OptionCall(const OptionView& option);

// "usage: NAME OPERANDS [--option VALUE] ...", wrapped under its operands, and
// the line for --help and --version.
QString Synopsis(const ProgramView& program);

// The synopsis, the program's own text, the options and the exit statuses.
QString Help(const ProgramView& program);

} // namespace detail

} // namespace schriftlich::cli
