#include "output/filewrite.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace schriftlich;

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The message of the OutputError that `write` throws, or "" when it throws none;
// `error` receives its errno.
template <typename F> std::string ErrorOf(F write, int* error = nullptr) {
    try {
        write();
    } catch (const OutputError& e) {
        EXPECT_EQ(e.Message().toStdString(), e.what());
        EXPECT_EQ(e.Message(), QStringLiteral("cannot write %1: %2").arg(e.Path(), e.Reason()));
        if (error) *error = e.Errno();
        return e.what();
    }
    return "";
}

// A file is replaced only when it is committed, whole; until then the old one
// stays, and an uncommitted one leaves nothing, not even its temporary file.
TEST(StagedFile, ReplacesTheTargetOnlyOnCommit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.jsonl");
    WriteWholeFile(path, "old\n");
    {
        StagedFile staged(path, "new\n");
        EXPECT_EQ(Read(path), "old\n");
    }
    EXPECT_EQ(Read(path), "old\n");
    EXPECT_EQ(Entries(dir), QStringList{"sheet.jsonl"});

    StagedFile staged(path, "new\n");
    staged.Commit();
    EXPECT_EQ(Read(path), "new\n");
    EXPECT_EQ(Entries(dir), QStringList{"sheet.jsonl"});

    WriteWholeFile(dir.filePath("fresh.png"), QByteArray(100000, 'x'));
    EXPECT_EQ(Read(dir.filePath("fresh.png")), QByteArray(100000, 'x'));
}

// Every way a file cannot be written throws one message naming it and the
// reason, with the system's error number, and leaves the folder as it was.
TEST(StagedFile, FailuresNameTheFileAndTheReasonAndLeaveNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString missing = dir.filePath("missing/x.png");
    const QString folder = dir.filePath("folder");
    const struct {
        QString path;
        std::string message;
        int error;
    } cases[] = {
        {"/dev/full", "cannot write /dev/full: No space left on device", ENOSPC},
        {missing, "cannot write " + missing.toStdString() + ": No such file or directory", ENOENT},
        {folder, "cannot write " + folder.toStdString() + ": Is a directory", EISDIR},
    };
    for (const auto& c : cases) {
        int error = 0;
        EXPECT_EQ(ErrorOf([&] { WriteWholeFile(c.path, "data"); }, &error), c.message);
        EXPECT_EQ(error, c.error) << c.message;
        EXPECT_EQ(Entries(dir), QStringList{"folder"}) << c.message;
    }

    // A folder that cannot be written into: the reason is the permission.
    if (geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        int error = 0;
        const QString locked = folder + "/x.pdf";
        EXPECT_EQ(ErrorOf([&] { WriteWholeFile(locked, "data"); }, &error),
                  "cannot write " + locked.toStdString() + ": Permission denied");
        EXPECT_EQ(error, EACCES);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
}

// A full disk, made by a file size limit: the write fails, the temporary file
// goes, and the file that was there stays as it was.
TEST(StagedFile, AFullDiskLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.png");
    WriteWholeFile(path, "old");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int errorNumber = 0;
    const std::string error =
        ErrorOf([&] { WriteWholeFile(path, QByteArray(100000, 'x')); }, &errorNumber);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(error, "cannot write " + path.toStdString() + ": File too large");
    EXPECT_EQ(errorNumber, EFBIG);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(dir), QStringList{"sheet.png"});
}

// A named pipe is written directly and stays a pipe; a rename would replace it
// by a regular file that nobody reads.
TEST(StagedFile, DevicesAndPipesAreWrittenDirectly) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const int reader = open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteWholeFile(fifo, "through the pipe");
    char buffer[64] = {};
    EXPECT_EQ(read(reader, buffer, sizeof buffer), 16);
    close(reader);
    EXPECT_STREQ(buffer, "through the pipe");
    struct stat info {};
    ASSERT_EQ(stat(fifo.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Entries(dir), QStringList{"pipe"});

    EXPECT_EQ(ErrorOf([] { WriteWholeFile("/dev/null", "gone"); }), "");
}

TEST(WriteWhole, ChecksEveryWriteAndTheFlush) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteWhole(buffer, "all of it", "the buffer");
    EXPECT_EQ(bytes, "all of it");

    QBuffer closed;
    EXPECT_EQ(ErrorOf([&] { WriteWhole(closed, "x", "standard output"); }),
              "cannot write standard output: not open for writing");

    QFile full("/dev/full");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly)); // buffered: the error shows at the flush
    int error = 0;
    EXPECT_EQ(ErrorOf([&] { WriteWhole(full, "x", "standard output"); }, &error),
              "cannot write standard output: No space left on device");
    EXPECT_EQ(error, ENOSPC);
}

} // namespace
