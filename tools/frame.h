#pragma once

// The frame every command-line program of schriftlich is built in: its command
// line (operands, then options from one table), the help and --version, usage
// errors, its language, standard output and error, and the outputs it writes.
// A program is a table of operands and options and one function that runs on
// what they parsed; everything the programs share is said once here.

#include "notation/country.h"
#include "numbers/integertext.h"
#include "output/filewrite.h"
#include "redraw/task.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>
#include <span>
#include <sys/types.h>
#include <vector>

namespace schriftlich::cli {

// Exit statuses every program shares; status 1 means something of each program's own.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsage = 2;  // bad arguments; nothing written
inline constexpr int kExitOutput = 3; // an output could not be written; nothing left behind

// What a row of a table does with the argument it matched: takes it into the
// program's settings and returns nothing, or returns why it is refused (a usage
// error, in the user's language).
template <typename Settings>
using Apply = std::optional<QString> (*)(const QString& value, Settings& settings);

// An operand: one of the arguments before the options, taken verbatim (it may be
// empty or start with "-"). Its name is the placeholder in the help ("MODE").
template <typename Settings> struct Operand {
    const char* name; // translated in the program's context
    Apply<Settings> apply;
};

// An option, "--name VALUE" or "--name=VALUE", or "--name" alone for a switch.
// Each may be given once. The texts are translated in the program's context.
template <typename Settings> struct Option {
    const char* name;            // without the dashes: "size"
    const char* value = nullptr; // the value's placeholder ("WxH"); nullptr for a switch
    const char* help = "";       // its lines in the help, "\n" between them
    // The value names an output: "-" or a name of standard output goes there,
    // anything else is a file written whole. It may not be empty, and no two
    // outputs of a run may be the same file or stream.
    bool output = false;
    bool required = false;
    Apply<Settings> apply = nullptr;
    // May be given more than once; apply is called for each.
    bool repeatable = false;
};

// A line of the help's list of exit statuses.
struct ExitStatus {
    int status;
    const char* meaning; // translated in the program's context
};

// A program: its name, the context its texts are translated in, and its tables.
template <typename Settings> struct Program {
    const char* name;    // "schriftlich-render"
    const char* context; // "Render": the translation context of its texts
    std::span<const Operand<Settings>> operands;
    std::span<const Option<Settings>> options;
    QString (*about)(); // the help's text between the synopsis and the options, translated
    std::span<const ExitStatus> exits;
};

// The programs' language, chosen by a locale: German for German, English for any
// other. Installed for as long as it lives: the programs' own texts, and the
// messages of the layers below that the window shows too (exercises/messages.h).
class Language {
public:
    explicit Language(const QLocale& locale);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    QTranslator programs_;
    QTranslator messages_;
};

// Standard output and error of one run, and its messages.
class Console {
public:
    Console(const char* program, const char* context, QIODevice& out, QIODevice& err)
        : program_(program), context_(context), out_(out), err_(err) {}

    // A text of the program, in the user's language.
    QString Tr(const char* text) const;
    QIODevice& Out() { return out_; }
    QIODevice& Err() { return err_; }

