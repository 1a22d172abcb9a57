/*
 * Judges a pupil's answer to one written calculation and prints the verdict as JSON Lines. The
 * operand and option tables give cli::Parse one callback per argument, and the callbacks fill a
 * single CheckSettings that the rest of the run reads. Operands run first, so an option's callback
 * can already rely on the mode. After parsing, RunCheck applies the country and forms, reads the
 * answer in that country's notation, has it checked and writes the result. A refusal on the way is
 * reported on the error stream and returned as an exit status before any verdict is written.
 */
#include "tools/check_command.h"

#include "numbers/decimaltext.h"
#include "numbers/integertext.h"
#include "numbers/operands.h"
#include "practice/answer.h"
#include "practice/diagnosis.h"
#include "practice/task.h"
#include "redraw/methods.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <optional>

namespace schriftlich {

namespace {

// The check command's texts are translated in the context "Check".
struct Check {
    Q_DECLARE_TR_FUNCTIONS(Check)
};

using Why = std::optional<QString>;

// Help lines are kept within this many columns, as the frame keeps its own.
constexpr qsizetype kHelpWidth = 80;

// The forms stay apart from the task until parsing is over: which layouts exist depends on the
// mode and the country, and --country may follow --layout.
struct CheckSettings {
    TaskInput task; // the method, the fields and the options they are read with
    cli::FormChoice forms;
    QString answer;
};

// An over-long answer is named by this many of its first characters.
constexpr int kAnswerEcho = 40;

// The first `count` characters (code points) of `text`.
QString FirstCharacters(const QString& text, int count) {
    // Cutting the UTF-16 string directly could split a surrogate pair, so the cut is made on code
    // points; a text shorter than the count comes back whole.
    const QList<uint> points = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()),
                             std::min<qsizetype>(points.size(), count));
}

