#include "output/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace schriftlich {

OutputError::OutputError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

[[noreturn]] void Fail(const QString& name, const QString& reason) {
    throw OutputError(QStringLiteral("cannot write %1: %2").arg(name, reason));
}

// Why the last operation on `device` failed. Qt does not always keep the system's
// reason (a write that meets a file size limit reports "Unknown error"), so the
// errno of the failed call is the fallback.
QString Reason(const QIODevice& device, int savedErrno) {
    const QString qt = device.errorString();
    if (!qt.isEmpty() && qt != QLatin1String("Unknown error")) return qt;
    if (savedErrno != 0) return QString::fromLocal8Bit(std::strerror(savedErrno));
    return qt;
}

// Whatever is not a regular file and exists already: /dev/stdout, /dev/full, a
// named pipe, a terminal.
bool IsDevice(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

} // namespace

StagedFile::StagedFile(const QString& path, const QByteArray& data) : path_(path) {
    if (IsDevice(path)) {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            Fail(path, file->errorString());
        WriteWhole(*file, data, path);
        file->close();
        return; // nothing left to commit
    }
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly)) Fail(path, file->errorString());
    errno = 0;
    if (file->write(data) != data.size() || !file->flush()) {
        const QString reason = Reason(*file, errno);
        file->cancelWriting();
        Fail(path, reason);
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
        const QString reason = Reason(*save, errno);
        file_.reset();
        Fail(path_, reason);
    }
    file_.reset();
}

void WriteWholeFile(const QString& path, const QByteArray& data) {
    StagedFile file(path, data);
    file.Commit();
}

void WriteWhole(QIODevice& device, const QByteArray& data, const QString& name) {
    if (!device.isWritable()) Fail(name, QStringLiteral("not open for writing"));
    qint64 done = 0;
    while (done < data.size()) {
        errno = 0;
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) Fail(name, Reason(device, errno));
        done += n;
    }
    errno = 0;
    if (auto* file = qobject_cast<QFileDevice*>(&device); file && !file->flush())
        Fail(name, Reason(device, errno));
}

} // namespace schriftlich
