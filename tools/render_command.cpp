#include "tools/render_command.h"

#include "numbers/integertext.h"
#include "output/export.h"
#include "output/filewrite.h"
#include "output/opsjson.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace schriftlich {

namespace {

constexpr int kMaxSide = 16384;

const char* const kUsage =
    "usage: schriftlich-render MODE TEXT1 TEXT2 [--size WxH] [--png FILE] [--scale N]\n"
    "                          [--pdf FILE] [--svg FILE] [--ops FILE] [--text FILE]\n"
    "                          [--stage N] [--highlight] [--steps]\n"
    "       schriftlich-render --help | --version\n"
    "  MODE   multiplication or division\n"
    "  TEXT1  the first field's text, TEXT2 the second's, taken as they stand\n"
    "  --size the paint box in pixels (default 1022x609)\n"
    "  --png  the worksheet as PNG, drawn at --scale 1, 2 or 3 device pixels per\n"
    "         worksheet pixel (default 1)\n"
    "  --pdf  the worksheet on one A4 page as vector PDF; --svg as SVG\n"
    "  --ops  the drawing operations as JSON Lines\n"
    "         FILE may be - for standard output (for one of them)\n"
    "  --text the worksheet in words, one sentence per step and line (UTF-8)\n"
    "  --stage draw only steps 1..N of the worksheet (N >= 1; past the last step\n"
    "         the whole sheet), in every output\n"
    "  --highlight mark the newest step drawn, as the window's step mode does\n"
    "  --steps print the number of steps of the worksheet and exit\n"
    "exit status: 0 drawn or blank, 1 an operand was refused, 2 usage error,\n"
    "  3 an output could not be written or the surface not allocated (also when an\n"
    "  operand was refused; then both are reported); a failed run leaves no file\n";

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

// Every output of a run, written whole or not at all: the files are staged
// first and committed only once all of them and standard output are written, so
// a run that fails leaves no file of its own behind.
void WriteOutputs(const std::vector<std::pair<QString, QByteArray>>& outputs, QIODevice& out) {
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto& [path, data] : outputs)
        if (path != QLatin1String("-")) staged.push_back(std::make_unique<StagedFile>(path, data));
    for (const auto& [path, data] : outputs)
        if (path == QLatin1String("-")) WriteWhole(out, data, QStringLiteral("standard output"));
    for (const auto& file : staged)
        file->Commit();
}

QString SizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

std::optional<int> ParseScale(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const int scale = text.toInt();
    if (scale < kMinImageScale || scale > kMaxImageScale) return std::nullopt;
    return scale;
}

// SOURCE_DATE_EPOCH, the usual way to ask for reproducible output, fixes the
// PDF's creation date.
std::optional<PdfOptions> PdfOptionsFromEnvironment() {
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty()) return PdfOptions{};
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,12}$"));
    if (!form.match(QString::fromLatin1(epoch)).hasMatch()) return std::nullopt;
    return PdfOptions{QDateTime::fromSecsSinceEpoch(epoch.toLongLong(), Qt::UTC)};
}

std::optional<int> ParseStage(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const int stage = text.toInt();
    if (stage < 1) return std::nullopt;
    return stage;
}

