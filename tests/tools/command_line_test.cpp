// What both programs do alike, because they share one frame: usage errors with
// their exact status and message, the help and the messages in German and
// English, the names of standard output, and how a failed write ends a run.
// In-process where the command shows it; the real programs where only a
// process does (the locale, signals, limits, descriptors set up by a shell).

#include "support/command_outcome.h"
#include "support/sanitizer.h"
#include "tools/check_command.h"
#include "tools/render_command.h"
#include "tools/sheet_command.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace schriftlich;

namespace {

const QString kRender = QStringLiteral(RENDER_COMMAND);
const QString kSheet = QStringLiteral(SHEET_COMMAND);

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                  QDir::Hidden);
}

QString FirstLine(const QByteArray& text) {
    return QString::fromUtf8(text).section(u'\n', 0, 0);
}

// Runs in `folder`, so that relative paths land there.
class InFolder {
public:
    explicit InFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~InFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

const char* Name(cli::Command command) {
    return command == RunRender ? "schriftlich-render" : "schriftlich-sheet";
}

// Every way the command line can be wrong, for both programs: the exact status,
// the exact first line of the message, the synopsis after it, nothing on
// standard output and no file written. "@" stands for the case's empty folder,
// which is also the current one.
TEST(CommandLine, EveryFailingCaseHasItsExactStatusAndMessage) {
    // The refusals of the exercises are written in German and translated.
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        cli::Command command;
        QStringList args;
        int status;
        const char* message;         // after "program: ", or the whole line for a refused operand
        const char* epoch = nullptr; // SOURCE_DATE_EPOCH for the run
        bool synopsis = true;        // the usage follows a status 2's message
    };
    const Case cases[] = {
        // The operands.
        {RunRender, {}, 2, "MODE is missing"},
        {RunRender, {"multiplication", "145,8"}, 2, "TEXT2 is missing"},
        {RunRender,
         {"modulo", "1", "2"},
         2,
         "unknown mode 'modulo' (one of: multiplication, division, addition, subtraction)"},
        {RunSheet, {}, 2, "MODE is missing"},
        {RunSheet,
         {"division,halving"},
         2,
         "unknown mode 'halving' (one of: multiplication, division, addition, subtraction)"},
        // The options' form.
        {RunRender, {"division", "1", "2", "--colour", "red"}, 2, "unknown option '--colour'"},
        {RunRender, {"division", "1", "2", "-x"}, 2, "unknown option '-x'"},
        {RunRender, {"division", "1", "2", "extra"}, 2, "unexpected argument 'extra'"},
        {RunRender, {"division", "1", "2", "-"}, 2, "unexpected argument '-'"},
        {RunRender, {"division", "1", "2", "--"}, 2, "unexpected argument '--'"},
        {RunRender, {"division", "1", "2", "--pdf"}, 2, "--pdf needs FILE"},
        {RunRender, {"division", "1", "2", "--highlight=yes"}, 2, "--highlight takes no value"},
        {RunSheet, {"division", "--title"}, 2, "--title needs TEXT"},
        {RunSheet, {"division", "--pdf", "x.pdf", "--bogus"}, 2, "unknown option '--bogus'"},
        // A repeated option, also in its other spelling.
        {RunRender,
         {"division", "1", "2", "--size", "10x10", "--size=20x20"},
         2,
         "--size is given more than once"},
        {RunRender,
         {"division", "1", "2", "--steps", "--steps"},
         2,
         "--steps is given more than once"},
        {RunSheet,
         {"division", "--count", "2", "--count", "3", "--pdf", "x.pdf"},
         2,
         "--count is given more than once"},
        // Outputs: empty, twice to standard output, twice to one file.
        {RunRender,
         {"division", "1", "2", "--png", ""},
         2,
         "--png needs a file name (- for standard output)"},
        {RunRender,
         {"division", "1", "2", "--png="},
         2,
         "--png needs a file name (- for standard output)"},
        {RunSheet, {"division", "--pdf", ""}, 2, "--pdf needs a file name (- for standard output)"},
        {RunSheet, {"division"}, 2, "--pdf FILE is required"},
        {RunRender,
         {"division", "1", "2", "--png", "-", "--ops", "-"},
         2,
         "--png and --ops both go to standard output; only one output can"},
        {RunRender,
         {"division", "1", "2", "--pdf", "-", "--svg", "/dev/stdout"},
         2,
         "--pdf and --svg both go to standard output; only one output can"},
        {RunRender,
         {"division", "1", "2", "--text", "/dev/fd/1", "--ops", "/proc/self/fd/1"},
         2,
         "--text and --ops both go to standard output; only one output can"},
        {RunRender,
         {"division", "1", "2", "--png", "a", "--pdf", "a"},
         2,
         "--png and --pdf name the same file 'a'"},
        {RunRender,
         {"division", "1", "2", "--png", "a", "--pdf", "./a"},
         2,
         "--png and --pdf name the same file './a'"},
        {RunRender,
         {"division", "1", "2", "--svg", "@/x.svg", "--text", "folder/../x.svg"},
         2,
         "--svg and --text name the same file 'folder/../x.svg'"},
        {RunRender,
         {"division", "1", "2", "--png", "link.png", "--svg", "target.png"},
         2,
         "--png and --svg name the same file 'target.png'"},
        {RunRender,
         {"division", "1", "2", "--ops", "folder/x", "--text", "folderlink/x"},
         2,
         "--ops and --text name the same file 'folderlink/x'"},
        // The values.
        {RunRender,
         {"multiplication", "1", "2", "--size", "0x5"},
         2,
         "--size takes WxH, each from 1 to 16384"},
        {RunRender,
         {"multiplication", "1", "2", "--size", "abc"},
         2,
         "--size takes WxH, each from 1 to 16384"},
        {RunRender,
         {"multiplication", "1", "2", "--size", "16385x1"},
         2,
         "--size takes WxH, each from 1 to 16384"},
        {RunRender, {"multiplication", "1", "2", "--scale", "0"}, 2, "--scale takes 1 to 3"},
        {RunRender, {"multiplication", "1", "2", "--scale", "4"}, 2, "--scale takes 1 to 3"},
        {RunRender, {"multiplication", "1", "2", "--scale", "1.5"}, 2, "--scale takes 1 to 3"},
        {RunRender, {"multiplication", "1", "2", "--scale", "02"}, 2, "--scale takes 1 to 3"},
        {RunRender, {"multiplication", "1", "2", "--scale", ""}, 2, "--scale takes 1 to 3"},
        {RunRender,
         {"multiplication", "1", "2", "--size", "6000x10", "--scale", "3", "--png", "-"},
         2,
         "--size times --scale must stay within 16384 pixels"},
        {RunRender,
         {"subtraction", "572", "149", "--method", "borrow"},
         2,
         "--method takes unbundle or complement"},
        {RunRender,
         {"addition", "572", "149", "--method", "unbundle"},
         2,
         "--method is for subtraction only"},
        {RunRender, {"subtraction", "572", "149", "--method"}, 2, "--method needs METHOD"},
        {RunRender,
         {"division", "1", "3", "--stage", "0"},
         2,
         "--stage takes a step number from 1"},
        {RunRender,
         {"division", "1", "3", "--stage", "99999999999"},
         2,
         "--stage takes a step number from 1"},
        {RunRender,
         {"division", "1", "3", "--pdf", "x.pdf"},
         2,
         "SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999",
         "yesterday"},
        {RunRender,
         {"division", "1", "3", "--pdf", "x.pdf"},
         2,
         "SOURCE_DATE_EPOCH must be whole seconds from 1970 to the end of 9999",
         "253402300800"}, // 10000-01-01
        {RunSheet,
         {"division", "--count", "zwölf", "--pdf", "x.pdf"},
         2,
         "--count takes a number from 1 to 40"},
        {RunSheet,
         {"division", "--digits", "2", "--pdf", "x.pdf"},
         2,
         "--digits takes D1:D2 or METHOD=D1:D2, such as 4:2"},
        {RunSheet,
         {"division", "--max-period", "six", "--pdf", "x.pdf"},
         2,
         "--max-period takes a number from 1 to 24"},
        {RunSheet,
         {"multiplication", "--decimals", "1", "--pdf", "x.pdf"},
         2,
         "--decimals takes K1:K2 or METHOD=K1:K2, such as 1:1"},
        {RunSheet,
         {"multiplication", "--kind", "exact", "--pdf", "x.pdf"},
         2,
         "--kind is for division only"},
        {RunSheet,
         {"division", "--kind", "odd", "--pdf", "x.pdf"},
         2,
         "--kind takes one of: any, exact, terminating, repeating, remainder"},
        {RunSheet,
         {"division", "--seed", "-1", "--pdf", "x.pdf"},
         2,
         "--seed takes a whole number from 0 to 18446744073709551615"},
        {RunSheet,
         {"division", "--seed", "18446744073709551616", "--pdf", "x.pdf"},
         2,
         "--seed takes a whole number from 0 to 18446744073709551615"},
        // Choices the exercises refuse.
        {RunSheet,
         {"division", "--count", "41", "--pdf", "x.pdf"},
         2,
         "the number of tasks must be from 1 to 40, not 41"},
        {RunSheet,
         {"division", "--kind", "exact", "--digits", "1:1", "--count", "40", "--pdf", "x.pdf"},
         2,
         "there are only 6 different divisions with 1:1 digits and a whole quotient, not 40",
         nullptr,
         false},
        // A refused operand: the window's message, the ops still written.
        {RunRender, {"multiplication", "12a", "1", "--png", "x.png"}, 1, "'12a' is not a number."},
    };
    for (const Case& c : cases) {
        QTemporaryDir temporary;
        const QString folder = temporary.path();
        ASSERT_TRUE(QDir(folder).mkdir("folder"));
        ASSERT_TRUE(QFile::link(folder + "/folder", folder + "/folderlink"));
        ASSERT_TRUE(QFile::link(folder + "/target.png", folder + "/link.png")); // dangling
        const QStringList before = Entries(folder);
        QStringList args = c.args;
        args.replaceInStrings(QStringLiteral("@"), folder);
        const std::string name = std::string(Name(c.command)) + " " + args.join(' ').toStdString();

        if (c.epoch) qputenv("SOURCE_DATE_EPOCH", c.epoch);
        CommandOutcome run;
        {
            const InFolder here(folder);
            run = RunInProcess(c.command, args);
        }
        qunsetenv("SOURCE_DATE_EPOCH");

        EXPECT_EQ(run.exitCode, c.status) << name;
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(FirstLine(run.err).toStdString(),
                  (c.status == 2 ? QString::fromLatin1(Name(c.command)) + ": " + message : message)
                      .toStdString())
            << name;
        EXPECT_EQ(QString::fromUtf8(run.err).section(u'\n', 1).startsWith(
                      QStringLiteral("usage: ") + Name(c.command)),
                  c.status == 2 && c.synopsis)
            << name;
        EXPECT_TRUE(run.out.isEmpty()) << name;
        EXPECT_EQ(Entries(folder), before) << name;
    }
}

