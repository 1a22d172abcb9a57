#include "division/bracket.h"

#include "drawing/canvas.h"
#include "numbers/integertext.h"

#include <algorithm>
#include <stdexcept>

namespace schriftlich {

namespace {

// Digits in columns of a fixed pitch, as a pupil lines them up on plain paper;
// a division too long for the sheet goes on smaller digits.
struct Pitch {
    int points;
    int size;
    int carryPoints;
};
constexpr Pitch kPitches[] = {{16, 24, 10}, {12, 18, 8}, {10, 15, 7}, {8, 12, 6}};

constexpr int kLeft = 16; // the writing's left edge on the sheet
constexpr int kTop = 8;   // its top edge
constexpr int kRuleWidth = 2;
constexpr int kRuleInset = 2;
constexpr int kMarkWidth = 2;
constexpr int kDot = 4; // the side of a period dot

int Length(std::int64_t value) {
    return int(IntToStr(value).size());
}

// Where everything goes, in columns and rows of the pitch. Column 0 is the
// dividend's first digit; the divisor and the bracket stand left of it.
struct Arrangement {
    Pitch pitch;
    int taskRow = -1; // the task before its points were moved; -1 without
    int quotientRow = 0;
    int dividendRow = 1;
    int divisorDigits = 0; // written left of the bracket, at the writing's left edge
    int lastColumn = 0;
    int lastRow = 1;
    int columns = 0;     // the dividend's digits and the zeros written after it
    int pointAfter = -1; // the column left of the dividend's and the quotient's point
    // The bus stop's remainders stand between the digits: its columns are wider.
    int columnWidth = 0;
};

// Everything at the current font size, that of `pitch`.
Arrangement Arrange(Canvas& canvas, const SchoolDivision& division, bool written, Pitch pitch,
                    const Words& words) {
    const SchoolTask& task = division.task;
    Arrangement a;
    a.pitch = pitch;
    a.columnWidth = written ? pitch.size : pitch.size * 3 / 2;
    if (task.shift > 0) {
        a.taskRow = 0;
        a.quotientRow = 1;
        a.dividendRow = 2;
    }
    const int digits = int(task.Digits().size());
    a.columns = digits;
    for (const SchoolStep& step : division.steps)
        if (!step.broughtDown.isNull() && !step.fromDividend) ++a.columns;
    if (!task.shifted.fraction.isEmpty() || a.columns > digits)
        a.pointAfter = task.WholeDigits() - 1;
    // The divisor, then the bracket's column.
    a.divisorDigits = Length(task.by);
    a.lastColumn = a.columns - 1;
    if (division.end == SchoolEnd::Remainder) {
        // " R5" after the quotient's last digit, as many columns as it takes.
        const int tail = canvas.TextWidth(u' ' + RemainderTail(division.rest, words));
        a.lastColumn += (tail + pitch.size - 1) / pitch.size;
    }
    if (division.end == SchoolEnd::Stopped) a.lastColumn += 1;
    a.lastRow = a.dividendRow + (written ? 2 * int(division.steps.size()) : 0);
    return a;
}

// Whether the division, and the task line `lineWidth` wide above it, fit the sheet.
bool Fits(const Arrangement& a, const Canvas& canvas, int lineWidth) {
    const int width =
        kLeft + (a.divisorDigits + 1) * a.pitch.size + (a.lastColumn + 2) * a.columnWidth;
    const int height = kTop + (a.lastRow + 2) * a.pitch.size;
    return std::max(width, kLeft + lineWidth) <= canvas.Width() && height <= canvas.Height();
}

} // namespace

std::optional<SchoolDivision> PaintBracketDivision(Canvas& canvas, const QString& text1,
                                                   const QString& text2,
                                                   const DivisionOptions& options,
                                                   const Words& words) {
    const auto read = ReadSchoolTask(text1, text2, options);
    const auto* task = std::get_if<SchoolTask>(&read);
    if (!task) return std::nullopt;
    SchoolDivision division = WorkSchoolDivision(*task, options.remainder);
    const bool written = options.layout != DivisionLayout::BusStop;
    const Notation& notation = words.Of();
    division.working = BracketWorking(division, options, words);
    const std::vector<WorkingCell>& cells = division.working.cells;
    const QString taskLine = task->shift > 0 ? BracketTask(*task, words) : QString();

    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontStyle(FontStyle::Bold);
    std::optional<Arrangement> chosen;
    for (const Pitch pitch : kPitches) {
        canvas.SetFontSize(pitch.points);
        Arrangement a = Arrange(canvas, division, written, pitch, words);
        if (Fits(a, canvas, canvas.TextWidth(taskLine))) {
            chosen = a;
            break;
        }
    }
    if (!chosen) {
        canvas.SetFontSize(std::end(kPitches)[-1].points);
        chosen = Arrange(canvas, division, written, std::end(kPitches)[-1], words);
    }
    const Arrangement& a = *chosen;
    const int pitch = a.pitch.size;
    canvas.SetFontSize(a.pitch.points);
    canvas.SetBrushStyle(BrushStyle::Clear);

    const int columnWidth = a.columnWidth;
    const int gap = columnWidth - pitch; // room for a remainder before each digit
    // The dividend's first column after the divisor and the bracket's room.
    const int left = kLeft + a.divisorDigits * pitch + pitch / 3;
    const auto X = [&](int c) { return left + c * columnWidth; };
    const auto Y = [&](int row) { return kTop + row * pitch; };
    const int textHeight = canvas.TextHeight(QStringLiteral("0"));
    const int textDrop = (pitch - textHeight) / 2 - textHeight / 10;
    const auto Write = [&](int column, int row, const QString& text) {
        canvas.TextOut(X(column) + gap + (pitch - canvas.TextWidth(text)) / 2, Y(row) + textDrop,
                       text);
    };
    const QString point(notation.decimal);
    const auto WritePoint = [&](int columnBefore, int row) {
        canvas.TextOut(X(columnBefore + 1) - canvas.TextWidth(point) / 2, Y(row) + textDrop, point);
    };
    std::size_t nextCell = 0;
    const auto Cell = [&](QChar digit) {
        if (nextCell >= cells.size() || cells[nextCell].digit != digit)
            throw std::logic_error("the division is drawn out of the order it is written");
        canvas.SetCell(int(nextCell++));
    };
    const auto WriteCell = [&](int column, int row, QChar digit) {
        Cell(digit);
        Write(column, row, QString(digit));
        canvas.SetCell(Canvas::kGiven);
    };
    const auto WriteNumber = [&](const QString& digits, int end, int row) {
        for (qsizetype i = 0; i < digits.size(); ++i)
            WriteCell(end - int(digits.size() - 1 - i), row, digits[i]);
    };
    // A remainder carried small at the upper left of the digit in `column`.
    const auto WriteCarry = [&](const QString& digits, int column) {
        const int digitLeft = X(column) + gap + (pitch - canvas.TextWidth(QStringLiteral("0"))) / 2;
        canvas.SetFontSize(a.pitch.carryPoints);
        int x = digitLeft - canvas.TextWidth(digits);
        for (const QChar digit : digits) {
            Cell(digit);
            canvas.TextOut(x, Y(a.dividendRow) - 1, QString(digit));
            canvas.SetCell(Canvas::kGiven);
            x += canvas.TextWidth(QString(digit));
        }
        canvas.SetFontSize(a.pitch.points);
    };

    // Step 1: the task: the divisor, the bracket, the dividend with the zeros
    // the division writes after it, and the task as typed where its points move.
    int step = 1;
    canvas.SetStep(step);
    canvas.SetFontColor(clBlack);
    canvas.SetPenColor(clBlack);
    if (a.taskRow >= 0) canvas.TextOut(kLeft, Y(a.taskRow) + textDrop, taskLine);
    const QString divisor = IntToStr(task->by);
    // The divisor keeps clear of the bracket by a third of a column.
    const int divisorX = kLeft + (gap > 0 ? gap / 2 : 0);
    for (qsizetype i = 0; i < divisor.size(); ++i)
        canvas.TextOut(divisorX + int(i) * pitch +
                           (pitch - canvas.TextWidth(QString(divisor[i]))) / 2,
                       Y(a.dividendRow) + textDrop, QString(divisor[i]));
    const QString dividend = task->Digits() + QString(a.columns - int(task->Digits().size()), u'0');
    for (qsizetype i = 0; i < dividend.size(); ++i)
        Write(int(i), a.dividendRow, QString(dividend[i]));
    if (a.pointAfter >= 0) WritePoint(a.pointAfter, a.dividendRow);
    // The bracket: the bar over the dividend and, left of it, ")" in the long
    // division or a straight stroke in the bus stop.
    canvas.SetPenWidth(kRuleWidth);
    const int barY = Y(a.dividendRow) + 1;
    const int barEnd = X(a.columns) + kRuleInset;
    const int bracketX = X(0) + gap / 2 - pitch / 8;
    canvas.MoveTo(bracketX, barY);
    canvas.LineTo(barEnd, barY);
    if (written) {
        const int bottom = Y(a.dividendRow + 1) - 1;
        const int bulge = pitch / 5;
        canvas.MoveTo(bracketX, barY);
        canvas.LineTo(bracketX + bulge, barY + (bottom - barY) / 3);
        canvas.LineTo(bracketX + bulge, barY + 2 * (bottom - barY) / 3);
        canvas.LineTo(bracketX, bottom);
    } else {
        canvas.MoveTo(bracketX, barY);
        canvas.LineTo(bracketX, Y(a.dividendRow + 1) - 1);
    }

    // One step per quotient digit: the digit above the last digit of its working
    // number, then the product, its rule and the difference with the digit
    // brought down; in the bus stop the remainder carried to the next digit.
    int row = a.dividendRow + 1;
    for (std::size_t s = 0; s < division.steps.size(); ++s) {
        const SchoolStep& at = division.steps[s];
        canvas.SetStep(++step);
        if (!written && s == 0)
            for (const auto& [digits, column] : FrontCarries(at))
                WriteCarry(digits, column);
        canvas.SetFontColor(clRed);
        WriteCell(at.end, a.quotientRow, QChar(u'0' + at.digit));
        canvas.SetCell(Canvas::kMark);
        if (at.comma) WritePoint(at.end, a.quotientRow);
        canvas.SetCell(Canvas::kGiven);
        canvas.SetFontColor(clBlack);
        if (written) {
            const QString subtrahend = IntToStr(at.subtrahend);
            const int first = at.end - int(subtrahend.size()) + 1;
            const int ruleFrom = options.minus ? first - 1 : first;
            canvas.SetCell(Canvas::kGuide);
            if (options.minus) Write(first - 1, row, QStringLiteral("\u2212"));
            canvas.SetCell(Canvas::kGiven);
            WriteNumber(subtrahend, at.end, row);
            canvas.SetCell(Canvas::kGuide);
            canvas.MoveTo(X(ruleFrom) + kRuleInset, Y(row + 1));
            canvas.LineTo(X(at.end + 1) - kRuleInset, Y(row + 1));
            canvas.SetCell(Canvas::kGiven);
            ++row;
            WriteNumber(IntToStr(at.difference), at.end, row);
            if (!at.broughtDown.isNull()) WriteCell(at.end + 1, row, at.broughtDown);
            ++row;
        } else if (!at.broughtDown.isNull() && at.difference > 0) {
            WriteCarry(IntToStr(at.difference), at.end + 1);
        }
    }

    // How the quotient ends: its period marked, the remainder after it, or
    // the dots of a quotient cut short.
    canvas.SetFontColor(clRed);
    canvas.SetPenColor(clRed);
    const int lastColumn = division.steps.empty() ? 0 : division.steps.back().end;
    if (division.end == SchoolEnd::Period) {
        const int first = lastColumn - division.periodLength + 1;
        canvas.SetCell(Canvas::kMark);
        if (notation.period == PeriodMark::Bar) {
            canvas.SetPenWidth(kMarkWidth);
            const int y = Y(a.quotientRow);
            canvas.MoveTo(X(first) + gap + kRuleInset, y);
            canvas.LineTo(X(lastColumn + 1) - kRuleInset, y);
        } else {
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.SetBrushColor(clRed);
            canvas.SetPenWidth(1);
            for (const int column : {first, lastColumn}) {
                const int x = X(column) + gap + pitch / 2;
                const int y = Y(a.quotientRow) - kDot;
                canvas.Polygon(QPoint(x - kDot / 2, y), QPoint(x + kDot / 2 + 1, y),
                               QPoint(x, y + kDot));
                if (column == first && first == lastColumn) break;
            }
            canvas.SetBrushStyle(BrushStyle::Clear);
        }
        canvas.SetCell(Canvas::kGiven);
    }
    if (division.end == SchoolEnd::Remainder) {
        const QString rest = IntToStr(division.rest);
        const QString word = notation.remainder;
        canvas.SetCell(Canvas::kMark);
        const int x = X(lastColumn + 1) + pitch / 3;
        canvas.TextOut(x, Y(a.quotientRow) + textDrop, word);
        canvas.SetCell(Canvas::kGiven);
        int next = x + canvas.TextWidth(word) +
                   (notation.remainderApart ? canvas.TextWidth(QStringLiteral(" ")) : 0);
        for (const QChar digit : rest) {
            Cell(digit);
            canvas.TextOut(next, Y(a.quotientRow) + textDrop, QString(digit));
            canvas.SetCell(Canvas::kGiven);
            next += canvas.TextWidth(QString(digit));
        }
    }
    if (division.end == SchoolEnd::Stopped) {
        canvas.SetCell(Canvas::kMark);
        Write(lastColumn + 1, a.quotientRow, QStringLiteral("..."));
        canvas.SetCell(Canvas::kGiven);
    }
    return division;
}

} // namespace schriftlich
