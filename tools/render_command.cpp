/*
 * Turns a mode, two operand texts and a set of options into one calculation worksheet, written as
 * PNG, PDF, SVG, JSON Lines or sentences. Each table row checks its argument and stores it in a
 * RenderSettings; the choice of forms is then applied to the task, and the combinations are
 * checked after that. RunRender lays the sheet out once without pixels, builds each requested
 * output in memory and then writes them together. A refused operand does not end the run at once:
 * the operations dump is still made and records the refusal, while the other outputs are skipped.
 */
#include "tools/render_command.h"

#include "division/options.h"
#include "numbers/integertext.h"
#include "output/export.h"
#include "output/opsjson.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <new>
#include <optional>

namespace schriftlich {

namespace {

// The render command's texts are translated in the context "Render".
struct Render {
    Q_DECLARE_TR_FUNCTIONS(Render)
};

using Refusal = std::optional<QString>;

// Limits a side twice: as given to --size, and again in CheckTogether after multiplying by
// --scale. Both error messages print this constant, so they follow a change to it.
constexpr int kMaxSide = 16384;

// What a run is asked for. The operands and options fill in the task directly,
// so the task is built in one place: the table below.
struct RenderSettings {
    TaskInput task;
    // Held apart from the task while options are read; RunRender merges it through ApplyFormChoice
    // once parsing is over.
    cli::FormChoice forms;
    int scale = 1;
    bool steps = false;
    // The outputs, empty when not asked for.
    QString png, pdf, svg, ops, text;
};

// Writes a size in the form ParseSize reads, so the out-of-memory message looks like the option:
// 1022 by 609 gives "1022x609".
QString SizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

std::optional<QSize> ParseSize(const QString& text) {
    // At most five digits a side, enough for 16384 and too few to overflow toInt. The pattern has
    // no sign and only a lower-case x, so "-5x10" and "10X10" are refused.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    // The pattern still lets through "0x600" and "20000x600"; the range check turns them away.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    return QSize(w, h);
}

std::optional<int> ParseScale(const QString& text) {
    // One digit keeps the product with a side far inside an int: even 9 times 16384 is 147456.
    // "12" fails here, before the range is looked at.
    static const QRegularExpression form(QStringLiteral("^[0-9]$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const int scale = text.toInt();
    if (scale < kMinImageScale || scale > kMaxImageScale) return std::nullopt;
    return scale;
}

std::optional<int> ParseStage(const QString& text) {
    // Nine digits reach 999999999, which fits an int, so toInt cannot overflow; a tenth digit is
    // refused rather than cut off.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,9}$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const int stage = text.toInt();
    // Zero must not get through: StepText takes a last step of 0 as no limit, so "--stage 0" would
    // give the whole sheet.
    if (stage < 1) return std::nullopt;
    return stage;
}

// SOURCE_DATE_EPOCH, the usual way to ask for reproducible output, fixes the
// PDF's creation date; nothing when it is not a date a PDF can carry.
std::optional<PdfOptions> PdfOptionsFromEnvironment() {
    // Three results are kept apart: no value at all is a refusal, which CheckTogether makes a
    // usage error; an invalid date gives default options; a valid one is passed on to the PDF.
    const auto date = cli::SourceDateEpoch();
    if (!date) return std::nullopt;
    if (!date->isValid()) return PdfOptions{};
    return PdfOptions{*date};
}

// The operands by position. QT_TRANSLATE_NOOP only marks a text for translation and leaves it as
// it is, which a table built before any translator is installed needs; the lookup comes later.
const cli::Operand<RenderSettings> kOperands[] = {
    {QT_TRANSLATE_NOOP("Render", "MODE"),
     [](const QString& name, RenderSettings& s) -> Refusal {
         const Method* method = FindMethod(name);
         if (!method) return cli::UnknownMethod(name);
         // The rows of --estimate, --no-minus, --remainder and --method compare against this mode,
         // so it has to be set before they are applied.
         s.task.mode = method->mode;
         return {};
     }},
    {QT_TRANSLATE_NOOP("Render", "TEXT1"),
     [](const QString& text, RenderSettings& s) -> Refusal {
         s.task.text1 = text;
         return {};
     }},
    {QT_TRANSLATE_NOOP("Render", "TEXT2"),
     [](const QString& text, RenderSettings& s) -> Refusal {
         s.task.text2 = text;
         return {};
     }},
};

// Every option of the command, one row each: a new option is a new row.
const cli::Option<RenderSettings> kOptions[] = {
    {.name = "size",
     .value = QT_TRANSLATE_NOOP("Render", "WxH"),
     .help = QT_TRANSLATE_NOOP("Render", "the paint box in pixels (default 1022x609)"),
     .apply = [](const QString& value, RenderSettings& s) -> Refusal {
         const auto size = ParseSize(value);
         if (!size) return Render::tr("--size takes WxH, each from 1 to %1").arg(kMaxSide);
         s.task.size = *size;
         return {};
     }},
    {.name = "png",
     .value = QT_TRANSLATE_NOOP("Render", "FILE"),
     .help = QT_TRANSLATE_NOOP("Render", "the worksheet as PNG, as the window shows it"),
     .output = true,
     .apply = [](const QString& path, RenderSettings& s) -> Refusal {
         s.png = path;
         return {};
     }},
    {.name = "scale",
     .value = QT_TRANSLATE_NOOP("Render", "N"),
     .help = QT_TRANSLATE_NOOP("Render", "the PNG drawn at 1, 2 or 3 device pixels per\n"
                                         "worksheet pixel (default 1)"),
     .apply = [](const QString& value, RenderSettings& s) -> Refusal {
         const auto scale = ParseScale(value);
         if (!scale)
             return Render::tr("--scale takes %1 to %2").arg(kMinImageScale).arg(kMaxImageScale);
         s.scale = *scale;
         return {};
     }},
    {.name = "pdf",
     .value = QT_TRANSLATE_NOOP("Render", "FILE"),
     .help = QT_TRANSLATE_NOOP("Render", "the worksheet on one A4 page as vector PDF\n"
                                         "(SOURCE_DATE_EPOCH sets its date)"),
     .output = true,
     .apply = [](const QString& path, RenderSettings& s) -> Refusal {
         s.pdf = path;
         return {};
     }},
    {.name = "svg",
     .value = QT_TRANSLATE_NOOP("Render", "FILE"),
     .help = QT_TRANSLATE_NOOP("Render", "the worksheet as SVG"),
     .output = true,
     .apply = [](const QString& path, RenderSettings& s) -> Refusal {
         s.svg = path;
         return {};
     }},
    {.name = "ops",
     .value = QT_TRANSLATE_NOOP("Render", "FILE"),
     .help = QT_TRANSLATE_NOOP("Render", "the drawing operations as JSON Lines"),
     .output = true,
     .apply = [](const QString& path, RenderSettings& s) -> Refusal {
         s.ops = path;
         return {};
     }},
    {.name = "text",
     .value = QT_TRANSLATE_NOOP("Render", "FILE"),
     .help = QT_TRANSLATE_NOOP("Render", "the worksheet in words, one sentence per step\n"
                                         "and line (UTF-8)"),
     .output = true,
     .apply = [](const QString& path, RenderSettings& s) -> Refusal {
         s.text = path;
         return {};
     }},
    {.name = "stage",
     .value = QT_TRANSLATE_NOOP("Render", "N"),
     .help = QT_TRANSLATE_NOOP("Render", "only steps 1 to N (N >= 1; past the last step\n"
                                         "the whole sheet), in every output"),
     .apply = [](const QString& value, RenderSettings& s) -> Refusal {
         const auto stage = ParseStage(value);
         if (!stage) return Render::tr("--stage takes a step number from 1");
         // Not compared with the number of steps, which is unknown until the layout. StepText cuts
         // a larger number down to the steps there are.
         s.task.view.last = *stage;
         return {};
     }},
    {.name = "highlight",
     .help = QT_TRANSLATE_NOOP("Render", "mark the newest step drawn, as the window's\n"
                                         "step mode does"),
     .apply = [](const QString&, RenderSettings& s) -> Refusal {
         s.task.view.highlight = true;
         return {};
     }},
    {.name = "steps",
     .help = QT_TRANSLATE_NOOP("Render", "print the number of steps of the worksheet\n"
                                         "and write nothing else"),
     .apply = [](const QString&, RenderSettings& s) -> Refusal {
         s.steps = true;
         return {};
     }},
    {.name = "layout",
     .value = QT_TRANSLATE_NOOP("Render", "NAME"),
     .help = QT_TRANSLATE_NOOP("Render", "how a division is written down: compact\n"
                                         "(default), school or short; a multiplication:\n"
                                         "compact (default) or school; with --country\n"
                                         "another country's own forms"),
     .apply = [](const QString& name, RenderSettings& s) -> Refusal {
         // Stored unchecked, because which names are valid depends on the mode and the country. A
         // bad name can therefore only come to light in ApplyFormChoice, after parsing.
         s.forms.layout = name;
         return {};
     }},
    {.name = "country",
     .value = QT_TRANSLATE_NOOP("Render", "CODE"),
     .help = QT_TRANSLATE_NOOP("Render", "whose classroom the worksheet is written for:\n"
                                         "de (Germany, the default), at, us or gb, or\n"
                                         "the country's English name; it sets the forms\n"
                                         "(--layout names the country's own) and the words"),
     .apply = [](const QString& name, RenderSettings& s) -> Refusal {
         return cli::ChooseCountry(name, s.forms);
     }},
    {.name = "estimate",
     .help = QT_TRANSLATE_NOOP("Render", "an Überschlag beside the task, the factors\n"
                                         "rounded (multiplication, school)"),
     .apply = [](const QString&, RenderSettings& s) -> Refusal {
         // Refused instead of ignored, so that an option without effect does not go unnoticed.
         // --no-minus, --remainder and --method do the same for their modes.
         if (s.task.mode != Mode::Multiplication)
             return cli::OnlyFor(QStringLiteral("estimate"), Mode::Multiplication);
         s.task.multiplication.estimate = true;
         return {};
     }},
    {.name = "no-minus",
     .help = QT_TRANSLATE_NOOP("Render", "subtrahends without their minus sign (school)"),
     .apply = [](const QString&, RenderSettings& s) -> Refusal {
         if (s.task.mode != Mode::Division)
             return cli::OnlyFor(QStringLiteral("no-minus"), Mode::Division);
         s.task.division.minus = false;
         return {};
     }},
    {.name = "remainder",
     .help = QT_TRANSLATE_NOOP("Render", "divide with remainder, \"17 : 5 = 3 Rest 2\"\n"
                                         "(school and short)"),
     .apply = [](const QString&, RenderSettings& s) -> Refusal {
         if (s.task.mode != Mode::Division)
             return cli::OnlyFor(QStringLiteral("remainder"), Mode::Division);
         s.task.division.remainder = true;
         return {};
     }},
    {.name = "method",
     .value = QT_TRANSLATE_NOOP("Render", "METHOD"),
     .help = QT_TRANSLATE_NOOP("Render", "how a subtraction is written: unbundle (a unit\n"
                                         "of the next place taken apart, the default) or\n"
                                         "complement (counted up from below)"),
     .apply = [](const QString& value, RenderSettings& s) -> Refusal {
         if (s.task.mode != Mode::Subtraction)
             return cli::OnlyFor(QStringLiteral("method"), Mode::Subtraction);
         const auto method = SubtractionMethodNamed(value);
         if (!method) return Render::tr("--method takes unbundle or complement");
         // Goes into the forms, not into the task like the division switches, and so reaches the
         // task through ApplyFormChoice.
         s.forms.method = *method;
         return {};
     }},
};

const cli::ExitStatus kExits[] = {
    {kExitDrawn, QT_TRANSLATE_NOOP("Render", "drawn, or blank (operands that are not accepted)")},
    {kExitRefused, QT_TRANSLATE_NOOP("Render", "an operand was refused; the message on standard "
                                               "error")},
    {kExitUsage, QT_TRANSLATE_NOOP("Render", "usage error; nothing written")},
    {kExitOutput, QT_TRANSLATE_NOOP("Render", "an output could not be written or the surface\n"
                                              "not allocated; no file of the run is left\n"
                                              "behind (also when an operand was refused:\n"
                                              "then both are reported)")},
};

// A function and not a fixed text: tr has to run when the help is asked for, with the translator
// in place, and the method names are filled in at that time.
QString About() {
    return Render::tr("  MODE   the method: %1 (or its German name, in any case)\n"
                      "  TEXT1  the first field's text, TEXT2 the second's, taken as they stand\n"
                      "  FILE   a file, or - for standard output (for one of the outputs)")
        .arg(cli::MethodNames());
}

// The second text is the translation context. It must equal the one in the QT_TRANSLATE_NOOP marks
// and the name of the struct Render, or the lookups miss.
const cli::Program<RenderSettings> kRender{
    "schriftlich-render", "Render", kOperands, kOptions, About, kExits};

// What the options allow only together.
Refusal CheckTogether(const RenderSettings& s) {
    // Each side is checked by itself: at scale 3 a width of 5461 gives 16383 and passes, 5462
    // gives 16386 and is refused.
    if (s.task.size.width() * s.scale > kMaxSide || s.task.size.height() * s.scale > kMaxSide)
        return Render::tr("--size times --scale must stay within %1 pixels").arg(kMaxSide);
    // Looked at only when a PDF is asked for, so an unusable SOURCE_DATE_EPOCH does not stop a run
    // that writes just an SVG.
    if (!s.pdf.isEmpty() && !PdfOptionsFromEnvironment()) return cli::SourceDateEpochRefused();
    // Cannot be tested in the option's own row, since the layout is not settled until the forms
    // are applied.
    if (s.task.multiplication.estimate &&
        s.task.multiplication.layout != MultiplicationLayout::School)
        return Render::tr("--estimate needs --layout school");
    return {};
}

// The sentences of the steps drawn, one per line; a blank sheet's words.
QByteArray StepText(const WorksheetDrawing& drawing, const TaskInput& task) {
    // With five steps, a last step of 3 gives three lines, 9 gives five, and 0 gives all five.
    const StageView& view = task.view;
    QByteArray text;
    if (!drawing.facts) text = BlankWords(task).toUtf8() + '\n';
    if (drawing.facts) {
        const QStringList& said = drawing.facts->steps;
        const qsizetype shown =
            view.last > 0 ? std::min<qsizetype>(view.last, said.size()) : said.size();
        for (qsizetype i = 0; i < shown; ++i)
            text += said[i].toUtf8() + '\n';
    }
    return text;
}

QByteArray OpsDump(QSize size, const DrawOps& ops, const std::optional<WorksheetDrawing>& drawing,
                   const QString& refusal) {
    // One line for the size, one per operation and a closing result line: "drawn", "blank", or
    // "error" with the message when there is no drawing.
    QByteArray dump = OpsHeaderLine(size);
    for (const DrawOp& op : ops)
        dump += OpLine(op);
    if (!drawing) return dump + ResultLine(QStringLiteral("error"), refusal);
    return dump + ResultLine(drawing->drawn ? QStringLiteral("drawn") : QStringLiteral("blank"));
}

} // namespace

int RunRender(const QStringList& args, QIODevice& out, QIODevice& err) {
    cli::Console console(kRender.name, kRender.context, out, err);
    RenderSettings settings;
    if (const auto status = cli::Parse(kRender, args, console, settings)) return *status;
    // Must come before CheckTogether, which reads the multiplication layout.
    if (const auto why = cli::ApplyFormChoice(settings.forms, settings.task))
        return cli::UsageError(kRender, console, *why);
    if (const auto why = CheckTogether(settings)) return cli::UsageError(kRender, console, *why);
    const TaskInput& task = settings.task;

    // Laid out first, without pixels: the steps, the words and the operations
    // need no surface, and a refused operand needs none either.
    DrawOps ops;
    // Empty means that an operand was refused. A blank sheet is still a drawing, so it gets its
    // outputs and ends with kExitDrawn.
    std::optional<WorksheetDrawing> drawing;
    QString refusal;
    QString refusalShown; // in the user's language, for standard error
    try {
        drawing = LayOutWorksheet(task, &ops);
    } catch (const EConvertError& e) {
        // The exception's own message goes into the operations dump, independent of the user's
        // language; the translated and escaped one goes to standard error.
        refusal = e.Message();
        refusalShown = cli::Escaped(cli::RefusalText(e));
    }
    const auto reportRefusal = [&] {
        if (!drawing) err.write((refusalShown + u'\n').toUtf8());
    };

    // Returns before any output is made, so files named beside --steps are not touched.
    if (settings.steps) {
        reportRefusal();
        if (!drawing) return kExitRefused;
        try {
            console.Print(QByteArray::number(drawing->steps) + '\n');
        } catch (const OutputError& e) {
            return console.Failed(e);
        }
        return kExitDrawn;
    }

    // Every output is made before any is written, and written together.
    cli::Outputs outputs(console);
    // Kept instead of returned from the handler, so that the refusal is reported first and both
    // messages appear.
    std::optional<OutputError> failed;
    bool outOfMemory = false;
    try {
        if (drawing && !settings.text.isEmpty())
            outputs.Add(settings.text, StepText(*drawing, task));
        // The one output made without a drawing, so that a reader of the dump finds the refusal in
        // it.
        if (!settings.ops.isEmpty())
            outputs.Add(settings.ops, OpsDump(task.size, ops, drawing, refusal));
        if (drawing && !settings.png.isEmpty()) {
            FileOptions png;
            png.scale = settings.scale;
            outputs.Add(settings.png, WorksheetFile(task, FileFormat::Png, png));
        }
        if (drawing && !settings.pdf.isEmpty()) {
            FileOptions pdf;
            // Safe to dereference because CheckTogether has already ended the run if a PDF was
            // asked for and this came back empty.
            pdf.pdf = *PdfOptionsFromEnvironment();
            outputs.Add(settings.pdf, WorksheetFile(task, FileFormat::Pdf, pdf));
        }
        if (drawing && !settings.svg.isEmpty())
            outputs.Add(settings.svg, WorksheetFile(task, FileFormat::Svg));
        outputs.Write();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const OutputError& e) {
        failed = e;
    }

    reportRefusal();
    if (outOfMemory) {
        // Names the size in device pixels: 1022x609 at scale 2 is reported as 2044x1218.
        console.Report(Render::tr("cannot allocate a worksheet of %1 pixels: out of memory")
                           .arg(SizeText(task.size * settings.scale)));
        return kExitOutput;
    }
    // A failed output outranks a refused operand in the exit status; the refusal has been printed
    // by now.
    if (failed) return console.Failed(*failed);
    return drawing ? kExitDrawn : kExitRefused;
}

} // namespace schriftlich
