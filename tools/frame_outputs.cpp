// Which outputs of a run are one file or one stream.

#include "tools/frame_parts.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace schriftlich::cli {

namespace {

using detail::StreamName;
using detail::StreamOf;

// Where a file path ends up: its canonical path, through symbolic links (also
// one that points to a file not yet there, which the write would create).
QString FileIdentity(const QString& path) {
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info.setFile(info.symLinkTarget());
    if (info.exists()) return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' +
                           info.fileName());
}

// Device and inode of a file, which name it however it is reached.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const struct stat& info) {
    return FileId{info.st_dev, info.st_ino};
}

std::optional<FileId> IdOfPath(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return IdOf(info);
}

std::optional<FileId> IdOfDescriptor(int fd) {
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) return std::nullopt;
    return IdOf(info);
}

// The file behind a stream of the console: only a device that is an open file
// has one (a buffer in memory has none).
std::optional<FileId> IdOfDevice(QIODevice& device) {
    const auto* file = qobject_cast<QFileDevice*>(&device);
    return file ? IdOfDescriptor(file->handle()) : std::nullopt;
}

// Where an output named `path` lands: the file of the stream it names, else the
// file at the path; nothing for a file not yet there and for /dev/null, which
// keeps nothing.
std::optional<FileId> OutputFile(const QString& path, Console& console) {
    const auto fd = StreamOf(path);
    const auto id = !fd                    ? IdOfPath(path)
                    : *fd == STDOUT_FILENO ? IdOfDevice(console.Out())
                    : *fd == STDERR_FILENO ? IdOfDevice(console.Err())
                                           : IdOfDescriptor(*fd);
    if (id && id == IdOfPath(QStringLiteral("/dev/null"))) return std::nullopt;
    return id;
}

} // namespace

namespace detail {

std::optional<int> StreamOf(const QString& path) {
    if (path == QLatin1String("-")) return STDOUT_FILENO;
    const QString clean = QDir::cleanPath(path);
    if (clean == QLatin1String("/dev/stdin")) return STDIN_FILENO;
    if (clean == QLatin1String("/dev/stdout")) return STDOUT_FILENO;
    if (clean == QLatin1String("/dev/stderr")) return STDERR_FILENO;
    static const QRegularExpression numbered(QStringLiteral(
        "^/(?:dev/fd|proc/self/fd|proc/thread-self/fd|proc/([0-9]+)/fd)/([0-9]{1,9})$"));
    const auto match = numbered.match(clean);
    if (!match.hasMatch()) return std::nullopt;
    if (match.hasCaptured(1) && match.captured(1).toLongLong() != getpid()) return std::nullopt;
    return match.captured(2).toInt();
}

QString StreamName(int fd, const QString& path) {
    if (fd == STDOUT_FILENO) return Frame::tr("standard output");
    if (fd == STDERR_FILENO) return Frame::tr("standard error");
    return path;
}

std::optional<QString> SharedFile(const ProgramView& program, const std::vector<Given>& given,
                                  Console& console) {
    const auto out = IdOfDevice(console.Out());
    const auto err = IdOfDevice(console.Err());
    std::vector<std::pair<const Given*, FileId>> files;
    for (const Given& g : given) {
        const OptionView& option = program.options[g.option];
        if (!option.output) continue;
        const auto id = OutputFile(g.value, console);
        if (!id) continue;
        for (const auto& [earlier, earlierId] : files)
            if (earlierId == *id)
                return Frame::tr("--%1 and --%2 name the same file '%3'")
                    .arg(program.options[earlier->option].name, option.name,
                         StreamOf(g.value) ? OutputName(earlier->value) : g.value);
        files.emplace_back(&g, *id);
        // A file written whole replaces the one the shell opened for a stream;
        // a device or a pipe is written where it is.
        struct stat info {};
        if (StreamOf(g.value) || stat(QFile::encodeName(g.value).constData(), &info) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (out && *out == *id)
            return Frame::tr("--%1 names '%2', the file standard output goes to")
                .arg(option.name, g.value);
        if (err && *err == *id)
            return Frame::tr("--%1 names '%2', the file standard error goes to")
                .arg(option.name, g.value);
    }
    return std::nullopt;
}

} // namespace detail

QString OutputName(const QString& path) {
    const auto fd = StreamOf(path);
    return fd ? StreamName(*fd, path) : path;
}

bool ToStandardOutput(const QString& path) {
    return StreamOf(path) == STDOUT_FILENO;
}

bool SameOutput(const QString& a, const QString& b) {
    const auto streamA = StreamOf(a);
    const auto streamB = StreamOf(b);
    if (streamA || streamB) return streamA == streamB;
    const QString file = FileIdentity(a);
    return file != QLatin1String("/dev/null") && file == FileIdentity(b);
}

} // namespace schriftlich::cli
