#include "exercises/sheetpdf.h"

#include "exercises/columns.h"
#include "output/export.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace schriftlich {

namespace {

// Page geometry in millimetres, A4 portrait.
constexpr double kPageWidth = 210;
constexpr double kMarginLeft = 15;
constexpr double kMarginRight = 15;
constexpr double kMarginTop = 14;
constexpr double kTitleBelow = 2.5;     // between the title's last line and the line below it
constexpr double kNameLineHeight = 10;  // "Name: ____  Datum: ____", or the title on solutions
constexpr double kFooterBaseline = 287; // footer text
constexpr double kContentBottom = 280;  // nothing but the footer below
constexpr double kContentWidth = kPageWidth - kMarginLeft - kMarginRight;

// Squared paper: 5-mm squares in light grey, thin lines; the tasks' cells are
// parted by a darker line that a copy keeps.
constexpr double kSquare = 5;
const QColor kGridGrey(200, 200, 200);
constexpr double kGridLine = 0.15;
const QColor kCellLineGrey(90, 90, 90);
constexpr double kCellLine = 0.3;
constexpr int kPageSquares = static_cast<int>(kContentWidth / kSquare);

// A task's cell, in squares: its number in the first two squares of the first
// row, then a square for the minus sign of the first subtrahend, then the task
// one character to a square, the commas on the lines between the squares.
// Below it the rows of its working, and one row to spare; the working ends
// under the task's last square.
constexpr int kLabelSquares = 2;
constexpr int kSignSquares = 1;
constexpr int kTaskStart = kLabelSquares + kSignSquares;
constexpr int kSpareRows = 1;
// "Rest" written by hand takes about three squares.
constexpr int kRestSquares = 3;
// The working of a written multiplication below its task: a row per digit of
// the second factor, then the carries and the sum below the rule; with one
// digit, the carries and the product.
constexpr int kRowsBelowPartials = 2;
// A written addition or subtraction: the two numbers, a row of carries (or the
// unbundled digits), the result.
constexpr int kColumnMethodRows = 4;

// Solutions: each worksheet at this scale (mm per sheet pixel) below its label,
// smaller only where it would not fit the page.
constexpr double kSolutionScale = 0.16;
constexpr int kSolutionGap = 5;
constexpr double kSolutionLabelHeight = 6;
// Parts of a worksheet that are this close (sheet pixels) count as touching
// when the sheet it is laid out on is narrowed.
constexpr int kClearance = 6;
constexpr int kNarrowestSheet = 200;

// The key: a line per task, in columns.
constexpr double kKeyLineHeight = 6.5;
constexpr double kKeyColumnGap = 8;
constexpr double kKeyLabelGap = 2;
constexpr double kKeyBelow = 4;         // from the key to the worked solutions
constexpr double kBarAboveDigits = 0.6; // the period bar over the digits' tops
constexpr double kBarWidth = 0.3;

// Font sizes in points. The title is as large as it can be within its lines.
struct TitleSize {
    double points;
    int lines;
};
constexpr TitleSize kTitleSizes[] = {{18, 2}, {14, 3}, {11, 4}};
constexpr double kHeadingPoints = 18;
constexpr double kNameLinePoints = 11;
constexpr double kTaskPoints = 13;
constexpr double kTaskLabelPoints = 10;
constexpr double kKeyPoints = 12;
constexpr double kLabelPoints = 11;
constexpr double kFooterPoints = 9;
const QString kPageFont = QStringLiteral("DejaVu Sans");

// The device resolution: fine enough that text and lines land where they are meant.
constexpr int kDotsPerInch = 1200;
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;

double Dots(double mm) {
    return mm * kDotsPerInch / kMmPerInch;
}
double Mm(double dots) {
    return dots * kMmPerInch / kDotsPerInch;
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

void SetPen(QPainter& p, const QColor& color, double widthMm) {
    QPen pen(color);
    pen.setWidthF(Dots(widthMm));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
}

// --- Titles ---------------------------------------------------------------------

// A text broken into the lines it takes across `width` mm: at its line breaks,
// then between words, and inside a word only where the word alone is too long.
QStringList Wrap(const QString& text, const QFont& font, double width, QPaintDevice* device) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& paragraph : unified.split(u'\n')) {
        QTextLayout layout(paragraph, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        int made = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(Dots(width));
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            ++made;
        }
        layout.endLayout();
        if (made == 0) lines << QString();
    }
    return lines;
}

