#include "tools/render_command.h"

#include "numbers/integertext.h"
#include "output/filewrite.h"
#include "output/opsjson.h"
#include "redraw/redraw.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace schriftlich {

namespace {

constexpr int kMaxSide = 16384;

const char* const kUsage =
    "usage: schriftlich-render MODE TEXT1 TEXT2 [--size WxH] [--png FILE] [--ops FILE]\n"
    "                          [--text FILE] [--stage N] [--highlight] [--steps]\n"
    "       schriftlich-render --help | --version\n"
    "  MODE   multiplication or division\n"
    "  TEXT1  the first field's text, TEXT2 the second's, taken as they stand\n"
    "  --size the paint box in pixels (default 1022x609)\n"
    "  --png  the worksheet as PNG; --ops the drawing operations as JSON Lines;\n"
    "         FILE may be - for standard output (for one of them)\n"
    "  --text the worksheet in words, one sentence per step and line (UTF-8)\n"
    "  --stage draw only steps 1..N of the worksheet (N >= 1; past the last step\n"
    "         the whole sheet), in every output\n"
    "  --highlight mark the newest step drawn, as the window's step mode does\n"
    "  --steps print the number of steps of the worksheet and exit\n"
    "exit status: 0 drawn or blank, 1 an operand was refused, 2 usage error\n";

void Print(QIODevice& device, const QString& text) {
    device.write(text.toLocal8Bit());
}

int UsageError(QIODevice& err, const QString& why) {
    Print(err, QStringLiteral("schriftlich-render: %1\n").arg(why));
    err.write(kUsage);
    return kExitUsage;
}

std::optional<QSize> ParseSize(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return QSize(w, h);
}

bool WriteTo(const QString& path, const QByteArray& data, QIODevice& out, QIODevice& err) {
    bool written = false;
    if (path == QLatin1String("-")) {
        written = out.write(data) == data.size();
    } else {
        QFile file(path);
        written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    }
    if (!written) Print(err, QStringLiteral("schriftlich-render: cannot write %1\n").arg(path));
    return written;
}

std::optional<int> ParseStage(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const int stage = text.toInt();
    if (stage < 1) return std::nullopt;
    return stage;
}

// The sentences of the steps drawn, one per line; nothing for a blank sheet.
bool WriteText(const QString& path, const Picture& picture, const StageView& view, QIODevice& out,
               QIODevice& err) {
    QByteArray text;
    if (picture.facts) {
        const QStringList& said = picture.facts->steps;
        const qsizetype shown =
            view.last > 0 ? std::min<qsizetype>(view.last, said.size()) : said.size();
        for (qsizetype i = 0; i < shown; ++i)
            text += said[i].toUtf8() + '\n';
    }
    try {
        if (path == QLatin1String("-"))
            WriteWhole(out, text, QStringLiteral("standard output"));
        else
            WriteWholeFile(path, text);
    } catch (const OutputError& e) {
        Print(err, QStringLiteral("schriftlich-render: %1\n").arg(e.Message()));
        return false;
    }
    return true;
}

} // namespace

int RunRender(const QStringList& args, QIODevice& out, QIODevice& err) {
    if (args.size() == 1 && args.front() == QLatin1String("--help")) {
        out.write(kUsage);
        return kExitDrawn;
    }
    if (args.size() == 1 && args.front() == QLatin1String("--version")) {
        out.write("schriftlich-render " SCHRIFTLICH_VERSION "\n");
        return kExitDrawn;
    }
    if (args.size() < 3)
        return UsageError(err, QStringLiteral("MODE, TEXT1 and TEXT2 are required"));
    const QString& modeName = args[0];
    const QString& text1 = args[1];
    const QString& text2 = args[2];

    Mode mode;
    if (modeName == QLatin1String("multiplication"))
        mode = Mode::Multiplication;
    else if (modeName == QLatin1String("division"))
        mode = Mode::Division;
    else
        return UsageError(err, QStringLiteral("unknown mode '%1'").arg(modeName));

    QCommandLineParser parser;
    const QCommandLineOption sizeOption(QStringLiteral("size"), QString(), QStringLiteral("WxH"),
                                        QStringLiteral("1022x609"));
    const QCommandLineOption pngOption(QStringLiteral("png"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption opsOption(QStringLiteral("ops"), QString(), QStringLiteral("FILE"));
    parser.addOptions({sizeOption, pngOption, opsOption});
    const QCommandLineOption textOption(QStringLiteral("text"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption stageOption(QStringLiteral("stage"), QString(), QStringLiteral("N"));
    const QCommandLineOption highlightOption(QStringLiteral("highlight"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"));
    parser.addOptions({textOption, stageOption, highlightOption, stepsOption});
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("schriftlich-render")} + args.mid(3)))
        return UsageError(err, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return UsageError(
            err,
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    const auto size = ParseSize(parser.value(sizeOption));
    if (!size)
        return UsageError(err, QStringLiteral("--size takes WxH, each from 1 to %1").arg(kMaxSide));
    const QString pngPath = parser.value(pngOption);
    const QString opsPath = parser.value(opsOption);
    if (pngPath == QLatin1String("-") && opsPath == QLatin1String("-"))
        return UsageError(err,
                          QStringLiteral("only one of --png and --ops can go to standard output"));
    const QString textPath = parser.value(textOption);
    if (textPath == QLatin1String("-") &&
        (pngPath == QLatin1String("-") || opsPath == QLatin1String("-")))
        return UsageError(err, QStringLiteral("only one output can go to standard output"));
    StageView view;
    view.highlight = parser.isSet(highlightOption);
    if (parser.isSet(stageOption)) {
        const auto stage = ParseStage(parser.value(stageOption));
        if (!stage) return UsageError(err, QStringLiteral("--stage takes a step number from 1"));
        view.last = *stage;
    }

    DrawOps ops;
    std::optional<Picture> picture;
    QString error;
    try {
        picture = Redraw(mode, text1, text2, *size, &ops, view);
    } catch (const EConvertError& e) {
        error = e.Message();
    }

    if (picture && parser.isSet(stepsOption)) {
        out.write(QByteArray::number(picture->steps) + '\n');
        return kExitDrawn;
    }
    if (!textPath.isEmpty() && picture && !WriteText(textPath, *picture, view, out, err))
        return kExitRefused;
    if (!opsPath.isEmpty()) {
        QByteArray dump = OpsHeaderLine(*size);
        for (const DrawOp& op : ops)
            dump += OpLine(op);
        dump += picture
                    ? ResultLine(picture->drawn ? QStringLiteral("drawn") : QStringLiteral("blank"))
                    : ResultLine(QStringLiteral("error"), error);
        if (!WriteTo(opsPath, dump, out, err)) return kExitRefused;
    }
    if (!picture) {
        Print(err, ErrorReportText(error) + u'\n');
        return kExitRefused;
    }
    if (!pngPath.isEmpty()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture->image.save(&buffer, "PNG") || !WriteTo(pngPath, png, out, err))
            return kExitRefused;
    }
    return kExitDrawn;
}

} // namespace schriftlich
