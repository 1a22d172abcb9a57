// schriftlich-render: draws one worksheet without a display, to PNG and/or to a
// list of drawing operations, through the same redraw the window runs.
#include "tools/opsjson.h"
#include "worksheet/integertext.h"
#include "worksheet/redraw.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace schriftlich;

namespace {

constexpr int kExitDrawn = 0;
// Returned for a refused operand and also when an output cannot be encoded or written.
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;
constexpr int kMaxSide = 16384;

const char* const kUsage =
    "usage: schriftlich-render MODE TEXT1 TEXT2 [--size WxH] [--png FILE] [--ops FILE]\n"
    "  MODE   multiplication or division\n"
    "  TEXT1  the first field's text, TEXT2 the second's, taken as they stand\n"
    "  --size the paint box in pixels (default 1022x609)\n"
    "  --png  the worksheet as PNG; --ops the drawing operations as JSON Lines;\n"
    "         FILE may be - for standard output (for one of them)\n";

// Prints the reason and the full usage, then hands back the status, so that main can return the
// call itself.
int UsageError(const QString& why) {
    std::fprintf(stderr, "schriftlich-render: %s\n%s", qPrintable(why), kUsage);
    return kExitUsage;
}

// Gives nothing for a wrong form and for a side outside 1 to kMaxSide: "0x10" fits the pattern but
// fails the range, as does "16385x1".
std::optional<QSize> ParseSize(const QString& text) {
    // At most five digits per side keep toInt within an int; the largest text that matches is
    // 99999.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return QSize(w, h);
}

// Writes `data` to the path, or to standard output for "-", and replaces what an existing file
// held. A failure is reported here, so callers only turn false into an exit status.
bool WriteTo(const QString& path, const QByteArray& data) {
    QFile file;
    const bool opened = path == QLatin1String("-")
                            ? file.open(stdout, QIODevice::WriteOnly)
                            : (file.setFileName(path), file.open(QIODevice::WriteOnly));
    // A write that takes fewer bytes than given counts as a failure too.
    if (!opened || file.write(data) != data.size()) {
        std::fprintf(stderr, "schriftlich-render: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The field texts are taken verbatim, so they are read before Qt sees the
    // command line: a text like "-platform" or "--size" is a text, not an option.
    if (argc < 4) return UsageError(QStringLiteral("MODE, TEXT1 and TEXT2 are required"));
    const QString modeName = QString::fromLocal8Bit(argv[1]);
    const QString text1 = QString::fromLocal8Bit(argv[2]);
    const QString text2 = QString::fromLocal8Bit(argv[3]);
    // QCommandLineParser takes the first entry for the program's name and skips it; without this
    // one the first real option would be lost.
    QStringList options{QStringLiteral("schriftlich-render")};
    for (int i = 4; i < argc; ++i)
        options << QString::fromLocal8Bit(argv[i]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Without a session (cron, CI, ssh) Qt would complain on every run.
        const QByteArray runtime =
            QDir::tempPath().toLocal8Bit() + "/schriftlich-runtime-" + QByteArray::number(getuid());
        // A folder left by an earlier run gives EEXIST and is used again. On other errors the
        // variable stays unset.
        if (mkdir(runtime.constData(), 0700) == 0 || errno == EEXIST)
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // A count of 1 shows Qt the program name alone. QGuiApplication keeps a reference to the
    // variable, so it must outlive `app` and is declared before it.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    // Has no value until a branch below sets it; the last branch returns, so it is not read unset.
    Mode mode;
    if (modeName == QLatin1String("multiplication"))
        mode = Mode::Multiplication;
    else if (modeName == QLatin1String("division"))
        mode = Mode::Division;
    else
        return UsageError(QStringLiteral("unknown mode '%1'").arg(modeName));

    QCommandLineParser parser;
    const QCommandLineOption sizeOption(QStringLiteral("size"), QString(), QStringLiteral("WxH"),
                                        QStringLiteral("1022x609"));
    const QCommandLineOption pngOption(QStringLiteral("png"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption opsOption(QStringLiteral("ops"), QString(), QStringLiteral("FILE"));
    parser.addOptions({sizeOption, pngOption, opsOption});
    if (!parser.parse(options)) return UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return UsageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    // Without --size the parser supplies the default "1022x609", which goes through the same
    // check.
    const auto size = ParseSize(parser.value(sizeOption));
    if (!size)
        return UsageError(QStringLiteral("--size takes WxH, each from 1 to %1").arg(kMaxSide));
    const QString pngPath = parser.value(pngOption);
    const QString opsPath = parser.value(opsOption);
    if (pngPath == QLatin1String("-") && opsPath == QLatin1String("-"))
        return UsageError(QStringLiteral("only one of --png and --ops can go to standard output"));

    DrawOps ops;
    // Stays empty when Redraw throws, and the code below takes that as the sign of a refused
    // operand.
    std::optional<Picture> picture;
    QString error;
    try {
        picture = Redraw(mode, text1, text2, *size, &ops);
    } catch (const EConvertError& e) {
        error = e.Message();
    }

    // The dump is written for a refused operand as well: its last line is then an error result
    // with the message, where a finished run has "drawn" or "blank".
    if (!opsPath.isEmpty()) {
        QByteArray dump = OpsHeaderLine(*size);
        for (const DrawOp& op : ops)
            dump += OpLine(op);
        dump += picture
                    ? ResultLine(picture->drawn ? QStringLiteral("drawn") : QStringLiteral("blank"))
                    : ResultLine(QStringLiteral("error"), error);
        if (!WriteTo(opsPath, dump)) return kExitRefused;
    }
    if (!picture) {
        std::fprintf(stderr, "%s\n", ErrorReportText(error).toLocal8Bit().constData());
        return kExitRefused;
    }
    if (!pngPath.isEmpty()) {
        // The image is encoded in memory first, so an encoder failure returns before the target
        // file is opened and emptied.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture->image.save(&buffer, "PNG") || !WriteTo(pngPath, png)) return kExitRefused;
    }
    // A blank sheet ends here too and counts as success; only the result line of the dump tells it
    // from a drawn one.
    return kExitDrawn;
}
