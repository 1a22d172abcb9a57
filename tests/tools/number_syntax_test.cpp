// One number syntax in every method and program: a field that is no number is
// refused (status 1) with the same words in the render and the check command,
// in English and German, even beside a number too long to draw; options of one
// method given with another are refused alike by all three programs; and what
// the programs echo of a refused text cannot steer the terminal.

#include "support/command_outcome.h"
#include "tools/check_command.h"
#include "tools/render_command.h"
#include "tools/sheet_command.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace schriftlich;

namespace {

const QString kSheet = QStringLiteral(SHEET_COMMAND);
const QString kRender = QStringLiteral(RENDER_COMMAND);
const QString kCheck = QStringLiteral(CHECK_COMMAND);

// A number too long for any method: a blank sheet on its own.
const QString kLong = QStringLiteral("12345678901234");

struct Language {
    const char* locale;
    const char* notANumber;
    const char* negative;
};
const Language kLanguages[] = {
    {"en_US", "'%1' is not a number.",
     "'%1' is negative: please enter numbers without a minus sign."},
    {"de_DE", "‚%1‘ ist keine Zahl.", "‚%1‘ ist negativ: Bitte nur Zahlen ohne Minus eingeben."},
};

// Every method as the programs name it, with the options that choose it.
const QStringList kMethods[] = {
    {"multiplication"},
    {"division"},
    {"division", "--layout", "school"},
    {"division", "--layout", "short"},
    {"addition"},
    {"subtraction"},
};

CommandOutcome RunMethod(cli::Command command, const QStringList& method, const QString& text1,
                         const QString& text2) {
    QStringList args{method.front(), text1, text2};
    args += method.mid(1);
    if (command == RunCheck)
        args << "--answer"
             << "1";
    return RunInProcess(command, args);
}

TEST(NumberSyntax, AFieldThatIsNoNumberIsRefusedEverywhereEvenBesideALongOne) {
    // Texts some method used to read as a number, or left a blank sheet for.
    const char* const malformed[] = {
        "1.5.5", "1.5,", "1.,5", ",.5", "1,2,3", ",", "+5", "5++5",
        "5+",    "12a",  "1 5",  "$FF", "0x1",   "x", "-5", "- 5",
    };
    for (const Language& language : kLanguages) {
        std::unique_ptr<cli::Language> installed;
        if (language.locale)
            installed =
                std::make_unique<cli::Language>(QLocale(QString::fromLatin1(language.locale)));
        for (const QStringList& method : kMethods) {
            for (const char* text : malformed) {
                const QString typed = QString::fromUtf8(text);
                const QString words =
                    QString::fromUtf8(typed.startsWith(u'-') ? language.negative
                                                             : language.notANumber)
                        .arg(typed);
                for (const bool first : {true, false}) {
                    for (const cli::Command command : {RunRender, RunCheck}) {
                        const CommandOutcome run = first ? RunMethod(command, method, typed, kLong)
                                                         : RunMethod(command, method, kLong, typed);
                        const QString prefix =
                            command == RunCheck ? QStringLiteral("schriftlich-check: ") : QString();
                        const std::string name = (command == RunCheck ? "check " : "render ") +
                                                 method.join(' ').toStdString() + " | " + text +
                                                 (first ? " first" : " second") + " | " +
                                                 (language.locale ? language.locale : "en");
                        EXPECT_EQ(run.exitCode, 1) << name;
                        EXPECT_EQ(QString::fromUtf8(run.err).toStdString(),
                                  (prefix + words + u'\n').toStdString())
                            << name;
                        EXPECT_TRUE(run.out.isEmpty()) << name;
                    }
                }
            }
        }
    }
}

// The same texts pass in every method and program: blanks around a number, a
// comma or point before or after its digits.
TEST(NumberSyntax, NumbersInTheOneSyntaxAreTakenByEveryMethod) {
    const std::pair<const char*, const char*> numbers[] = {
        {" 12 ", "3"},
        {"12,5", " 2.5"},
        {"5,", ",5"},
        {"007", "1"},
    };
    for (const QStringList& method : kMethods) {
        for (const auto& [text1, text2] : numbers) {
            const std::string name = method.join(' ').toStdString() + " | " + text1 + " | " + text2;
            const CommandOutcome render = RunMethod(RunRender, method, text1, text2);
            EXPECT_NE(render.exitCode, 1) << name << ": " << render.err.toStdString();
        }
    }
    // A number with a comma is no refusal in the compact division: it is not
    // divided there, and the sheet says why.
    const CommandOutcome compact = RunInProcess(RunRender, {"division", "1,5", "3", "--text", "-"});
    EXPECT_EQ(compact.exitCode, 0);
    EXPECT_EQ(compact.out, "Mit Komma teilen: Darstellung ‚Schulheft‘ wählen.\n");
}

// The real programs choose the words by the locale.
TEST(NumberSyntax, TheProgramsSayTheRefusalInTheLanguageOfTheLocale) {
    for (const QString& program : {kRender, kCheck}) {
        QStringList args{"multiplication", "1.5.5", "17"};
        if (program == kCheck)
            args << "--answer"
                 << "26,35";
        const QString prefix = program == kCheck ? "schriftlich-check: " : "";
        const CommandOutcome english = RunProgram(program, args);
        EXPECT_EQ(english.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(english.err), prefix + "'1.5.5' is not a number.\n");
        const CommandOutcome german = RunProgram(program, args, Start{{"LANG=de_DE.UTF-8"}});
        EXPECT_EQ(german.exitCode, 1);
        EXPECT_EQ(QString::fromUtf8(german.err), prefix + "‚1.5.5‘ ist keine Zahl.\n");
    }
}

// An option of one method given with another is a usage error with the same
// words in every program, and nothing is written.
TEST(NumberSyntax, OptionsOfAnotherMethodAreRefusedAlikeByEveryProgram) {
    struct Case {
        cli::Command command;
        QStringList args;
        const char* english;
        const char* german;
    };
    const char* const division = "--%1 is for division only";
    const char* const divisionDe = "--%1 gibt es nur bei der Division";
    const char* const subtraction = "--%1 is for subtraction only";
    const char* const twoMethods = "--%1 is for multiplication and division only";
    const char* const twoMethodsDe = "--%1 gibt es nur bei der Multiplikation und der Division";
    const char* const subtractionDe = "--%1 gibt es nur bei der Subtraktion";
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sheet.pdf");
    const Case cases[] = {
        {RunRender, {"addition", "1", "2", "--layout", "school"}, twoMethods, twoMethodsDe},
        {RunRender, {"addition", "1", "2", "--remainder"}, division, divisionDe},
        {RunRender, {"subtraction", "3", "2", "--no-minus"}, division, divisionDe},
        {RunRender, {"division", "1", "2", "--method", "complement"}, subtraction, subtractionDe},
        {RunCheck,
         {"addition", "1", "2", "--answer", "3", "--layout", "school"},
         twoMethods,
         twoMethodsDe},
        {RunCheck,
         {"multiplication", "1", "2", "--answer", "2", "--remainder"},
         division,
         divisionDe},
        {RunCheck,
         {"division", "4", "2", "--answer", "2", "--method", "complement"},
         subtraction,
         subtractionDe},
        {RunSheet, {"addition", "--pdf", pdf, "--layout", "school"}, twoMethods, twoMethodsDe},
        {RunSheet, {"addition", "--pdf", pdf, "--remainder"}, division, divisionDe},
        {RunSheet, {"subtraction", "--pdf", pdf, "--no-minus"}, division, divisionDe},
        {RunSheet, {"multiplication", "--pdf", pdf, "--kind", "exact"}, division, divisionDe},
    };
    for (const bool german : {false, true}) {
        std::unique_ptr<cli::Language> installed;
        if (german) installed = std::make_unique<cli::Language>(QLocale("de_DE"));
        for (const Case& c : cases) {
            const CommandOutcome run = RunInProcess(c.command, c.args);
            const QString program = c.command == RunRender  ? "schriftlich-render"
                                    : c.command == RunCheck ? "schriftlich-check"
                                                            : "schriftlich-sheet";
            // The option is the one given last.
            const QString option = c.args.last().startsWith("--")
                                       ? c.args.last().mid(2)
                                       : c.args[c.args.size() - 2].mid(2);
            const std::string name = c.args.join(' ').toStdString() + (german ? " de" : " en");
            EXPECT_EQ(run.exitCode, 2) << name;
            EXPECT_EQ(
                QString::fromUtf8(run.err).section(u'\n', 0, 0).toStdString(),
                (program + ": " + QString::fromUtf8(german ? c.german : c.english).arg(option))
                    .toStdString())
                << name;
            EXPECT_TRUE(run.out.isEmpty()) << name;
        }
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

// Control characters of a refused text or an unknown option reach the terminal
// escaped, and a sheet's title carries none into the PDF's metadata.
TEST(NumberSyntax, ControlCharactersAreEscapedInMessagesAndLeftOutOfPdfTitles) {
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    const CommandOutcome render = RunInProcess(RunRender, {"addition", "\x1b[2J\x07", "1"});
    EXPECT_EQ(render.exitCode, 1);
    EXPECT_EQ(render.err.toStdString(), "'\\x1b[2J\\x07' is not a number.\n");
    const CommandOutcome check =
        RunInProcess(RunCheck, {"division", "4", "\x1b]0;x\xc2\x9c", "--answer", "2"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.err.toStdString(), "schriftlich-check: '\\x1b]0;x\\x9c' is not a number.\n");
    const CommandOutcome usage = RunInProcess(RunRender, {"division", "1", "2", "--\x1b[31m"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(usage.err).section(u'\n', 0, 0).toStdString(),
              "schriftlich-render: unknown option '--\\x1b[31m'");

    QTemporaryDir folder;
    const QString pdf = folder.filePath("sheet.pdf");
    ASSERT_EQ(RunInProcess(RunSheet, {"division", "--seed", "1", "--title",
                                      "Teilen\x1b[31m\tund\x7f", "--pdf", pdf})
                  .exitCode,
              0);
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString title = QString::fromUtf8(info.readAllStandardOutput()).section(u'\n', 0, 0);
    EXPECT_EQ(title.toStdString(), "Title:           Teilen[31m und");
}

} // namespace
