// The check program: its verdict as JSON Lines, its exact exit statuses, and
// its help and messages in both languages. In-process through RunCheck; the
// real program where only a process shows it (a full device, the locale).

#include "support/command_outcome.h"
#include "tools/check_command.h"
#include "tools/render_command.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

using schriftlich::RunCheck;
namespace cli = schriftlich::cli;

const QString kCheck = QStringLiteral(CHECK_COMMAND);

CommandOutcome Check(const QStringList& args) {
    return RunInProcess(RunCheck, args);
}

QList<QJsonObject> Lines(const QByteArray& jsonl) {
    QList<QJsonObject> lines;
    for (const QByteArray& line : jsonl.split('\n'))
        if (!line.isEmpty()) lines << QJsonDocument::fromJson(line).object();
    return lines;
}

QString FirstLine(const QByteArray& text) {
    return QString::fromUtf8(text).section(u'\n', 0, 0);
}

} // namespace

// Names in failure messages as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The first line exactly as documented, then one line per mistake with its
// German sentence; a right answer has the first line alone.
TEST(CheckCommand, WritesTheVerdictAsJsonLines) {
    const CommandOutcome wrong = Check({"addition", "478", "256", "--answer", "624"});
    EXPECT_EQ(wrong.exitCode, schriftlich::kCheckWrong);
    EXPECT_TRUE(wrong.err.isEmpty());
    EXPECT_EQ(wrong.out.toStdString(),
              "{\"correct\":false,\"expected\":\"734\",\"answer\":\"624\"}\n"
              "{\"error\":\"carry-forgotten\",\"text\":\"In der Zehnerspalte (7 + 5) hast du "
              "einen Übertrag vergessen: Die kleine Zahl, die du dir merkst, musst du beim "
              "nächsten Schritt dazuzählen.\"}\n");

    const CommandOutcome right =
        Check({"multiplication", "145,8", "14,03", "--answer", "2045.574"});
    EXPECT_EQ(right.exitCode, schriftlich::kCheckRight);
    EXPECT_EQ(right.out.toStdString(),
              "{\"correct\":true,\"expected\":\"2045,574\",\"answer\":\"2045,574\"}\n");
}

// Every option where it means something, and the mistakes it changes.
TEST(CheckCommand, JudgesWithTheOptionsOfEachMethod) {
    struct Case {
        QStringList args;
        int status;
        const char* expected;
        QStringList errors;
    };
    const Case cases[] = {
        {{"subtraction", "143", "28", "--answer", "125"}, 4, "115", {"smaller-from-larger"}},
        {{"subtraction", "572", "149", "--method", "complement", "--answer", "423"}, 0, "423", {}},
        {{"subtraction", "1300", "522", "--method", "unbundle", "--answer", "878"},
         4,
         "778",
         {"borrow-across-zero"}},
        {{"division", "17", "5", "--remainder", "--answer", "3"},
         4,
         "3 Rest 2",
         {"remainder-missing"}},
        {{"division", "17", "5", "--remainder", "--answer", "3 R 2"}, 0, "3 Rest 2", {}},
        {{"division", "408", "4", "--answer", "12"}, 4, "102", {"zero-in-quotient-forgotten"}},
        {{"division", "1", "3", "--answer", "0,(3)"}, 0, "0,3 Periode 3", {}},
        {{"division", "12,75", "1,5", "--layout", "school", "--answer", "85"},
         4,
         "8,5",
         {"decimal-places"}},
        {{"division", "16", "0,25", "--layout", "short", "--answer", "64"}, 0, "64", {}},
        {{"addition", "345+278", "99", "--answer", "502"}, 4, "722", {"carry-forgotten"}},
        {{"multiplication", "37", "24", "--answer", "1"}, 4, "888", {"unknown"}},
        // Thousands grouped as pupils write them; "12.5" keeps its decimal point.
        {{"addition", "999", "1", "--answer", "1.000"}, 0, "1000", {}},
        {{"addition", "999", "1", "--answer", "1 000"}, 0, "1000", {}},
        {{"addition", "12000", "345", "--answer", "12 345"}, 0, "12345", {}},
        {{"multiplication", "2,5", "5", "--answer", "12.5"}, 0, "12,5", {}},
        // A remainder of a division with commas is that of the task as given.
        {{"division", "1,7", "0,5", "--layout", "school", "--answer", "3 Rest 0,2"},
         0,
         "3 Rest 0,2",
         {}},
        {{"division", "1,7", "0,5", "--layout", "school", "--answer", "3 Rest 2"},
         4,
         "3 Rest 0,2",
         {"unknown"}},
    };
    for (const Case& c : cases) {
        const std::string name = c.args.join(u' ').toStdString();
        const CommandOutcome run = Check(c.args);
        EXPECT_EQ(run.exitCode, c.status) << name;
        EXPECT_TRUE(run.err.isEmpty()) << name;
        const QList<QJsonObject> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), c.errors.size() + 1) << name << "\n" << run.out.toStdString();
        EXPECT_EQ(lines[0].value("correct").toBool(), c.status == 0) << name;
        EXPECT_EQ(lines[0].value("expected").toString().toStdString(), c.expected) << name;
        for (qsizetype i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(lines[i + 1].value("error").toString(), c.errors[i]) << name;
            EXPECT_FALSE(lines[i + 1].value("text").toString().isEmpty()) << name;
        }
    }
}

