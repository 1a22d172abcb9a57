// The command line read against a program's tables: operands, options, --help
// and --version, and the usage errors.

#include "tools/frame_parts.h"

#include <algorithm>

namespace schriftlich::cli::detail {

// The reason is reported first and the synopsis follows it on the error stream. The result is
// always kExitUsage, so a caller can return it directly as the program's exit status.
int UsageError(const ProgramView& program, Console& console, const QString& why) {
    console.Report(why);
    console.Err().write(Synopsis(program).toUtf8());
    return kExitUsage;
}

// Whatever is not exactly "--help" prints the version, so callers must pass one of the two words.
// A failed print becomes an exit status here and does not escape as an exception.
int HelpOrVersion(const ProgramView& program, const QString& asked, Console& console) {
    try {
        console.Print(asked == QLatin1String("--help")
                          ? Help(program).toUtf8()
                          : QByteArray(program.name) + " " SCHRIFTLICH_VERSION "\n");
    } catch (const OutputError& error) {
        return console.Failed(error);
    }
    return kExitSuccess;
}

// Gives an exit status when the run is already over, and nothing when reading may go on; then args
// holds at least one entry per operand. --help and --version count here only as the sole argument.
std::optional<int> Start(const ProgramView& program, const QStringList& args, Console& console) {
    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("--version")))
        return HelpOrVersion(program, args[0], console);
    // With three operands and two arguments, operands[2] is named: the first one left without a
    // text.
    if (args.size() < program.operands.size())
        return UsageError(program, console,
                          Frame::tr("%1 is missing").arg(program.operands[args.size()]));
    return std::nullopt;
}

// Returns the error text, or nothing. Nothing also comes back when `asked` is set, so test that
// before using `given`, which then holds just the options read so far. Operands must already be
// taken off `args`, since a plain word is refused.
std::optional<QString> MatchOptions(const ProgramView& program, const QStringList& args,
                                    std::vector<Given>& given, QString& asked) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("--version")) {
            asked = arg;
            return std::nullopt;
        }
        // "-x" is called an unknown option, while "-", "--", an empty text and plain words are
        // unexpected arguments.
        if (!arg.startsWith(QLatin1String("--")) || arg.size() == 2) {
            if (arg.startsWith(u'-') && arg.size() > 1 && arg != QLatin1String("--"))
                return Frame::tr("unknown option '%1'").arg(arg);
            return Frame::tr("unexpected argument '%1'").arg(arg);
        }
        QString name = arg.mid(2);
        std::optional<QString> value;
        // The first equals sign splits: "--title=a=b" gives the value "a=b". "--title=" gives an
        // empty value, which still differs from none.
        if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const auto found =
            std::find_if(program.options.begin(), program.options.end(),
                         [&](const OptionView& option) { return option.name == name; });
        if (found == program.options.end()) return Frame::tr("unknown option '--%1'").arg(name);
        const std::size_t index = std::size_t(found - program.options.begin());
        if (found->value.isEmpty()) {
            if (value) return Frame::tr("--%1 takes no value").arg(name);
            value = QString();
        } else if (!value) {
            // The next argument, whatever it looks like: "--pdf -", "--title -x".
            if (i + 1 == args.size()) return Frame::tr("--%1 needs %2").arg(name, found->value);
            value = args[++i];
        }
        // The table index identifies an option, so both spellings, "--size 5x5" and "--size=5x5",
        // count as the same one.
        for (const Given& earlier : given)
            if (earlier.option == index && !found->repeatable)
                return Frame::tr("--%1 is given more than once").arg(name);
        if (found->output && value->isEmpty())
            return Frame::tr("--%1 needs a file name (- for standard output)").arg(name);
        given.push_back(Given{index, *value});
    }

    // Starting b after a compares each pair once and names the two in the order given.
    for (std::size_t a = 0; a < given.size(); ++a) {
        const OptionView& first = program.options[given[a].option];
        if (!first.output) continue;
        for (std::size_t b = a + 1; b < given.size(); ++b) {
            const OptionView& second = program.options[given[b].option];
            if (!second.output || !SameOutput(given[a].value, given[b].value)) continue;
            if (ToStandardOutput(given[a].value))
                return Frame::tr("--%1 and --%2 both go to standard output; only one output can")
                    .arg(first.name, second.name);
            return Frame::tr("--%1 and --%2 name the same file '%3'")
                .arg(first.name, second.name, given[b].value);
        }
    }
    return std::nullopt;
}

// Walks the table, not the arguments, so the first missing option in table order is named. `given`
// must be complete by then.
std::optional<QString> MissingOption(const ProgramView& program, const std::vector<Given>& given) {
    for (std::size_t index = 0; index < program.options.size(); ++index) {
        const OptionView& option = program.options[index];
        const bool present = std::any_of(given.begin(), given.end(),
                                         [&](const Given& g) { return g.option == index; });
        if (option.required && !present) return Frame::tr("%1 is required").arg(OptionCall(option));
    }
    return std::nullopt;
}

} // namespace schriftlich::cli::detail
