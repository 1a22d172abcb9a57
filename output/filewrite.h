#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <stdexcept>

class QFileDevice;

namespace schriftlich {

// An output that could not be written. The message names the file and the
// reason ("cannot write /x/y.png: No such file or directory").
class OutputError : public std::runtime_error {
public:
    explicit OutputError(const QString& message);
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// One output file, written whole or not at all. A regular file (or a new one)
// is written to a temporary file beside it, which Commit renames over the target;
// until then the target is untouched, and a StagedFile that is never committed
// leaves nothing behind. A device, a pipe or a socket cannot be replaced by a
// rename, so it is written directly, every write and the final flush checked.
// Every failure throws OutputError.
class StagedFile {
public:
    StagedFile(const QString& path, const QByteArray& data);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void Commit();

private:
    QString path_;
    std::unique_ptr<QFileDevice> file_;
};

// Stages and commits at once.
void WriteWholeFile(const QString& path, const QByteArray& data);

// Writes all of `data` to an open device such as standard output; `name` names it
// in the error ("standard output").
void WriteWhole(QIODevice& device, const QByteArray& data, const QString& name);

} // namespace schriftlich
