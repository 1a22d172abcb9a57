/*
 * Turns a worksheet task into PNG, PDF or SVG bytes, or draws it on a page. The PDF and SVG paths
 * first lay the sheet out to learn its crop and title, then set up their device and paint through
 * DrawWorksheet. Drawing code keeps to worksheet pixels; a device pixel ratio, painter transforms
 * or a view box map them to the output. A fixed PDF creation date is patched into the finished
 * bytes, because the cross-reference table must already exist.
 */
#include "output/export.h"

#include "drawing/whiteimage.h"
#include "output/filewrite.h"
#include "redraw/methods.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cctype>
#include <new>
#include <stdexcept>

namespace schriftlich {

Picture RenderImage(const TaskInput& task, qreal scale, DrawOps* ops) {
    if (scale == 1) return Redraw(task, ops);
    // Rounded up so that a fractional last pixel still has room: a width of 101 at scale 1.5 gives
    // 152, not 151.
    const QSize device(qCeil(task.size.width() * scale), qCeil(task.size.height() * scale));
    QImage image = NewWhiteImage(device);
    // The painter then maps worksheet pixels to device pixels by itself.
    image.setDevicePixelRatio(scale);
    WorksheetDrawing drawing;
    {
        // The inner block ends the painter before the image it paints on is moved into the result.
        QPainter painter(&image);
        drawing = DrawWorksheet(painter, task, ops);
    }
    return Picture{std::move(image),         drawing.drawn, drawing.bounds,
                   std::move(drawing.facts), drawing.steps, drawing.marked};
}

QByteArray PngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw OutputError(QString(), QStringLiteral("cannot encode the %1x%2 worksheet as PNG")
                                         .arg(image.width())
                                         .arg(image.height()));
    return png;
}

QRect CropRect(const QRect& drawn, QSize sheet) {
    if (drawn.isEmpty()) return QRect(QPoint(0, 0), sheet);
    // The margin is not cut off at the sheet's edge. A drawing that starts at x = 5 gives a crop
    // that starts at -11, so users of the crop must honour its corner instead of assuming 0.
    return drawn.adjusted(-kCropMargin, -kCropMargin, kCropMargin, kCropMargin);
}

PagePlacement PlaceOnPage(QSizeF area, QSizeF crop) {
    // Keeps the divisions below away from zero; the default placement is full size at the origin.
    if (crop.isEmpty() || area.isEmpty()) return {};
    // An area of 700 x 1000 and a crop of 1000 x 2000 give min(1, 0.7, 0.5) = 0.5, and the 500
    // wide result starts at (700 - 500) / 2 = 100.
    const qreal scale =
        std::min({qreal(1), area.width() / crop.width(), area.height() / crop.height()});
    const qreal left = (area.width() - crop.width() * scale) / 2;
    return PagePlacement{scale, QPointF(left, 0)};
}

namespace {

// The printable area of `layout` in worksheet pixels.
QSizeF AreaOf(const QPageLayout& layout) {
    return layout.paintRect(QPageLayout::Inch).size() * kSheetPixelsPerInch;
}

// Works on its own copy, so ChooseOrientation can try both orientations without touching the
// caller's layout.
QPageLayout WithOrientation(QPageLayout layout, QPageLayout::Orientation orientation) {
    layout.setOrientation(orientation);
    return layout;
}

} // namespace

