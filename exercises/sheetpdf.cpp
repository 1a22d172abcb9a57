#include "exercises/sheetpdf.h"

#include "output/export.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace schriftlich {

namespace {

// Page geometry in millimetres, A4 portrait.
constexpr double kPageWidth = 210;
constexpr double kPageHeight = 297;
constexpr double kMarginLeft = 15;
constexpr double kMarginRight = 15;
constexpr double kMarginTop = 14;
constexpr double kTitleHeight = 10;     // title line
constexpr double kNameLineHeight = 10;  // "Name: ____  Datum: ____"
constexpr double kFooterBaseline = 287; // footer text
constexpr double kContentBottom = 280;  // nothing but the footer below
constexpr double kContentWidth = kPageWidth - kMarginLeft - kMarginRight;

// Squared paper: 5-mm squares in light grey, thin lines.
constexpr double kSquare = 5;
const QColor kGridGrey(200, 200, 200);
constexpr double kGridLine = 0.15;

// How much paper a pupil needs for a task: one square per digit of a row (the
// worksheet's cells are 21 px apart) and one square per row (26 px apart), plus
// the task's own line. Cells are whole squares and at least this big.
constexpr double kHandMmPerCellPx = kSquare / 21;
constexpr double kHandMmPerRowPx = kSquare / 26;
constexpr int kTaskLineSquares = 2;
constexpr int kMinCellRows = 8;
constexpr int kMinCellColumns = 12;

// Cells stand in shelves of two columns; a cell wider than a column has a shelf
// of its own.
constexpr int kColumns = 2;

// Solutions: each worksheet at this scale (mm per sheet pixel) below its label,
// smaller only where it would not fit the page.
constexpr double kSolutionScale = 0.16;
constexpr double kSolutionGap = 5;
constexpr double kSolutionLabelHeight = 6;

// Font sizes in points.
constexpr double kTitlePoints = 18;
constexpr double kNameLinePoints = 11;
constexpr double kTaskPoints = 13;
constexpr double kLabelPoints = 11;
constexpr double kFooterPoints = 9;
const QString kPageFont = QStringLiteral("DejaVu Sans");

// The device resolution: fine enough that text and lines land where they are meant.
constexpr int kDotsPerInch = 1200;
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;

// The date every sheet carries, so that the same sheet gives the same bytes.
const QDateTime kFixedDate(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

double Dots(double mm) {
    return mm * kDotsPerInch / kMmPerInch;
}
QPointF At(double xMm, double yMm) {
    return {Dots(xMm), Dots(yMm)};
}
QRectF Box(double xMm, double yMm, double wMm, double hMm) {
    return {Dots(xMm), Dots(yMm), Dots(wMm), Dots(hMm)};
}

QFont PageFont(double points, bool bold = false) {
    QFont font(kPageFont);
    font.setPixelSize(static_cast<int>(std::lround(points * kDotsPerInch / kPointsPerInch)));
    font.setBold(bold);
    return font;
}

// A cell of a page, in mm.
struct Cell {
    int page = 0; // from 0
    double x = 0, y = 0, width = 0, height = 0;
};

// Lays cells of the given sizes out in order, in shelves of up to kColumns
// columns of `columnWidth` from `top` down to kContentBottom with `gap` between
// them, a new page when a shelf does not fit. A cell wider than a column gets a
// shelf of its own; sizes must fit the page.
std::vector<Cell> Shelve(const std::vector<QSizeF>& sizes, double top, double columnWidth,
                         double gap) {
    std::vector<Cell> cells;
    int page = 0;
    double y = top;
    size_t i = 0;
    while (i < sizes.size()) {
        // The shelf: the next cell, and more while they are narrow enough.
        size_t end = i + 1;
        if (sizes[i].width() <= columnWidth)
            while (end < sizes.size() && end - i < kColumns && sizes[end].width() <= columnWidth)
                ++end;
        double height = 0;
        for (size_t k = i; k < end; ++k)
            height = std::max(height, sizes[k].height());
        if (y > top && y + height > kContentBottom) {
            ++page;
            y = top;
        }
        for (size_t k = i; k < end; ++k) {
            const double x = kMarginLeft + static_cast<double>(k - i) * (columnWidth + gap);
            cells.push_back({page, x, y, sizes[k].width(), height});
        }
        y += height + gap;
        i = end;
    }
    return cells;
}

int PageCount(const std::vector<Cell>& cells) {
    return cells.empty() ? 0 : cells.back().page + 1;
}

// One task's worksheet, laid out once to learn its extent and check its facts.
struct Solution {
    QRect bounds;
    WorksheetFacts facts;
};

Solution Solve(const ExerciseOptions& options, const Exercise& task, int number) {
    const WorksheetDrawing picture = LayOutWorksheet(Task{options.mode, task.first, task.second});
    const auto fault = [&](const char* what) {
        return std::logic_error(QStringLiteral("task %1 (%2): %3")
                                    .arg(number)
                                    .arg(task.Text(options.mode), QLatin1String(what))
                                    .toStdString());
    };
    if (!picture.drawn || !picture.facts) throw fault("the worksheet stays blank");
    if (options.mode == Mode::Division) {
        const QString& result = picture.facts->result;
        const bool whole = !result.contains(u',');
        const bool marked = !picture.facts->period.isEmpty();
        if ((options.kind == DivisionKind::Exact && !whole) ||
            (options.kind == DivisionKind::Terminating && (whole || marked)) ||
            (options.kind == DivisionKind::Repeating && !marked))
            throw fault("the quotient is not of the kind asked for");
    }
    return {picture.bounds, *picture.facts};
}

void DrawGrid(QPainter& p, double top, double bottom) {
    QPen pen(kGridGrey);
    pen.setWidthF(Dots(kGridLine));
    p.setPen(pen);
    const int columns = static_cast<int>(kContentWidth / kSquare);
    const int rows = static_cast<int>((bottom - top) / kSquare);
    const double right = kMarginLeft + columns * kSquare;
    const double lowest = top + rows * kSquare;
    for (int i = 0; i <= columns; ++i)
        p.drawLine(At(kMarginLeft + i * kSquare, top), At(kMarginLeft + i * kSquare, lowest));
    for (int i = 0; i <= rows; ++i)
        p.drawLine(At(kMarginLeft, top + i * kSquare), At(right, top + i * kSquare));
}

void DrawFooter(QPainter& p, std::uint64_t seed, int page, int pages) {
    p.setPen(Qt::black);
    p.setFont(PageFont(kFooterPoints));
    p.drawText(At(kMarginLeft, kFooterBaseline), QStringLiteral("Nr. %1").arg(seed));
    const QString number = QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
    const QRectF right = Box(kMarginLeft, kFooterBaseline - 5, kContentWidth, 6);
    p.drawText(right, Qt::AlignRight | Qt::AlignBottom, number);
}

// A task's cell: the paper its written calculation needs, in whole squares.
// A division goes by its worksheet: one square per digit and per row. A
// multiplication goes by its rows (the factors, a partial product per digit of
// the second factor, the carries, the sum and the result with its comma) in half
// the page's width, which holds 9 · 9 digits; the window's arrows and notes
// beside them are not written by hand.
QSizeF TaskCellSize(const ExerciseOptions& options, const QRect& bounds, double top) {
    constexpr int kMultiplicationRowsBesidePartials = 5;
    const int pageColumns = static_cast<int>(kContentWidth / kSquare);
    const int pageRows = static_cast<int>((kContentBottom - top) / kSquare);
    int columns = pageColumns / kColumns;
    int rows = kTaskLineSquares + options.digits2 + kMultiplicationRowsBesidePartials;
    if (options.mode == Mode::Division) {
        columns =
            std::max(kMinCellColumns,
                     static_cast<int>(std::ceil(bounds.width() * kHandMmPerCellPx / kSquare)));
        rows = kTaskLineSquares +
               static_cast<int>(std::ceil(bounds.height() * kHandMmPerRowPx / kSquare));
    }
    rows = std::max(rows, kMinCellRows);
    return {std::min(columns, pageColumns) * kSquare, std::min(rows, pageRows) * kSquare};
}

// A solution's scale: kSolutionScale, smaller where the worksheet would not fit
// the page's width or height.
double SolutionScale(const QRect& bounds, double top) {
    return std::min({kSolutionScale, kContentWidth / bounds.width(),
                     (kContentBottom - top - kSolutionLabelHeight) / bounds.height()});
}

} // namespace

QString DefaultTitle(Mode mode) {
    return mode == Mode::Division ? QStringLiteral("Schriftliche Division")
                                  : QStringLiteral("Schriftliche Multiplikation");
}

QByteArray ExerciseSheetPdf(const ExerciseOptions& options, const std::vector<Exercise>& tasks,
                            const QString& title) {
    std::vector<Solution> solutions;
    for (size_t i = 0; i < tasks.size(); ++i)
        solutions.push_back(Solve(options, tasks[i], static_cast<int>(i) + 1));

    // Task pages: squared paper from below the name line; cells on whole squares.
    const double taskTop = kMarginTop + kTitleHeight + kNameLineHeight;
    const double taskColumn = std::floor(kContentWidth / kColumns / kSquare) * kSquare;
    std::vector<QSizeF> taskSizes;
    for (const Solution& s : solutions)
        taskSizes.push_back(TaskCellSize(options, s.bounds, taskTop));
    const std::vector<Cell> taskCells = Shelve(taskSizes, taskTop, taskColumn, 0);

    // Solution pages: each worksheet at its scale below its label.
    const double solutionTop = kMarginTop + kTitleHeight;
    const double solutionColumn = (kContentWidth - (kColumns - 1) * kSolutionGap) / kColumns;
    std::vector<double> scales;
    std::vector<QSizeF> solutionSizes;
    for (const Solution& s : solutions) {
        scales.push_back(SolutionScale(s.bounds, solutionTop));
        solutionSizes.push_back({s.bounds.width() * scales.back(),
                                 s.bounds.height() * scales.back() + kSolutionLabelHeight});
    }
    const std::vector<Cell> solutionCells =
        Shelve(solutionSizes, solutionTop, solutionColumn, kSolutionGap);

    const int taskPages = PageCount(taskCells);
    const int pages = taskPages + PageCount(solutionCells);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(kDotsPerInch);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("schriftlich-sheet"));
        QPainter p(&writer);

