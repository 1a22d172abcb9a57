/*
 * Checks how the command divides a worksheet into steps: --steps counts them, --text explains each
 * in a sentence, and --stage stops the sheet after a given one. All runs go through RunRender
 * inside the test process, and results are compared with each other, with fixed sentences or with
 * a picture from Redraw. The tests lean on one shared numbering, in which stage n covers the first
 * n steps and a stage beyond the last gives the whole sheet.
 */
#include "redraw/redraw.h"
#include "support/command_outcome.h"
#include "tools/render_command.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

CommandOutcome Render(const QStringList& args) {
    return RunInProcess(RunRender, args);
}

QByteArray Read(const QString& path) {
    return ReadFile(path);
}

// Empty pieces are removed first, because the one after a final newline would otherwise be taken
// for the result line. The lines stay raw bytes, so comparing them is exact.
QList<QByteArray> OpLines(const QByteArray& dump) {
    QList<QByteArray> ops = dump.split('\n');
    ops.removeAll(QByteArray());
    // Without the header line and the result line.
    return ops.mid(1, ops.size() - 2);
}

class RenderSteps : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(RenderSteps, StepsPrintsTheNumberOfStepsAndWritesNothingElse) {
    // --steps takes precedence over --png: the count is printed and no picture is made. A blank
    // sheet such as 0 : 3 has 0 steps, and a refused operand is still refused.
    const CommandOutcome run =
        Render({"division", "1458", "143", "--steps", "--png", Path("a.png")});
    EXPECT_EQ(run.exitCode, kExitDrawn);
    EXPECT_EQ(run.out, "9\n");
    EXPECT_FALSE(QFile::exists(Path("a.png")));
    EXPECT_EQ(Render({"multiplication", "145,8", "14,03", "--steps"}).out, "9\n");
    EXPECT_EQ(Render({"division", "0", "3", "--steps"}).out, "0\n");
    EXPECT_EQ(Render({"multiplication", "12a", "3", "--steps"}).exitCode, kExitRefused);
}

TEST_F(RenderSteps, TextIsOneSentencePerStepInUtf8UpToTheStage) {
    const CommandOutcome whole =
        Render({"multiplication", "145,8", "14,03", "--text", Path("all.txt")});
    ASSERT_EQ(whole.exitCode, kExitDrawn);
    const QByteArray text = Read(Path("all.txt"));
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    // The tenth entry is the empty piece after the last newline.
    ASSERT_EQ(lines.size(), 10); // nine sentences, each ended by a newline
    EXPECT_EQ(lines.front(), QString::fromUtf8("Aufgabe: 145,8 · 14,03. Gerechnet wird zuerst "
                                               "ohne Komma: 1458 · 1403."));
    // 1458 · 1403 = 2045574. The factors have one and two decimal places, together three, which
    // gives 2045,574.
    EXPECT_EQ(lines[8], QString::fromUtf8("Ergebnis, das Komma drei Stellen von rechts: 145,8 · "
                                          "14,03 = 2045,574."));
    // The literal is split because b and e are hexadecimal digits and would otherwise be read as
    // part of the \x9C escape.
    EXPECT_TRUE(text.contains("\xC3\x9C"
                              "bertr")); // Ü in UTF-8

    // Stage 2 must print exactly the first two sentences. Stage 99 lies beyond the nine steps and
    // gives the full text without an error.
    EXPECT_EQ(Render({"multiplication", "145,8", "14,03", "--text", "-", "--stage", "2"}).out,
              (lines[0] + u'\n' + lines[1] + u'\n').toUtf8());
    EXPECT_EQ(Render({"multiplication", "145,8", "14,03", "--text", "-", "--stage", "99"}).out,
              text);
    // A blank sheet says why it stays blank.
    EXPECT_EQ(Render({"division", "5", "0", "--text", "-"}).out,
              "Durch 0 kann man nicht teilen.\n");
}