// A method is named as the programs write it or as the window does, in any
// case, by every program alike.
TEST(CommandLine, MethodsByTheWindowsNamesToo) {
    struct Case {
        cli::Command command;
        QStringList args; // after the method's name
        const char* name;
        const char* windows;
    };
    const Case cases[] = {
        {RunRender, {"127", "15", "--text", "-"}, "division", "Division"},
        {RunRender, {"503", "27", "--text", "-"}, "subtraction", "SUBTRAKTION"},
        {RunCheck, {"503", "27", "--answer", "486"}, "subtraction", "Subtraktion"},
        {RunCheck, {"37", "24", "--answer", "222"}, "multiplication", "multiplikation"},
        {RunSheet, {"--seed", "3", "--pdf", "-"}, "addition,subtraction", "Addition,SUBTRAKTION"},
    };
    // The sheet's date fixed, so that two sheets of one seed are the same bytes.
    qputenv("SOURCE_DATE_EPOCH", "1797379200");
    for (const Case& c : cases) {
        const CommandOutcome plain = RunInProcess(c.command, QStringList{c.name} + c.args);
        const CommandOutcome named = RunInProcess(c.command, QStringList{c.windows} + c.args);
        EXPECT_EQ(named.exitCode, plain.exitCode) << c.windows;
        EXPECT_FALSE(plain.out.isEmpty()) << c.name;
        EXPECT_EQ(named.out, plain.out) << c.windows;
    }
    qunsetenv("SOURCE_DATE_EPOCH");
}

