/*
 * Turns a list of tasks into finished PDF bytes: pupils' pages of squared paper, then the key and
 * the worked solutions, in the same document or in one of their own. Every task is solved and
 * checked before anything is drawn; then each part is measured, packed into pages and painted. The
 * tasks, solutions, papers, lines, cells, scales and works are parallel lists: index i means the
 * same task in each, printed as number i + 1. Lengths are in millimetres until they reach the
 * painter, except in the pupils' packing, which counts squares.
 */
#include "exercises/sheetpdf.h"

#include "exercises/columns.h"
#include "exercises/methods.h"
#include "exercises/sheet_layout.h"
#include "exercises/sheet_paint.h"
#include "exercises/sheet_solve.h"
#include "exercises/sheetwords.h"
#include "numbers/decimaltext.h"
#include "output/export.h"
#include "working/written.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace schriftlich {

using namespace exercise_pdf;

// Takes the German words in any case; the overload below follows the country of the options.
QString DefaultTitle(Mode mode) {
    return sheet_words::MethodTitle(Words(Country::Germany), mode);
}

// A mix decides before the mode: options.mode counts here only while the mix is empty.
QString DefaultTitle(const ExerciseOptions& options) {
    const Words words(options.country);
    return options.mix.empty() ? sheet_words::MethodTitle(words, options.mode)
                               : sheet_words::MixedTitle(words);
}

namespace {

// The sum of results that end, in its shortest form: "1234,5". Added digit by
// digit as a pupil adds them: a result that ends may have more digits than any
// machine number holds (8884376,007080078125).
QString SumOf(const std::vector<KeyAnswer>& answers, const Notation& notation) {
    std::vector<DecimalNumber> numbers;
    // At least one whole digit, and as many of each kind as the longest summand has.
    qsizetype whole = 1, decimals = 0;
    for (const KeyAnswer& answer : answers) {
        const auto number = ParseDecimal(answer.text);
        if (!number)
            throw std::invalid_argument(
                QStringLiteral("'%1' is no result that ends").arg(answer.text).toStdString());
        whole = std::max(whole, number->whole.size());
        decimals = std::max(decimals, number->fraction.size());
        numbers.push_back(*number);
    }
    // The commas under each other, and room in front for the carries of up to
    // kMaxTasks summands.
    whole += 2;
    // With 12,5 and 3,75 there are 2 + 2 whole digits and 2 decimals, so the rows are "001250" and
    // "000375". All rows are equally long, which lets the loop below index them by column.
    QStringList rows;
    for (const DecimalNumber& number : numbers)
        rows << number.whole.rightJustified(whole, u'0') +
                    number.fraction.leftJustified(decimals, u'0');
    QString digits(whole + decimals, u'0');
    int carry = 0;
    // From the last column to the first, with a signed index so that the loop can end at -1. In
    // the example 5 + 7 writes 2 and carries 1, then 2 + 3 + 1 writes 6, and "001625" results. A
    // carry out of the first column would be lost; the two columns added in front keep that from
    // happening for up to 100 summands.
    for (qsizetype column = whole + decimals - 1; column >= 0; --column) {
        int sum = carry;
        for (const QString& row : rows)
            sum += row[column].digitValue();
        digits[column] = QChar(u'0' + char16_t(sum % 10));
        carry = sum / 10;
    }
    // The digits go in as one string with the count of decimals, "001625" and 2. The canonical
    // whole and fraction are joined again, and the fraction's length becomes the new count of
    // decimals.
    const Canonical sum = CanonicalOf(Written{digits.toStdString(), static_cast<int>(decimals), 0});
    return OutcomeText(Outcome{Written{sum.integer + sum.fraction, int(sum.fraction.size()), 0},
                               std::nullopt, false},
                       notation);
}

} // namespace

