#include "output/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace schriftlich {

namespace {

QString EnglishMessage(const QString& path, const QString& reason) {
    if (path.isEmpty()) return reason;
    return QStringLiteral("cannot write %1: %2").arg(path, reason);
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the last operation on `device` failed. Qt does not always keep the system's
// reason (a write that meets a file size limit reports "Unknown error"), so the
// errno of the failed call is the fallback.
QString Reason(const QIODevice& device, int savedErrno) {
    const QString qt = device.errorString();
    if (!qt.isEmpty() && qt != QLatin1String("Unknown error")) return qt;
    if (savedErrno != 0) return SystemReason(savedErrno);
    return qt;
}

// `savedErrno` is the errno of the call that just failed, taken before anything
// else could change it.
[[noreturn]] void Fail(const QIODevice& device, const QString& name, int savedErrno) {
    throw OutputError(name, Reason(device, savedErrno), savedErrno);
}

// Whatever is not a regular file and exists already: /dev/stdout, /dev/full, a
// named pipe, a terminal.
bool IsDevice(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

OutputError::OutputError(const QString& path, const QString& reason, int error)
    : std::runtime_error(EnglishMessage(path, reason).toStdString()), path_(path), reason_(reason),
      errno_(error) {}

QString OutputError::Message() const {
    return EnglishMessage(path_, reason_);
}

StagedFile::StagedFile(const QString& path, const QByteArray& data) : path_(path) {
    // Qt refuses a folder before asking the system, so no errno would say why.
    if (QFileInfo(path).isDir()) throw OutputError(path, SystemReason(EISDIR), EISDIR);
    if (IsDevice(path)) {
        auto file = std::make_unique<QFile>(path);
        errno = 0;
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail(*file, path, errno);
        WriteWhole(*file, data, path);
        file->close();
        return; // nothing left to commit
    }
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(false);
    errno = 0;
    if (!file->open(QIODevice::WriteOnly)) Fail(*file, path, errno);
    errno = 0;
    if (file->write(data) != data.size() || !file->flush()) {
        const int error = errno;
        const QString reason = Reason(*file, error);
        file->cancelWriting();
        throw OutputError(path, reason, error);
    }
    file_ = std::move(file);
}

StagedFile::~StagedFile() {
    // Not committed: QSaveFile removes its temporary file when it goes.
    if (auto* save = dynamic_cast<QSaveFile*>(file_.get())) save->cancelWriting();
}

void StagedFile::Commit() {
    auto* save = dynamic_cast<QSaveFile*>(file_.get());
    if (!save) return;
    errno = 0;
    if (!save->commit()) {
        const int error = errno;
        const QString reason = Reason(*save, error);
        file_.reset();
        throw OutputError(path_, reason, error);
    }
    file_.reset();
}

void WriteWholeFile(const QString& path, const QByteArray& data) {
    StagedFile file(path, data);
    file.Commit();
}

void WriteWhole(QIODevice& device, const QByteArray& data, const QString& name) {
    if (!device.isWritable()) throw OutputError(name, QStringLiteral("not open for writing"));
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) Fail(device, name, errno);
        done += n;
    }
    errno = 0;
    if (auto* file = qobject_cast<QFileDevice*>(&device); file && !file->flush())
        Fail(device, name, errno);
}

} // namespace schriftlich
