/*
 * Drives the render command with argument lists and checks its exit status, both output streams
 * and the files it leaves. Render calls RunRender inside the test process, while RenderProcess and
 * a few hand-built QProcess runs start the real program, some under shell redirections or resource
 * limits. Expected pictures come from calling Redraw, RenderImage or RenderSvg directly on the
 * same TaskInput, and operation dumps are read back through Lines. The statuses expected
 * throughout are 0 for a drawn or blank sheet, 1 for a refused operand, 2 for a usage error and 3
 * for an output that cannot be written.
 */
#include "output/export.h"
#include "redraw/redraw.h"
#include "support/command_outcome.h"
#include "support/sanitizer.h"
#include "tools/render_command.h"

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// Shares the test's process, so environment variables and the language set by a test affect the
// run and must be put back afterwards.
CommandOutcome Render(const QStringList& args) {
    return RunInProcess(RunRender, args);
}

// The real program, for what only a process shows.
CommandOutcome RenderProcess(const QStringList& args) {
    return RunProgram(QStringLiteral(RENDER_COMMAND), args);
}

// Splits a dump into one object per line and skips empty pieces, such as the one after the final
// newline. A line that does not parse becomes an empty object instead of an error, so it shows up
// as missing values in the comparison. Empty input gives an empty list, and front() and last()
// need at least one line.
QList<QJsonObject> Lines(const QByteArray& jsonl) {
    QList<QJsonObject> lines;
    for (const QByteArray& line : jsonl.split('\n'))
        if (!line.isEmpty()) lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// googletest builds a new fixture for each test, so every test starts with its own empty folder,
// which is removed when the fixture is destroyed.
class RenderCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Only builds the path and creates nothing, so a test can also use it to check that a file is
    // absent.
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Usage errors and their exact messages: command_line_test.cpp, with the sheet's.
TEST_F(RenderCommand, ExitCodesTellDrawnBlankAndRefused) {
    // Stays in scope until the last in-process run, since the table expects English texts for
    // operands that are not plain numbers. The refusals of too many summands and of a negative
    // difference are expected in German even so.
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        QStringList args;
        int exitCode;
        const char* err; // expected standard error, or nullptr to not check
    };
    // A blank sheet counts as success: a dividend of 0 exits 0 just like 1458 : 143, and only a
    // refusal gives 1. The first text of an addition may hold several summands, so "1+2+3+4+5"
    // with "6" makes six, one above the limit of five, while "345+278" with "99" makes three.
    const Case cases[] = {
        {{"multiplication", "145,8", "14,03"}, 0, ""},
        {{"division", "1458", "143"}, 0, ""},
        {{"multiplication", "", "14,03"}, 0, ""},
        {{"division", "0", "143"}, 0, ""},
        {{"division", "abc", "143"}, 1, "'abc' is not a number.\n"},
        {{"multiplication", "12a", "1"}, 1, "'12a' is not a number.\n"},
        {{"multiplication", "5", "-3"},
         1,
         "'-3' is negative: please enter numbers without a minus sign.\n"},
        {{"addition", "345+278", "99"}, 0, ""},
        {{"addition", "1+2+3+4+5", "6"},
         1,
         "Es können höchstens 5 Zahlen addiert werden, nicht 6.\n"},
        {{"subtraction", "572", "149"}, 0, ""},
        {{"subtraction", "572", "149", "--method", "complement"}, 0, ""},
        {{"subtraction", "572", "149", "--method", "unbundle"}, 0, ""},
        {{"subtraction", "149", "572", "--method", "complement"},
         1,
         "Das Ergebnis wäre negativ, denn 572 ist größer als 149.\n"},
    };
    for (const auto& c : cases) {
        const CommandOutcome run = Render(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        if (c.err) {
            EXPECT_EQ(run.err.toStdString(), c.err) << c.args.join(' ').toStdString();
        }
    }
}

// The subtraction's method chooses the worksheet and its words.
TEST_F(RenderCommand, SubtractionMethodChoosesTheWorksheet) {
    const CommandOutcome unbundled =
        Render({"subtraction", "1300", "522", "--method", "unbundle", "--text", "-"});
    const CommandOutcome plain = Render({"subtraction", "1300", "522", "--text", "-"});
    const CommandOutcome counted =
        Render({"subtraction", "1300", "522", "--method", "complement", "--text", "-"});
    ASSERT_EQ(counted.exitCode, 0);
    // The same text with and without the option shows that unbundle is the default method.
    EXPECT_EQ(unbundled.out, plain.out);
    const QStringList lines = QString::fromUtf8(counted.out).split(u'\n');
    // Must stop the test here, because indexing lines[1] in a shorter list would be out of range.
    ASSERT_GE(lines.size(), 2);
    // The ones column of 1300 - 522 has 0 above 2. Counting up from 2 cannot reach 0, so it goes
    // to 10, which gives the digit 8 and a carry of 1.
    EXPECT_EQ(lines[1], "Einer: Von 2 bis 10 sind es 8, schreibe 8, Übertrag 1.");
    EXPECT_TRUE(QString::fromUtf8(unbundled.out).contains("einen Hunderter entbündeln"));

    // No size is given here or on the command line, so the comparison also relies on both defaults
    // being the same.
    TaskInput task{Mode::Subtraction, "1300", "522"};
    task.subtraction = SubtractionMethod::Complement;
    const QString png = Path("counted.png");
    ASSERT_EQ(
        Render({"subtraction", "1300", "522", "--method", "complement", "--png", png}).exitCode, 0);
    // QImage equality includes the pixel format, and a loaded PNG may have another format than the
    // drawn picture, so both sides are converted first.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
              Redraw(task).image.convertToFormat(QImage::Format_RGB32));
}