// The division's layout and options from the command line: the school form
// with its sentences, a refused operand with its German message and status 1,
// an unknown layout a usage error.
TEST_F(RenderSteps, LayoutsAndTheirOptions) {
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    const CommandOutcome school =
        Render({"division", "17", "5", "--layout", "school", "--remainder", "--text", "-"});
    EXPECT_EQ(school.exitCode, kExitDrawn);
    // 3 · 5 = 15 leaves 2 of 17, which --remainder states as "Rest 2" instead of going on with
    // decimal places.
    EXPECT_TRUE(school.out.endsWith(QString::fromUtf8("17 : 5 = 3 Rest 2.\n").toUtf8()))
        << school.out.toStdString();
    EXPECT_EQ(Render({"division", "714", "3", "--layout", "short", "--steps"}).out, "4\n");

    // Without minus signs the same sheet has fewer operations, not more steps.
    const QByteArray with =
        Render({"division", "1458", "9", "--layout", "school", "--ops", "-"}).out;
    const QByteArray without =
        Render({"division", "1458", "9", "--layout", "school", "--no-minus", "--ops", "-"}).out;
    // 1458 : 9 = 162 subtracts three times: 9 from 14, 54 from 55 and 18 from 18. Each loses its
    // minus sign, hence the difference of 3.
    EXPECT_EQ(OpLines(with).size(), OpLines(without).size() + 3);

    const CommandOutcome refused =
        Render({"division", "12a", "3", "--layout", "school", "--text", "-"});
    EXPECT_EQ(refused.exitCode, kExitRefused);
    EXPECT_EQ(refused.err, "'12a' is not a number.\n");
    // The default layout does not divide numbers with a comma. The text then holds a single
    // sentence pointing to the layout that does.
    EXPECT_EQ(Render({"division", "12,75", "1,5", "--text", "-"}).out,
              QString::fromUtf8("Mit Komma teilen: Darstellung ‚Schulheft‘ wählen.\n").toUtf8());

    const CommandOutcome unknown = Render({"division", "1", "3", "--layout", "austria"});
    EXPECT_EQ(unknown.exitCode, kExitUsage);
    EXPECT_TRUE(unknown.err.contains("--layout")) << unknown.err.toStdString();
}

TEST_F(RenderSteps, StageAppliesToOpsAndPngAndGrowsToTheWholeSheet) {
    const QStringList task{"division", "1", "97"};
    const QByteArray whole = Render(task + QStringList{"--ops", "-"}).out;
    const QList<QByteArray> all = OpLines(whole);
    qsizetype previous = 0;
    for (int stage = 1; stage <= 29; ++stage) { // 1 : 97 has 29 steps
        // Walks once through the whole sheet and moves i on at each match. If i reaches the end,
        // every operation of this stage occurs there in the same order, though others may lie
        // between.
        const QList<QByteArray> ops = OpLines(
            Render(task + QStringList{"--ops", "-", "--stage", QString::number(stage)}).out);
        // A subsequence of the whole sheet's operations, and more of them each stage.
        qsizetype i = 0;
        for (const QByteArray& op : all)
            if (i < ops.size() && ops[i] == op) ++i;
        EXPECT_EQ(i, ops.size()) << "stage " << stage;
        // previous starts at 0, so even stage 1 has to draw something, and no step may be without
        // an operation of its own.
        EXPECT_GT(ops.size(), previous) << "stage " << stage;
        previous = ops.size();
    }
    // One stage past the last must give the same bytes as no --stage at all, header and result
    // line included.
    EXPECT_EQ(Render(task + QStringList{"--ops", "-", "--stage", "30"}).out, whole);

    ASSERT_EQ(Render(task + QStringList{"--png", Path("s3.png"), "--stage", "3"}).exitCode,
              kExitDrawn);
    // The false in StageView leaves highlighting off, so this picture also serves as the plain one
    // that --highlight must differ from below.
    const QImage expected =
        Redraw(TaskInput{Mode::Division, "1", "97", QSize(1022, 609), StageView{3, false}}, nullptr)
            .image;
    EXPECT_EQ(QImage(Path("s3.png")).convertToFormat(QImage::Format_RGB32), expected);

    ASSERT_EQ(
        Render(task + QStringList{"--png", Path("h3.png"), "--stage", "3", "--highlight"}).exitCode,
        kExitDrawn);
    EXPECT_NE(QImage(Path("h3.png")).convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(RenderSteps, BadStagesAndUnwritableTextAreRefused) {
    // Stages are whole numbers from 1. The last value is too large for a 32-bit int and must be
    // rejected rather than wrapped or cut to the final stage.
    for (const char* stage : {"0", "-1", "abc", "1.5", "", "99999999999"}) {
        SCOPED_TRACE(stage);
        const CommandOutcome run =
            Render({"division", "1", "3", "--stage", stage, "--png", Path("x.png")});
        EXPECT_EQ(run.exitCode, kExitUsage);
        EXPECT_FALSE(QFile::exists(Path("x.png")));
    }
    // Two outputs cannot share standard output, so naming it twice is a usage error.
    EXPECT_EQ(Render({"division", "1", "3", "--text", "-", "--ops", "-"}).exitCode, kExitUsage);

    // Missing folders are not created. The failure is reported as an output error that names the
    // file.
    const CommandOutcome unwritable =
        Render({"division", "1", "3", "--text", Path("missing/dir/steps.txt")});
    EXPECT_EQ(unwritable.exitCode, kExitOutput);
    EXPECT_TRUE(unwritable.err.contains("steps.txt")) << unwritable.err.toStdString();
}

} // namespace