// A division with commas and a remainder, in both programs alike: with
// --remainder both refuse it in the worksheet's words, with the same status;
// without, the sheet works the quotient and the
// check judges a remainder answer by the remainder of the task as given,
// 1,7 : 0,5 = 3 Rest 0,2, not by that of the shifted 17 : 5.
TEST(CheckCommand, ACommaRemainderIsJudgedAsTheWorksheetWorksIt) {
    const QString refusal = QStringLiteral("Mit Rest wird nur mit ganzen Zahlen geteilt.");
    for (const char* layout : {"school", "short"}) {
        const CommandOutcome sheet =
            RunInProcess(schriftlich::RunRender, {"division", "1,7", "0,5", "--layout", layout,
                                                  "--remainder", "--text", "-"});
        EXPECT_EQ(sheet.exitCode, 1) << layout;
        EXPECT_EQ(FirstLine(sheet.err), refusal) << layout;
        const CommandOutcome check = Check({"division", "1,7", "0,5", "--layout", layout,
                                            "--remainder", "--answer", "3 Rest 0,2"});
        EXPECT_EQ(check.exitCode, schriftlich::kCheckRefused) << layout;
        EXPECT_EQ(FirstLine(check.err), "schriftlich-check: " + refusal) << layout;

        const CommandOutcome worked = RunInProcess(
            schriftlich::RunRender, {"division", "1,7", "0,5", "--layout", layout, "--text", "-"});
        EXPECT_EQ(worked.exitCode, 0) << layout;
        EXPECT_TRUE(QString::fromUtf8(worked.out).contains("1,7 : 0,5 = 3,4.")) << layout;
        for (const auto& [answer, status] :
             {std::pair{"3 Rest 0,2", 0}, {"3,4", 0}, {"3 Rest 2", 4}, {"3", 4}}) {
            const CommandOutcome run =
                Check({"division", "1,7", "0,5", "--layout", layout, "--answer", answer});
            EXPECT_EQ(run.exitCode, status) << layout << " " << answer;
            EXPECT_EQ(Lines(run.out).value(0).value("expected").toString(),
                      std::string(answer).find("Rest") != std::string::npos ? "3 Rest 0,2" : "3,4")
                << layout << " " << answer;
        }
    }
}