// Text as a JSON string, quotes included.
QByteArray JsonString(const QString& text) {
    // QJsonDocument takes only an array or an object at the top, so the string travels in an array
    // of one. The answer 734 gives ["734"], seven bytes; dropping the first and the last leaves
    // the five of "734" with its quotes, and the escaping is Qt's.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The verdict as JSON Lines, its keys in the order they are read.
// The verdict in the worksheet's language: the German texts as they are, the
// answers of another country in its notation and its findings in its words.
QByteArray VerdictLines(const Verdict& verdict, Country country) {
    const Notation& notation = NotationOf(country);
    // The findings' detailed German sentences for German-speaking classrooms.
    const bool german = notation.language == QStringLiteral("de");
    const QString expected = OutcomeText(verdict.expectedValue, notation);
    const QString answer = OutcomeText(verdict.answerValue, notation);
    // Put together by hand because QJsonObject sorts its keys, which would place "answer" before
    // "correct".
    QByteArray lines = "{\"correct\":" + QByteArray(verdict.correct ? "true" : "false") +
                       ",\"expected\":" + JsonString(expected) +
                       ",\"answer\":" + JsonString(answer) + "}\n";
    // One line per finding, in the verdict's order; without findings the output is the first line
    // alone.
    for (const Finding& finding : verdict.findings)
        lines += "{\"error\":" + JsonString(MistakeId(finding.mistake)) + ",\"text\":" +
                 JsonString(german ? finding.text : MistakeWords(finding.mistake, Words(country))) +
                 "}\n";
    return lines;
}

// A refused operand in the user's language.
QString RefusalMessage(const RefusedOperand& refused) {
    // The order matters: the shared translations get the first try, and the last return takes the
    // text to be a finished message. Only for CommaInDivision is the text quoted inside a sentence
    // of this program.
    if (const auto shared = TranslatedRefusal(refused.reason, refused.text)) return *shared;
    if (refused.reason == Refusal::CommaInDivision)
        return Check::tr("'%1': a division with a comma needs --layout school or short")
            .arg(refused.text);
    // The worksheet's own words, as the render command says them.
    return refused.text;
}

const cli::Operand<CheckSettings> kOperands[] = {
    {QT_TRANSLATE_NOOP("Check", "MODE"),
     [](const QString& name, CheckSettings& s) -> Why {
         const Method* method = FindMethod(name);
         if (!method) return cli::UnknownMethod(name);
         // The callbacks of --method and --remainder test this mode, so it must be set by an
         // operand and not by an option.
         s.task.mode = method->mode;
         return {};
     }},
    {QT_TRANSLATE_NOOP("Check", "TEXT1"),
     [](const QString& text, CheckSettings& s) -> Why {
         // Kept as typed. The numbers are read only in RunCheck, so a bad one ends with
         // kCheckRefused and not with a usage error.
         s.task.text1 = text;
         return {};
     }},
    {QT_TRANSLATE_NOOP("Check", "TEXT2"),
     [](const QString& text, CheckSettings& s) -> Why {
         s.task.text2 = text;
         return {};
     }},
};

const cli::Option<CheckSettings> kOptions[] = {
    {.name = "answer",
     .value = QT_TRANSLATE_NOOP("Check", "TEXT"),
     .help =
         QT_TRANSLATE_NOOP("Check", "the pupil's answer: 734, 3,75 or 3.75, 3 Rest 2 or 3 R 2,\n"
                                    "0,16 Periode 6 or 0,1(6) for a repeating decimal; thousands\n"
                                    "grouped by . or a blank in groups of three (1.000, 12 345)\n"
                                    "are one number, 12.5 stays 12,5"),
     .required = true,
     .apply = [](const QString& value, CheckSettings& s) -> Why {
         // Not parsed here, since a --country further along the command line can still change the
         // notation it is read in.
         s.answer = value;
         return {};
     }},
    {.name = "layout",
     .value = QT_TRANSLATE_NOOP("Check", "NAME"),
     .help = QT_TRANSLATE_NOOP("Check", "division: compact (default; whole numbers), school or\n"
                                        "short (numbers with a decimal comma too);\n"
                                        "multiplication: compact (default) or school;\n"
                                        "with --country another country's own forms"),
     .apply = [](const QString& name, CheckSettings& s) -> Why {
         // Any name is accepted at this point; cli::ApplyFormChoice refuses one that the mode or
         // the country does not have.
         s.forms.layout = name;
         return {};
     }},
    {.name = "country",
     .value = QT_TRANSLATE_NOOP("Check", "CODE"),
     .help = QT_TRANSLATE_NOOP("Check", "whose classroom the worksheet is written for:\n"
                                        "de (Germany, the default), at, us or gb, or\n"
                                        "the country's English name; it sets the forms\n"
                                        "(--layout names the country's own) and the words"),
     .apply = [](const QString& name, CheckSettings& s) -> Why {
         return cli::ChooseCountry(name, s.forms);
     }},
    {.name = "method",
     .value = QT_TRANSLATE_NOOP("Check", "NAME"),
     .help = QT_TRANSLATE_NOOP("Check", "subtraction: unbundle (default) or complement"),
     .apply = [](const QString& value, CheckSettings& s) -> Why {
         // With another mode the option is a usage error even if its value is a valid method name.
         if (s.task.mode != Mode::Subtraction)
             return cli::OnlyFor(QStringLiteral("method"), Mode::Subtraction);
         const auto method = SubtractionMethodNamed(value);
         if (!method) return Check::tr("--method takes unbundle or complement");
         s.forms.method = *method;
         return {};
     }},
    {.name = "remainder",
     .help = QT_TRANSLATE_NOOP("Check", "division: with remainder, \"17 : 5 = 3 Rest 2\""),
     .apply = [](const QString&, CheckSettings& s) -> Why {
         if (s.task.mode != Mode::Division)
             return cli::OnlyFor(QStringLiteral("remainder"), Mode::Division);
         s.task.division.remainder = true;
         return {};
     }},
};

const cli::ExitStatus kExits[] = {
    {kCheckRight, QT_TRANSLATE_NOOP("Check", "the answer is right")},
    {kCheckRefused, QT_TRANSLATE_NOOP("Check", "an operand was refused")},
    {kCheckUsage, QT_TRANSLATE_NOOP("Check", "usage error, also an answer that is no number")},
    {kCheckNotWritten, QT_TRANSLATE_NOOP("Check", "the verdict could not be written")},
    {kCheckWrong, QT_TRANSLATE_NOOP("Check", "the answer is wrong")},
};

// `words` joined by ", ", broken into lines of at most kHelpWidth characters,
// each starting with `indent`.
QString WrapList(const QStringList& words, const QString& indent) {
    QString text;
    QString line = indent;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words[i] + (i + 1 < words.size() ? QStringLiteral(",") : QString());
        // The added 1 is the blank before the word. After a line of 70 characters a word of 9,
        // comma included, makes exactly 80 and stays; one of 10 starts a new line. The first test
        // keeps a word too long for any line from leaving a line with nothing but the indent above
        // it.
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kHelpWidth) {
            text += line + u'\n';
            line = indent;
        }
        line += (line.size() > indent.size() ? QStringLiteral(" ") : QString()) + word;
    }
    // The last line has no line break after it; an empty list gives just the indent.
    return text + line;
}

