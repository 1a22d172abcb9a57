// schriftlich-render: draws one worksheet without a display. Everything but
// setting up the process lives in RunRender.
#include "tools/render_command.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

int main(int argc, char** argv) {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        KeepClosedStreamClosed(fd);

    // The field texts are taken verbatim, so they are read before Qt sees the
    // command line: a text like "-platform" or "--size" is a text, not an option.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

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
    // By descriptor and unbuffered: every write goes straight to the stream, so a
    // full device or a closed stream fails the write that meets it.
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return schriftlich::RunRender(args, out, err);
}
