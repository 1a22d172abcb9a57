// schriftlich-sheet: an exercise sheet with its solutions as a PDF, without a
// display. Everything but setting up the process lives in RunSheet.
#include "tools/sheet_command.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHashSeed>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    // Read before Qt sees the command line, so that a title like "-platform" is a title.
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
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return schriftlich::RunSheet(args, out, err);
}