TEST_F(RenderCommand, FieldTextsAreTakenVerbatimEvenWhenTheyLookLikeOptions) {
    // "-platform" would be eaten by Qt and "--size" by the option parser if the
    // texts were not taken before either sees the command line.
    const CommandOutcome run =
        RenderProcess({"multiplication", "--size", "-platform", "--ops", "-"});
    // Status 1 instead of 2 shows that "--size" was read as an operand and refused as one, not
    // parsed as an option with a bad value. The "--ops -" after the two operands still works as an
    // option.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.out).last().value("message").toString(),
              QStringLiteral("‚--size‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."));
}

TEST_F(RenderCommand, PngIsTheRedrawPictureAndNothingIsWrittenOnRefusal) {
    const CommandOutcome run = Render(
        {"multiplication", "145,8", "14,03", "--size", "900x700", "--png", Path("sheet.png")});
    ASSERT_EQ(run.exitCode, 0);
    const QImage png(Path("sheet.png"));
    // The size has to repeat the 900x700 of the command line, or the images differ in their
    // dimensions.
    const Picture expected =
        Redraw(TaskInput{Mode::Multiplication, "145,8", "14,03", QSize(900, 700)});
    // Only the loaded PNG is converted, so this also requires Redraw to deliver its image in
    // Format_RGB32 already.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), expected.image);

    // The operand "x" is refused before a picture exists, so the named PNG must not appear, not
    // even as an empty file.
    EXPECT_EQ(Render({"multiplication", "x", "1", "--png", Path("refused.png")}).exitCode, 1);
    EXPECT_FALSE(QFile::exists(Path("refused.png")));
}

