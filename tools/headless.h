#pragma once

#include <QIODevice>
#include <QStringList>

namespace schriftlich {

// A command of the tools: its arguments after the program's name, standard
// output and standard error in; the exit status out.
using Command = int (*)(const QStringList& args, QIODevice& out, QIODevice& err);

// Runs `command` as the whole of a program without a display: the arguments are
// taken verbatim, before Qt sees the command line; Qt starts on the offscreen
// platform; standard output and error are written unbuffered, by descriptor, so
// that a full device or a closed stream fails the write that meets it.
int RunHeadless(int argc, char** argv, Command command);

} // namespace schriftlich