        for (int page = 0; page < taskPages; ++page) {
            if (page > 0) writer.newPage();
            p.setPen(Qt::black);
            p.setFont(PageFont(kTitlePoints, true));
            p.drawText(Box(kMarginLeft, kMarginTop, kContentWidth, kTitleHeight),
                       Qt::AlignLeft | Qt::AlignTop, title);
            p.setFont(PageFont(kNameLinePoints));
            p.drawText(Box(kMarginLeft, kMarginTop + kTitleHeight, kContentWidth, kNameLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Name: ____________________   Datum: ____________"));
            DrawGrid(p, taskTop, kContentBottom);

            p.setPen(Qt::black);
            p.setFont(PageFont(kTaskPoints));
            for (size_t i = 0; i < taskCells.size(); ++i) {
                const Cell& cell = taskCells[i];
                if (cell.page != page) continue;
                // The task stands on the first row of squares of its cell, one
                // square in, as a pupil copies it.
                const QRectF line = Box(cell.x + kSquare, cell.y, cell.width - kSquare, kSquare);
                const int flags = Qt::AlignLeft | Qt::AlignVCenter;
                const QString text =
                    QStringLiteral("%1)   %2 =").arg(i + 1).arg(tasks[i].Text(options.mode));
                // On white, so that the squares do not run through the digits.
                p.fillRect(p.boundingRect(line, flags, text), Qt::white);
                p.drawText(line, flags, text);
            }
            DrawFooter(p, options.seed, page + 1, pages);
        }

        for (int page = 0; page < PageCount(solutionCells); ++page) {
            writer.newPage();
            p.setPen(Qt::black);
            p.setFont(PageFont(kTitlePoints, true));
            p.drawText(Box(kMarginLeft, kMarginTop, kContentWidth, kTitleHeight),
                       Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Lösungen"));
            for (size_t i = 0; i < solutionCells.size(); ++i) {
                const Cell& cell = solutionCells[i];
                if (cell.page != page) continue;
                p.setPen(Qt::black);
                p.setFont(PageFont(kLabelPoints, true));
                p.drawText(Box(cell.x, cell.y, cell.width, kSolutionLabelHeight),
                           Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1)").arg(i + 1));

                // Sheet pixels of the worksheet's extent onto the cell below the label.
                const QRect bounds = solutions[i].bounds;
                p.save();
                p.translate(At(cell.x, cell.y + kSolutionLabelHeight));
                p.scale(Dots(scales[i]), Dots(scales[i]));
                p.translate(-bounds.topLeft());
                p.setClipRect(bounds);
                DrawWorksheet(p, Task{options.mode, tasks[i].first, tasks[i].second});
                p.restore();
            }
            DrawFooter(p, options.seed, taskPages + page + 1, pages);
        }
    }
    SetPdfCreationDate(bytes, kFixedDate);
    return bytes;
}

} // namespace schriftlich
