#include "division/school.h"

#include "drawing/canvas.h"
#include "drawing/squaredpaper.h"
#include "numbers/integertext.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace schriftlich {

namespace {

namespace paper = squared_paper;

constexpr int kBarInset = 2; // the period bar ends this far inside its squares
constexpr int kBarWidth = 2;

const QString kDivide = QStringLiteral(":");
const QString kEquals = QStringLiteral("=");
const QString kMinusSign = QStringLiteral("-");
const QString kComma = QStringLiteral(",");
const QString kRest = QStringLiteral("Rest");
const QString kCut = QStringLiteral("...");

// A character in its square of the task line, and the commas on the lines
// between squares.
struct LineText {
    std::vector<std::pair<int, QString>> squares; // column, character
    std::vector<int> commasAfter;                 // the column left of each comma
    int next = 1; // the first free column; column 0 is kept for a minus sign

    void Write(const QString& text) {
        for (const QChar c : text)
            squares.emplace_back(next++, QString(c));
    }
    void Write(const DecimalNumber& number) {
        Write(number.whole);
        if (number.fraction.isEmpty()) return;
        commasAfter.push_back(next - 1);
        Write(number.fraction);
    }
};

// Where each step's rows go: a column of steps that reaches the foot of the
// sheet continues at the top of a new column of steps, right of the one before
// wherever their numbers would otherwise meet, with the working number written
// again at its head.
struct StepRows {
    int part = 0;        // the column of steps, counted from 0
    int repeated = -1;   // the row of the repeated working number; -1 without
    int subtrahend = -1; // -1 in the short form
    int next = 0;        // the difference with the digit brought down, or the last rest
};

// A row's written squares, first to last column (before a part's shift).
struct Span {
    int row, first, last;
};

int Length(std::int64_t value) {
    return int(IntToStr(value).size());
}

// Everything the drawing needs to know about where things go, in squares.
struct Arrangement {
    paper::Squares squares;
    bool twoLines = false; // the shifted task on a line of its own
    LineText line;         // the first line (the whole task when on one line)
    LineText second;       // the shifted task and the quotient, when on two lines
    int quotientRow = 0;
    int quotientColumn = 0; // the first digit of the quotient
    int dividendRow = 0;
    int dividendColumn = 0; // the shifted dividend's first digit
    std::vector<StepRows> rows;
    std::vector<int> partShift; // columns each part of steps moves right
    int restSquares = 0;        // the word "Rest" after the quotient, then the remainder
    int lastColumn = 0;         // the rightmost written square
    int lastRow = 0;
};

// The last square of the line: the quotient (its comma on a line), and then
// "Rest n" or the dots of a quotient cut short.
int QuotientEnd(const SchoolDivision& division, int column, int restSquares) {
    const int digits = int(division.steps.size());
    int end = column + digits - 1;
    if (division.end == SchoolEnd::Remainder) end += restSquares + Length(division.rest);
    if (division.end == SchoolEnd::Stopped) end += 1;
    return end;
}

Arrangement Arrange(Canvas& canvas, const SchoolDivision& division, const DivisionOptions& options,
                    paper::Squares squares, bool twoLines) {
    const SchoolTask& task = division.task;
    const bool school = options.layout != DivisionLayout::Short;
    Arrangement a;
    a.squares = squares;
    a.twoLines = twoLines;
    a.restSquares = (canvas.TextWidth(kRest) + squares.size - 1) / squares.size;

    a.line.Write(task.dividend);
    a.line.Write(kDivide);
    a.line.Write(task.divisor);
    a.line.Write(kEquals);
    LineText& shifted = twoLines ? a.second : a.line;
    a.dividendRow = twoLines ? 1 : 0;
    if (task.shift > 0) {
        a.dividendColumn = shifted.next;
        shifted.Write(task.shifted);
        shifted.Write(kDivide);
        shifted.Write(IntToStr(task.by));
        shifted.Write(kEquals);
    } else {
        a.dividendColumn = 1;
    }
    a.quotientRow = a.dividendRow;
    a.quotientColumn = shifted.next;
    a.lastColumn =
        std::max(a.line.next - 1, QuotientEnd(division, a.quotientColumn, a.restSquares));

    // Rows of working under the line, parts of steps as the sheet's height
    // allows: a part holds at least one step.
    const int firstRow = a.dividendRow + 1;
    const int lastUsable =
        paper::SquaresOnSheet(canvas.Height(), paper::kTop, squares.size) - 1 - 2 * paper::kMargin;
    const int rowsOfStep = school ? 2 : 1;
    std::vector<std::vector<Span>> spans(1);
    int row = firstRow;
    for (const SchoolStep& step : division.steps) {
        StepRows at;
        at.part = int(spans.size()) - 1;
        const bool partStarted = row > firstRow;
        if (partStarted && row + rowsOfStep - 1 > lastUsable) {
            spans.emplace_back();
            at.part = int(spans.size()) - 1;
            row = firstRow;
            at.repeated = row++;
            spans.back().push_back({at.repeated, step.end - step.width + 1, step.end});
        }
        if (school) {
            at.subtrahend = row++;
            const int first = step.end - Length(step.subtrahend) + 1;
            spans.back().push_back({at.subtrahend, options.minus ? first - 1 : first, step.end});
        }
        at.next = row++;
        const bool more = !step.broughtDown.isNull();
        spans.back().push_back(
            {at.next, step.end - Length(step.difference) + 1, step.end + (more ? 1 : 0)});
        a.rows.push_back(at);
        a.lastRow = std::max(a.lastRow, at.next);
    }

    // Each part moves right only as far as it must to keep one empty square
    // between its numbers and those of the parts before it, row by row.
    std::map<int, int> rightmost; // row -> last written column so far
    for (const std::vector<Span>& part : spans) {
        int shift = 0;
        for (const Span& s : part)
            if (const auto it = rightmost.find(s.row); it != rightmost.end())
                shift = std::max(shift, it->second + 2 - (a.dividendColumn + s.first));
        a.partShift.push_back(shift);
        for (const Span& s : part) {
            const int last = a.dividendColumn + s.last + shift;
            rightmost[s.row] = std::max(rightmost[s.row], last);
            a.lastColumn = std::max(a.lastColumn, last);
        }
    }
    return a;
}

bool Fits(const Arrangement& a, const Canvas& canvas) {
    return a.lastColumn + 1 + 2 * paper::kMargin <=
           paper::SquaresOnSheet(canvas.Width(), paper::kLeft, a.squares.size);
}

} // namespace