// Every pair of field texts, good or refused, in every mode and with every
// option: a verdict (0 or 4) with JSON on standard output, or the refusal (1)
// with one message on standard error; never anything escaping the program.
TEST(CheckCommand, EveryPairOfFieldsEndsInADocumentedStatus) {
    const QStringList texts = {"",   "x",    "1234567890", "1,5",         "0", "-3",
                               "12", "7,25", "1+2+3+4+5",  "1+2+3+4+5+6", " ", "2147483648"};
    const QList<QStringList> options = {
        {"multiplication"},
        {"addition"},
        {"subtraction"},
        {"subtraction", "--method", "complement"},
        {"division"},
        {"division", "--remainder"},
        {"division", "--layout", "school"},
        {"division", "--layout", "short", "--remainder"},
    };
    for (const QStringList& mode : options)
        for (const QString& first : texts)
            for (const QString& second : texts) {
                QStringList args = {mode.front(), first, second, "--answer", "1"};
                args += mode.mid(1);
                const std::string name = args.join(u'|').toStdString();
                const CommandOutcome run = Check(args);
                if (run.exitCode == schriftlich::kCheckRefused) {
                    EXPECT_TRUE(run.out.isEmpty()) << name;
                    EXPECT_TRUE(FirstLine(run.err).startsWith("schriftlich-check: ")) << name;
                    EXPECT_GT(FirstLine(run.err).size(), 20) << name;
                } else {
                    EXPECT_TRUE(run.exitCode == schriftlich::kCheckRight ||
                                run.exitCode == schriftlich::kCheckWrong)
                        << name << " ended with " << run.exitCode;
                    EXPECT_EQ(Lines(run.out).size(),
                              run.exitCode == schriftlich::kCheckRight ? 1 : 2)
                        << name;
                }
            }
}

// Every failing case with its exact status and message, and nothing on
// standard output.
TEST(CheckCommand, EveryFailingCaseHasItsExactStatusAndMessage) {
    const cli::Language english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        QStringList args;
        int status;
        const char* message; // the first line of standard error, after "schriftlich-check: "
    };
    const Case cases[] = {
        {{"multiplication", "12a", "5", "--answer", "1"}, 1, "'12a' is not a number."},
        // The first field that is no number, even beside one with too many digits.
        {{"multiplication", "1234567890", "1.5.5", "--answer", "1"}, 1, "'1.5.5' is not a number."},
        {{"addition", "5+", "1234567890", "--answer", "1"}, 1, "'5+' is not a number."},
        // A task whose right answer is longer than any answer: its period of
        // 502 digits is written out, and stands once more after "Periode".
        {{"division", "1", "503", "--answer", "1"},
         1,
         "the right answer is longer than 1000 characters, the most an answer may have"},
        {{"division", "1", "2147483647", "--answer", "1"},
         1,
         "the right answer is longer than 1000 characters, the most an answer may have"},
        {{"multiplication", "", "5", "--answer", "1"}, 1, "a number is missing"},
        {{"multiplication", "1234567890", "5", "--answer", "1"},
         1,
         "'1234567890' has too many digits"},
        {{"addition", "1+2+3+4+5", "6", "--answer", "1"},
         1,
         "Es können höchstens 5 Zahlen addiert werden, nicht 6"},
        {{"subtraction", "1", "2", "--answer", "1"},
         1,
         "Das Ergebnis wäre negativ, denn 2 ist größer als 1"},
        {{"division", "17", "0", "--answer", "1"}, 1, "division by 0 is not possible"},
        {{"division", "1,5", "3", "--answer", "1"},
         1,
         "'1,5': a division with a comma needs --layout school or short"},
        {{"division", "12,5", "5", "--layout", "school", "--remainder", "--answer", "2"},
         1,
         "Mit Rest wird nur mit ganzen Zahlen geteilt."},
        {{"division", "1,5", "0", "--layout", "school", "--answer", "2"},
         1,
         "Durch 0 kann man nicht teilen."},
        {{"division", "1,5", "x", "--layout", "school", "--answer", "2"},
         1,
         "'x' is not a number."},
        // A field the worksheet refuses before the other one is counted.
        {{"addition", "x", "1234567890", "--answer", "1"}, 1, "'x' is not a number."},
        {{"subtraction", "x", "1234567890", "--answer", "1"}, 1, "'x' is not a number."},
        {{}, 2, "MODE is missing"},
        {{"addition", "1", "2"}, 2, "--answer TEXT is required"},
        {{"halving", "1", "2", "--answer", "1"},
         2,
         "unknown mode 'halving' (one of: multiplication, division, addition, subtraction)"},
        {{"addition", "1", "2", "--answer", "abc"},
         2,
         "--answer: 'abc' is no answer as a pupil writes it"},
        // An over-long answer is named by its first 40 characters only.
        {{"addition", "1", "2", "--answer", QString(1001, u'7')},
         2,
         "--answer: an answer has at most 1000 characters, not 1001 "
         "('7777777777777777777777777777777777777777...')"},
        {{"addition", "1", "2", "--answer", "3", "--answer", "3"},
         2,
         "--answer is given more than once"},
        {{"addition", "1", "2", "--answer", "3", "--method", "complement"},
         2,
         "--method is for subtraction only"},
        {{"subtraction", "3", "2", "--answer", "1", "--method", "borrow"},
         2,
         "--method takes unbundle or complement"},
        {{"addition", "3", "2", "--answer", "5", "--layout", "school"},
         2,
         "--layout is for multiplication and division only"},
        {{"multiplication", "3", "2", "--answer", "6", "--layout", "short"},
         2,
         "--layout takes compact or school"},
        {{"division", "3", "2", "--answer", "6", "--layout", "board"},
         2,
         "--layout takes compact, school or short"},
        {{"addition", "3", "2", "--answer", "5", "--remainder"},
         2,
         "--remainder is for division only"},
        {{"addition", "3", "2", "--answer", "5", "extra"}, 2, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const std::string name = c.args.join(u' ').toStdString();
        const CommandOutcome run = Check(c.args);
        EXPECT_EQ(run.exitCode, c.status) << name;
        EXPECT_TRUE(run.out.isEmpty()) << name;
        EXPECT_EQ(FirstLine(run.err).toStdString(), std::string("schriftlich-check: ") + c.message)
            << name;
        if (c.status == 2) {
            EXPECT_TRUE(run.err.contains("\nusage: schriftlich-check MODE TEXT1 TEXT2")) << name;
        }
    }
}