    // All of `text` to standard output; throws OutputError naming it.
    void Print(const QByteArray& text);
    // "program: message" on standard error. What cannot be written there is lost:
    // there is no other place to say it.
    void Report(const QString& message);
    // An output that could not be written, in the user's language; returns kExitOutput.
    int Failed(const OutputError& error);

private:
    const char* program_;
    const char* context_;
    QIODevice& out_;
    QIODevice& err_;
};

// The outputs of a run, written together once all of them are made: files to a
// temporary file beside them, standard output and other open streams directly,
// and the files renamed into place only when every one is written, so that a
// run that fails leaves no file of its own behind.
class Outputs {
public:
    explicit Outputs(Console& console) : console_(console) {}
    void Add(const QString& path, const QByteArray& data);
    // Throws OutputError for the first that cannot be written.
    void Write();

private:
    Console& console_;
    std::vector<std::pair<QString, QByteArray>> outputs_;
};

// The name a message gives an output: "standard output" for "-" and its other
// names, the path as given for a file.
QString OutputName(const QString& path);

// Whether an output path is standard output: "-", /dev/stdout, /dev/fd/1, ...
bool ToStandardOutput(const QString& path);

// SOURCE_DATE_EPOCH, the usual way to ask for reproducible output: the moment
// it names, in UTC; an invalid date when it is not set; nothing when it is set
// to anything but whole seconds from 1970 to the end of 9999, the dates a PDF
// can carry.
std::optional<QDateTime> SourceDateEpoch();

// Why SourceDateEpoch gave nothing, in the user's language.
QString SourceDateEpochRefused();

// Whether two output paths end up in the same place: the same open stream, or the
// same file by its canonical path (through links, "./a" and "a"). /dev/null,
// which keeps nothing, is no conflict.
bool SameOutput(const QString& a, const QString& b);

// A text as a terminal may show it: every control character (C0, DEL, C1) as
// "\xNN", so that a refused text cannot move the cursor, recolour or clear the
// terminal it is echoed to.
QString Escaped(const QString& text);

// A refused operand in the user's language: a text that is no number, or one
// with a minus sign, in the programs' words ("'1.5.5' is not a number."; in
// German the window's "‚1.5.5‘ ist keine Zahl."), anything else in the
// worksheet's own words as the window reports them.
QString RefusalText(const EConvertError& refused);

// The methods' names as the programs write them: "multiplication, division,
// addition, subtraction".
QString MethodNames();
// The usage error of a name that is no method: "unknown mode 'x' (one of:
// multiplication, division, addition, subtraction)".
QString UnknownMethod(const QString& name);

// The usage error of an option of one method given with another: "--layout is
// for division only". The same words in every program.
QString OnlyFor(const QString& option, Mode method);
// The same for an option of the multiplication and the division ("--layout").
QString OnlyForMultiplicationAndDivision(const QString& option);

// The country and the forms a command line asks for. --country, --layout and
// --method may stand in any order, so they are taken together once all are read.
struct FormChoice {
    std::optional<Country> country;
    QString layout; // empty: the country's default
    std::optional<SubtractionMethod> method;
};

// The country a --country names; the usage error where it names none.
std::optional<QString> ChooseCountry(const QString& name, FormChoice& choice);

// The task set to the country with its default forms, then to the layout and
// method asked for; the usage error where the country has no such layout, or the
// method none to choose ("--layout takes compact or school").
std::optional<QString> ApplyFormChoice(const FormChoice& choice, TaskInput& task);

// Where a runtime folder for Qt may be: `folder` when it is a directory (not a
// link) owned by `uid` that no one else may enter, read or write (made with
// mode 0700 when it does not exist); else a private folder made afresh beside
// it with mkdtemp, which `made` receives so that it can be removed at the end;
// else nothing.
QByteArray RuntimeFolder(const QByteArray& folder, uid_t uid, QByteArray& made);

namespace detail {

// The parts of the frame that do not depend on a program's settings.
struct OptionView {
    QString name;  // without the dashes
    QString value; // placeholder, translated; empty for a switch
    QString help;  // translated
    bool output = false;
    bool required = false;
    bool repeatable = false;
};
struct ProgramView {
    const char* name;
    QStringList operands; // placeholders, translated
    std::vector<OptionView> options;
    QString about;
    std::vector<std::pair<int, QString>> exits;
};

// One option as matched on the command line.
struct Given {
    std::size_t option;
    QString value;
};
// Splits the arguments after the operands into options; returns the usage error
// when they do not fit the table: an unknown option, one given twice, a value
// missing or given to a switch, an output named empty or twice. --help or
// --version among them ends the matching and is returned in `asked`.
std::optional<QString> MatchOptions(const ProgramView& program, const QStringList& args,
                                    std::vector<Given>& given, QString& asked);
// Two outputs that are one file by device and inode: through a hard link, or a
// file named as an output that standard output or standard error was opened on
// (">" or ">>"), which replacing the file would lose.
std::optional<QString> SharedFile(const ProgramView& program, const std::vector<Given>& given,
                                  Console& console);
// A required option that is not given.
std::optional<QString> MissingOption(const ProgramView& program, const std::vector<Given>& given);
// --help or --version as the only argument: prints it and returns the status;
// too few operands: the usage error's status.
std::optional<int> Start(const ProgramView& program, const QStringList& args, Console& console);
// Prints the help ("--help") or the version ("--version"); returns the status.
int HelpOrVersion(const ProgramView& program, const QString& asked, Console& console);
int UsageError(const ProgramView& program, Console& console, const QString& why);

template <typename Settings>
ProgramView ViewOf(const Program<Settings>& program, const Console& console) {
    ProgramView view{program.name, {}, {}, program.about ? program.about() : QString(), {}};
    for (const auto& operand : program.operands)
        view.operands << console.Tr(operand.name);
    for (const auto& option : program.options)
        view.options.push_back(OptionView{
            QString::fromLatin1(option.name), option.value ? console.Tr(option.value) : QString(),
            console.Tr(option.help), option.output, option.required, option.repeatable});
    for (const ExitStatus& exit : program.exits)
        view.exits.emplace_back(exit.status, console.Tr(exit.meaning));
    return view;
}

} // namespace detail

// Reads the command line `args` (after the program's name) into `settings`:
// --help and --version (alone, or among the options), the operands, then the
// options of the table, each row's apply called in the order given. Returns the exit status when
// the run ends here (help, version, usage error, all reported), nothing when the program goes on
// with `settings`.
template <typename Settings>
std::optional<int> Parse(const Program<Settings>& program, const QStringList& args,
                         Console& console, Settings& settings) {
    const detail::ProgramView view = detail::ViewOf(program, console);
    if (const auto status = detail::Start(view, args, console)) return status;
    std::vector<detail::Given> given;
    QString asked;
    const QStringList rest = args.mid(qsizetype(program.operands.size()));
    if (auto why = detail::MatchOptions(view, rest, given, asked))
        return detail::UsageError(view, console, *why);
    if (!asked.isEmpty()) return detail::HelpOrVersion(view, asked, console);
    if (auto why = detail::SharedFile(view, given, console))
        return detail::UsageError(view, console, *why);

    for (std::size_t i = 0; i < program.operands.size(); ++i)
        if (const auto why = program.operands[i].apply(args[qsizetype(i)], settings))
            return detail::UsageError(view, console, *why);
    if (auto why = detail::MissingOption(view, given))
        return detail::UsageError(view, console, *why);
    for (const detail::Given& g : given)
        if (const auto why = program.options[g.option].apply(g.value, settings))
            return detail::UsageError(view, console, *why);
    return std::nullopt;
}

// A usage error found after parsing (a combination of options): reported with
// the synopsis; returns kExitUsage.
template <typename Settings>
int UsageError(const Program<Settings>& program, Console& console, const QString& why) {
    return detail::UsageError(detail::ViewOf(program, console), console, why);
}

// A command of the tools: its arguments after the program's name, standard
// output and standard error in; the exit status out.
using Command = int (*)(const QStringList& args, QIODevice& out, QIODevice& err);

// Runs `command` as the whole of a program without a display: the arguments are
// taken verbatim, before Qt sees the command line; Qt starts on the offscreen
// platform; the language follows the system's locale; standard output and error
// are written unbuffered, by descriptor, so that a full device, a closed stream
// or a closed pipe fails the write that meets it; a file size limit and a closed
// pipe fail a write instead of ending the process.
int RunHeadless(int argc, char** argv, Command command);

} // namespace schriftlich::cli
