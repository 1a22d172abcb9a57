#pragma once

// Running a command of the tools, in-process or as the real program, and what it
// gave back.

#include "tools/headless.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStringList>

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The command in-process: arguments in, standard output, standard error and the
// exit status out.
inline Outcome RunInProcess(schriftlich::Command command, const QStringList& args) {
    Outcome outcome;
    QBuffer out(&outcome.out);
    QBuffer err(&outcome.err);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    outcome.exitCode = command(args, out, err);
    return outcome;
}

// A real program, for what only a process shows: its argv taken verbatim, its
// exit status, the files it leaves.
inline Outcome RunProgram(const QString& program, const QStringList& args, int msecs = 120000) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(msecs);
    return Outcome{process.exitCode(), process.readAllStandardOutput(),
                   process.readAllStandardError()};
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