QPageLayout::Orientation ChooseOrientation(const QPageLayout& layout, QSizeF crop) {
    const qreal portrait =
        PlaceOnPage(AreaOf(WithOrientation(layout, QPageLayout::Portrait)), crop).scale;
    const qreal landscape =
        PlaceOnPage(AreaOf(WithOrientation(layout, QPageLayout::Landscape)), crop).scale;
    // The scale is capped at 1, so reaching 1 means full size. On A4 with 10 mm margins, a 900 x
    // 600 crop gets about 0.8 in portrait and 1 in landscape, so landscape wins.
    if (portrait >= 1) return QPageLayout::Portrait;
    if (landscape >= 1) return QPageLayout::Landscape;
    return landscape > portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

WorksheetDrawing DrawOnPage(QPainter& painter, const QPagedPaintDevice& device,
                            const TaskInput& task, const QRect& crop) {
    const PagePlacement place = PlaceOnPage(AreaOf(device.pageLayout()), crop.size());
    // The painter's origin is the top-left corner of the printable area, in the
    // device's own units.
    const qreal devicePerSheetPixel = device.logicalDpiX() / kSheetPixelsPerInch;
    painter.save();
    // Painter transforms apply to a point in the reverse of the order they are set: the crop's
    // corner moves to the origin, the crop is reduced, shifted to its place on the page, and only
    // then converted to device units. Reordering these calls would scale the offsets wrongly.
    painter.scale(devicePerSheetPixel, devicePerSheetPixel);
    painter.translate(place.topLeft);
    painter.scale(place.scale, place.scale);
    painter.translate(-crop.topLeft());
    // Set after the transforms, so the crop is read in worksheet pixels like the drawing itself.
    painter.setClipRect(crop);
    WorksheetDrawing drawing = DrawWorksheet(painter, task);
    painter.restore();
    return drawing;
}

QString MetadataText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tested before the control characters are dropped, since these three are below 0x20 too;
        // otherwise the words on both sides of a line break would run together.
        if (u == u'\n' || u == u'\t' || u == u'\r')
            kept += u' ';
        else if (u >= 0x20 && (u < 0x7F || u > 0x9F))
            kept += c;
    }
    return kept.simplified();
}

namespace {

// What was drawn for a sheet, found by laying it out once without painting; the vector outputs
// then know their crop before they start. Throws EConvertError.
struct Extent {
    QRect crop;
    std::optional<WorksheetFacts> facts;
};
Extent Measure(const TaskInput& task) {
    // Crop and title are taken from task.Whole(), while the renderers afterwards draw the task as
    // it was passed in.
    const WorksheetDrawing layout = LayOutWorksheet(task.Whole());
    return Extent{CropRect(layout.bounds, task.size), layout.facts};
}

QString TitleOf(const std::optional<WorksheetFacts>& facts) {
    return facts ? MetadataText(facts->Task()) : QString();
}

// The result has 17 characters: "D:", fourteen digits in UTC and "Z". SetPdfCreationDate copes
// with an old value of another length.
QString FormatPdfDate(const QDateTime& date) {
    return QStringLiteral("D:") + date.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("Z");
}

} // namespace

QByteArray RenderPdf(const TaskInput& task, const PdfOptions& options) {
    const Extent extent = Measure(task);
    QByteArray pdf;
    {
        // The PDF is complete only once the painter has ended, so this block must close before the
        // bytes are patched or returned. Painter, writer and buffer go in that order, each before
        // what it writes to.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(TitleOf(extent.facts));
        writer.setCreator(QStringLiteral("schriftlich"));
        // Whole worksheet pixels are whole device units; Qt writes coordinates as
        // real numbers, so nothing is rounded to them.
        writer.setResolution(int(kSheetPixelsPerInch));
        QPageLayout layout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm, kPdfPageMarginMm),
            QPageLayout::Millimeter);
        layout.setOrientation(ChooseOrientation(layout, extent.crop.size()));
        // The page layout has to be in place before the painter starts, as a later change would
        // not affect the first page.
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        DrawOnPage(painter, writer, task, extent.crop);
    }
    if (options.creationDate) SetPdfCreationDate(pdf, *options.creationDate);
    return pdf;
}

QByteArray RenderSvg(const TaskInput& task) {
    const Extent extent = Measure(task);
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setResolution(int(kSheetPixelsPerInch));
        generator.setSize(extent.crop.size());
        // The view box equals the crop, so the sheet's own coordinates stay valid and
        // DrawWorksheet needs no translation, even when the crop starts at a negative corner. Size
        // and view box must be set before painting begins.
        generator.setViewBox(extent.crop);
        generator.setTitle(TitleOf(extent.facts));
        generator.setDescription(QStringLiteral("Schriftliche Multiplikation und Division"));
        QPainter painter(&generator);
        painter.fillRect(extent.crop, Qt::white);
        painter.setClipRect(extent.crop);
        DrawWorksheet(painter, task);
    }
    return svg;
}