// The help in both languages lists every exit status; a refusal is said in
// the user's language, the pupil's sentences stay German.
TEST(CheckCommand, HelpAndMessagesInEnglishAndGerman) {
    struct Case {
        const char* locale; // nullptr: the texts as written
        const char* helpStart;
        std::vector<const char*> statuses;
        const char* refusal;
    };
    const Case cases[] = {
        {nullptr,
         "usage: schriftlich-check MODE TEXT1 TEXT2 --answer TEXT",
         {"  0  the answer is right", "  1  an operand was refused", "  2  usage error",
          "  3  the verdict could not be written", "  4  the answer is wrong"},
         // the same sentence as the window's, its source German
         "schriftlich-check: Durch 0 kann man nicht teilen."},
        {"de_DE",
         "Aufruf: schriftlich-check ART TEXT1 TEXT2 --answer TEXT",
         {"  0  die Antwort ist richtig", "  1  eine Zahl wurde abgelehnt", "  2  falscher Aufruf",
          "  3  das Urteil konnte nicht geschrieben werden", "  4  die Antwort ist falsch"},
         "schriftlich-check: Durch 0 kann man nicht teilen."},
    };
    for (const Case& c : cases) {
        const std::string name = c.locale ? c.locale : "the source";
        std::optional<cli::Language> language;
        if (c.locale) language.emplace(QLocale(QString::fromLatin1(c.locale)));
        const CommandOutcome help = Check({"--help"});
        EXPECT_EQ(help.exitCode, 0) << name;
        const QString text = QString::fromUtf8(help.out);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.helpStart))) << name << "\n"
                                                                     << text.toStdString();
        for (const char* status : c.statuses)
            EXPECT_TRUE(text.contains(u'\n' + QString::fromUtf8(status))) << name << ": " << status;
        for (const char* id : {"carry-forgotten", "zero-in-quotient-forgotten", "unknown"})
            EXPECT_TRUE(text.contains(QLatin1String(id))) << name << ": " << id;

        const CommandOutcome refused = Check({"division", "17", "0", "--answer", "1"});
        EXPECT_EQ(refused.exitCode, 1) << name;
        EXPECT_EQ(FirstLine(refused.err).toStdString(), c.refusal) << name;
        const CommandOutcome wrong = Check({"division", "408", "4", "--answer", "12"});
        EXPECT_TRUE(wrong.out.contains("\"text\":\"Du hast eine 0 im Ergebnis vergessen")) << name;
    }
}