// A block of text lines in one font.
struct TextBlock {
    QFont font;
    QStringList lines;
    double lineHeight = 0; // mm
    double Height() const { return lines.isEmpty() ? 0 : lines.size() * lineHeight; }
};

TextBlock Block(const QString& text, double points, bool bold, QPaintDevice* device) {
    TextBlock block{PageFont(points, bold), {}, 0};
    block.lineHeight = Mm(QFontMetricsF(block.font, device).lineSpacing());
    if (!text.isEmpty()) block.lines = Wrap(text, block.font, kContentWidth, device);
    return block;
}

// The title in the largest size at which it takes no more lines than that size
// allows; ExerciseError when even the smallest is not enough.
TextBlock TitleBlock(const QString& title, const ExerciseOptions& options, QPaintDevice* device) {
    for (const TitleSize& size : kTitleSizes) {
        TextBlock block = Block(title, size.points, true, device);
        if (block.lines.size() <= size.lines) return block;
    }
    const TitleSize smallest = std::end(kTitleSizes)[-1];
    throw ExerciseError(ExerciseError::Problem::TitleTooLong, options,
                        static_cast<std::uint64_t>(smallest.lines));
}

// Draws the lines from `top` (mm) down; returns the height taken.
double DrawBlock(QPainter& p, const TextBlock& block, double top) {
    p.setPen(Qt::black);
    p.setFont(block.font);
    for (int i = 0; i < block.lines.size(); ++i)
        p.drawText(Box(kMarginLeft, top + i * block.lineHeight, kContentWidth, block.lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, block.lines[i]);
    return block.Height();
}

void DrawFooter(QPainter& p, std::uint64_t seed, int page, int pages) {
    p.setPen(Qt::black);
    p.setFont(PageFont(kFooterPoints));
    p.drawText(At(kMarginLeft, kFooterBaseline), QStringLiteral("Nr. %1").arg(seed));
    const QString number = QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
    const QRectF right = Box(kMarginLeft, kFooterBaseline - 5, kContentWidth, 6);
    p.drawText(right, Qt::AlignRight | Qt::AlignBottom, number);
}

// --- Tasks and their paper ------------------------------------------------------

WrittenNumber Number(const QString& text) {
    const auto number = WrittenNumber::FromText(text);
    if (!number)
        throw std::invalid_argument(QStringLiteral("'%1' is not a number as an exercise writes it")
                                        .arg(text)
                                        .toStdString());
    return *number;
}

// A line of characters, one to a square, and the commas on the lines after
// some of them: "62,2·2,5=" is 6 2 2 · 2 5 = with commas after the 2nd and 5th.
struct SquareLine {
    QStringList squares;
    std::vector<int> commasAfter;

    void Write(const QString& text) {
        for (const QChar c : text) {
            if (c == u' ') continue;
            if (c == u',') {
                commasAfter.push_back(int(squares.size()) - 1);
                continue;
            }
            squares << QString(c);
        }
    }
    int Size() const { return int(squares.size()); }
};

// The task as the first row of its cell: "4212:39=", "62,2·2,5=".
SquareLine TaskLine(const Exercise& task) {
    SquareLine line;
    line.Write(task.Text());
    line.Write(QStringLiteral("="));
    return line;
}

int DigitsIn(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        if (c.isDigit()) ++count;
    return count;
}

// The paper a pupil needs for a task in the school form, in squares.
ItemSize PaperFor(const ExerciseOptions& options, const Exercise& task, const KeyAnswer& answer) {
    const SquareLine line = TaskLine(task);
    const WrittenNumber first = Number(task.first);
    const WrittenNumber second = Number(task.second);
    int columns = kTaskStart + line.Size();
    int rows = 1 + kSpareRows;
    switch (task.mode) {
    case Mode::Multiplication: {
        const int partials = DigitsIn(task.second);
        rows += partials + (partials > 1 ? kRowsBelowPartials : kRowsBelowPartials - 1);
        return {columns, rows};
    }
    case Mode::Addition:
    case Mode::Subtraction:
        // The two numbers under each other, the carries, the result.
        rows += kColumnMethodRows;
        return {columns, rows};
    case Mode::Division:
        break;
    }
    // The quotient after "=", one digit to a square ("Rest" and the remainder
    // after it); a divisor with a comma moves both commas first, in a second
    // line of the task. Then two rows per quotient digit: the subtrahend, and
    // the difference with the digit brought down.
    const int quotient =
        DigitsIn(answer.text) + (answer.text.contains(QStringLiteral("Rest")) ? kRestSquares : 0);
    // With a remainder the working stops after the dividend's last digit.
    const bool remainder = options.AnswersWithRemainder();
    const int steps =
        remainder ? DigitsIn(answer.text.section(u' ', 0, 0))
                  : SchoolSteps(first, second, kLongestPeriodBar).value_or(kDivisionStepLimit);
    if (second.decimals > 0) {
        const int shifted = DigitsIn(task.first) + 2 + DigitsIn(task.second) + 1;
        columns = std::max(columns, kTaskStart + shifted + quotient);
        rows += 1;
    } else {
        columns += quotient;
    }
    rows += 2 * std::min(steps, kDivisionStepLimit);
    return {columns, rows};
}

// --- Solutions ------------------------------------------------------------------

// Whether two extents come closer than kClearance.
bool Touch(const QRect& a, const QRect& b) {
    return a.adjusted(-kClearance, -kClearance, kClearance, kClearance).intersects(b);
}

// The narrowest sheet a worksheet can be laid out on without any of its parts
// running into another that it stays clear of on the window's sheet: the
// window's sheet is much wider than a multiplication's rows, and a solution on
// the page should not be.
QSize NarrowestSheet(Task task) {
    std::vector<QRect> full;
    LayOutWorksheet(task, nullptr, &full);
    const auto fits = [&](int width) {
        task.size.setWidth(width);
        std::vector<QRect> extents;
        LayOutWorksheet(task, nullptr, &extents);
        // The same parts in the same sizes, only moved.
        if (extents.size() != full.size()) return false;
        for (size_t i = 0; i < extents.size(); ++i) {
            if (extents[i].size() != full[i].size()) return false;
            if (extents[i].isEmpty()) continue;
            if (extents[i].left() < 0 || extents[i].right() >= width) return false;
            for (size_t j = i + 1; j < extents.size(); ++j)
                if (!extents[j].isEmpty() && Touch(extents[i], extents[j]) &&
                    !Touch(full[i], full[j]))
                    return false;
        }
        return true;
    };
    int low = kNarrowestSheet, high = kSheetSize.width();
    if (fits(low)) return {low, kSheetSize.height()};
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return {high, kSheetSize.height()};
}

// One task's worksheet on paper, laid out once to learn its extent and check
// its facts against the key.
struct Solution {
    Task task;
    QRect bounds;
    KeyAnswer answer;
};

Solution Solve(const ExerciseOptions& options, const Exercise& exercise, int number) {
    Task task{exercise.mode, exercise.first, exercise.second};
    task.ink = Ink::Paper;
    task.division = DivisionOptions{options.layout, options.minus, options.AnswersWithRemainder()};
    task.size = NarrowestSheet(task);
    const WorksheetDrawing picture = LayOutWorksheet(task);
    const KeyAnswer answer = AnswerOf(options, exercise);
    const auto fault = [&](const char* what) {
        return std::logic_error(QStringLiteral("task %1 (%2): %3")
                                    .arg(number)
                                    .arg(exercise.Text(), QLatin1String(what))
                                    .toStdString());
    };
    if (!picture.drawn || !picture.facts) throw fault("the worksheet stays blank");
    const WorksheetFacts& facts = *picture.facts;
    if (exercise.mode == Mode::Division) {
        const bool whole = !facts.result.contains(u',');
        const bool marked = !facts.period.isEmpty();
        if ((options.kind == DivisionKind::Exact && !whole) ||
            (options.kind == DivisionKind::Terminating && (whole || marked)) ||
            (options.kind == DivisionKind::Repeating && !marked))
            throw fault("the quotient is not of the kind asked for");
        // The compact sheet may start the period later than the key does
        // (13,33 for 13,3), never with another length; the school forms write
        // the key's quotient.
        const bool compact = options.layout == DivisionLayout::Compact;
        if (int(facts.period.size()) != answer.periodDigits ||
            ((!compact || !marked) && facts.result != answer.text))
            throw fault("the worksheet's quotient is not the key's");
    } else if (facts.result != answer.text) {
        throw fault("the worksheet's result is not the key's");
    }
    // The key writes the result as the worked solution does: both are read
    // from the one working of the task, checked above against exact arithmetic.
    return {task, picture.bounds,
            KeyAnswer{StatedResult(facts.result, facts.answer), int(facts.period.size())}};
}

// A solution's scale: kSolutionScale, smaller where the worksheet would not fit
// the page's width or height.
double SolutionScale(const QRect& bounds, double height) {
    return std::min({kSolutionScale, kContentWidth / bounds.width(),
                     (height - kSolutionLabelHeight) / bounds.height()});
}

// --- Pages ----------------------------------------------------------------------

// The square of a task's cell at (column, row) on a page whose paper starts at
// `top`.
QRectF SquareAt(const ItemPlace& cell, double top, int column, int row) {
    return Box(kMarginLeft + (cell.x + column) * kSquare, top + (cell.y + row) * kSquare, kSquare,
               kSquare);
}

void DrawGrid(QPainter& p, double top, int rows) {
    SetPen(p, kGridGrey, kGridLine);
    const double right = kMarginLeft + kPageSquares * kSquare;
    const double bottom = top + rows * kSquare;
    for (int i = 0; i <= kPageSquares; ++i)
        p.drawLine(At(kMarginLeft + i * kSquare, top), At(kMarginLeft + i * kSquare, bottom));
    for (int i = 0; i <= rows; ++i)
        p.drawLine(At(kMarginLeft, top + i * kSquare), At(right, top + i * kSquare));
}

// A task's cell: its number, the task one character to a square, and the
// line that parts it from the cells right of and below it.
void DrawCell(QPainter& p, const ItemPlace& cell, double top, int rows, int number,
              const SquareLine& line) {
    SetPen(p, kCellLineGrey, kCellLine);
    const double left = kMarginLeft + cell.x * kSquare;
    const double right = left + cell.width * kSquare;
    const double upper = top + cell.y * kSquare;
    const double lower = upper + cell.height * kSquare;
    if (cell.x + cell.width < kPageSquares) p.drawLine(At(right, upper), At(right, lower));
    if (cell.y + cell.height < rows) p.drawLine(At(left, lower), At(right, lower));

    p.setPen(Qt::black);
    p.setFont(PageFont(kTaskLabelPoints, true));
    const QRectF label = SquareAt(cell, top, 0, 0).adjusted(0, 0, Dots(kSquare), 0);
    p.drawText(label.adjusted(0, 0, -Dots(kSquare) / 5, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1)").arg(number));

    p.setFont(PageFont(kTaskPoints));
    for (int i = 0; i < line.Size(); ++i)
        p.drawText(SquareAt(cell, top, kTaskStart + i, 0), Qt::AlignCenter, line.squares[i]);
    // A comma sits on the line between its two digits.
    for (const int after : line.commasAfter)
        p.drawText(SquareAt(cell, top, kTaskStart + after, 0).translated(Dots(kSquare) / 2, 0),
                   Qt::AlignCenter, QStringLiteral(","));
}

// A line of the key: "3)  4212 : 39 = 108", the period under its bar.
struct KeyLine {
    QString label;
    QString text; // task = result
    int periodDigits = 0;
};

void DrawKeyLine(QPainter& p, const KeyLine& key, double x, double y, double labelWidth) {
    p.setPen(Qt::black);
    p.setFont(PageFont(kKeyPoints, true));
    p.drawText(Box(x, y, labelWidth, kKeyLineHeight), Qt::AlignRight | Qt::AlignVCenter, key.label);
    const QFont font = PageFont(kKeyPoints);
    p.setFont(font);
    const double textX = x + labelWidth + kKeyLabelGap;
    const QRectF box = Box(textX, y, kContentWidth, kKeyLineHeight);
    QRectF drawn;
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, key.text, &drawn);
    if (key.periodDigits == 0) return;
    // The bar spans the period's digits, just above their tops.
    const QFontMetricsF metrics(font, p.device());
    const QString before = key.text.left(key.text.size() - key.periodDigits);
    const double from = drawn.left() + metrics.horizontalAdvance(before);
    const double to = drawn.left() + metrics.horizontalAdvance(key.text);
    const double baseline = drawn.top() + metrics.ascent();
    const double barY =
        baseline - metrics.tightBoundingRect(QStringLiteral("0")).height() - Dots(kBarAboveDigits);
    SetPen(p, Qt::black, kBarWidth);
    p.drawLine(QPointF(from, barY), QPointF(to, barY));
}

} // namespace

