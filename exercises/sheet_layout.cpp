#include "exercises/sheet_layout.h"

#include "exercises/sheetwords.h"

#include "exercises/methods.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace schriftlich::exercise_pdf {

namespace {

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

int DigitsIn(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        if (c.isDigit()) ++count;
    return count;
}

} // namespace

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

QFont PageFont(double points, bool bold) {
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

TextBlock Block(const QString& text, double points, bool bold, QPaintDevice* device) {
    TextBlock block{PageFont(points, bold), {}, 0};
    block.lineHeight = Mm(QFontMetricsF(block.font, device).lineSpacing());
    if (!text.isEmpty()) block.lines = Wrap(text, block.font, kContentWidth, device);
    return block;
}

TextBlock TitleBlock(const QString& title, const ExerciseOptions& options, QPaintDevice* device) {
    for (const TitleSize& size : kTitleSizes) {
        TextBlock block = Block(title, size.points, true, device);
        if (block.lines.size() <= size.lines) return block;
    }
    const TitleSize smallest = std::end(kTitleSizes)[-1];
    throw ExerciseError(ExerciseError::Problem::TitleTooLong, options,
                        static_cast<std::uint64_t>(smallest.lines));
}

WrittenNumber Number(const QString& text) {
    const auto number = WrittenNumber::FromText(text);
    if (!number)
        throw std::invalid_argument(QStringLiteral("'%1' is not a number as an exercise writes it")
                                        .arg(text)
                                        .toStdString());
    return *number;
}

void SquareLine::Write(const QString& text) {
    for (const QChar c : text) {
        if (c == u' ') continue;
        if (c == separator) {
            commasAfter.push_back(int(squares.size()) - 1);
            continue;
        }
        squares << QString(c);
    }
}

SquareLine TaskLine(const ExerciseTask& exercise, const Notation& notation) {
    SquareLine line;
    line.separator = notation.decimal;
    line.Write(sheet_words::TaskText(exercise, notation));
    line.Write(QStringLiteral("="));
    return line;
}

ItemSize PaperFor(const ExerciseOptions& options, const ExerciseTask& exercise,
                  const KeyAnswer& answer) {
    const ItemSize task{kTaskStart + TaskLine(exercise, NotationOf(options.country)).Size(),
                        kTaskRow + 1};
    return ExerciseMethodOf(exercise.mode).paper(options, exercise, answer, task);
}

ItemSize MultiplicationPaper(const ExerciseOptions&, const ExerciseTask& exercise, const KeyAnswer&,
                             ItemSize task) {
    // A row per digit of the second factor, then the carries and the sum below
    // the rule; with one digit, the carries and the product.
    const int partials = DigitsIn(exercise.second);
    task.height += partials + (partials > 1 ? kRowsBelowPartials : kRowsBelowPartials - 1);
    return task;
}

ItemSize ColumnPaper(const ExerciseOptions&, const ExerciseTask&, const KeyAnswer&, ItemSize task) {
    // The two numbers under each other, the carries, the result.
    task.height += kColumnMethodRows;
    return task;
}

ItemSize DivisionPaper(const ExerciseOptions& options, const ExerciseTask& exercise,
                       const KeyAnswer& answer, ItemSize task) {
    const WrittenNumber first = Number(exercise.first);
    const WrittenNumber second = Number(exercise.second);
    int columns = task.width;
    int rows = task.height;
    // The quotient after "=", one digit to a square ("Rest" and the remainder
    // after it); a divisor with a comma moves both commas first, in a second
    // line of the task. Then two rows per quotient digit: the subtrahend, and
    // the difference with the digit brought down.
    const Outcome& value = answer.value;
    const int quotient = int(value.value.digits.size()) +
                         (value.remainder ? kRestSquares + int(value.remainder->digits.size()) : 0);
    // With a remainder the working stops after the dividend's last digit.
    const bool remainder = options.AnswersWithRemainder();
    const int steps =
        remainder ? int(value.value.digits.size())
                  : SchoolSteps(first, second, kLongestPeriodBar).value_or(kDivisionStepLimit);
    if (second.decimals > 0) {
        const int shifted = DigitsIn(exercise.first) + 2 + DigitsIn(exercise.second) + 1;
        columns = std::max(columns, kTaskStart + shifted + quotient);
        rows += 1;
    } else {
        columns += quotient;
    }
    rows += 2 * std::min(steps, kDivisionStepLimit);
    return {columns, rows};
}

QRectF SquareAt(const ItemPlace& cell, double top, int column, int row) {
    return Box(kMarginLeft + (cell.x + column) * kSquare, top + (cell.y + row) * kSquare, kSquare,
               kSquare);
}

double SolutionScale(const QRect& bounds, double height) {
    return std::min({kSolutionScale, kContentWidth / bounds.width(),
                     (height - kSolutionLabelHeight) / bounds.height()});
}

} // namespace schriftlich::exercise_pdf