QByteArray WorksheetFile(const TaskInput& task, FileFormat format, const FileOptions& options) {
    switch (format) {
    case FileFormat::Png:
        // A given picture is encoded as it is; task and scale then play no part.
        return PngBytes(options.picture.isNull() ? RenderImage(task, options.scale).image
                                                 : options.picture);
    case FileFormat::Pdf:
        return RenderPdf(task, options.pdf);
    case FileFormat::Svg:
        return RenderSvg(task);
    }
    throw std::invalid_argument("unknown file format");
}

void SetPdfCreationDate(QByteArray& pdf, const QDateTime& date) {
    static const QByteArray key = "/CreationDate (";
    const qsizetype start = pdf.indexOf(key);
    const qsizetype end = start < 0 ? -1 : pdf.indexOf(')', start + key.size());
    const qsizetype xref = pdf.lastIndexOf("\nxref\n");
    const qsizetype startxref = pdf.lastIndexOf("\nstartxref\n");
    // A missing marker leaves -1 in its position, so these comparisons catch absent parts as well
    // as a wrong order. The rest relies on date, table and startxref following each other.
    if (end < 0 || xref < end || startxref < xref)
        throw OutputError(QString(),
                          QStringLiteral("cannot set the PDF's creation date: unexpected layout"));

    const QByteArray replacement = FormatPdfDate(date).toLatin1();
    const qsizetype oldLength = end - (start + key.size());
    // Negative when the new date is shorter: 23 old characters replaced by 17 give -6.
    const qsizetype shift = replacement.size() - oldLength;
    pdf.replace(start + key.size(), oldLength, replacement);

    // Every object after the date moves by `shift`: the table's entries are ten
    // digits each, and the table itself and its position move as well.
    static const QRegularExpression entry(QStringLiteral("^(\\d{10}) (\\d{5}) n $"),
                                          QRegularExpression::MultilineOption);
    const qsizetype table = xref + shift;
    const qsizetype tableEnd = startxref + shift;
    QString entries = QString::fromLatin1(pdf.mid(table, tableEnd - table));
    QString moved;
    qsizetype last = 0;
    for (auto it = entry.globalMatch(entries); it.hasNext();) {
        const auto match = it.next();
        qlonglong offset = match.captured(1).toLongLong();
        // Objects that begin before the date stay put, including the one that holds it. With start
        // 200 and shift -6, offset 150 is kept and 900 becomes 894.
        if (offset > start) offset += shift;
        moved += entries.mid(last, match.capturedStart(1) - last);
        // Padding back to ten digits keeps the table's length unchanged, which the fixed entry
        // size requires and the position computed from tableEnd below relies on.
        moved += QStringLiteral("%1").arg(offset, 10, 10, QLatin1Char('0'));
        last = match.capturedEnd(1);
    }
    moved += entries.mid(last);
    pdf.replace(table, tableEnd - table, moved.toLatin1());

    // sizeof counts the terminating zero as well, hence the 1 taken off.
    const qsizetype numberStart = tableEnd + qsizetype(sizeof("\nstartxref\n") - 1);
    qsizetype numberEnd = numberStart;
    while (numberEnd < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[numberEnd])))
        ++numberEnd;
    const qlonglong position = pdf.mid(numberStart, numberEnd - numberStart).toLongLong();
    // The table lies behind the date, so the position recorded for it moves by the same amount.
    // This number may change its length freely, since no offset points past it.
    pdf.replace(numberStart, numberEnd - numberStart, QByteArray::number(position + shift));
}

QString SheetFileName(const WorksheetFacts& facts) {
    QString file = MethodOf(facts.mode).fileName.arg(facts.first, facts.second);
    // The operands are digits and commas; anything a file system might refuse
    // would be a surprise, and is replaced rather than trusted.
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1F]"));
    // A comma is not in the set, so decimal operands keep theirs in the file name.
    file.replace(unsafe, QStringLiteral("_"));
    return file;
}

} // namespace schriftlich
