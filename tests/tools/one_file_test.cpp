// Nothing is lost through a file shared by two outputs: two outputs of a run
// that are one file (by device and inode, whatever the path, the link or the
// stream that reaches it) are a usage error before anything is written, and
// the file stays as it was. Also what else a run must not trust or lose: a
// runtime folder someone else could reach, and the chosen number of a sheet on
// a standard error that cannot take it.

#include "support/command_outcome.h"
#include "tools/frame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace schriftlich;

namespace {

const QString kRender = QStringLiteral(RENDER_COMMAND);
const QString kSheet = QStringLiteral(SHEET_COMMAND);
const QString kCheck = QStringLiteral(CHECK_COMMAND);

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                  QDir::Hidden);
}

void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// How a standard stream of the program is set up by the shell.
enum class Stream {
    Read,          // read by the test
    OutTruncated,  // ">out"
    OutAppended,   // ">>out"
    ErrorAppended, // "2>>out"
};

// Each case runs in an empty folder holding "out" with the text "before", and
// whatever links the case makes to it; the arguments name paths relative to
// that folder. Every case is a usage error (status 2) and leaves the folder as
// it was: "out" holds "before" (nothing, after the shell's ">" truncated it).
TEST(OneFile, TwoOutputsThatAreOneFileAreRefusedAndTheFileIsUntouched) {
    enum class Link { None, Symbolic, Hard };
    struct Case {
        QString program;
        QStringList args;
        Stream stream;
        Link link;           // "link" made to "out" before the run
        const char* message; // the first line, after "program: "
    };
    const QStringList sheet = {"division", "--seed", "1"};
    const Case cases[] = {
        // Standard output opened by the shell on the file an output names.
        {kRender,
         {"addition", "1", "2", "--text", "-", "--ops", "out"},
         Stream::OutTruncated,
         Link::None,
         "--text and --ops name the same file 'out'"},
        {kRender,
         {"addition", "1", "2", "--ops", "out", "--text", "-"},
         Stream::OutAppended,
         Link::None,
         "--ops names 'out', the file standard output goes to"},
        {kRender,
         {"addition", "1", "2", "--text", "/dev/stdout", "--ops", "./out"},
         Stream::OutAppended,
         Link::None,
         "--text and --ops name the same file './out'"},
        {kRender,
         {"division", "1", "7", "--png", "out"},
         Stream::OutAppended,
         Link::None,
         "--png names 'out', the file standard output goes to"},
        {kRender,
         {"division", "1", "7", "--pdf", "link"},
         Stream::OutTruncated,
         Link::Hard,
         "--pdf names 'link', the file standard output goes to"},
        {kRender,
         {"division", "1", "7", "--svg", "link"},
         Stream::ErrorAppended,
         Link::Symbolic,
         "--svg names 'link', the file standard error goes to"},
        // Two named outputs, one file through a link or another path form.
        {kRender,
         {"division", "1", "7", "--png", "out", "--svg", "link"},
         Stream::Read,
         Link::Hard,
         "--png and --svg name the same file 'link'"},
        {kRender,
         {"division", "1", "7", "--png", "link", "--svg", "out"},
         Stream::Read,
         Link::Symbolic,
         "--png and --svg name the same file 'out'"},
        {kRender,
         {"division", "1", "7", "--png", "out", "--svg", "sub/../out"},
         Stream::Read,
         Link::None,
         "--png and --svg name the same file 'sub/../out'"},
        {kSheet, sheet + QStringList{"--pdf", "-", "--solutions", "out"}, Stream::OutTruncated,
         Link::None, "--pdf and --solutions name the same file 'out'"},
        {kSheet, sheet + QStringList{"--pdf", "-", "--solutions", "out"}, Stream::OutAppended,
         Link::None, "--pdf and --solutions name the same file 'out'"},
        {kSheet, sheet + QStringList{"--pdf", "out"}, Stream::OutAppended, Link::None,
         "--pdf names 'out', the file standard output goes to"},
        // Without --seed the chosen number goes to standard output.
        {kSheet,
         {"division", "--pdf", "link"},
         Stream::OutTruncated,
         Link::Symbolic,
         "--pdf names 'link', the file standard output goes to"},
        {kSheet, sheet + QStringList{"--pdf", "new.pdf", "--solutions", "link"},
         Stream::ErrorAppended, Link::Hard,
         "--solutions names 'link', the file standard error goes to"},
        {kSheet, sheet + QStringList{"--pdf", "out", "--solutions", "link"}, Stream::Read,
         Link::Hard, "--pdf and --solutions name the same file 'link'"},
        {kSheet, sheet + QStringList{"--pdf", "link", "--solutions", "./out"}, Stream::Read,
         Link::Symbolic, "--pdf and --solutions name the same file './out'"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString out = folder.filePath("out");
        WriteFile(out, "before");
        ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
        if (c.link == Link::Symbolic) {
            ASSERT_TRUE(QFile::link("out", folder.filePath("link")));
        } else if (c.link == Link::Hard) {
            ASSERT_EQ(link(QFile::encodeName(out).constData(),
                           QFile::encodeName(folder.filePath("link")).constData()),
                      0);
        }
        const QStringList before = Entries(folder.path());
        const std::string name =
            c.program.section(u'/', -1).toStdString() + " " + c.args.join(' ').toStdString();

        Start start;
        start.folder = folder.path();
        int fd = -1;
        if (c.stream != Stream::Read) {
            const int mode = c.stream == Stream::OutTruncated ? O_TRUNC : O_APPEND;
            fd = open(QFile::encodeName(out).constData(), O_WRONLY | mode);
            ASSERT_GE(fd, 0);
            (c.stream == Stream::ErrorAppended ? start.standardError : start.standardOutput) = fd;
        }
        const CommandOutcome run = RunProgram(c.program, c.args, start);
        if (fd >= 0) close(fd);

        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(Entries(folder.path()), before) << name;
        // The message goes where standard error goes: after what the file held.
        const QString message = c.program.section(u'/', -1) + ": " + c.message;
        if (c.stream == Stream::ErrorAppended) {
            EXPECT_TRUE(ReadFile(out).startsWith("before" + message.toUtf8() + '\n')) << name;
        } else {
            EXPECT_EQ(ReadFile(out), c.stream == Stream::OutTruncated ? "" : "before") << name;
            EXPECT_EQ(QString::fromUtf8(run.err).section(u'\n', 0, 0).toStdString(),
                      message.toStdString())
                << name;
        }
    }
}

// Outputs that only look alike, or go to files standard output does not write
// to, are no conflict; nor is /dev/null, which keeps nothing, and the check's
// verdict, its only output, on a file standard error goes to as well.
TEST(OneFile, OutputsInDifferentFilesAreWritten) {
    QTemporaryDir folder;
    const QString log = folder.filePath("log");
    WriteFile(log, "before\n");
    const int appending = open(QFile::encodeName(log).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(appending, 0);
    Start start;
    start.folder = folder.path();
    start.standardOutput = appending;
    start.standardError = appending;
    EXPECT_EQ(RunProgram(kRender, {"division", "1", "7", "--text", "-", "--png", "log.png"}, start)
                  .exitCode,
              0);
    EXPECT_EQ(RunProgram(kRender,
                         {"division", "1", "7", "--png", "/dev/null", "--svg", "/dev/null"}, start)
                  .exitCode,
              0);
    EXPECT_EQ(RunProgram(kCheck, {"addition", "1", "2", "--answer", "3"}, start).exitCode, 0);
    close(appending);
    const QByteArray written = ReadFile(log);
    EXPECT_TRUE(written.startsWith("before\nAufgabe: 1 : 7")) << written.toStdString();
    EXPECT_TRUE(written.endsWith("{\"correct\":true,\"expected\":\"3\",\"answer\":\"3\"}\n"))
        << written.toStdString();
    EXPECT_EQ(Entries(folder.path()), (QStringList{"log", "log.png"}));
}

// The chosen number of a sheet goes to standard error when the sheet goes to
// standard output; when it cannot be written there, the run fails with status
// 3 and leaves no file (with --solutions neither file is kept).
TEST(OneFile, AChosenNumberThatCannotBeToldFailsTheSheet) {
    const QStringList cases[] = {
        {"division", "--pdf", "-"},
        {"division", "--pdf", "-", "--solutions", "@/solutions.pdf"},
        {"division", "--pdf", "@/sheet.pdf", "--solutions", "-"},
    };
    for (const QStringList& c : cases) {
        QTemporaryDir folder;
        QStringList args = c;
        args.replaceInStrings(QStringLiteral("@"), folder.path());
        Start start;
        start.standardError = open("/dev/full", O_WRONLY);
        const int sink = open("/dev/null", O_WRONLY);
        start.standardOutput = sink;
        const CommandOutcome run = RunProgram(kSheet, args, start);
        close(start.standardError);
        close(sink);
        EXPECT_EQ(run.exitCode, 3) << args.join(' ').toStdString();
        EXPECT_EQ(Entries(folder.path()), QStringList{}) << args.join(' ').toStdString();
    }
}

// Without XDG_RUNTIME_DIR the programs give Qt a runtime folder of their own:
// the usual one only when it is a real folder of the user's that no one else
// can reach, else a private one made for the run (and removed after it).
TEST(OneFile, TheRuntimeFolderIsTrustedOnlyWhenItIsTheUsersAlone) {
    enum class Made { Own0700, Own0777, Own0750, Missing, Symlink, RegularFile };
    struct Case {
        Made made;
        bool foreignOwner; // compared with another user's id, as if someone else made it
        bool used;         // the folder itself is the runtime folder
    };
    const Case cases[] = {
        {Made::Own0700, false, true},      {Made::Missing, false, true},
        {Made::Own0777, false, false},     {Made::Own0750, false, false},
        {Made::Own0700, true, false},      {Made::Symlink, false, false},
        {Made::RegularFile, false, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath("schriftlich-runtime"));
        const QByteArray real = QFile::encodeName(folder.filePath("real"));
        switch (c.made) {
        case Made::Own0700:
        case Made::Own0777:
        case Made::Own0750:
            ASSERT_EQ(mkdir(path.constData(), 0700), 0);
            chmod(path.constData(), c.made == Made::Own0700   ? 0700
                                    : c.made == Made::Own0777 ? 0777
                                                              : 0750);
            break;
        case Made::Missing:
            break;
        case Made::Symlink:
            ASSERT_EQ(mkdir(real.constData(), 0700), 0);
            ASSERT_EQ(symlink(real.constData(), path.constData()), 0);
            break;
        case Made::RegularFile:
            WriteFile(QFile::decodeName(path), "x");
            break;
        }
        const uid_t uid = c.foreignOwner ? getuid() + 1 : getuid();
        QByteArray made;
        const QByteArray runtime = cli::RuntimeFolder(path, uid, made);
        const std::string name = std::to_string(int(c.made)) + (c.foreignOwner ? " foreign" : "");
        if (c.used) {
            EXPECT_EQ(runtime, path) << name;
            EXPECT_TRUE(made.isEmpty()) << name;
        } else {
            ASSERT_FALSE(runtime.isEmpty()) << name;
            EXPECT_NE(runtime, path) << name;
            EXPECT_EQ(made, runtime) << name;
            struct stat info {};
            ASSERT_EQ(lstat(runtime.constData(), &info), 0) << name;
            EXPECT_TRUE(S_ISDIR(info.st_mode)) << name;
            EXPECT_EQ(info.st_uid, getuid()) << name;
            EXPECT_EQ(info.st_mode & 0777, 0700u) << name;
        }
        struct stat info {};
        if (c.made == Made::Own0777) {
            ASSERT_EQ(stat(path.constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0777u) << "someone else's folder is left as it is";
        }
    }

    // The real program under a TMPDIR whose runtime folder others may enter:
    // no complaint from Qt, and the private folder of the run is gone after it.
    QTemporaryDir tmp;
    const QString shared = tmp.filePath(QStringLiteral("schriftlich-runtime-%1").arg(getuid()));
    ASSERT_TRUE(QDir().mkdir(shared));
    chmod(QFile::encodeName(shared).constData(), 0777);
    const CommandOutcome run = RunProgram(kRender, {"division", "1", "7", "--text", "-"},
                                          Start{{"XDG_RUNTIME_DIR=", "TMPDIR=" + tmp.path()}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    EXPECT_EQ(Entries(tmp.path()), QStringList{shared.section(u'/', -1)});
}

} // namespace