std::optional<SchoolDivision> PaintSchoolDivision(Canvas& canvas, const QString& text1,
                                                  const QString& text2,
                                                  const DivisionOptions& options) {
    const auto read = ReadSchoolTask(text1, text2, options);
    const auto* task = std::get_if<SchoolTask>(&read);
    if (!task) return std::nullopt;
    SchoolDivision division = WorkSchoolDivision(*task, options.remainder);
    const bool school = options.layout != DivisionLayout::Short;

    // The largest squares the division fits on, on one line if it can.
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontStyle(FontStyle::Bold);
    std::optional<Arrangement> chosen;
    for (const paper::Squares squares : {paper::kLarge, paper::kSmall})
        for (const bool twoLines : {false, true}) {
            if (chosen || (twoLines && task->shift == 0)) continue;
            canvas.SetFontSize(squares.points);
            Arrangement a = Arrange(canvas, division, options, squares, twoLines);
            if (Fits(a, canvas) || (squares.size == paper::kSmall.size && twoLines))
                chosen = std::move(a);
        }
    if (!chosen) {
        canvas.SetFontSize(paper::kSmall.points);
        chosen = Arrange(canvas, division, options, paper::kSmall, false);
    }
    const Arrangement& a = *chosen;
    std::vector<bool> repeated;
    for (const StepRows& rows : a.rows)
        repeated.push_back(rows.repeated >= 0);
    division.working = SchoolWorking(division, options, repeated);
    const std::vector<WorkingCell>& cells = division.working.cells;
    const int square = a.squares.size;
    canvas.SetFontSize(a.squares.points);
    canvas.SetBrushStyle(BrushStyle::Clear);

    // Column and row of a square to pixels; column -1 and row -1 are the
    // paper's margin.
    const int left = paper::kLeft + paper::kMargin * square;
    const int top = paper::kTop + paper::kMargin * square;
    const auto X = [&](int column) { return left + column * square; };
    const auto Y = [&](int row) { return top + row * square; };
    // Digits have no descender: the ink sits above the text's cell centre by
    // about a tenth of its height, so the cell goes up that much to centre it.
    const int textHeight = canvas.TextHeight(kEquals);
    const int textDrop = (square - textHeight) / 2 - textHeight / 10;
    const auto Write = [&](int column, int row, const QString& character) {
        canvas.TextOut(X(column) + (square - canvas.TextWidth(character)) / 2, Y(row) + textDrop,
                       character);
    };
    const auto WriteComma = [&](int columnBefore, int row) {
        canvas.TextOut(X(columnBefore + 1) - canvas.TextWidth(kComma) / 2, Y(row) + textDrop,
                       kComma);
    };
    // The digits the pupil writes are the working's cells, in the order
    // written: each is marked as that cell.
    std::size_t nextCell = 0;
    const auto WriteCell = [&](int column, int row, QChar digit) {
        if (nextCell >= cells.size() || cells[nextCell].digit != digit)
            throw std::logic_error("the school division is drawn out of the order it is written");
        canvas.SetCell(int(nextCell++));
        Write(column, row, QString(digit));
        canvas.SetCell(Canvas::kGiven);
    };
    // A number right-aligned with its last digit in `end`.
    const auto WriteNumber = [&](const QString& digits, int end, int row) {
        for (qsizetype i = 0; i < digits.size(); ++i)
            WriteCell(end - int(digits.size() - 1 - i), row, digits[i]);
    };

    // The paper, under every step: lines on the squares' edges around what is
    // written, within the sheet.
    paper::DrawPaper(canvas, a.lastColumn, a.lastRow, square);

    // Step 1: the task, and the shifted task where the divisor had a comma.
    int step = 1;
    canvas.SetStep(step);
    canvas.SetFontColor(clBlack);
    // The task with its commas shifted is the pupil's to write in practice:
    // a guide, all but its "=".
    const auto Shifted = [&](int row, int column) {
        return task->shift > 0 && row == a.dividendRow && column >= a.dividendColumn;
    };
    for (const auto& [row, text] : {std::pair{0, &a.line}, std::pair{1, &a.second}}) {
        for (const auto& [column, character] : text->squares) {
            if (Shifted(row, column) && character != kEquals) canvas.SetCell(Canvas::kGuide);
            Write(column, row, character);
            canvas.SetCell(Canvas::kGiven);
        }
        for (const int column : text->commasAfter) {
            if (Shifted(row, column)) canvas.SetCell(Canvas::kGuide);
            WriteComma(column, row);
            canvas.SetCell(Canvas::kGiven);
        }
    }

    // One step per quotient digit: the digit in red after "=", then the
    // subtraction under the working number and the digit brought down.
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(paper::kRuleWidth);
    int quotientColumn = a.quotientColumn;
    for (std::size_t s = 0; s < division.steps.size(); ++s) {
        const SchoolStep& at = division.steps[s];
        const StepRows& rows = a.rows[s];
        canvas.SetStep(++step);
        canvas.SetFontColor(clRed);
        WriteCell(quotientColumn, a.quotientRow, QChar(u'0' + at.digit));
        // The quotient's comma and its period bar are the pupil's to set in
        // practice, as its digits are.
        canvas.SetCell(Canvas::kMark);
        if (at.comma) WriteComma(quotientColumn, a.quotientRow);
        canvas.SetCell(Canvas::kGiven);
        ++quotientColumn;

        canvas.SetFontColor(clBlack);
        const int end = a.dividendColumn + a.partShift[std::size_t(rows.part)] + at.end;
        if (rows.repeated >= 0) WriteNumber(at.Working(), end, rows.repeated);
        if (school) {
            const QString subtrahend = IntToStr(at.subtrahend);
            const int first = end - int(subtrahend.size()) + 1;
            const int ruleFrom = options.minus ? first - 1 : first;
            canvas.SetCell(Canvas::kGuide);
            if (options.minus) Write(first - 1, rows.subtrahend, kMinusSign);
            canvas.SetCell(Canvas::kGiven);
            WriteNumber(subtrahend, end, rows.subtrahend);
            canvas.SetCell(Canvas::kGuide);
            canvas.MoveTo(X(ruleFrom) + paper::kRuleInset, Y(rows.subtrahend + 1));
            canvas.LineTo(X(end + 1) - paper::kRuleInset, Y(rows.subtrahend + 1));
            canvas.SetCell(Canvas::kGiven);
        }
        WriteNumber(IntToStr(at.difference), end, rows.next);
        if (!at.broughtDown.isNull()) WriteCell(end + 1, rows.next, at.broughtDown);
    }

    // How the last step ends the line: the bar over the period, the rest, or
    // the dots of a quotient cut short.
    canvas.SetFontColor(clRed);
    canvas.SetPenColor(clRed);
    if (division.end == SchoolEnd::Period) {
        canvas.SetPenWidth(kBarWidth);
        const int barY = Y(a.quotientRow) + kBarInset;
        canvas.SetCell(Canvas::kMark);
        canvas.MoveTo(X(quotientColumn - division.periodLength) + kBarInset, barY);
        canvas.LineTo(X(quotientColumn) - kBarInset, barY);
        canvas.SetCell(Canvas::kGiven);
    }
    if (division.end == SchoolEnd::Remainder) {
        // "Rest" centred on the squares it needs, right after the quotient.
        const int word = quotientColumn;
        canvas.SetCell(Canvas::kMark);
        canvas.TextOut(X(word) + (a.restSquares * square - canvas.TextWidth(kRest)) / 2,
                       Y(a.quotientRow) + textDrop, kRest);
        canvas.SetCell(Canvas::kGiven);
        WriteNumber(IntToStr(division.rest), word + a.restSquares + Length(division.rest) - 1,
                    a.quotientRow);
    }
    if (division.end == SchoolEnd::Stopped) {
        canvas.SetCell(Canvas::kMark);
        Write(quotientColumn, a.quotientRow, kCut);
        canvas.SetCell(Canvas::kGiven);
    }
    return division;
}

} // namespace schriftlich
