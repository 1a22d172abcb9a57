#include "output/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace schriftlich {

OutputError::OutputError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

[[noreturn]] void Fail(const QString& name, const QString& reason) {
    throw OutputError(QStringLiteral("cannot write %1: %2").arg(name, reason));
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
    if (file->write(data) != data.size() || !file->flush()) {
        const QString reason = file->errorString();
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
    if (!save->commit()) {
        const QString reason = save->errorString();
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
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = device.write(data.constData() + done, data.size() - done);
        if (n <= 0) Fail(name, device.errorString());
        done += n;
    }
    if (auto* file = qobject_cast<QFileDevice*>(&device); file && !file->flush())
        Fail(name, device.errorString());
}

} // namespace schriftlich
