#include "tools/sheet_command.h"

#include "exercises/generate.h"
#include "exercises/sheetpdf.h"
#include "output/filewrite.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <optional>
#include <utility>

namespace schriftlich {

namespace {

const char* const kUsage =
    "usage: schriftlich-sheet MODE [--count N] [--digits D1:D2] [--decimals K1:K2]\n"
    "                         [--kind KIND] [--seed S] [--title TEXT] --pdf FILE\n"
    "       schriftlich-sheet --help | --version\n"
    "  MODE        multiplication or division\n"
    "  --count     number of tasks, 1 to 40 (default 12)\n"
    "  --digits    digits of the first and the second number, each 1 to 9\n"
    "              (default 3:2 for multiplication, 3:1 for division; a dividend has\n"
    "              at least as many digits as its divisor)\n"
    "  --decimals  multiplication: decimals of each factor, at most its digits\n"
    "              (default 0:0; as many as its digits make it \"0,...\")\n"
    "  --kind      division: exact, terminating, repeating or any (default)\n"
    "  --seed      the same seed and options give the same sheet (default: chosen\n"
    "              and printed); the sheet's footer shows it as \"Nr. S\"\n"
    "  --title     the task pages' title\n"
    "  --pdf       the sheet as an A4 PDF: task pages, then the solutions;\n"
    "              FILE may be - for standard output\n"
    "exit status: 0 written, 2 usage error or impossible choices (nothing written),\n"
    "3 the file could not be written (nothing left behind)\n";

void Print(QIODevice& device, const QString& text) {
    device.write(text.toUtf8());
}

int UsageError(QIODevice& err, const QString& why) {
    Print(err, QStringLiteral("schriftlich-sheet: %1\n").arg(why));
    err.write(kUsage);
    return kSheetUsage;
}

// "3:2" -> (3, 2); the ranges are checked with the other options.
std::optional<std::pair<int, int>> ParsePair(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

int RunSheet(const QStringList& args, QIODevice& out, QIODevice& err) {
    if (args.size() == 1 && args.front() == QLatin1String("--help")) {
        out.write(kUsage);
        return kSheetWritten;
    }
    if (args.size() == 1 && args.front() == QLatin1String("--version")) {
        out.write("schriftlich-sheet " SCHRIFTLICH_VERSION "\n");
        return kSheetWritten;
    }
    if (args.isEmpty()) return UsageError(err, QStringLiteral("MODE is required"));

    Mode mode;
    if (args[0] == QLatin1String("multiplication"))
        mode = Mode::Multiplication;
    else if (args[0] == QLatin1String("division"))
        mode = Mode::Division;
    else
        return UsageError(err, QStringLiteral("unknown mode '%1'").arg(args[0]));
    ExerciseOptions options = DefaultOptions(mode);

    QCommandLineParser parser;
    const QCommandLineOption countOption(QStringLiteral("count"), QString(), QStringLiteral("N"));
    const QCommandLineOption digitsOption(QStringLiteral("digits"), QString(),
                                          QStringLiteral("D1:D2"));
    const QCommandLineOption decimalsOption(QStringLiteral("decimals"), QString(),
                                            QStringLiteral("K1:K2"));
    const QCommandLineOption kindOption(QStringLiteral("kind"), QString(), QStringLiteral("KIND"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption titleOption(QStringLiteral("title"), QString(),
                                         QStringLiteral("TEXT"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QString(), QStringLiteral("FILE"));
    parser.addOptions({countOption, digitsOption, decimalsOption, kindOption, seedOption,
                       titleOption, pdfOption});
    if (!parser.parse(QStringList{QStringLiteral("schriftlich-sheet")} + args.mid(1)))
        return UsageError(err, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return UsageError(
            err,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    for (const QCommandLineOption* option : {&countOption, &digitsOption, &decimalsOption,
                                             &kindOption, &seedOption, &titleOption, &pdfOption})
        if (parser.values(*option).size() > 1)
            return UsageError(
                err, QStringLiteral("--%1 given more than once").arg(option->names().front()));

    if (parser.isSet(countOption)) {
        bool ok = false;
        options.count = parser.value(countOption).toInt(&ok);
        if (!ok) return UsageError(err, QStringLiteral("--count takes a number from 1 to 40"));
    }
    if (parser.isSet(digitsOption)) {
        const auto digits = ParsePair(parser.value(digitsOption));
        if (!digits) return UsageError(err, QStringLiteral("--digits takes D1:D2, such as 4:2"));
        std::tie(options.digits1, options.digits2) = *digits;
    }
    if (parser.isSet(decimalsOption)) {
        if (mode != Mode::Multiplication)
            return UsageError(err, QStringLiteral("--decimals is for multiplication only"));
        const auto decimals = ParsePair(parser.value(decimalsOption));
        if (!decimals)
            return UsageError(err, QStringLiteral("--decimals takes K1:K2, such as 1:1"));
        std::tie(options.decimals1, options.decimals2) = *decimals;
    }
    if (parser.isSet(kindOption)) {
        if (mode != Mode::Division)
            return UsageError(err, QStringLiteral("--kind is for division only"));
        const auto kind = DivisionKindNamed(parser.value(kindOption));
        if (!kind)
            return UsageError(err,
                              QStringLiteral("--kind takes exact, terminating, repeating or any"));
        options.kind = *kind;
    }
    const bool seedGiven = parser.isSet(seedOption);
    if (seedGiven) {
        const auto seed = ParseSeed(parser.value(seedOption));
        if (!seed)
            return UsageError(
                err, QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615"));
        options.seed = *seed;
    }
    const QString title =
        parser.isSet(titleOption) ? parser.value(titleOption) : DefaultTitle(mode);
    const QString path = parser.value(pdfOption);
    if (path.isEmpty()) return UsageError(err, QStringLiteral("--pdf FILE is required"));

    try {
        CheckOptions(options);
    } catch (const ExerciseError& e) {
        return UsageError(err, e.Message());
    }
    if (!seedGiven) options.seed = ChooseSeed();

    QByteArray pdf;
    try {
        pdf = ExerciseSheetPdf(options, GenerateExercises(options), title);
    } catch (const ExerciseError& e) {
        Print(err, QStringLiteral("schriftlich-sheet: %1\n").arg(e.Message()));
        return kSheetUsage;
    } catch (const std::logic_error& e) {
        Print(err, QStringLiteral("schriftlich-sheet: %1\n").arg(QString::fromUtf8(e.what())));
        return kSheetFault;
    }

    try {
        if (path == QLatin1String("-"))
            WriteWhole(out, pdf, QStringLiteral("standard output"));
        else
            WriteWholeFile(path, pdf);
    } catch (const OutputError& e) {
        Print(err, QStringLiteral("schriftlich-sheet: %1\n").arg(e.Message()));
        return kSheetNotSaved;
    }
    if (!seedGiven) {
        const QString note =
            QStringLiteral("Nr. %1 (the same sheet again: --seed %1)\n").arg(options.seed);
        Print(path == QLatin1String("-") ? err : out, note);
    }
    return kSheetWritten;
}

} // namespace schriftlich