// The real program: the exit statuses as a shell sees them, its language from
// the locale, and a verdict that cannot be written.
// What the check expects is always an answer it would take as right: a
// repeating quotient written out with its period, up to the longest answer.
TEST(CheckCommand, TheExpectedAnswerIsOneTheCheckAccepts) {
    const QStringList tasks[] = {
        {"division", "1", "7"},
        {"division", "1", "487"}, // a period of 486 digits: 983 characters in all
        {"division", "80", "6", "--layout", "school"},
        {"division", "17", "5", "--remainder"},
        {"multiplication", "1,5", "2,5"},
        {"subtraction", "1300", "522"},
        {"addition", "345+278", "99"},
    };
    for (const QStringList& task : tasks) {
        QStringList args = task;
        args << "--answer"
             << "0";
        const CommandOutcome wrong = Check(args);
        ASSERT_EQ(wrong.exitCode, 4) << task.join(' ').toStdString() << wrong.err.toStdString();
        const QString expected = QJsonDocument::fromJson(wrong.out.split('\n').front())
                                     .object()
                                     .value("expected")
                                     .toString();
        EXPECT_FALSE(expected.contains(u'…')) << expected.toStdString();
        args.last() = expected;
        EXPECT_EQ(Check(args).exitCode, 0)
            << task.join(' ').toStdString() << ": " << expected.size() << " characters";
    }
}

TEST(CheckCommand, TheProgramExitsWithItsStatuses) {
    EXPECT_EQ(RunProgram(kCheck, {"division", "408", "4", "--answer", "102"}).exitCode, 0);
    const CommandOutcome wrong = RunProgram(kCheck, {"division", "408", "4", "--answer", "12"});
    EXPECT_EQ(wrong.exitCode, 4);
    EXPECT_EQ(Lines(wrong.out).value(1).value("error").toString(),
              QStringLiteral("zero-in-quotient-forgotten"));
    EXPECT_EQ(RunProgram(kCheck, {"division", "408", "0", "--answer", "12"}).exitCode, 1);
    EXPECT_EQ(RunProgram(kCheck, {"division", "408", "4"}).exitCode, 2);

    const CommandOutcome german =
        RunProgram(kCheck, {"--help"}, Start{{QStringLiteral("LANG=de_DE.UTF-8")}});
    EXPECT_TRUE(german.out.startsWith("Aufruf: schriftlich-check ")) << german.out.left(40).data();

    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    const CommandOutcome failed =
        RunProgram(kCheck, {"addition", "1", "2", "--answer", "3"}, Start{{}, full});
    close(full);
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(FirstLine(failed.err).toStdString(),
              "schriftlich-check: cannot write standard output: No space left on device");
}

