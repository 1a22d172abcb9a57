/*
 * Checks the practice log from the file on disk to what is made of its entries. PracticeLog is
 * tried on real SQLite files in temporary folders: entries must survive closing and reopening, and
 * a file that is blocked, locked or damaged must give a LogError without harm to what it held.
 * Summarise and LogCsv need no file and work on entries built in memory. The tests share the
 * helper Answer, and the CSV text is read back by a small parser of its own, so writer and reader
 * do not share code.
 */
#include "progress/log.h"
#include "progress/summary.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace schriftlich;

namespace {

// Time, method and layout are fixed, so entries differ only in what a test passes in. The answer
// text follows from correct alone, 102 or 12, whatever the task is; a test that needs another one
// sets it afterwards.
LogEntry Answer(const QString& pupil, const QString& task, bool correct,
                const QString& mistake = {}) {
    const QDateTime at(QDate(2026, 12, 16), QTime(9, 30, 5), Qt::UTC);
    return {at,
            pupil,
            QStringLiteral("division"),
            QStringLiteral("school"),
            task,
            correct ? QStringLiteral("102") : QStringLiteral("12"),
            correct,
            mistake};
}

// The fields of a CSV text as RFC 4180 reads them.
std::vector<QStringList> ParseCsv(const QString& text) {
    // One pass with a single state, inside or outside quotes. Inside, commas and line ends are
    // plain text; outside, they close a field or a row.
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // The doubled quote has to be tried before the single one, which would end the field
            // too early. Both characters are consumed and one is kept: "a""b" reads as a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // A row is stored only at CR followed by LF; either one alone falls through to the
            // field's text.
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text left over here was not closed by a line end and would be missing from the rows.
    EXPECT_TRUE(field.isEmpty() && row.isEmpty()) << "the last row ends with CRLF";
    return rows;
}

// The folder "neu" does not exist yet, so the first opening has to create it.
TEST(PracticeLog, KeepsEveryAnswerAcrossOpenings) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu/protokoll.sqlite"));
    const std::vector<LogEntry> written = {
        Answer(QStringLiteral("Jörg"), QStringLiteral("408 : 4"), false,
               QStringLiteral("zero-in-quotient-forgotten")),
        Answer(QStringLiteral("Jörg"), QStringLiteral("408 : 4"), true),
        Answer({}, QStringLiteral("17 : 5"), true)};
    {
        // The block closes this log before the file is opened again, so the entries compared below
        // must come from disk.
        PracticeLog log(path); // creates the folder and the file
        log.Add(written[0]);
        log.Add(written[1]);
    }
    PracticeLog log(path);
    log.Add(written[2]);
    // Compares whole entries in the order they were added, including the one without a name.
    EXPECT_EQ(log.Entries(), written);
}

// Every way the file can fail: the error names the file, and the answers
// kept before stay as they were.
TEST(PracticeLog, AFileThatCannotBeWrittenIsReported) {
    // Each case spoils a file that already holds one entry.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> spoil;
        bool asRoot; // the case holds for root too
    };
    const std::vector<Case> cases = {
        {"read-only", [](const QString& path) { QFile::setPermissions(path, QFile::ReadOwner); },
         false},
        // A folder where the journal goes: no transaction can begin.
        {"journal blocked",
         [](const QString& path) { QDir().mkdir(path + QStringLiteral("-journal")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permissions do not bind root, so the read-only case would see the write succeed.
        if (!c.asRoot && geteuid() == 0) continue; // root writes a read-only file all the same
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("protokoll.sqlite"));
        const LogEntry first = Answer(QStringLiteral("Ada"), QStringLiteral("84 : 4"), true);
        // The temporary log is destroyed at the end of this statement, so the file is closed
        // before it is spoiled.
        PracticeLog(path).Add(first);
        c.spoil(path);
        // Either the constructor or Add may be the one to fail. An Add that succeeds is reported
        // by EXPECT_THROW.
        try {
            PracticeLog log(path);
            EXPECT_THROW(log.Add(Answer(QStringLiteral("Ada"), QStringLiteral("9 : 3"), true)),
                         LogError);
        } catch (const LogError& error) {
            EXPECT_EQ(error.Path(), path); // refused at opening, which is as good
        }
        // Undoes both kinds of damage whichever case ran; removing a folder that is not there
        // merely returns false. Without this the reopening below could fail for the old reason.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QDir().rmdir(path + QStringLiteral("-journal"));
        EXPECT_EQ(PracticeLog(path).Entries(), std::vector<LogEntry>{first});
    }
}

TEST(PracticeLog, ALockedFileIsReportedAfterAShortWait) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("protokoll.sqlite"));
    PracticeLog log(path);
    {
        // A second connection needs a name of its own, because Qt replaces a connection that is
        // added under an existing name.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        // An exclusive transaction keeps other connections from writing until the rollback.
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_THROW(log.Add(Answer({}, QStringLiteral("84 : 4"), true)), LogError);
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    // Qt wants no database or query object left on a connection when it is removed, hence the
    // block above.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    log.Add(Answer({}, QStringLiteral("84 : 4"), true)); // free again, the log goes on
    // One entry, not two: the refused Add left nothing behind.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(PracticeLog, ADamagedFileIsRefusedAndLeftAsItIs) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("protokoll.sqlite"));
    // An SQLite database starts with a fixed header text, which a block of x does not have.
    const QByteArray junk(4096, 'x');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(junk) == junk.size());
    file.close();
    // The braces matter: with parentheses the macro's statement would declare a new variable
    // called path.
    EXPECT_THROW(PracticeLog{path}, LogError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), junk);
}

