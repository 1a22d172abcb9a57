#pragma once

#include <QDateTime>
#include <QString>
#include <stdexcept>
#include <vector>

namespace schriftlich {

// One checked answer of a pupil, as the practice log keeps it.
struct LogEntry {
    QDateTime time; // when it was checked (kept in UTC)
    QString pupil;  // the name entered for the practice; empty when none was
    QString method; // the method's name on the command line: "division"
    QString layout; // a division's layout ("school", "short"), a subtraction's method
                    // ("unbundle"); empty for the others
    QString task;   // "408 : 4"
    QString answer; // the pupil's answer as the check read it: "12", "3 Rest 2"
    bool correct = false;
    QString mistake; // the mistake found ("zero-in-quotient-forgotten"); empty when right
    bool operator==(const LogEntry&) const = default;
};

// The log file could not be opened, read or written: its path and the
// database's own words.
class LogError : public std::runtime_error {
public:
    LogError(const QString& path, const QString& reason);
    const QString& Path() const { return path_; }
    const QString& Reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// The practice log: an SQLite file with one row per checked answer. Each answer
// is added in a transaction of its own, so a crash or a full disk leaves the
// rows before it and never half a row. A file that is no database, one another
// program holds locked, or one that cannot be written throws LogError, at the
// latest when the first answer is added.
class PracticeLog {
public:
    // Opens the log at `path`, creating the file and its folder where there is
    // none yet.
    explicit PracticeLog(const QString& path);
    ~PracticeLog();
    PracticeLog(const PracticeLog&) = delete;
    PracticeLog& operator=(const PracticeLog&) = delete;

    void Add(const LogEntry& entry);
    // Every answer kept, in the order they were checked.
    std::vector<LogEntry> Entries() const;

private:
    QString path_;
    QString connection_;
};

// Where the window keeps its log: in the user's data folder
// (QStandardPaths::AppDataLocation; under XDG_DATA_HOME on Linux).
QString DefaultLogPath();

} // namespace schriftlich
