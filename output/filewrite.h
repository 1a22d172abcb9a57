#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <stdexcept>

class QFileDevice;

namespace schriftlich {

// An output that could not be written: which one, why, and the system's error
// number where a system call failed, so that each front end can say it in its
// own words and language. Message() is the plain English form
// ("cannot write /x/y.png: No such file or directory").
class OutputError : public std::runtime_error {
public:
    OutputError(const QString& path, const QString& reason, int error = 0);
    // The file's path as given, the name of a stream ("standard output"), or
    // empty when the bytes could not even be made (Message() is then the reason).
    const QString& Path() const { return path_; }
    // The reason as the system or Qt gave it ("No space left on device").
    const QString& Reason() const { return reason_; }
    // The errno of the failed call (ENOSPC, ENOENT, ...), 0 when none is known.
    int Errno() const { return errno_; }
    QString Message() const;

private:
    QString path_;
    QString reason_;
    int errno_ = 0;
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
