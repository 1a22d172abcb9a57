/*
 * Stores checked answers in one SQLite table and reads them back, through a database connection
 * that each log registers with Qt under a name of its own. The constructor opens the connection
 * and creates the table, the later calls fetch it again by that name, and the destructor closes
 * and unregisters it. No database handle is kept as a member, since Qt wants none alive when a
 * connection is removed. Failures leave as LogError with the file's path and a reason.
 */
#include "progress/log.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <atomic>

namespace schriftlich {

namespace {

// How long a write waits for another program that holds the file locked
// before it gives up: short, since the pupil waits for the verdict meanwhile.
constexpr int kBusyTimeoutMs = 1000;

// Qt's connections share one registry per process, and adding a name already in it replaces the
// older connection. The counter keeps two open logs apart, even on the same file: the first is
// "schriftlich-log-0", the next "schriftlich-log-1". It is atomic so that two threads cannot draw
// the same number.
QString NewConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("schriftlich-log-%1").arg(next++);
}

// The fixed words at the end keep a LogError from having an empty reason when Qt reports no text
// at all.
QString Why(const QSqlError& error) {
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

// Qt binds a null QString as SQL NULL; the log's texts are never NULL.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is not
// filled in a second time.
LogError::LogError(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("practice log %1: %2").arg(path, reason).toStdString()),
      path_(path), reason_(reason) {}

PracticeLog::PracticeLog(const QString& path) : path_(path), connection_(NewConnectionName()) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw LogError(path_, QStringLiteral("Qt's SQLite driver is not installed"));
    // SQLite creates a missing file but not its folder. mkpath also succeeds when the folder is
    // already there.
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder))
        throw LogError(path_, QStringLiteral("cannot create %1").arg(folder));
    // A constructor that throws gets no destructor call, so the connection has to be removed here.
    // The handles are locals of the try block and are gone before the handler runs, as
    // removeDatabase needs.
    try {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path_);
        // Connect options take effect only when set before open().
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open()) throw LogError(path_, Why(db.lastError()));
        QSqlQuery query(db);
        // Reading the schema fails at once on a file that is no database.
        if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS answers ("
                                       "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "time TEXT NOT NULL, pupil TEXT NOT NULL, "
                                       "method TEXT NOT NULL, layout TEXT NOT NULL, "
                                       "task TEXT NOT NULL, answer TEXT NOT NULL, "
                                       "correct INTEGER NOT NULL, mistake TEXT NOT NULL)")))
            throw LogError(path_, Why(query.lastError()));
    } catch (...) {
        QSqlDatabase::removeDatabase(connection_);
        throw;
    }
}

PracticeLog::~PracticeLog() {
    {
        // The false keeps database() from opening the connection anew. The inner block ends the
        // handle's life before removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

void PracticeLog::Add(const LogEntry& entry) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) throw LogError(path_, Why(db.lastError()));
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO answers (time, pupil, method, layout, task, answer, correct, mistake) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // ISODate holds whole seconds, so milliseconds are lost: an entry read back can differ from
    // the one added. The trailing "Z" makes Entries read the time as UTC again.
    query.addBindValue(entry.time.toUTC().toString(Qt::ISODate));
    query.addBindValue(Text(entry.pupil));
    query.addBindValue(Text(entry.method));
    query.addBindValue(Text(entry.layout));
    query.addBindValue(Text(entry.task));
    query.addBindValue(Text(entry.answer));
    query.addBindValue(entry.correct ? 1 : 0);
    query.addBindValue(Text(entry.mistake));
    if (!query.exec()) {
        const QString why = Why(query.lastError());
        db.rollback();
        throw LogError(path_, why);
    }
    if (!db.commit()) {
        // The reason is read first because rollback can replace the last error. A commit refused
        // because the file is locked leaves the transaction open; without the rollback the next
        // Add could not begin one.
        const QString why = Why(db.lastError());
        db.rollback();
        throw LogError(path_, why);
    }
}

std::vector<LogEntry> PracticeLog::Entries() const {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The id grows with each insert, so the order holds even when the computer's clock was set
    // back between two answers.
    if (!query.exec(QStringLiteral("SELECT time, pupil, method, layout, task, answer, correct, "
                                   "mistake FROM answers ORDER BY id")))
        throw LogError(path_, Why(query.lastError()));
    std::vector<LogEntry> entries;
    while (query.next()) {
        LogEntry entry;
        entry.time = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
        entry.pupil = query.value(1).toString();
        entry.method = query.value(2).toString();
        entry.layout = query.value(3).toString();
        entry.task = query.value(4).toString();
        entry.answer = query.value(5).toString();
        entry.correct = query.value(6).toInt() != 0;
        entry.mistake = query.value(7).toString();
        entries.push_back(std::move(entry));
    }
    // next() returns false at the end of the rows and also on a read error. Without this test a
    // list cut short would pass for the whole log.
    if (query.lastError().isValid()) throw LogError(path_, Why(query.lastError()));
    return entries;
}

QString DefaultLogPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/uebungsprotokoll.sqlite");
}

} // namespace schriftlich