QString DefaultTitle(Mode mode) {
    switch (mode) {
    case Mode::Multiplication:
        return QStringLiteral("Schriftliche Multiplikation");
    case Mode::Division:
        return QStringLiteral("Schriftliche Division");
    case Mode::Addition:
        return QStringLiteral("Schriftliche Addition");
    case Mode::Subtraction:
        return QStringLiteral("Schriftliche Subtraktion");
    }
    return {};
}

QString DefaultTitle(const ExerciseOptions& options) {
    return options.mix.empty() ? DefaultTitle(options.mode)
                               : QStringLiteral("Schriftliches Rechnen: gemischte Aufgaben");
}

KeyAnswer AnswerOf(const ExerciseOptions& options, const Exercise& task) {
    const WrittenNumber first = Number(task.first);
    const WrittenNumber second = Number(task.second);
    switch (task.mode) {
    case Mode::Multiplication:
        return ProductAnswer(first, second);
    case Mode::Addition:
        return SumAnswer(first, second);
    case Mode::Subtraction:
        return DifferenceAnswer(first, second);
    case Mode::Division:
        break;
    }
    return QuotientAnswer(first, second, options.AnswersWithRemainder());
}

SheetPdfs ExerciseSheetPdfs(const ExerciseOptions& options, const std::vector<Exercise>& tasks,
                            const SheetOptions& sheet) {
    if (sheet.perPage < 0 || sheet.perPage > kMaxPerPage)
        throw ExerciseError(ExerciseError::Problem::PerPage, options,
                            static_cast<std::uint64_t>(sheet.perPage));
    if (tasks.empty()) throw std::invalid_argument("a sheet needs at least one task");
    std::vector<Solution> solutions;
    for (size_t i = 0; i < tasks.size(); ++i)
        solutions.push_back(Solve(options, tasks[i], static_cast<int>(i) + 1));

    SheetPdfs pdfs;
    QBuffer pupilsBuffer(&pdfs.pupils);
    QBuffer solutionsBuffer(&pdfs.solutions);
    pupilsBuffer.open(QIODevice::WriteOnly);
    if (sheet.separateSolutions) solutionsBuffer.open(QIODevice::WriteOnly);
    const QString documentTitle = MetadataText(sheet.title);
    {
        QPdfWriter pupilsWriter(&pupilsBuffer);
        std::optional<QPdfWriter> ownSolutionsWriter;
        if (sheet.separateSolutions) ownSolutionsWriter.emplace(&solutionsBuffer);
        for (QPdfWriter* writer :
             {&pupilsWriter, ownSolutionsWriter ? &*ownSolutionsWriter : &pupilsWriter}) {
            writer->setPageSize(QPageSize(QPageSize::A4));
            writer->setPageMargins(QMarginsF(0, 0, 0, 0));
            writer->setResolution(kDotsPerInch);
            writer->setCreator(QStringLiteral("schriftlich-sheet"));
        }
        pupilsWriter.setTitle(documentTitle);
        if (ownSolutionsWriter)
            ownSolutionsWriter->setTitle(QStringLiteral("Lösungen: ") + documentTitle);

        // The pupils' header: the title, then the line for name and date; the
        // squared paper below it in whole squares.
        const TextBlock title = TitleBlock(sheet.title, options, &pupilsWriter);
        const double titleHeight = title.lines.isEmpty() ? 0 : title.Height() + kTitleBelow;
        const double paperTop = kMarginTop + titleHeight + kNameLineHeight;
        const int paperRows = static_cast<int>((kContentBottom - paperTop) / kSquare);

        std::vector<ItemSize> papers;
        std::vector<SquareLine> lines;
        for (size_t i = 0; i < tasks.size(); ++i) {
            papers.push_back(PaperFor(options, tasks[i], solutions[i].answer));
            lines.push_back(TaskLine(tasks[i]));
        }
        ColumnRules paperRules;
        paperRules.width = kPageSquares;
        paperRules.firstHeight = paperRules.height = paperRows;
        paperRules.perPage = sheet.perPage;
        paperRules.stretch = true;
        const std::vector<ItemPlace> cells = PackInColumns(papers, paperRules);
        const int pupilPages = cells.empty() ? 0 : cells.back().page + 1;

        QPainter p(&pupilsWriter);
        for (int page = 0; page < pupilPages; ++page) {
            if (page > 0) pupilsWriter.newPage();
            DrawBlock(p, title, kMarginTop);
            p.setFont(PageFont(kNameLinePoints));
            p.drawText(Box(kMarginLeft, kMarginTop + titleHeight, kContentWidth, kNameLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Name: ____________________   Datum: ____________"));
            DrawGrid(p, paperTop, paperRows);
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i].page == page)
                    DrawCell(p, cells[i], paperTop, paperRows, int(i) + 1, lines[i]);
            DrawFooter(p, options.seed, page + 1, pupilPages);
        }

        // The solutions' header: "Lösungen" and the title small below it.
        QPdfWriter& solutionsWriter = ownSolutionsWriter ? *ownSolutionsWriter : pupilsWriter;
        const TextBlock heading =
            Block(QStringLiteral("Lösungen"), kHeadingPoints, true, &solutionsWriter);
        const TextBlock titleLine = Block(sheet.title, kNameLinePoints, false, &solutionsWriter);
        const double solutionsTop = kMarginTop + heading.Height() + kTitleBelow +
                                    titleLine.Height() +
                                    (titleLine.lines.isEmpty() ? 0 : kTitleBelow);

        // The key, in as many even columns as its widest line allows.
        std::vector<KeyLine> keys;
        const QFontMetricsF keyMetrics(PageFont(kKeyPoints), &solutionsWriter);
        const QFontMetricsF labelMetrics(PageFont(kKeyPoints, true), &solutionsWriter);
        double labelWidth = 0, keyWidth = 0;
        for (size_t i = 0; i < tasks.size(); ++i) {
            KeyLine key{QStringLiteral("%1)").arg(i + 1),
                        tasks[i].Text() + QStringLiteral(" = ") + solutions[i].answer.text,
                        solutions[i].answer.periodDigits};
            labelWidth = std::max(labelWidth, Mm(labelMetrics.horizontalAdvance(key.label)));
            keyWidth = std::max(keyWidth, Mm(keyMetrics.horizontalAdvance(key.text)));
            keys.push_back(key);
        }
        const double keyColumnWidth = labelWidth + kKeyLabelGap + keyWidth;
        const int keyRowsOnPage =
            std::max(1, static_cast<int>((kContentBottom - solutionsTop) / kKeyLineHeight));
        const int keyColumns = std::clamp(
            static_cast<int>((kContentWidth + kKeyColumnGap) / (keyColumnWidth + kKeyColumnGap)), 1,
            std::max<int>(1, int(keys.size())));
        const int keyRows =
            std::min(keyRowsOnPage, (int(keys.size()) + keyColumns - 1) / keyColumns);
        const int keysPerPage = keyRows * keyColumns;
        const int keyPages = (int(keys.size()) + keysPerPage - 1) / keysPerPage;
        const int lastKeys = int(keys.size()) - (keyPages - 1) * keysPerPage;
        const int lastKeyRows = std::min(keyRows, (lastKeys + keyColumns - 1) / keyColumns);
        const double workTop = solutionsTop + lastKeyRows * kKeyLineHeight + kKeyBelow;

        // The worked solutions below the key, in columns.
        std::vector<double> scales;
        std::vector<ItemSize> boxes;
        for (const Solution& s : solutions) {
            scales.push_back(SolutionScale(s.bounds, kContentBottom - solutionsTop));
            boxes.push_back({static_cast<int>(std::ceil(s.bounds.width() * scales.back())),
                             static_cast<int>(std::ceil(s.bounds.height() * scales.back() +
                                                        kSolutionLabelHeight))});
        }
        ColumnRules workRules;
        workRules.width = static_cast<int>(kContentWidth);
        workRules.firstHeight = static_cast<int>(kContentBottom - workTop);
        workRules.height = static_cast<int>(kContentBottom - solutionsTop);
        workRules.gap = kSolutionGap;
        const std::vector<ItemPlace> works = PackInColumns(boxes, workRules);
        const int workPages = works.empty() ? 0 : works.back().page + 1;
        const int solutionPages = keyPages - 1 + workPages;

        std::optional<QPainter> ownPainter;
        if (ownSolutionsWriter) ownPainter.emplace(&*ownSolutionsWriter);
        QPainter& s = ownPainter ? *ownPainter : p;
        for (int page = 0; page < solutionPages; ++page) {
            if (page > 0 || !ownSolutionsWriter) solutionsWriter.newPage();
            const double headingHeight = DrawBlock(s, heading, kMarginTop);
            DrawBlock(s, titleLine, kMarginTop + headingHeight + kTitleBelow);
            if (page < keyPages) {
                const int firstKey = page * keysPerPage;
                const int count = std::min(keysPerPage, int(keys.size()) - firstKey);
                const int rows = std::min(keyRows, (count + keyColumns - 1) / keyColumns);
                for (int k = 0; k < count; ++k)
                    DrawKeyLine(s, keys[firstKey + k],
                                kMarginLeft + (k / rows) * (keyColumnWidth + kKeyColumnGap),
                                solutionsTop + (k % rows) * kKeyLineHeight, labelWidth);
            }
            const int workPage = page - (keyPages - 1);
            const double top = workPage == 0 ? workTop : solutionsTop;
            if (workPage == 0 && !works.empty() && works.front().page == 0) {
                SetPen(s, kCellLineGrey, kCellLine);
                s.drawLine(At(kMarginLeft, workTop - kKeyBelow / 2),
                           At(kMarginLeft + kContentWidth, workTop - kKeyBelow / 2));
            }
            for (size_t i = 0; i < works.size() && workPage >= 0; ++i) {
                const ItemPlace& cell = works[i];
                if (cell.page != workPage) continue;
                const double x = kMarginLeft + cell.x;
                const double y = top + cell.y;
                s.setPen(Qt::black);
                s.setFont(PageFont(kLabelPoints, true));
                s.drawText(Box(x, y, kContentWidth - cell.x, kSolutionLabelHeight),
                           Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("%1)  %2").arg(i + 1).arg(tasks[i].Text()));
                // Sheet pixels of the worksheet's extent onto the cell below the label.
                const QRect bounds = solutions[i].bounds;
                s.save();
                s.translate(At(x, y + kSolutionLabelHeight));
                s.scale(Dots(scales[i]), Dots(scales[i]));
                s.translate(-bounds.topLeft());
                s.setClipRect(bounds);
                DrawWorksheet(s, solutions[i].task);
                s.restore();
            }
            DrawFooter(s, options.seed, page + 1, solutionPages);
        }
    }
    const QDateTime created = sheet.created.isValid()
                                  ? sheet.created
                                  : QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    SetPdfCreationDate(pdfs.pupils, created);
    if (sheet.separateSolutions) SetPdfCreationDate(pdfs.solutions, created);
    return pdfs;
}

QByteArray ExerciseSheetPdf(const ExerciseOptions& options, const std::vector<Exercise>& tasks,
                            const QString& title) {
    SheetOptions sheet;
    sheet.title = title;
    return ExerciseSheetPdfs(options, tasks, sheet).pupils;
}

} // namespace schriftlich
