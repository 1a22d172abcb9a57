#pragma once

// Running a command of the tools, in-process or as the real program, and what it
// gave back.

#include "tools/frame.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

struct CommandOutcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool crashed = false; // ended by a signal
};

// The command in-process: arguments in, standard output, standard error and the
// exit status out. Its texts are in the language of an installed cli::Language;
// without one, each is as written: the programs' own English, the exercises'
// refusals German.
inline CommandOutcome RunInProcess(schriftlich::cli::Command command, const QStringList& args) {
    CommandOutcome outcome;
    QBuffer out(&outcome.out);
    QBuffer err(&outcome.err);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    outcome.exitCode = command(args, out, err);
    return outcome;
}

// How a real program is started, beyond its arguments.
struct Start {
    // Added to the environment ("LANG=de_DE.UTF-8"). Without them the program
    // runs in the C locale and speaks English, whatever the test's locale.
    QStringList environment;
    // A descriptor that stands as the program's standard output (a file opened
    // for appending, the write end of a pipe nobody reads); -1: read here.
    int standardOutput = -1;
    // The same for standard error ("2>/dev/full", "2>>log"); -1: read here.
    int standardError = -1;
    // Started in this folder, so that relative paths land there; empty: here.
    QString folder = {};
    rlim_t fileSizeLimit = RLIM_INFINITY; // bytes
    rlim_t memoryLimit = RLIM_INFINITY;   // bytes of address space
};

// The test's environment in the C locale, so that a program speaks English
// whatever the locale the tests run in.
inline QProcessEnvironment EnglishEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

// A real program, for what only a process shows: its argv taken verbatim, its
// exit status, the files it leaves. A closed pipe and a file size limit have
// their default effect, ending the process, unless the program itself deals
// with them.
inline CommandOutcome RunProgram(const QString& program, const QStringList& args,
                                 const Start& start = {}) {
    QProcess process;
    QProcessEnvironment environment = EnglishEnvironment();
    for (const QString& setting : start.environment)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([start] {
        // Only what is safe between fork and exec.
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        if (start.standardOutput >= 0) dup2(start.standardOutput, STDOUT_FILENO);
        if (start.standardError >= 0) dup2(start.standardError, STDERR_FILENO);
        const rlimit fileSize{start.fileSizeLimit, start.fileSizeLimit};
        if (start.fileSizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &fileSize);
        const rlimit memory{start.memoryLimit, start.memoryLimit};
        if (start.memoryLimit != RLIM_INFINITY) setrlimit(RLIMIT_AS, &memory);
    });
    if (!start.folder.isEmpty()) process.setWorkingDirectory(start.folder);
    process.start(program, args);
    process.waitForFinished(120000);
    return CommandOutcome{process.exitCode(), process.readAllStandardOutput(),
                          process.readAllStandardError(),
                          process.exitStatus() == QProcess::CrashExit};
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
