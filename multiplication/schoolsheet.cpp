#include "multiplication/school.h"

#include "drawing/canvas.h"
#include "drawing/squaredpaper.h"
#include "numbers/integertext.h"
#include "numbers/operands.h"
#include "working/written.h"

#include <algorithm>
#include <stdexcept>

namespace schriftlich {

namespace {

namespace paper = squared_paper;

const QString kTimesSign = QStringLiteral("\u00B7");
const QString kEquals = QStringLiteral("=");
const QString kComma = QStringLiteral(",");
const QString kEstimateWord = QStringLiteral("Überschlag:");

// Characters in squares along one row, the commas on the lines between them.
struct LineText {
    int row = 0;
    std::vector<std::pair<int, QString>> squares; // column, character
    std::vector<int> commasAfter;                 // the column left of each comma
    int next = 0;

    // A number as written, its comma between two squares.
    void Write(const QString& text) {
        for (const QChar c : text) {
            if (c == u',')
                commasAfter.push_back(next - 1);
            else
                squares.emplace_back(next++, QString(c));
        }
    }
};

// Where everything goes, in squares: column 0 is the first factor's first
// digit, row 0 the task.
struct Arrangement {
    paper::Squares squares{};
    LineText task;
    LineText estimate;           // "150 · 14 = 2100" after its word
    int estimateWordColumn = -1; // the word's first square; -1 without an Überschlag
    int estimateWordSquares = 0;
    int end = 0;       // the column of the second factor's last digit: the product's last
    int carryRow = -1; // the sum's carries; -1 without a sum
    int resultRow = 0;
    LineText shortest; // "= 0,1" after a result with zeros at its end
    int lastColumn = 0;
    int lastRow = 0;
};

Arrangement Arrange(Canvas& canvas, const SchoolMultiplication& m, paper::Squares squares,
                    bool estimateBeside) {
    Arrangement a;
    a.squares = squares;
    a.task.Write(m.first);
    a.task.Write(kTimesSign);
    a.task.Write(m.second);
    a.end = a.task.next - 1;
    a.lastColumn = a.end;
    const int rows = m.Rows();
    if (m.Sum()) {
        a.carryRow = rows + 1;
        a.resultRow = rows + 2;
    } else {
        a.resultRow = rows;
    }
    a.lastRow = a.resultRow;

    // A product written with zeros at its end goes on in its shortest form.
    const QString shortest = CanonicalText(CanonicalOf(m.working.answer.value));
    if (shortest != m.result) {
        a.shortest.row = a.resultRow;
        a.shortest.next = a.end + 1;
        a.shortest.Write(kEquals);
        a.shortest.Write(shortest);
        a.lastColumn = std::max(a.lastColumn, a.shortest.next - 1);
    }

    if (m.estimate) {
        canvas.SetFontSize(squares.points);
        a.estimateWordSquares = (canvas.TextWidth(kEstimateWord) + squares.size - 1) / squares.size;
        a.estimate.row = estimateBeside ? 0 : a.resultRow + 2;
        a.estimateWordColumn = estimateBeside ? a.end + 2 : 0;
        a.estimate.next = a.estimateWordColumn + a.estimateWordSquares;
        a.estimate.Write(m.estimate->first);
        a.estimate.Write(kTimesSign);
        a.estimate.Write(m.estimate->second);
        a.estimate.Write(kEquals);
        a.estimate.Write(m.estimate->product);
        a.lastColumn = std::max(a.lastColumn, a.estimate.next - 1);
        a.lastRow = std::max(a.lastRow, a.estimate.row);
    }
    return a;
}

bool Fits(const Arrangement& a, const Canvas& canvas) {
    return paper::Fits(canvas, a.lastColumn, a.lastRow, a.squares.size);
}

} // namespace

std::optional<SchoolMultiplication>
PaintSchoolMultiplication(Canvas& canvas, const QString& text1, const QString& text2,
                          const MultiplicationOptions& options) {
    const auto factors = FactorsToWrite(text1, text2);
    if (!factors) return std::nullopt;
    const auto& [first, second] = *factors;
    const SchoolMultiplication m = WorkSchoolMultiplication(
        first.digits, first.decimals, second.digits, second.decimals, options.estimate);

    // The largest squares it fits on, the Überschlag beside the task if it can.
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontStyle(FontStyle::Bold);
    std::optional<Arrangement> chosen;
    for (const paper::Squares squares : {paper::kLarge, paper::kSmall})
        for (const bool beside : {true, false}) {
            if (chosen || (!beside && !m.estimate)) continue;
            Arrangement a = Arrange(canvas, m, squares, beside);
            if (Fits(a, canvas)) chosen = std::move(a);
        }
    if (!chosen) chosen = Arrange(canvas, m, paper::kSmall, false);
    const Arrangement& a = *chosen;
    const int square = a.squares.size;
    const SchoolMultiplicationSteps steps = StepsOf(m);
    const std::vector<WorkingCell>& cells = m.working.cells;
    const int D = m.Decimals();

    canvas.SetFontSize(a.squares.points);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const int left = paper::kLeft + paper::kMargin * square;
    const int top = paper::kTop + paper::kMargin * square;
    const auto X = [&](int column) { return left + column * square; };
    const auto Y = [&](int row) { return top + row * square; };
    // The ink of digits sits above the text cell's centre by about a tenth of
    // its height, so the cell goes up that much to centre it.
    const auto Drop = [&] {
        const int height = canvas.TextHeight(kEquals);
        return (square - height) / 2 - height / 10;
    };
    int textDrop = Drop();
    const auto Write = [&](int column, int row, const QString& character) {
        canvas.TextOut(X(column) + (square - canvas.TextWidth(character)) / 2, Y(row) + textDrop,
                       character);
    };
    const auto WriteLine = [&](const LineText& line) {
        for (const auto& [column, character] : line.squares)
            Write(column, line.row, character);
        for (const int column : line.commasAfter)
            canvas.TextOut(X(column + 1) - canvas.TextWidth(kComma) / 2, Y(line.row) + textDrop,
                           kComma);
    };
    // Every digit the pupil writes stands in the column of its place: the
    // product's last digit (place -D) under the second factor's last digit.
    const auto ColumnOf = [&](const WorkingCell& cell) { return a.end - (cell.place + D); };
    const auto RowOf = [&](const WorkingCell& cell) {
        if (cell.role == Role::Partial) return cell.row;
        if (cell.role == Role::Carry) return a.carryRow;
        return a.resultRow;
    };
    const auto WriteCells = [&](int step) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const WorkingCell& cell = cells[i];
            if (cell.step != step) continue;
            canvas.SetCell(int(i));
            if (cell.Small()) {
                canvas.SetFontColor(clBlue);
                canvas.SetFontSize(a.squares.carryPoints);
                textDrop = Drop();
            }
            Write(ColumnOf(cell), RowOf(cell), QString(cell.digit));
            if (cell.Small()) {
                canvas.SetFontColor(clBlack);
                canvas.SetFontSize(a.squares.points);
                textDrop = Drop();
            }
            canvas.SetCell(Canvas::kGiven);
        }
    };
    for (const WorkingCell& cell : cells)
        if (ColumnOf(cell) < 0 || ColumnOf(cell) > a.end)
            throw std::logic_error("a digit of the multiplication lies outside its squares");

    // The paper, under every step.
    canvas.SetStep(steps.Task());
    paper::DrawPaper(canvas, a.lastColumn, a.lastRow, square);

    // Step 1: the task as typed, and the Überschlag.
    canvas.SetFontColor(clBlack);
    WriteLine(a.task);
    if (m.estimate) {
        canvas.SetFontStyle(FontStyle::Regular);
        canvas.TextOut(X(a.estimateWordColumn) +
                           (a.estimateWordSquares * square - canvas.TextWidth(kEstimateWord)) / 2,
                       Y(a.estimate.row) + textDrop, kEstimateWord);
        canvas.SetFontStyle(FontStyle::Bold);
        WriteLine(a.estimate);
    }

    // One step per partial product; the sum with its rule and carries.
    for (int j = 1; j <= m.Rows(); ++j) {
        canvas.SetStep(steps.Row(j));
        WriteCells(steps.Row(j));
    }
    if (m.Sum()) {
        canvas.SetStep(steps.Sum());
        int from = a.end;
        for (const WorkingCell& cell : cells)
            if (!cell.Small()) from = std::min(from, ColumnOf(cell));
        canvas.SetPenColor(clBlack);
        canvas.SetPenWidth(paper::kRuleWidth);
        canvas.MoveTo(X(from) + paper::kRuleInset, Y(a.resultRow));
        canvas.LineTo(X(a.end + 1) - paper::kRuleInset, Y(a.resultRow));
        WriteCells(steps.Sum());
    }

    // The comma, counted from the right, with the zeros in front of it, and the
    // result's shortest form after it.
    if (D > 0) {
        canvas.SetStep(steps.Comma());
        canvas.SetCell(Canvas::kMark);
        LineText comma;
        comma.row = a.resultRow;
        comma.commasAfter.push_back(a.end - D);
        WriteLine(comma);
        canvas.SetCell(Canvas::kGiven);
        WriteCells(steps.Comma());
        canvas.SetCell(Canvas::kMark);
        WriteLine(a.shortest);
        canvas.SetCell(Canvas::kGiven);
    }
    return m;
}

} // namespace schriftlich