// An English classroom's answers read as its pupils write them, the verdict in
// its notation and the finding in its words, under the same mistake IDs as in
// German; the German verdict of the same task unchanged.
TEST(CheckCommand, ReadsAndAnswersInTheCountrysNotation) {
    struct Row {
        QStringList task;
        const char* country;
        const char* answer;
        int exit;
        const char* expected;
        const char* shown; // the answer as the verdict writes it
        const char* mistake;
    };
    const Row rows[] = {
        {{"division", "437", "6", "--remainder"},
         "us",
         "72 R5",
         schriftlich::kCheckRight,
         "72 R5",
         "72 R5",
         ""},
        {{"division", "437", "6", "--remainder"},
         "us",
         "72 r 5",
         schriftlich::kCheckRight,
         "72 R5",
         "72 R5",
         ""},
        {{"division", "437", "6", "--remainder"},
         "gb",
         "72 remainder 5",
         schriftlich::kCheckRight,
         "72 r 5",
         "72 r 5",
         ""},
        {{"division", "437", "6", "--remainder"},
         "US",
         "72",
         schriftlich::kCheckWrong,
         "72 R5",
         "72",
         "remainder-missing"},
        {{"division", "7", "4"}, "gb", "1.75", schriftlich::kCheckRight, "1.75", "1.75", ""},
        {{"division", "1", "6"},
         "us",
         "0.17",
         schriftlich::kCheckWrong,
         "0.1(6)",
         "0.17",
         "period-missing"},
        {{"division", "408", "4"},
         "uk",
         "12",
         schriftlich::kCheckWrong,
         "102",
         "12",
         "zero-in-quotient-forgotten"},
        {{"addition", "478", "256"},
         "us",
         "624",
         schriftlich::kCheckWrong,
         "734",
         "624",
         "carry-forgotten"},
        // A point is the decimal point there, and a comma groups the thousands.
        {{"multiplication", "1.25", "1.1"},
         "us",
         "1.375",
         schriftlich::kCheckRight,
         "1.375",
         "1.375",
         ""},
        {{"addition", "999", "1"}, "us", "1,000", schriftlich::kCheckRight, "1000", "1000", ""},
        {{"subtraction", "143", "28"},
         "us",
         "125",
         schriftlich::kCheckWrong,
         "115",
         "125",
         "smaller-from-larger"},
        {{"subtraction", "503", "27"},
         "gb",
         "486",
         schriftlich::kCheckWrong,
         "476",
         "486",
         "borrow-not-repaid"},
        {{"multiplication", "1.5", "0.25"},
         "us",
         "3.75",
         schriftlich::kCheckWrong,
         "0.375",
         "3.75",
         "decimal-places"},
        {{"addition", "3.5", "12.25"},
         "gb",
         "12.6",
         schriftlich::kCheckWrong,
         "15.75",
         "12.6",
         "commas-not-aligned"},
    };
    // Each classroom's word for taking a ten apart.
    const auto FindingOf = [](const char* country) {
        return Lines(
                   Check({"subtraction", "143", "28", "--country", country, "--answer", "125"}).out)
            .value(1)["text"]
            .toString();
    };
    EXPECT_TRUE(FindingOf("us").contains("regroup")) << FindingOf("us").toStdString();
    EXPECT_TRUE(FindingOf("gb").contains("exchange")) << FindingOf("gb").toStdString();
    for (const Row& row : rows) {
        QStringList args = row.task;
        args << "--country" << row.country << "--answer" << row.answer;
        const CommandOutcome outcome = Check(args);
        const QString name = args.join(u' ');
        EXPECT_EQ(outcome.exitCode, row.exit) << name.toStdString() << outcome.err.toStdString();
        const QList<QJsonObject> lines = Lines(outcome.out);
        ASSERT_FALSE(lines.isEmpty()) << name.toStdString();
        EXPECT_EQ(lines[0]["expected"].toString(), QString::fromUtf8(row.expected))
            << name.toStdString();
        EXPECT_EQ(lines[0]["answer"].toString(), QString::fromUtf8(row.shown))
            << name.toStdString();
        if (*row.mistake == 0) {
            EXPECT_EQ(lines.size(), 1) << name.toStdString();
            continue;
        }
        ASSERT_EQ(lines.size(), 2) << name.toStdString();
        EXPECT_EQ(lines[1]["error"].toString(), QString::fromUtf8(row.mistake))
            << name.toStdString();
        const QString text = lines[1]["text"].toString();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[äöüß]|Rest|Komma"))))
            << text.toStdString();
        // The German check of the same answer names the same mistake.
        QStringList german = row.task;
        german << "--answer" << QString::fromUtf8(row.answer).replace(u'.', u',');
        const QList<QJsonObject> same = Lines(Check(german).out);
        ASSERT_EQ(same.size(), 2) << name.toStdString();
        EXPECT_EQ(same[1]["error"].toString(), lines[1]["error"].toString()) << name.toStdString();
    }
}
