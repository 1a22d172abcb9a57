#include "multiplication/long.h"

#include "drawing/canvas.h"
#include "drawing/squaredpaper.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace schriftlich {

namespace {

namespace paper = squared_paper;

const QString kEquals = QStringLiteral("=");
// A struck carry stays readable under a light grey stroke.
constexpr TColor kStruck = 0xA0A0A0;

// A number's digits right-aligned in columns, its point on the line between
// two of them.
struct Placed {
    QString digits; // padded so that one digit stands before the point
    int decimals = 0;
    int end = 0; // the column of its last digit
    int First() const { return end - int(digits.size()) + 1; }
};

Placed Place(const QString& digits, int decimals, int end) {
    const QString padded = digits.size() < decimals + 1
                               ? QString(decimals + 1 - digits.size(), u'0') + digits
                               : digits;
    return {padded, decimals, end};
}

// The product without the zeros at the end of its decimals (0.10 is 0.1), its
// digits after the "=" in column `after`.
Placed Shortest(const QString& product, int decimals, int after) {
    QString digits = product;
    while (decimals > 0 && digits.endsWith(u'0')) {
        digits.chop(1);
        --decimals;
    }
    const Placed placed = Place(digits.isEmpty() ? QStringLiteral("0") : digits, decimals, 0);
    return {placed.digits, placed.decimals, after + int(placed.digits.size())};
}

// Where everything goes: columns of one digit each from the leftmost (the
// "×" or the widest row), and lines from the top, in pixels, each digit's or
// carry's line of its own height.
struct Arrangement {
    paper::Squares squares{};
    int carryHeight = 0; // the height of a line of small carries
    int end = 0;         // the column of the factors' and the product's last digits
    int timesColumn = 0;
    Placed top, bottom, result;
    bool shortest = false; // the product's shortest form after it: "= 0.1"
    Placed shortestForm;
    int topLine = 0, bottomLine = 0, resultLine = 0;
    int firstRule = 0, secondRule = -1;
    std::map<int, int> rowLine;   // by row from 1
    std::map<int, int> carryLine; // by row from 1; 0 the sum's
    int lastColumn = 0;
    int height = 0;
};

Arrangement Arrange(const LongMultiplication& m, paper::Squares squares, LongCarries carries) {
    Arrangement a;
    a.squares = squares;
    const int square = squares.size;
    a.carryHeight = square * 3 / 4;
    // Digits under a rule keep clear of it.
    const int gap = square / 6;
    const int D = m.Decimals();
    a.top = Place(m.first.digits, m.first.decimals, 0);
    a.bottom = Place(m.second.digits, m.second.decimals, 0);
    a.result = Place(m.product, D, 0);
    int width = int(std::max(a.top.digits.size(), a.bottom.digits.size())) + 1;
    for (const LongMultiplication::Row& row : m.rows)
        width = std::max(width, int(row.digits.size()));
    width = std::max(width, int(a.result.digits.size()));
    a.end = width - 1;
    a.top.end = a.bottom.end = a.result.end = a.end;
    a.timesColumn = a.end - int(std::max(a.top.digits.size(), a.bottom.digits.size()));
    a.lastColumn = a.end;
    const Placed shortest = Shortest(m.product, D, a.end + 1);
    if (shortest.digits != a.result.digits) {
        a.shortest = true;
        a.shortestForm = shortest;
        a.lastColumn = shortest.end;
    }

    const auto HasCarries = [&](int j) {
        const auto& row = m.rows[std::size_t(j - 1)].carries;
        return std::any_of(row.begin(), row.end(), [](int c) { return c > 0; });
    };
    const bool sumCarries =
        m.Sum() && std::any_of(m.carries.begin(), m.carries.end(), [](int c) { return c > 0; });
    int y = 0;
    const auto Line = [&](int height) {
        const int at = y;
        y += height;
        return at;
    };
    const bool above = carries == LongCarries::AboveTopFactor;
    if (above)
        for (int j = m.Rows(); j >= 1; --j)
            if (HasCarries(j)) a.carryLine[j] = Line(a.carryHeight);
    a.topLine = Line(square);
    a.bottomLine = Line(square);
    a.firstRule = y;
    y += gap;
    if (above && sumCarries) a.carryLine[0] = Line(a.carryHeight);
    if (!m.Sum()) {
        a.rowLine[1] = a.resultLine = Line(square);
        if (!above && HasCarries(1)) a.carryLine[1] = Line(a.carryHeight);
    } else {
        for (int j = 1; j <= m.Rows(); ++j) {
            a.rowLine[j] = Line(square);
            if (!above && HasCarries(j)) a.carryLine[j] = Line(a.carryHeight);
        }
        a.secondRule = y;
        y += gap;
        a.resultLine = Line(square);
        if (!above && sumCarries) a.carryLine[0] = Line(a.carryHeight);
    }
    a.height = y;
    return a;
}

bool Fits(const Arrangement& a, const Canvas& canvas) {
    const int square = a.squares.size;
    const int margin = paper::kMargin * square + paper::kLineReach;
    return paper::kLeft + margin + (a.lastColumn + 1) * square + margin <= canvas.Width() &&
           paper::kTop + margin + a.height + margin <= canvas.Height();
}

} // namespace