// /dev/null keeps nothing, so two outputs may go there; two distinct files in
// one folder are no conflict either.
TEST(CommandLine, OutputsThatDoNotMeetAreAccepted) {
    QTemporaryDir folder;
    EXPECT_EQ(
        RunInProcess(RunRender, {"division", "1", "7", "--png", "/dev/null", "--svg", "/dev/null"})
            .exitCode,
        0);
    EXPECT_EQ(RunInProcess(RunRender, {"division", "1", "7", "--png", folder.filePath("a"), "--svg",
                                       folder.filePath("a.svg")})
                  .exitCode,
              0);
    EXPECT_EQ(Entries(folder.path()), (QStringList{"a", "a.svg"}));
}

// The help starts with the synopsis in the user's language and lists every exit
// status; messages are in the same language; the option names stay.
TEST(CommandLine, HelpAndMessagesInEnglishAndGerman) {
    struct Case {
        cli::Command command;
        const char* locale; // nullptr: no translation installed, the texts as written
        const char* helpStart;
        std::vector<const char*> statuses; // how each status line begins
        QStringList wrong;
        const char* message;
    };
    const Case cases[] = {
        {RunRender,
         nullptr,
         "usage: schriftlich-render MODE TEXT1 TEXT2 [--size WxH] [--png FILE]",
         {"  0  drawn", "  1  an operand was refused", "  2  usage error",
          "  3  an output could not be written"},
         {"division", "1", "2", "--colour"},
         "schriftlich-render: unknown option '--colour'"},
        {RunRender,
         "en_GB",
         "usage: schriftlich-render MODE TEXT1 TEXT2 [--size WxH] [--png FILE]",
         {"  0  drawn"},
         {"division", "1", "2", "--size", "1x"},
         "schriftlich-render: --size takes WxH, each from 1 to 16384"},
        {RunRender,
         "de_DE",
         "Aufruf: schriftlich-render ART TEXT1 TEXT2 [--size BxH] [--png DATEI]",
         {"  0  gezeichnet", "  1  eine Zahl wurde abgelehnt", "  2  falscher Aufruf",
          "  3  eine Ausgabe konnte nicht geschrieben"},
         {"division", "1", "2", "--colour"},
         "schriftlich-render: unbekannte Option „--colour“"},
        {RunRender,
         "de_AT",
         "Aufruf: schriftlich-render ART",
         {"  0  gezeichnet"},
         {"division", "1", "2", "--png", "-", "--svg", "/dev/stdout"},
         "schriftlich-render: --png und --svg gehen beide auf die Standardausgabe; das kann nur "
         "eine Ausgabe"},
        {RunSheet,
         nullptr,
         "usage: schriftlich-sheet MODE [--count N] [--digits D1:D2]",
         {"  0  written", "  1  a task's worksheet", "  2  usage error or impossible choices",
          "  3  the file could not be written"},
         {"division", "--count", "x", "--pdf", "x.pdf"},
         "schriftlich-sheet: --count takes a number from 1 to 40"},
        {RunSheet,
         "de_DE",
         "Aufruf: schriftlich-sheet ART [--count N] [--digits S1:S2]",
         {"  0  geschrieben", "  1  das Arbeitsblatt einer Aufgabe",
          "  2  falscher Aufruf oder unerfüllbare Wahl",
          "  3  die Datei konnte nicht geschrieben werden"},
         {"division", "--count", "x", "--pdf", "x.pdf"},
         "schriftlich-sheet: --count nimmt eine Zahl von 1 bis 40"},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::string(Name(c.command)) + " in " + (c.locale ? c.locale : "the source");
        std::optional<cli::Language> language;
        if (c.locale) language.emplace(QLocale(QString::fromLatin1(c.locale)));

        const CommandOutcome help = RunInProcess(c.command, {"--help"});
        EXPECT_EQ(help.exitCode, 0) << name;
        EXPECT_TRUE(help.err.isEmpty()) << name;
        const QString text = QString::fromUtf8(help.out);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.helpStart))) << name << "\n"
                                                                     << text.toStdString();
        for (const char* status : c.statuses)
            EXPECT_TRUE(text.contains(u'\n' + QString::fromUtf8(status))) << name << ": " << status;
        // Every option by its name.
        for (const char* option : {"--pdf", "--help", "--version"})
            EXPECT_TRUE(text.contains(QLatin1String(option))) << name << ": " << option;

        const CommandOutcome wrong = RunInProcess(c.command, c.wrong);
        EXPECT_EQ(wrong.exitCode, 2) << name;
        EXPECT_EQ(FirstLine(wrong.err).toStdString(), c.message) << name;
    }

    // An output that cannot be written, with its reason, in German.
    QTemporaryDir folder;
    const cli::Language german(QLocale(QLocale::German, QLocale::Germany));
    const QString missing = folder.filePath("fehlt/blatt.png");
    const CommandOutcome failed = RunInProcess(RunRender, {"division", "1", "7", "--png", missing});
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(QString::fromUtf8(failed.err).toStdString(),
              QStringLiteral("schriftlich-render: %1 kann nicht geschrieben werden: Den Ordner "
                             "gibt es nicht.\n")
                  .arg(missing)
                  .toStdString());
}