// Checks the options first, then solves, then lays out and paints. Unfit options and a title too
// long for its smallest size end in ExerciseError; an empty list, or a worksheet that disagrees
// with its key, ends in a standard exception. In all these cases no SheetPdfs is returned.
SheetPdfs ExerciseSheetPdfs(const ExerciseOptions& options,
                            const std::vector<ExerciseTask>& exercises, const SheetOptions& sheet) {
    if (sheet.perPage < 0 || sheet.perPage > kMaxPerPage)
        throw ExerciseError(ExerciseError::Problem::PerPage, options,
                            static_cast<std::uint64_t>(sheet.perPage));
    // Without a task the key would have no rows, and keysPerPage below would be a zero divisor.
    if (exercises.empty()) throw std::invalid_argument("a sheet needs at least one task");
    // A pupil sums results that end; a period or a remainder has no sum to check.
    if (sheet.checkSum && options.Has(Mode::Division) &&
        (options.AnswersWithRemainder() || options.kind == DivisionKind::Any ||
         options.kind == DivisionKind::Repeating))
        throw ExerciseError(ExerciseError::Problem::CheckSum, options);
    // Solved before a writer exists, so that a worksheet at odds with its key stops the sheet
    // before a page is begun. The number passed on is the printed one, from 1, and appears in the
    // error.
    std::vector<Solution> solutions;
    for (size_t i = 0; i < exercises.size(); ++i)
        solutions.push_back(Solve(options, exercises[i], static_cast<int>(i) + 1));

    SheetPdfs pdfs;
    // The buffers write straight into the byte arrays of the result; pdfs.solutions stays empty
    // unless the solutions are separate.
    QBuffer pupilsBuffer(&pdfs.pupils);
    QBuffer solutionsBuffer(&pdfs.solutions);
    pupilsBuffer.open(QIODevice::WriteOnly);
    if (sheet.separateSolutions) solutionsBuffer.open(QIODevice::WriteOnly);
    const QString documentTitle = MetadataText(sheet.title);
    const Words words(options.country);
    const Notation& notation = words.Of();
    {
        // This scope ends the painters and then the writers. A PDF is complete only once its
        // painter has ended, so the creation dates are set after the scope and not within it.
        QPdfWriter pupilsWriter(&pupilsBuffer);
        std::optional<QPdfWriter> ownSolutionsWriter;
        if (sheet.separateSolutions) ownSolutionsWriter.emplace(&solutionsBuffer);
        // With a single document the list names the same writer twice, and the second pass just
        // repeats the settings.
        for (QPdfWriter* writer :
             {&pupilsWriter, ownSolutionsWriter ? &*ownSolutionsWriter : &pupilsWriter}) {
            // Without margins the painter's origin is the corner of the paper, which the
            // millimetre constants of the layout count from. The resolution must be the one Dots()
            // reckons with, and all of this must be set before a painter begins on the writer.
            writer->setPageSize(QPageSize(QPageSize::A4));
            writer->setPageMargins(QMarginsF(0, 0, 0, 0));
            writer->setResolution(kDotsPerInch);
            writer->setCreator(QStringLiteral("schriftlich-sheet"));
        }
        pupilsWriter.setTitle(documentTitle);
        if (ownSolutionsWriter)
            ownSolutionsWriter->setTitle(sheet_words::AnswersTitle(words, documentTitle));

        // The pupils' header: the title, then the line for name, class and
        // date, the instruction (and the page's check sum); the squared paper
        // below it in whole squares.
        const TextBlock title = TitleBlock(sheet.title, options, &pupilsWriter);
        // The gap below the title falls away with the title, so an empty one takes no height at
        // all.
        const double titleHeight = title.lines.isEmpty() ? 0 : title.Height() + kTitleBelow;
        const bool instructionLine = !sheet.instruction.isEmpty() || sheet.checkSum;
        const double nameLineHeight = instructionLine ? kNameLineAboveInstruction : kNameLineHeight;
        const double instructionTop = kMarginTop + titleHeight + nameLineHeight;
        const double paperTop = instructionTop + (instructionLine ? kInstructionHeight : 0);
        // Rounded down to whole squares. Without a title the paper starts at 14 + 10 = 24 mm and
        // has 256 / 5 = 51 rows; with an instruction it starts at 14 + 8 + 6 = 28 mm and has 50.
        const int paperRows = static_cast<int>((kContentBottom - paperTop) / kSquare);

        std::vector<ItemSize> papers;
        std::vector<SquareLine> lines;
        for (size_t i = 0; i < exercises.size(); ++i) {
            papers.push_back(PaperFor(options, exercises[i], solutions[i].answer));
            lines.push_back(TaskLine(exercises[i], notation));
        }
        ColumnRules paperRules;
        paperRules.width = kPageSquares;
        // The header is repeated on each page, so the first page has no less paper than the
        // others.
        paperRules.firstHeight = paperRules.height = paperRows;
        paperRules.perPage = sheet.perPage;
        paperRules.stretch = true;
        paperRules.sameSize = true;
        const std::vector<ItemPlace> cells = PackInColumns(papers, paperRules);
        // Pages count from 0, and the last task's place is taken to be on the last page.
        const int pupilPages = cells.empty() ? 0 : cells.back().page + 1;
        // Each page's sum of results, by exact arithmetic.
        std::vector<QString> checkSums;
        if (sheet.checkSum) {
            // Grouped by the page the packing chose, so a change of perPage or of the title's
            // height can move tasks from one sum to another.
            std::vector<std::vector<KeyAnswer>> onPage(pupilPages);
            for (size_t i = 0; i < cells.size(); ++i)
                onPage[cells[i].page].push_back(AnswerOf(options, exercises[i]));
            for (const auto& answers : onPage)
                checkSums.push_back(SumOf(answers, notation));
        }

        QPainter p(&pupilsWriter);
        for (int page = 0; page < pupilPages; ++page) {
            // The painter starts on a first page of its own; only the later ones are asked for.
            if (page > 0) pupilsWriter.newPage();
            DrawBlock(p, title, kMarginTop);
            // Only the font changes: the pen is still the black one that DrawBlock has set, even
            // for an empty title.
            p.setFont(PageFont(kNameLinePoints));
            p.drawText(Box(kMarginLeft, kMarginTop + titleHeight, kContentWidth, nameLineHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, sheet_words::NameLine(words));
            if (instructionLine) {
                const QRectF line =
                    Box(kMarginLeft, instructionTop, kContentWidth, kInstructionHeight);
                // The instruction and the check sum share one line, from its left and its right
                // end.
                p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, sheet.instruction);
                if (sheet.checkSum)
                    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                               sheet_words::CheckSum(words, checkSums[page]));
            }
            // The grid comes first, so that the darker cell lines and the digits lie on top of it.
            DrawGrid(p, paperTop, paperRows);
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i].page == page)
                    DrawCell(p, cells[i], paperTop, paperRows, int(i) + 1, lines[i]);
            DrawFooter(p, words, options.seed, page + 1, pupilPages);
        }

        // The solutions' header: "Lösungen" and the title small below it.
        QPdfWriter& solutionsWriter = ownSolutionsWriter ? *ownSolutionsWriter : pupilsWriter;
        // Measured on the writer that will print it, which is the pupils' own when there is a
        // single document.
        const TextBlock heading =
            Block(sheet_words::Answers(words), kHeadingPoints, true, &solutionsWriter);
        const TextBlock titleLine = Block(sheet.title, kNameLinePoints, false, &solutionsWriter);
        const double solutionsTop = kMarginTop + heading.Height() + kTitleBelow +
                                    titleLine.Height() +
                                    (titleLine.lines.isEmpty() ? 0 : kTitleBelow);

        // The key, in as many even columns as its widest line allows.
        std::vector<KeyLine> keys;
        // The weights must match those of DrawKeyLine, regular for the text and bold for the
        // label, or the columns would be measured for other text than is drawn.
        const QFontMetricsF keyMetrics(PageFont(kKeyPoints), &solutionsWriter);
        const QFontMetricsF labelMetrics(PageFont(kKeyPoints, true), &solutionsWriter);
        double labelWidth = 0, keyWidth = 0;
        for (size_t i = 0; i < exercises.size(); ++i) {
            KeyLine key{QStringLiteral("%1)").arg(i + 1),
                        sheet_words::TaskText(exercises[i], notation) + QStringLiteral(" = ") +
                            solutions[i].answer.text,
                        solutions[i].answer.periodDigits};
            labelWidth = std::max(labelWidth, Mm(labelMetrics.horizontalAdvance(key.label)));
            keyWidth = std::max(keyWidth, Mm(keyMetrics.horizontalAdvance(key.text)));
            keys.push_back(key);
        }
        // The pupils' check sums after the tasks' lines.
        for (size_t page = 0; page < checkSums.size(); ++page) {
            // An empty label puts the sum in line with the tasks' texts. No bar is needed, since
            // sums are refused above for divisions that may have a period.
            KeyLine key{QString(),
                        pupilPages == 1
                            ? sheet_words::CheckSum(words, checkSums[page])
                            : sheet_words::PageCheckSum(words, int(page) + 1, checkSums[page]),
                        0};
            keyWidth = std::max(keyWidth, Mm(keyMetrics.horizontalAdvance(key.text)));
            keys.push_back(key);
        }
        const double keyColumnWidth = labelWidth + kKeyLabelGap + keyWidth;
        const int keyRowsOnPage =
            std::max(1, static_cast<int>((kContentBottom - solutionsTop) / kKeyLineHeight));
        // n columns have n - 1 gaps, so one gap is added to the width before dividing. At 50 mm a
        // column, 188 / 58 gives 3, which take 166 mm; a fourth would need 224. There is at least
        // one column, however wide, and no more than there are lines.
        const int keyColumns = std::clamp(
            static_cast<int>((kContentWidth + kKeyColumnGap) / (keyColumnWidth + kKeyColumnGap)), 1,
            std::max<int>(1, int(keys.size())));
        // Divided rounding up, then held to what a page takes: 100 lines in 3 columns want 34
        // rows, but where a page holds 33 they become 99 lines on one page and 1 on a second.
        const int keyRows =
            std::min(keyRowsOnPage, (int(keys.size()) + keyColumns - 1) / keyColumns);
        const int keysPerPage = keyRows * keyColumns;
        const int keyPages = (int(keys.size()) + keysPerPage - 1) / keysPerPage;
        const int lastKeys = int(keys.size()) - (keyPages - 1) * keysPerPage;
        const int lastKeyRows = std::min(keyRows, (lastKeys + keyColumns - 1) / keyColumns);
        // The worked solutions start on the key's last page, so only the rows there push them
        // down.
        const double workTop = solutionsTop + lastKeyRows * kKeyLineHeight + kKeyBelow;

        // The worked solutions below the key, in columns.
        std::vector<double> scales;
        std::vector<ItemSize> boxes;
        // A box is as wide as its worksheet, or as its label where a narrow form
        // (the bracket of a long division) is narrower than the task it solves.
        const QFontMetricsF solutionLabel(PageFont(kLabelPoints, true), &solutionsWriter);
        for (size_t i = 0; i < solutions.size(); ++i) {
            const Solution& s = solutions[i];
            // Scaled to the height of a page without a key, not to the room left below the key; a
            // solution too tall for that room can still go on a later page.
            scales.push_back(SolutionScale(s.bounds, kContentBottom - solutionsTop));
            const double label =
                Mm(solutionLabel.horizontalAdvance(QStringLiteral("%1)  %2").arg(i + 1).arg(
                    sheet_words::TaskText(exercises[i], notation))));
            // Whole millimetres, rounded up so that the box is no smaller than its content: 410 by
            // 310 sheet pixels at 0.16 are 65.6 by 49.6 mm, and with 6 mm for the label the box is
            // 66 by 56, if the label is no wider.
            boxes.push_back(
                {static_cast<int>(std::ceil(std::max(s.bounds.width() * scales.back(), label))),
                 static_cast<int>(
                     std::ceil(s.bounds.height() * scales.back() + kSolutionLabelHeight))});
        }
        // The same packing as for the pupils' paper, but in millimetres instead of squares, and
        // with less height on the first page, which the key shares.
        ColumnRules workRules;
        workRules.width = static_cast<int>(kContentWidth);
        workRules.firstHeight = static_cast<int>(kContentBottom - workTop);
        workRules.height = static_cast<int>(kContentBottom - solutionsTop);
        workRules.gap = kSolutionGap;
        const std::vector<ItemPlace> works = PackInColumns(boxes, workRules);
        const int workPages = works.empty() ? 0 : works.back().page + 1;
        // The key's last page is also the first work page and is counted once: 2 key pages and 3
        // work pages make 4. That holds even when no solution fits below the key, since work page
        // 0 is then merely empty.
        const int solutionPages = keyPages - 1 + workPages;

        // A painter is bound to one device, so a separate document needs a second one; otherwise
        // the pupils' painter carries on.
        std::optional<QPainter> ownPainter;
        if (ownSolutionsWriter) ownPainter.emplace(&*ownSolutionsWriter);
        QPainter& s = ownPainter ? *ownPainter : p;
        for (int page = 0; page < solutionPages; ++page) {
            // In a shared document the pupils' last page is still the current one, so even the
            // first solutions page needs a new page.
            if (page > 0 || !ownSolutionsWriter) solutionsWriter.newPage();
            const double headingHeight = DrawBlock(s, heading, kMarginTop);
            DrawBlock(s, titleLine, kMarginTop + headingHeight + kTitleBelow);
            if (page < keyPages) {
                const int firstKey = page * keysPerPage;
                const int count = std::min(keysPerPage, int(keys.size()) - firstKey);
                // Rows for the lines of this page alone, so that a short last page fills its
                // columns evenly: 5 lines in 3 columns take 2 rows and stand as 2, 2 and 1, read
                // down each column.
                const int rows = std::min(keyRows, (count + keyColumns - 1) / keyColumns);
                for (int k = 0; k < count; ++k)
                    DrawKeyLine(s, keys[firstKey + k],
                                kMarginLeft + (k / rows) * (keyColumnWidth + kKeyColumnGap),
                                solutionsTop + (k % rows) * kKeyLineHeight, labelWidth);
            }
            // Negative on key pages before the last; the line and the solutions below are then
            // skipped.
            const int workPage = page - (keyPages - 1);
            const double top = workPage == 0 ? workTop : solutionsTop;
            // The parting line is drawn in the middle of the gap, and only where a solution really
            // follows the key on this page.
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
                // The label may run on to the right margin, since its box is not limited to the
                // cell's width.
                s.drawText(Box(x, y, kContentWidth - cell.x, kSolutionLabelHeight),
                           Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("%1)  %2").arg(i + 1).arg(
                               sheet_words::TaskText(exercises[i], notation)));
                // Sheet pixels of the worksheet's extent onto the cell below the label.
                const QRect bounds = solutions[i].bounds;
                // Saved and restored around each worksheet, because the next label and the footer
                // are placed in plain dots and must not be clipped.
                s.save();
                s.translate(At(x, y + kSolutionLabelHeight));
                // The transforms act on a point in reverse order: the extent's corner is moved to
                // the origin, sheet pixels are scaled to dots, and the result is moved below the
                // label. A pixel is 0.16 mm, about 7.6 dots, at the usual scale. The clip is set
                // last because its rectangle is in sheet pixels.
                s.scale(Dots(scales[i]), Dots(scales[i]));
                s.translate(-bounds.topLeft());
                s.setClipRect(bounds);
                DrawWorksheet(s, solutions[i].task);
                s.restore();
            }
            // The solutions are numbered from 1 with their own total, even when they follow the
            // pupils' pages in one document.
            DrawFooter(s, words, options.seed, page + 1, solutionPages);
        }
    }
    // Without a valid time given, midnight UTC of the current date is used, so the time of day
    // does not enter the file.
    const QDateTime created = sheet.created.isValid()
                                  ? sheet.created
                                  : QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    SetPdfCreationDate(pdfs.pupils, created);
    if (sheet.separateSolutions) SetPdfCreationDate(pdfs.solutions, created);
    return pdfs;
}

// The short form with default sheet options. It hands back only the pupils' bytes, which hold the
// solutions as well as long as separateSolutions is off by default.
QByteArray ExerciseSheetPdf(const ExerciseOptions& options,
                            const std::vector<ExerciseTask>& exercises, const QString& title) {
    SheetOptions sheet;
    sheet.title = title;
    return ExerciseSheetPdfs(options, exercises, sheet).pupils;
}

} // namespace schriftlich