std::optional<LongMultiplication> PaintLongMultiplication(Canvas& canvas, const QString& text1,
                                                          const QString& text2,
                                                          const Words& words) {
    const auto factors = FactorsToWrite(text1, text2);
    if (!factors) return std::nullopt;
    const auto& [first, second] = *factors;
    const LongMultiplication m = WorkLongMultiplication(first, second, words);
    const LongCarries carries = LongCarriesOf(words.CountryOf());

    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontStyle(FontStyle::Bold);
    Arrangement a = Arrange(m, paper::kLarge, carries);
    if (!Fits(a, canvas)) a = Arrange(m, paper::kSmall, carries);
    const int square = a.squares.size;
    const LongMultiplicationSteps steps = StepsOf(m);
    const std::vector<WorkingCell>& cells = m.working.cells;
    const int D = m.Decimals();

    canvas.SetBrushStyle(BrushStyle::Clear);
    const int left = paper::kLeft + paper::kMargin * square;
    const int top = paper::kTop + paper::kMargin * square;
    const auto X = [&](int column) { return left + column * square; };
    // A character centred in its column and in a line of `height`: the ink of
    // digits sits above the text cell's centre by about a tenth of its height,
    // so the cell goes up that much.
    const auto Write = [&](int column, int line, int height, const QString& character) {
        const int textHeight = canvas.TextHeight(kEquals);
        canvas.TextOut(X(column) + (square - canvas.TextWidth(character)) / 2,
                       top + line + (height - textHeight) / 2 - textHeight / 10, character);
    };
    const auto Big = [&] {
        canvas.SetFontColor(clBlack);
        canvas.SetFontSize(a.squares.points);
    };
    const auto Small = [&] {
        canvas.SetFontColor(clBlue);
        canvas.SetFontSize(a.squares.carryPoints);
    };
    const QString point = QString(words.Of().decimal);
    const auto WritePoint = [&](const Placed& number, int line) {
        const int textHeight = canvas.TextHeight(kEquals);
        canvas.TextOut(X(number.end - number.decimals + 1) - canvas.TextWidth(point) / 2,
                       top + line + (square - textHeight) / 2 - textHeight / 10, point);
    };
    const auto WriteNumber = [&](const Placed& number, int line) {
        for (int i = 0; i < int(number.digits.size()); ++i)
            Write(number.First() + i, line, square, QString(number.digits[i]));
        if (number.decimals > 0) WritePoint(number, line);
    };
    const auto Rule = [&](int y) {
        canvas.SetPenColor(clBlack);
        canvas.SetPenWidth(paper::kRuleWidth);
        canvas.MoveTo(X(0) + paper::kRuleInset, top + y);
        canvas.LineTo(X(a.end + 1) - paper::kRuleInset, top + y);
    };

    // Every digit the pupil writes stands in the column of its place: the
    // product's last digit (place -D) under the factors' last digits; a row's
    // carry above the top factor's digit it is added to, or under the row.
    const auto ColumnOf = [&](const WorkingCell& cell) {
        const int column = a.end - (cell.place + D);
        if (cell.role == Role::Carry && cell.row > 0 && carries == LongCarries::AboveTopFactor)
            return column + m.rows[std::size_t(cell.row - 1)].place;
        return column;
    };
    const auto LineOf = [&](const WorkingCell& cell) {
        if (cell.role == Role::Carry) return a.carryLine.at(cell.row);
        if (cell.role == Role::Partial) return a.rowLine.at(cell.row);
        return a.resultLine;
    };
    for (const WorkingCell& cell : cells)
        if (ColumnOf(cell) < 0 || ColumnOf(cell) > a.end)
            throw std::logic_error("a digit of the long multiplication lies outside its columns");
    const auto WriteCells = [&](int step) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const WorkingCell& cell = cells[i];
            if (cell.step != step) continue;
            canvas.SetCell(int(i));
            if (cell.Small()) {
                Small();
                Write(ColumnOf(cell), LineOf(cell), a.carryHeight, QString(cell.digit));
                Big();
            } else {
                Write(ColumnOf(cell), LineOf(cell), square, QString(cell.digit));
            }
            canvas.SetCell(Canvas::kGiven);
        }
    };
    // A row's carries struck through, as a pupil does before the next row.
    const auto CrossOut = [&](int row) {
        canvas.SetCell(Canvas::kMark);
        canvas.SetPenColor(kStruck);
        canvas.SetPenWidth(1);
        for (const WorkingCell& cell : cells) {
            if (cell.role != Role::Carry || cell.row != row) continue;
            const int x = X(ColumnOf(cell)) + square / 2;
            const int y = top + LineOf(cell) + a.carryHeight / 2;
            const int reach = a.carryHeight / 3;
            canvas.MoveTo(x - reach, y + reach);
            canvas.LineTo(x + reach, y - reach);
        }
        canvas.SetCell(Canvas::kGiven);
    };

    // Step 1: the task, "×" before the bottom factor, a rule under it.
    canvas.SetStep(steps.Task());
    Big();
    WriteNumber(a.top, a.topLine);
    WriteNumber(a.bottom, a.bottomLine);
    Write(a.timesColumn, a.bottomLine, square, words.Of().times);
    Rule(a.firstRule);

    for (int j = 1; j <= m.Rows(); ++j) {
        canvas.SetStep(steps.Row(j));
        if (j > 1 && carries == LongCarries::AboveTopFactor) CrossOut(j - 1);
        WriteCells(steps.Row(j));
    }
    if (m.Sum()) {
        canvas.SetStep(steps.Sum());
        Rule(a.secondRule);
        WriteCells(steps.Sum());
    }
    // The point counted from the right, the zeros in front of it, and the
    // product's shortest form after it.
    if (D > 0) {
        canvas.SetStep(steps.Point());
        canvas.SetCell(Canvas::kMark);
        WritePoint(a.result, a.resultLine);
        canvas.SetCell(Canvas::kGiven);
        WriteCells(steps.Point());
        if (a.shortest) {
            canvas.SetCell(Canvas::kMark);
            Write(a.end + 1, a.resultLine, square, kEquals);
            WriteNumber(a.shortestForm, a.resultLine);
            canvas.SetCell(Canvas::kGiven);
        }
    }
    return m;
}

} // namespace schriftlich