// Handed to the program table as a function, because the table is set up before a translator is
// installed; the text is made anew when cli::Parse or a usage error builds its view.
QString About() {
    QStringList ids;
    // The help promises that the IDs stand in the order that settles ties, so they are listed as
    // kMistakes has them, unsorted.
    for (const Mistake mistake : kMistakes)
        ids << MistakeId(mistake);
    return Check::tr("  MODE   the method: %1 (or its German name, in any case)\n"
                     "  TEXT1  the first field's text, TEXT2 the second's, as the window takes\n"
                     "         them (an addition's summands joined by +: 345+278 99)\n"
                     "The verdict goes to standard output as JSON Lines: first\n"
                     "{\"correct\":...,\"expected\":...,\"answer\":...}, then one\n"
                     "{\"error\":ID,\"text\":...} naming the one mistake that leads to the\n"
                     "answer with the fewest mistakes (among as many, the commoner one, in\n"
                     "the order below), its text a German sentence for the pupil. The IDs:")
               .arg(cli::MethodNames()) +
           u'\n' + WrapList(ids, QStringLiteral("  "));
}

const cli::Program<CheckSettings> kCheck{
    "schriftlich-check", "Check", kOperands, kOptions, About, kExits};

} // namespace

int RunCheck(const QStringList& args, QIODevice& out, QIODevice& err) {
    cli::Console console(kCheck.name, kCheck.context, out, err);
    CheckSettings settings;
    // A status here means the run is over, after help or version as well as after a usage error,
    // and the message is already out.
    if (const auto status = cli::Parse(kCheck, args, console, settings)) return *status;
    // Has to come before the answer is parsed, as it sets the task's country.
    if (const auto why = cli::ApplyFormChoice(settings.forms, settings.task))
        return cli::UsageError(kCheck, console, *why);

    // The length is checked before parsing, and the message echoes only the start of the answer.
    // That text is filled in last, so a %1 typed in it is not taken for a place marker by a later
    // arg.
    if (const int length = CharCount(settings.answer); length > kLongestAnswer)
        return cli::UsageError(kCheck, console,
                               Check::tr("--answer: an answer has at most %1 characters, not %2 "
                                         "('%3...')")
                                   .arg(kLongestAnswer)
                                   .arg(length)
                                   .arg(FirstCharacters(settings.answer, kAnswerEcho)));
    const auto answer = ParseAnswer(settings.answer, NotationOf(settings.task.country));
    if (!answer)
        return cli::UsageError(
            kCheck, console,
            Check::tr("--answer: '%1' is no answer as a pupil writes it").arg(settings.answer));
    // Declared outside the try because the length check and the output below still need it. Both
    // kinds of refusal end with the same status, and standard output is untouched by then.
    Verdict verdict;
    try {
        // Every field in the one number syntax first, as the worksheets read them.
        verdict = CheckAnswer(CheckedNumbers(settings.task), *answer);
    } catch (const EConvertError& refused) {
        console.Report(cli::RefusalText(refused));
        return kCheckRefused;
    } catch (const RefusedOperand& refused) {
        console.Report(RefusalMessage(refused));
        return kCheckRefused;
    }

    // The right answer is only worth telling when an answer can be as long:
    // a quotient whose period does not end within that length is refused
    // rather than cut short.
    if (CharCount(verdict.expected) > kLongestAnswer) {
        console.Report(Check::tr("the right answer is longer than %1 characters, the most an "
                                 "answer may have")
                           .arg(kLongestAnswer));
        return kCheckRefused;
    }
    // The verdict goes out as one block under the name "-", which Outputs::Write sends to the
    // device given as `out`.
    cli::Outputs outputs(console);
    outputs.Add(QStringLiteral("-"), VerdictLines(verdict, settings.task.country));
    try {
        outputs.Write();
    } catch (const OutputError& e) {
        return console.Failed(e);
    }
    // A wrong answer has a status of its own, 4, so a script can tell it from a refused operand,
    // which is 1.
    return verdict.correct ? kCheckRight : kCheckWrong;
}

} // namespace schriftlich
