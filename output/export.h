#pragma once

#include "redraw/redraw.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace schriftlich {

// The scales a worksheet image can be drawn at: device pixels per worksheet pixel.
inline constexpr int kMinImageScale = 1;
inline constexpr int kMaxImageScale = 3;

// A text as a document's title may carry it: line breaks and tabs as single
// blanks, blanks around it and runs of them as in QString::simplified(), and
// every other control character (C0, DEL, C1) left out, since a reader would
// show it raw or choke on it.
QString MetadataText(const QString& text);

// Vector outputs keep this much white around what was drawn, in worksheet pixels.
inline constexpr int kCropMargin = 16;

// Physical size of a worksheet pixel on paper at full size: 1/96 inch, the size
// it has on a screen at 100 %.
inline constexpr qreal kSheetPixelsPerInch = 96;

// White left around the sheet on a PDF page, on every side.
inline constexpr qreal kPdfPageMarginMm = 10;

// The worksheet as an image at `scale` device pixels per worksheet pixel (at
// least 1). At 1 it is exactly Redraw's picture. At any other scale the same
// layout is drawn at that resolution, fonts at the scaled pixel size and lines at
// the scaled width, onto an image of the sheet size times `scale` (rounded up)
// whose device pixel ratio is `scale`. Recorded ops are in worksheet pixels at
// every scale. Draws the task's stage, as Redraw does. Throws EConvertError like
// Redraw.
Picture RenderImage(const TaskInput& task, qreal scale, DrawOps* ops = nullptr);

// PNG bytes of `image`; throws OutputError when it cannot be encoded.
QByteArray PngBytes(const QImage& image);

// The part of a sheet of `sheet` size that a vector output shows: what was drawn
// plus kCropMargin on every side, or the whole sheet when nothing was drawn.
QRect CropRect(const QRect& drawn, QSize sheet);

// Where a cropped sheet of `crop` size goes in a printable area of `area` size,
// both in worksheet pixels (1/96 inch): at full size when it fits, otherwise
// scaled down uniformly until it does; centred across, at the top.
struct PagePlacement {
    qreal scale = 1; // at most 1
    QPointF topLeft; // of the crop in the area, in 1/96 inch
    bool operator==(const PagePlacement&) const = default;
};
PagePlacement PlaceOnPage(QSizeF area, QSizeF crop);

// The orientation of `layout`'s page that shows `crop` best: portrait when the
// crop fits there at full size, else landscape when it fits there at full size,
// else whichever needs the smaller reduction (portrait on a tie).
QPageLayout::Orientation ChooseOrientation(const QPageLayout& layout, QSizeF crop);

// Draws the worksheet onto the current page of `device` (a PDF writer or a
// printer) through `painter`, which is active on it: the crop of the sheet placed
// in the page's printable area by PlaceOnPage. Throws EConvertError like Redraw.
WorksheetDrawing DrawOnPage(QPainter& painter, const QPagedPaintDevice& device,
                            const TaskInput& task, const QRect& crop);

struct PdfOptions {
    // Written as the document's creation date instead of the present moment, so
    // that the same worksheet gives the same bytes.
    std::optional<QDateTime> creationDate;
};

// The worksheet as a one-page A4 PDF: vector lines and polygons, text as text in
// an embedded font, the crop placed by PlaceOnPage in the orientation
// ChooseOrientation picks, with kPdfPageMarginMm around it. The title is the
// task. Throws EConvertError like Redraw.
QByteArray RenderPdf(const TaskInput& task, const PdfOptions& options = {});

// The worksheet as SVG: the crop at full size (1 px = 1/96 inch) on white, texts
// as <text>, lines and polygons as vector shapes. Throws EConvertError like
// Redraw. Both draw the task's stage, as Redraw does.
QByteArray RenderSvg(const TaskInput& task);

// The formats a worksheet is written to a file in.
enum class FileFormat { Pdf, Png, Svg };

// How a worksheet file is made: the PNG at `scale`, or exactly `picture` when one
// is given (the pixels a window shows); the PDF with `pdf`.
struct FileOptions {
    qreal scale = 1;
    QImage picture;
    PdfOptions pdf;
};

// The bytes of the worksheet file of `task` in `format`; every place that writes
// a worksheet to a file makes them here. Throws EConvertError like Redraw and
// OutputError when a PNG cannot be encoded.
QByteArray WorksheetFile(const TaskInput& task, FileFormat format, const FileOptions& options = {});

// Replaces the creation date in a PDF that QPdfWriter wrote and moves the
// cross-reference offsets after it; throws OutputError if the PDF has no
// creation date or no cross-reference table where they are expected.
void SetPdfCreationDate(QByteArray& pdf, const QDateTime& date);

// The German name of the sheet's task as a file name without extension:
// "Multiplikation 145,8 mal 14,03", "Division 1458 durch 143".
QString SheetFileName(const WorksheetFacts& facts);

} // namespace schriftlich
