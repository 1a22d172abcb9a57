// The start of a program without a display: its streams, its signals, its
// runtime folder and Qt on the offscreen platform.

#include "tools/frame_parts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHashSeed>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace schriftlich::cli {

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

// A folder the run made for itself, removed with its contents when it ends.
class RemovedAtEnd {
public:
    explicit RemovedAtEnd(const QByteArray& folder) : folder_(folder) {}
    ~RemovedAtEnd() {
        if (!folder_.isEmpty()) QDir(QFile::decodeName(folder_)).removeRecursively();
    }
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

private:
    QByteArray folder_;
};

} // namespace

QByteArray RuntimeFolder(const QByteArray& folder, uid_t uid, QByteArray& made) {
    made.clear();
    if (mkdir(folder.constData(), 0700) == 0 || errno == EEXIST) {
        // Not followed through a link: the folder itself must be the user's.
        struct stat info {};
        if (lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid &&
            (info.st_mode & 077) == 0)
            return folder;
    }
    QByteArray pattern = folder + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return {};
    made = pattern;
    return pattern;
}

int RunHeadless(int argc, char** argv, Command command) {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        KeepClosedStreamClosed(fd);
    // A closed pipe and a file size limit fail the write that meets them, which is
    // reported like any failed write, instead of ending the process unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // A field text like "-platform" or "--size" is a text, and a title like
    // "-platform" a title, not an option for Qt.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // The PDF writer keeps its fonts in a hash and writes them in its order; a
    // fixed seed makes that order, and so the file, the same on every run.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session (cron, CI, ssh) Qt would complain on every run. A folder
    // of that name that someone else made, or that others may enter, is not
    // trusted: a private one is made for the run instead.
    QByteArray madeRuntime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime =
            RuntimeFolder(QFile::encodeName(QDir::tempPath()) + "/schriftlich-runtime-" +
                              QByteArray::number(getuid()),
                          getuid(), madeRuntime);
        if (!runtime.isEmpty()) qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // Removed when the run ends, with whatever Qt put into it.
    const RemovedAtEnd removeRuntime(madeRuntime);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const Language language(QLocale::system());

    QFile out;
    QFile err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return command(args, out, err);
}

} // namespace schriftlich::cli