// The sentences of the steps drawn, one per line.
QByteArray StepText(const Picture& picture, const StageView& view) {
    QByteArray text;
    if (picture.facts) {
        const QStringList& said = picture.facts->steps;
        const qsizetype shown =
            view.last > 0 ? std::min<qsizetype>(view.last, said.size()) : said.size();
        for (qsizetype i = 0; i < shown; ++i)
            text += said[i].toUtf8() + '\n';
    }
    return text;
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

    const Method* method = FindMethod(modeName);
    if (!method) return UsageError(err, QStringLiteral("unknown mode '%1'").arg(modeName));

    QCommandLineParser parser;
    const QCommandLineOption sizeOption(QStringLiteral("size"), QString(), QStringLiteral("WxH"),
                                        SizeText(kSheetSize));
    const QCommandLineOption pngOption(QStringLiteral("png"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption opsOption(QStringLiteral("ops"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("N"),
                                         QStringLiteral("1"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption svgOption(QStringLiteral("svg"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption textOption(QStringLiteral("text"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption stageOption(QStringLiteral("stage"), QString(), QStringLiteral("N"));
    const QCommandLineOption highlightOption(QStringLiteral("highlight"));
    const QCommandLineOption stepsOption(QStringLiteral("steps"));
    parser.addOptions({sizeOption, pngOption, opsOption, scaleOption, pdfOption, svgOption,
                       textOption, stageOption, highlightOption, stepsOption});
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
    const QString pdfPath = parser.value(pdfOption);
    const QString svgPath = parser.value(svgOption);
    const QString textPath = parser.value(textOption);
    if (QStringList{pngPath, opsPath, pdfPath, svgPath, textPath}.count(QStringLiteral("-")) > 1)
        return UsageError(err, QStringLiteral("only one output can go to standard output"));
    const auto scale = ParseScale(parser.value(scaleOption));
    if (!scale)
        return UsageError(
            err, QStringLiteral("--scale takes %1 to %2").arg(kMinImageScale).arg(kMaxImageScale));
    if (size->width() * *scale > kMaxSide || size->height() * *scale > kMaxSide)
        return UsageError(
            err, QStringLiteral("--size times --scale must stay within %1 pixels").arg(kMaxSide));
    const auto pdfOptions = PdfOptionsFromEnvironment();
    if (!pdfPath.isEmpty() && !pdfOptions)
        return UsageError(err,
                          QStringLiteral("SOURCE_DATE_EPOCH must be whole seconds since 1970"));
    StageView view;
    view.highlight = parser.isSet(highlightOption);
    if (parser.isSet(stageOption)) {
        const auto stage = ParseStage(parser.value(stageOption));
        if (!stage) return UsageError(err, QStringLiteral("--stage takes a step number from 1"));
        view.last = *stage;
    }

    Task task;
    task.mode = method->mode;
    task.text1 = text1;
    task.text2 = text2;
    task.size = *size;
    task.view = view;

    DrawOps ops;
    std::optional<Picture> picture;
    QString error;
    std::vector<std::pair<QString, QByteArray>> outputs;
    try {
        try {
            picture = Redraw(task, &ops);
        } catch (const EConvertError& e) {
            error = e.Message();
        }
        if (picture && parser.isSet(stepsOption)) {
            out.write(QByteArray::number(picture->steps) + '\n');
            return kExitDrawn;
        }
        if (picture && !textPath.isEmpty())
            outputs.emplace_back(textPath, StepText(*picture, view));
        if (!opsPath.isEmpty()) {
            QByteArray dump = OpsHeaderLine(*size);
            for (const DrawOp& op : ops)
                dump += OpLine(op);
            dump += picture ? ResultLine(picture->drawn ? QStringLiteral("drawn")
                                                        : QStringLiteral("blank"))
                            : ResultLine(QStringLiteral("error"), error);
            outputs.emplace_back(opsPath, dump);
        }
        if (picture && !pngPath.isEmpty()) {
            FileOptions png;
            png.scale = *scale;
            if (*scale == 1) png.picture = picture->image;
            outputs.emplace_back(pngPath, WorksheetFile(task, FileFormat::Png, png));
        }
        if (picture && !pdfPath.isEmpty()) {
            FileOptions pdf;
            pdf.pdf = *pdfOptions;
            outputs.emplace_back(pdfPath, WorksheetFile(task, FileFormat::Pdf, pdf));
        }
        if (picture && !svgPath.isEmpty())
            outputs.emplace_back(svgPath, WorksheetFile(task, FileFormat::Svg));
    } catch (const std::bad_alloc&) {
        Print(err, QStringLiteral("schriftlich-render: cannot allocate a worksheet of %1 "
                                  "pixels: out of memory\n")
                       .arg(SizeText(*size * *scale)));
        return kExitOutput;
    } catch (const OutputError& e) {
        Print(err, QStringLiteral("schriftlich-render: %1\n").arg(e.Message()));
        return kExitOutput;
    }

    std::optional<QString> writeError;
    try {
        WriteOutputs(outputs, out);
    } catch (const OutputError& e) {
        writeError = e.Message();
    }
    if (!picture) Print(err, ErrorReportText(error) + u'\n');
    if (writeError) {
        Print(err, QStringLiteral("schriftlich-render: %1\n").arg(*writeError));
        return kExitOutput;
    }
    if (!picture) return kExitRefused;
    return kExitDrawn;
}

} // namespace schriftlich