// --help and --version also among the options ("schriftlich-sheet division
// --help"), but an operand or an option's value that reads "--help" is a text.
TEST(CommandLine, HelpAmongTheOptionsButNotAsAText) {
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir folder;
    struct Case {
        cli::Command command;
        QStringList args;
        int status;
        const char* outStart;
        const char* err;
    };
    const Case cases[] = {
        {RunSheet, {"division", "--help"}, 0, "usage: schriftlich-sheet MODE", ""},
        {RunSheet, {"division", "--count", "3", "--version"}, 0, "schriftlich-sheet 1.", ""},
        {RunRender,
         {"division", "1", "7", "--png", "-", "--help"},
         0,
         "usage: schriftlich-render MODE",
         ""},
        {RunRender,
         {"multiplication", "--help", "3", "--text", "-"},
         1,
         "",
         "'--help' is negative: please enter numbers without a minus sign.\n"},
        {RunSheet,
         {"division", "--seed", "1", "--title", "--help", "--pdf", folder.filePath("t.pdf")},
         0,
         "",
         ""},
    };
    for (const Case& c : cases) {
        const CommandOutcome run = RunInProcess(c.command, c.args);
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.status) << name;
        EXPECT_TRUE(run.out.startsWith(c.outStart))
            << name << ": " << run.out.left(60).toStdString();
        EXPECT_EQ(run.err.toStdString(), c.err) << name;
    }
    EXPECT_TRUE(QFile::exists(folder.filePath("t.pdf")));
}