// Ben's two answers to 408 : 4 in a row count as one task. The same task after 609 : 3 counts
// anew, which makes 3 tasks and 4 answers.
TEST(PracticeLogSummary, CountsTasksAnswersAndTheMistakesThatRecur) {
    const QString zero = QStringLiteral("zero-in-quotient-forgotten");
    const QString carry = QStringLiteral("carry-forgotten");
    const std::vector<LogEntry> entries = {
        Answer(QStringLiteral("Ben"), QStringLiteral("408 : 4"), false, zero),
        Answer(QStringLiteral("Ben"), QStringLiteral("408 : 4"), true), // the same task again
        Answer(QStringLiteral("Ada"), QStringLiteral("84 : 4"), false, carry),
        Answer(QStringLiteral("Ben"), QStringLiteral("609 : 3"), false, zero),
        Answer(QStringLiteral("Ben"), QStringLiteral("408 : 4"), false, carry), // a new round
        Answer({}, QStringLiteral("9 : 3"), true),
    };
    // Sorted by name, with the nameless pupil last. A mistake is listed from its second
    // occurrence: Ben's forgotten zero appears with 2, while the single forgotten carries of Ben
    // and Ada are left out.
    const std::vector<PupilSummary> expected = {
        {QStringLiteral("Ada"), 1, 1, 0, {}},
        {QStringLiteral("Ben"), 3, 4, 1, {{zero, 2}}},
        {QString(), 1, 1, 1, {}},
    };
    EXPECT_EQ(Summarise(entries), expected);
}

// The first name holds a comma, quotes and an umlaut, so quoting and encoding are both put to the
// test.
TEST(PracticeLogCsv, ReadsBackAsTheRowsThatWereWritten) {
    std::vector<LogEntry> entries = {
        Answer(QStringLiteral("Müller, \"Jo\""), QStringLiteral("408 : 4"), false,
               QStringLiteral("zero-in-quotient-forgotten")),
        Answer(QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("17 : 5"), true),
    };
    entries[1].answer = QStringLiteral("3 Rest 2");
    const QStringList header = {"Zeit",    "Name",    "Methode", "Darstellung",
                                "Aufgabe", "Antwort", "Richtig", "Fehler"};
    const QByteArray csv = LogCsv(entries, header);
    // The text starts with the UTF-8 byte order mark, three bytes that are cut off before parsing;
    // otherwise they would stick to the first heading.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(csv.mid(3)));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], header);
    // The time is written in UTC with a Z, and correct as 1 or 0.
    EXPECT_EQ(rows[1], (QStringList{"2026-12-16T09:30:05Z", "Müller, \"Jo\"", "division", "school",
                                    "408 : 4", "12", "0", "zero-in-quotient-forgotten"}));
    // A name a spreadsheet would run as a formula stays text.
    EXPECT_EQ(rows[2][1], QStringLiteral("'=HYPERLINK(\"x\")"));
    EXPECT_EQ(rows[2][5], QStringLiteral("3 Rest 2"));
    EXPECT_EQ(rows[2][6], QStringLiteral("1"));
}

} // namespace
