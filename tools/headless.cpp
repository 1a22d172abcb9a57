#include "tools/headless.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHashSeed>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace schriftlich {

namespace {

// A standard stream that was closed before the program started must stay an
// unusable descriptor: otherwise the next file opened would take its number, and
// what is meant for the stream would land in that file. Held by /dev/null opened
// for reading, every write to it fails, and the failure is reported.
void KeepClosedStreamClosed(int fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
    const int held = open("/dev/null", O_RDONLY);
    if (held >= 0 && held != fd) {
        dup2(held, fd);
        close(held);
    }
}

} // namespace

int RunHeadless(int argc, char** argv, Command command) {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        KeepClosedStreamClosed(fd);

    // A field text like "-platform" or "--size" is a text, and a title like
    // "-platform" a title, not an option for Qt.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // The PDF writer keeps its fonts in a hash and writes them in its order; a
    // fixed seed makes that order, and so the file, the same on every run.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Without a session (cron, CI, ssh) Qt would complain on every run.
        const QByteArray runtime =
            QDir::tempPath().toLocal8Bit() + "/schriftlich-runtime-" + QByteArray::number(getuid());
        if (mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST)
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return command(args, out, err);
}

} // namespace schriftlich