TEST_F(RenderCommand, ProcessExitsWithTheStatusAndWritesNothingOnAUsageError) {
    // "1x" has no height, which makes the command line itself wrong: status 2 with the usage text
    // on standard error, although both operands are valid.
    const CommandOutcome usage =
        RenderProcess({"division", "1", "2", "--size", "1x", "--png", Path("usage.png")});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.out.isEmpty());
    EXPECT_TRUE(usage.err.contains("usage:"));
    EXPECT_FALSE(QFile::exists(Path("usage.png")));

    const CommandOutcome refused = RenderProcess({"multiplication", "12a", "1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.toStdString(), "'12a' is not a number.\n");

    const CommandOutcome drawn = RenderProcess({"division", "1458", "143", "--png", Path("d.png")});
    EXPECT_EQ(drawn.exitCode, 0);
    // The run names no size, so this fixes the command's default worksheet at 1022x609 pixels.
    EXPECT_EQ(QImage(Path("d.png")).convertToFormat(QImage::Format_RGB32),
              Redraw(TaskInput{Mode::Division, "1458", "143", QSize(1022, 609)}).image);
}

// Where the command's outputs can fail. Every such run exits 3 with one message
// naming the output and the reason, a refused operand is reported all the same,
// and no file of the run is left behind, not even outputs that could be written.
TEST_F(RenderCommand, OutputsThatCannotBeWrittenFailTheRunAndLeaveNothing) {
    // Covers the runs inside this process. The runs started through bash get their language from
    // EnglishEnvironment instead.
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    enum class Where {
        InProcess,     // RunRender with the arguments
        FullStdout,    // RunRender with standard output on a full device
        ClosedStdout,  // the program with its standard output closed
        DevFullStdout, // the program with its standard output on a full device
        MemoryLimit,   // the program under a memory limit too low for the surface
        FullDisk,      // the program under a file size limit, as on a full disk
    };
    struct Case {
        Where where;
        QStringList args; // "@" stands for the case's empty folder
        // Joined in this order to form the whole expected standard error, so a refused operand has
        // to be reported before the output that failed.
        std::vector<const char*> err;
    };
    // Several rows pair an output that could be written with one that cannot: good.jsonl must
    // vanish because the folder of x.png is missing. At four bytes a pixel, 16384x16384 needs 1
    // GiB, or 1048576 KiB, which is above the 800000 KiB that "ulimit -v" allows. The file size
    // limit makes a longer write fail with "File too large", but it also raises SIGXFSZ, whose
    // default action ends the process, so status 3 shows that the program outlives the signal.
    const Case cases[] = {
        {Where::InProcess,
         {"division", "1458", "143", "--ops", "/dev/full"},
         {"schriftlich-render: cannot write /dev/full: No space left on device\n"}},
        {Where::InProcess,
         {"division", "1458", "143", "--png", "/dev/full"},
         {"schriftlich-render: cannot write /dev/full: No space left on device\n"}},
        {Where::FullStdout,
         {"division", "1458", "143", "--ops", "-", "--png", "@/sheet.png"},
         {"schriftlich-render: cannot write standard output: No space left on device\n"}},
        {Where::InProcess,
         {"multiplication", "12", "34", "--ops", "@/good.jsonl", "--png", "@/missing/x.png"},
         {"schriftlich-render: cannot write @/missing/x.png: No such file or directory\n"}},
        {Where::InProcess,
         {"multiplication", "12a", "34", "--ops", "@/missing/x.jsonl"},
         {"'12a' is not a number.\n",
          "schriftlich-render: cannot write @/missing/x.jsonl: No such file or directory\n"}},
        {Where::ClosedStdout,
         {"division", "1458", "143", "--ops", "-", "--png", "@/sheet.png"},
         {"schriftlich-render: cannot write standard output: Bad file descriptor\n"}},
        {Where::ClosedStdout,
         {"multiplication", "x", "1", "--ops", "-"},
         {"'x' is not a number.\n",
          "schriftlich-render: cannot write standard output: Bad file descriptor\n"}},
        {Where::DevFullStdout,
         {"multiplication", "145,8", "14,03", "--png", "-", "--ops", "@/ops.jsonl"},
         {"schriftlich-render: cannot write standard output: No space left on device\n"}},
        {Where::MemoryLimit,
         {"multiplication", "1", "2", "--size", "16384x16384", "--png", "@/big.png"},
         {"schriftlich-render: cannot allocate a worksheet of 16384x16384 pixels: out of "
          "memory\n"}},
        {Where::FullDisk,
         {"division", "1458", "143", "--png", "@/sheet.png", "--ops", "@/ops.jsonl"},
         {"schriftlich-render: cannot write @/sheet.png: File too large\n"}},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that the listing at the end shows only what this run left
        // behind.
        QTemporaryDir folder;
        QStringList args = c.args;
        args.replaceInStrings(QStringLiteral("@"), folder.path());
        const std::string name = args.join(' ').toStdString();
        CommandOutcome run;
        if (c.where == Where::InProcess) {
            run = Render(args);
        } else if (c.where == Where::FullStdout) {
            QFile full(QStringLiteral("/dev/full"));
            // Unbuffered, so that each write reaches the device and reports its error at once.
            // With QFile's buffer a write could seem to succeed and fail only when flushed.
            ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            // Writes straight into run.err, so the in-process run fills the same outcome that the
            // checks below read.
            QBuffer err(&run.err);
            err.open(QIODevice::WriteOnly);
            run.exitCode = RunRender(args, full, err);
        } else {
#ifdef SCHRIFTLICH_ASAN
            // AddressSanitizer reserves far more address space than any such limit.
            if (c.where == Where::MemoryLimit) continue;
#endif
            // Each script ends in exec, which replaces the shell with the program, so the
            // redirection or limit applies to the program and the exit status is its own. ">&-"
            // closes descriptor 1, unlike "/dev/full", which stays open but refuses the data.
            const QString redirect = c.where == Where::ClosedStdout    ? "exec \"$@\" >&-"
                                     : c.where == Where::DevFullStdout ? "exec \"$@\" >/dev/full"
                                     : c.where == Where::MemoryLimit
                                         ? "ulimit -v 800000; exec \"$@\""
                                         : "ulimit -f 8; exec \"$@\"";
            QProcess process;
            process.setProcessEnvironment(EnglishEnvironment());
            // The second "bash" becomes $0 of the script. Without it the program's path would take
            // that place and be missing from "$@".
            process.start(QStringLiteral("bash"),
                          QStringList{"-c", redirect, "bash", QStringLiteral(RENDER_COMMAND)} +
                              args);
            ASSERT_TRUE(process.waitForFinished(60000)) << name;
            run = CommandOutcome{process.exitCode(), process.readAllStandardOutput(),
                                 process.readAllStandardError()};
        }
        EXPECT_EQ(run.exitCode, kExitOutput) << name;
        QString expected;
        // Messages name the path as it was given, so "@" is replaced here by the same folder as in
        // the arguments.
        for (const char* line : c.err)
            expected += QString::fromUtf8(line).replace(QStringLiteral("@"), folder.path());
        EXPECT_EQ(QString::fromLocal8Bit(run.err).toStdString(), expected.toStdString()) << name;
        // Hidden and system entries are listed too, so a leftover temporary file with a dot name
        // or a dangling link would also fail the case.
        EXPECT_EQ(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{})
            << name;
    }
}

TEST_F(RenderCommand, PngAtAScalePdfSvgAndOpsFromOneRun) {
    const CommandOutcome run =
        Render({"division", "1458", "143", "--scale", "2", "--png", Path("d.png"), "--pdf",
                Path("d.pdf"), "--svg", Path("d.svg"), "--ops", Path("d.jsonl")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QSize sheet(1022, 609);
    const QImage png(Path("d.png"));
    // The scale multiplies the pixels and not the layout: 1022x609 at scale 2 gives 2044x1218.
    EXPECT_EQ(png.size(), sheet * 2);
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              RenderImage(TaskInput{Mode::Division, "1458", "143", sheet}, 2).image);
    QFile svg(Path("d.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), RenderSvg(TaskInput{Mode::Division, "1458", "143", sheet}));
    QFile pdf(Path("d.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // The ops stay in worksheet pixels whatever the PNG's scale.
    QFile ops(Path("d.jsonl"));
    ASSERT_TRUE(ops.open(QIODevice::ReadOnly));
    // The reference run has no --scale, so equal lines show that the factor of 2 does not reach
    // the coordinates.
    EXPECT_EQ(Lines(ops.readAll()), Lines(Render({"division", "1458", "143", "--ops", "-"}).out));

    // One of them may go to standard output.
    const CommandOutcome toOut =
        Render({"division", "1458", "143", "--svg", "-", "--png", Path("1.png")});
    EXPECT_EQ(toOut.out, RenderSvg(TaskInput{Mode::Division, "1458", "143", sheet}));
    // Without --scale the PNG has the plain worksheet size, even when another output of the run
    // goes to standard output.
    EXPECT_EQ(QImage(Path("1.png")).size(), sheet);

    // A refused operand writes none of them.
    EXPECT_EQ(Render({"multiplication", "x", "1", "--pdf", Path("r.pdf"), "--svg", Path("r.svg")})
                  .exitCode,
              1);
    EXPECT_FALSE(QFile::exists(Path("r.pdf")));
    EXPECT_FALSE(QFile::exists(Path("r.svg")));
}

TEST_F(RenderCommand, SourceDateEpochMakesThePdfReproducible) {
    // Starts the real program for each call and sets the variable only in the child's environment,
    // so the test process stays unchanged. The child keeps the machine's language, and its
    // messages are therefore not compared.
    const auto pdf = [&](const QByteArray& epoch) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QString::fromLatin1(epoch));
        process.setProcessEnvironment(environment);
        // Two fonts: the order Qt writes them in must not change from run to run.
        process.start(QStringLiteral(RENDER_COMMAND),
                      {"multiplication", "145,8", "14,03", "--pdf", "-"});
        process.waitForFinished(30000);
        return CommandOutcome{process.exitCode(), process.readAllStandardOutput(),
                              process.readAllStandardError()};
    };
    const CommandOutcome first = pdf("1700000000");
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // 1700000000 seconds after 1 January 1970 is 14 November 2023, 22:13:20 UTC, which is the date
    // expected in the PDF.
    EXPECT_TRUE(first.out.contains("/CreationDate (D:20231114221320Z)"));
    // Compares the whole file byte by byte, so anything that changes from run to run, not only the
    // date, would fail here.
    EXPECT_EQ(pdf("1700000000").out, first.out);
    const CommandOutcome bad = pdf("yesterday");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.out.isEmpty());
    // Without --pdf the variable does not matter.
    qputenv("SOURCE_DATE_EPOCH", "yesterday");
    EXPECT_EQ(Render({"division", "1", "7", "--png", Path("p.png")}).exitCode, 0);
    // The variable was set for the whole test process, so it has to go again before later tests
    // write a PDF in it.
    qunsetenv("SOURCE_DATE_EPOCH");
}

TEST_F(RenderCommand, HelpAndVersion) {
    const CommandOutcome help = Render({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: schriftlich-render MODE TEXT1 TEXT2"));
    EXPECT_TRUE(help.err.isEmpty());
    const CommandOutcome version = Render({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("schriftlich-render "));
    EXPECT_TRUE(help.err.isEmpty());
}

TEST_F(RenderCommand, OpsDumpHasHeaderOperationsInOrderAndOutcome) {
    const CommandOutcome run = Render({"multiplication", "3", "4", "--ops", "-"});
    ASSERT_EQ(run.exitCode, 0);
    const QList<QJsonObject> lines = Lines(run.out);
    DrawOps ops;
    Redraw(TaskInput{Mode::Multiplication, "3", "4", QSize(1022, 609)}, &ops);
    // One line per recorded operation, plus the header in front and the outcome at the end.
    ASSERT_EQ(lines.size(), qsizetype(ops.size()) + 2);

    const QJsonObject header = lines.front();
    EXPECT_EQ(header.value("surface").toObject(), (QJsonObject{{"width", 1022}, {"height", 609}}));
    EXPECT_EQ(header.value("dpi").toInt(), 96);
    const QJsonObject fonts = header.value("fonts").toObject();
    // QJsonObject returns its keys sorted, so the expected names are in text order.
    EXPECT_EQ(fonts.keys(), (QStringList{"10-bold", "10-regular", "16-bold", "20-bold"}));
    for (const QString& key : fonts.keys()) {
        const QJsonObject font = fonts.value(key).toObject();
        EXPECT_FALSE(font.value("family").toString().isEmpty());
        EXPECT_GT(font.value("height").toInt(), 0);
        const QJsonObject advances = font.value("advances").toObject();
        // The characters from 0x20 to 0x7E are 95, and four more make 99. Three of those four are
        // checked by name below.
        EXPECT_EQ(advances.size(), 0x7E - 0x20 + 1 + 4) << key.toStdString();
        EXPECT_TRUE(advances.contains(QStringLiteral("\u00B7")));
        EXPECT_TRUE(advances.contains(QStringLiteral("\u00DC")));
        EXPECT_TRUE(advances.contains(QStringLiteral("\u2212")));
    }

    // The first text of the factor row: the digit 3 in 20-point bold on the
    // initial solid white brush, at the position the redraw recorded.
    const auto& first = std::get<TextOp>(ops.front());
    // Index 0 is the header, so the first operation is at 1. Its x is taken from the recorded
    // operation, while y and the rest are fixed values.
    EXPECT_EQ(lines[1], (QJsonObject{{"op", "text"},
                                     {"x", first.x},
                                     {"y", 20},
                                     {"s", "3"},
                                     {"font", QJsonObject{{"size", 20}, {"bold", true}}},
                                     {"color", "#000000"},
                                     {"bg", "#FFFFFF"}}));
    EXPECT_EQ(lines.last(), (QJsonObject{{"result", "drawn"}}));
}

// A tool that lays the operations out itself finds the advance of every
// character any text operation draws, in the font it is drawn in, for every
// method and layout.
TEST_F(RenderCommand, OpsHeaderHasAnAdvanceForEveryCharacterDrawn) {
    const QStringList tasks[] = {
        {"multiplication", "145,8", "14,03"},
        {"division", "1458", "143"},
        {"division", "1", "97"},
        {"division", "12,75", "1,5", "--layout", "school"},
        {"division", "17", "5", "--layout", "short", "--remainder"},
        {"division", "533", "444", "--layout", "school", "--no-minus"},
        {"addition", "345+278+99", "3,5"},
        {"subtraction", "1300", "522"},
        {"subtraction", "1300", "522", "--method", "complement"},
        {"subtraction", "12,5", "0,75"},
    };
    for (const QStringList& task : tasks) {
        const QList<QJsonObject> lines = Lines(Render(task + QStringList{"--ops", "-"}).out);
        // Header and outcome alone make two lines. More than two means that something was drawn,
        // so the loop below has operations to look at.
        ASSERT_GT(lines.size(), 2) << task.join(' ').toStdString();
        const QJsonObject fonts = lines.front().value("fonts").toObject();
        for (const QJsonObject& line : lines) {
            // Header and outcome have no "op" value, so they are skipped here together with lines
            // and polygons.
            if (line.value("op") != QJsonValue("text")) continue;
            const QJsonObject font = line.value("font").toObject();
            // Builds the name used in the header from the operation's own font: size 20 and bold
            // give "20-bold".
            const QString key = QStringLiteral("%1-%2")
                                    .arg(font.value("size").toInt())
                                    .arg(font.value("bold").toBool() ? "bold" : "regular");
            const QJsonObject advances = fonts.value(key).toObject().value("advances").toObject();
            // A font missing from the header would give an empty object here, so the test stops
            // with the font's name before it checks single characters.
            ASSERT_FALSE(advances.isEmpty()) << key.toStdString();
            // Walks whole code points, so a character stored as two UTF-16 units is looked up once
            // and not as two halves.
            for (const uint c : line.value("s").toString().toUcs4()) {
                const QString character =
                    QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
                EXPECT_TRUE(advances.contains(character))
                    << task.join(' ').toStdString() << ": " << character.toStdString() << " in "
                    << key.toStdString();
            }
        }
    }
}

TEST_F(RenderCommand, OpsDumpOfBlankAndRefusedRedraws) {
    EXPECT_EQ(Lines(Render({"division", "0", "3", "--ops", "-"}).out).last(),
              (QJsonObject{{"result", "blank"}}));
    const CommandOutcome refused =
        Render({"multiplication", "1,2,3", "1", "--ops", Path("ops.jsonl")});
    // Unlike a picture, the operations file is kept when an operand is refused: the run exits 1,
    // and the file ends with the refusal as its result.
    EXPECT_EQ(refused.exitCode, 1);
    QFile file(Path("ops.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Lines(file.readAll()).last(),
              (QJsonObject{{"result", "error"}, {"message", "‚1,2,3‘ ist keine Zahl."}}));
}

TEST_F(RenderCommand, LinesAndPolygonsCarryTheirGeometry) {
    const QList<QJsonObject> lines = Lines(Render({"multiplication", "3", "4", "--ops", "-"}).out);
    // Without this flag the test would pass on a dump that holds no line operation at all.
    bool sawLine = false;
    for (const QJsonObject& line : lines) {
        if (line.value("op") == QJsonValue("line")) {
            sawLine = true;
            for (const char* key : {"x1", "y1", "x2", "y2", "width", "color"})
                EXPECT_TRUE(line.contains(key)) << key;
        }
        if (line.value("op") == QJsonValue("polygon")) {
            EXPECT_EQ(line.value("points").toArray().size(), 3);
            for (const char* key : {"pen", "width", "fill"})
                EXPECT_TRUE(line.contains(key)) << key;
        }
    }
    EXPECT_TRUE(sawLine);
}

} // namespace

// --country de draws exactly what no option draws, in every output that
// shows it, for every method and form; another country's forms are named by
// their own names, and a form of another country is refused with the names of
// the country's own.
TEST_F(RenderCommand, CountryGermanyIsTheDefaultAndEachCountryNamesItsForms) {
    // Each task is run with and without the country, so a difference in any one method or layout
    // is reported with its own arguments.
    const QStringList tasks[] = {
        {"multiplication", "145,8", "14,03"},
        {"multiplication", "145,8", "14,03", "--layout", "school", "--estimate"},
        {"division", "1458", "143"},
        {"division", "12,75", "1,5", "--layout", "school"},
        {"division", "17", "5", "--layout", "short", "--remainder"},
        {"addition", "345+278", "99"},
        {"subtraction", "1300", "522", "--method", "complement"},
    };
    for (const QStringList& task : tasks) {
        SCOPED_TRACE(task.join(u' ').toStdString());
        const CommandOutcome plain = Render(task + QStringList{"--ops", "-"});
        const CommandOutcome german = Render(task + QStringList{"--ops", "-", "--country", "de"});
        ASSERT_EQ(plain.exitCode, 0);
        EXPECT_EQ(german.exitCode, 0);
        EXPECT_EQ(german.out, plain.out);
        // Uses the English name where the dump above uses the code, so both spellings have to
        // select the same country.
        EXPECT_EQ(Render(task + QStringList{"--text", "-", "--country", "Germany"}).out,
                  Render(task + QStringList{"--text", "-"}).out);
    }
    struct Form {
        QStringList args;
        int exit;
        const char* said; // how the text, or the usage error, begins
    };
    // The option order varies on purpose of the check: --layout stands before or after --country,
    // so a layout can only be judged once the country is known. "UK" is accepted although the
    // error message lists the code as gb.
    const Form forms[] = {
        {{"division", "437", "6", "--country", "us", "--remainder"}, 0, "Divide 437 by 6."},
        {{"division", "437", "6", "--layout", "long", "--country", "UK"}, 0, "Divide 437 by 6."},
        {{"division", "437", "6", "--country", "at", "--layout", "short"}, 0, "Aufgabe: 437 : 6."},
        {{"division", "437", "6", "--layout", "compact", "--country", "us"},
         2,
         "schriftlich-render: --layout takes long with --country us"},
        {{"multiplication", "1", "2", "--country", "at", "--layout", "compact"},
         2,
         "schriftlich-render: --layout takes school with --country at"},
        {{"division", "437", "6", "--country", "fr"},
         2,
         "schriftlich-render: unknown country 'fr' (one of: de, at, us, gb, or its name in "
         "English)"},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.args.join(u' ').toStdString());
        const CommandOutcome run = Render(form.args + QStringList{"--text", "-"});
        EXPECT_EQ(run.exitCode, form.exit);
        // A successful form speaks on standard output and a usage error on standard error. Only
        // the beginning is compared, so more text may follow.
        const QByteArray& text = form.exit == 0 ? run.out : run.err;
        EXPECT_TRUE(QString::fromUtf8(text).startsWith(QString::fromUtf8(form.said)))
            << text.toStdString();
    }
}