// The installed programs decide by the system's locale as usual: LC_ALL over
// LC_MESSAGES over LANG; German for any German locale, English for all others.
TEST(CommandLine, TheProgramsSpeakTheLanguageOfTheLocale) {
    struct Case {
        QStringList environment;
        bool german;
    };
    const Case cases[] = {
        {{}, false},
        {{"LANG=de_DE.UTF-8"}, true},
        {{"LANG=de_CH.UTF-8"}, true},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, false},
        {{"LANG=de_DE.UTF-8", "LC_ALL=en_US.UTF-8"}, false},
        {{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"}, true},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, false},
        {{"LANG=fr_FR.UTF-8"}, false},
    };
    for (const Case& c : cases) {
        const std::string name = c.environment.join(' ').toStdString();
        for (const QString& program : {kRender, kSheet}) {
            const CommandOutcome help = RunProgram(program, {"--help"}, Start{c.environment});
            EXPECT_EQ(help.exitCode, 0) << name;
            EXPECT_TRUE(help.out.startsWith(c.german ? "Aufruf: " : "usage: "))
                << name << ": " << help.out.left(40).toStdString();
        }
        const CommandOutcome wrong = RunProgram(
            kSheet, {"division", "--count", "x", "--pdf", "x.pdf"}, Start{c.environment});
        EXPECT_EQ(wrong.exitCode, 2) << name;
        EXPECT_EQ(FirstLine(wrong.err).toStdString(),
                  c.german ? "schriftlich-sheet: --count nimmt eine Zahl von 1 bis 40"
                           : "schriftlich-sheet: --count takes a number from 1 to 40")
            << name;
    }
}

// "-" and the other names of standard output write into the stream the shell
// opened, so ">>" appends instead of the file being replaced.
TEST(CommandLine, NamesOfStandardOutputAppendToWhatTheShellOpened) {
    QTemporaryDir folder;
    const QByteArray words = RunInProcess(RunRender, {"division", "1", "3", "--text", "-"}).out;
    ASSERT_FALSE(words.isEmpty());
    for (const char* stream : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        for (const QString& program : {kRender, kSheet}) {
            const QString log = folder.filePath("log.txt");
            QFile::remove(log);
            {
                QFile start(log);
                ASSERT_TRUE(start.open(QIODevice::WriteOnly));
                start.write("before\n");
            }
            const int appending = open(log.toLocal8Bit().constData(), O_WRONLY | O_APPEND);
            ASSERT_GE(appending, 0);
            const QStringList args =
                program == kRender
                    ? QStringList{"division", "1", "3", "--text", stream}
                    : QStringList{"division", "--count", "2", "--seed", "5", "--pdf", stream};
            const CommandOutcome run = RunProgram(program, args, Start{{}, appending});
            close(appending);
            const std::string name =
                (program == kRender ? "render " : "sheet ") + std::string(stream);
            EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err.toStdString();
            const QByteArray written = ReadFile(log);
            if (program == kRender) {
                EXPECT_EQ(written, "before\n" + words) << name;
            } else {
                EXPECT_TRUE(written.startsWith("before\n%PDF-") && written.endsWith("%%EOF\n"))
                    << name;
            }
            EXPECT_EQ(Entries(folder.path()), QStringList{"log.txt"}) << name;
        }
    }
}

// A failed write to standard output ends the run with status 3 and one message:
// a full device, a pipe whose reader is gone (SIGPIPE), a file size limit
// (SIGXFSZ); the programs do not die of the signal. Nothing else is left behind.
TEST(CommandLine, FailedWritesEndInStatus3WithOneMessage) {
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    enum class Out { DevFull, ClosedPipe, FileSizeLimit };
    struct Case {
        QString program;
        QStringList args; // "@" stands for the case's empty folder
        Out where;
        const char* message; // after "program: "
    };
    const Case cases[] = {
        {kRender,
         {"division", "1458", "143", "--steps"},
         Out::DevFull,
         "cannot write standard output: No space left on device"},
        {kRender,
         {"division", "1458", "143", "--steps"},
         Out::ClosedPipe,
         "cannot write standard output: Broken pipe"},
        {kRender,
         {"--help"},
         Out::DevFull,
         "cannot write standard output: No space left on device"},
        {kRender, {"--version"}, Out::ClosedPipe, "cannot write standard output: Broken pipe"},
        {kRender,
         {"division", "1", "97", "--ops", "-", "--png", "@/sheet.png"},
         Out::ClosedPipe,
         "cannot write standard output: Broken pipe"},
        {kRender,
         {"division", "1", "97", "--text", "/dev/stdout"},
         Out::ClosedPipe,
         "cannot write standard output: Broken pipe"},
        {kRender,
         {"division", "1458", "143", "--png", "@/sheet.png", "--ops", "@/ops.jsonl"},
         Out::FileSizeLimit,
         "cannot write @/sheet.png: File too large"},
        {kSheet,
         {"division", "--seed", "1", "--pdf", "-"},
         Out::ClosedPipe,
         "cannot write standard output: Broken pipe"},
        {kSheet,
         {"division", "--seed", "1", "--pdf", "-"},
         Out::DevFull,
         "cannot write standard output: No space left on device"},
        {kSheet, {"--help"}, Out::ClosedPipe, "cannot write standard output: Broken pipe"},
        {kSheet,
         {"division", "--seed", "1", "--pdf", "@/sheet.pdf"},
         Out::FileSizeLimit,
         "cannot write @/sheet.pdf: File too large"},
        // Without --seed the chosen number goes to standard output; when it
        // cannot, the sheet is not kept either.
        {kSheet,
         {"division", "--pdf", "@/sheet.pdf"},
         Out::DevFull,
         "cannot write standard output: No space left on device"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        QStringList args = c.args;
        args.replaceInStrings(QStringLiteral("@"), folder.path());
        const std::string name =
            c.program.section(u'/', -1).toStdString() + " " + args.join(' ').toStdString();
        Start start;
        int descriptors[2] = {-1, -1};
        if (c.where == Out::DevFull) {
            descriptors[1] = open("/dev/full", O_WRONLY);
        } else if (c.where == Out::ClosedPipe) {
            ASSERT_EQ(pipe(descriptors), 0);
            close(descriptors[0]); // nobody will read
        } else {
            start.fileSizeLimit = 8192;
        }
        start.standardOutput = descriptors[1];
        const CommandOutcome run = RunProgram(c.program, args, start);
        if (descriptors[1] >= 0) close(descriptors[1]);

        EXPECT_FALSE(run.crashed) << name;
        EXPECT_EQ(run.exitCode, 3) << name;
        const QString program = c.program == kRender ? "schriftlich-render" : "schriftlich-sheet";
        EXPECT_EQ(QString::fromUtf8(run.err).toStdString(),
                  (program + ": " + QString::fromUtf8(c.message).replace("@", folder.path()) + "\n")
                      .toStdString())
            << name;
        EXPECT_EQ(Entries(folder.path()), QStringList{}) << name;
    }

    // The same in-process: a device that takes nothing as standard output.
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QByteArray err;
    QBuffer errors(&err);
    errors.open(QIODevice::WriteOnly);
    EXPECT_EQ(RunRender({"division", "1458", "143", "--steps"}, full, errors), kExitOutput);
    EXPECT_EQ(err, "schriftlich-render: cannot write standard output: No space left on device\n");
}

// Laying a worksheet out needs no pixels: the steps, the words and the drawing
// operations of a sheet whose surface would not fit into memory are made all
// the same; only an image asks for the surface.
TEST(CommandLine, NoSurfaceIsAllocatedWithoutAnImageOutput) {
#ifdef SCHRIFTLICH_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit";
#endif
    QTemporaryDir folder;
    Start start;
    start.memoryLimit = 800u << 20; // a 16384 x 16384 surface alone takes 1 GiB
    const QStringList task{"multiplication", "145,8", "14,03", "--size", "16384x16384"};
    struct Case {
        QStringList options;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"--steps"}, 0, ""},
        {{"--text", "-"}, 0, ""},
        {{"--ops", "-"}, 0, ""},
        {{"--text", folder.filePath("t.txt"), "--ops", folder.filePath("o.jsonl"), "--stage", "3",
          "--highlight"},
         0,
         ""},
        // The limit is low enough: the image cannot be made under it.
        {{"--png", folder.filePath("big.png")},
         3,
         "schriftlich-render: cannot allocate a worksheet of 16384x16384 pixels: out of memory\n"},
    };
    for (const Case& c : cases) {
        const CommandOutcome run = RunProgram(kRender, task + c.options, start);
        EXPECT_EQ(run.exitCode, c.status) << c.options.join(' ').toStdString();
        EXPECT_EQ(run.err.toStdString(), c.err) << c.options.join(' ').toStdString();
    }
    EXPECT_EQ(Entries(folder.path()), (QStringList{"o.jsonl", "t.txt"}));

    // A refused operand needs no surface: it is reported, whatever the size.
    const CommandOutcome refused = RunProgram(
        kRender,
        {"multiplication", "12a", "1", "--size", "16384x16384", "--png", folder.filePath("r.png")},
        start);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "'12a' is not a number.\n");
}

} // namespace
