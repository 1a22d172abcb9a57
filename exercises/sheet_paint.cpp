/*
 * Paints the parts of a sheet's pages through a painter the caller has opened. Positions come in
 * as millimetres and pass through Box, At, SquareAt and SetPen, which turn them into device dots,
 * so that text and lines share one measure. The functions set the pen and font they need and leave
 * them set, so a caller that draws something itself afterwards inherits them.
 */
#include "exercises/sheet_paint.h"

#include "exercises/sheetwords.h"

#include <QFontMetricsF>

namespace schriftlich::exercise_pdf {

double DrawBlock(QPainter& p, const TextBlock& block, double top) {
    p.setPen(Qt::black);
    p.setFont(block.font);
    for (int i = 0; i < block.lines.size(); ++i)
        p.drawText(Box(kMarginLeft, top + i * block.lineHeight, kContentWidth, block.lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, block.lines[i]);
    return block.Height();
}

void DrawFooter(QPainter& p, const Words& words, std::uint64_t seed, int page, int pages) {
    p.setPen(Qt::black);
    p.setFont(PageFont(kFooterPoints));
    p.drawText(At(kMarginLeft, kFooterBaseline), sheet_words::SheetNumber(words, seed));
    const QString number = sheet_words::PageOf(words, page, pages);
    // Runs from 282 to 288 mm, 1 mm past the baseline of the sheet number on the left, which
    // leaves room for the descent of bottom-aligned text.
    const QRectF right = Box(kMarginLeft, kFooterBaseline - 5, kContentWidth, 6);
    p.drawText(right, Qt::AlignRight | Qt::AlignBottom, number);
}

void DrawGrid(QPainter& p, double top, int rows) {
    SetPen(p, kGridGrey, kGridLine);
    const double right = kMarginLeft + kPageSquares * kSquare;
    const double bottom = top + rows * kSquare;
    // One line more than there are squares, so that the last square is closed: 36 squares across
    // take 37 lines.
    for (int i = 0; i <= kPageSquares; ++i)
        p.drawLine(At(kMarginLeft + i * kSquare, top), At(kMarginLeft + i * kSquare, bottom));
    for (int i = 0; i <= rows; ++i)
        p.drawLine(At(kMarginLeft, top + i * kSquare), At(right, top + i * kSquare));
}

void DrawCell(QPainter& p, const ItemPlace& cell, double top, int rows, int number,
              const SquareLine& line) {
    SetPen(p, kCellLineGrey, kCellLine);
    const double left = kMarginLeft + cell.x * kSquare;
    const double right = left + cell.width * kSquare;
    const double upper = top + cell.y * kSquare;
    const double lower = upper + cell.height * kSquare;
    // At the paper's right or lower edge there is no neighbour to part from, and the grid's own
    // line ends the cell.
    if (cell.x + cell.width < kPageSquares) p.drawLine(At(right, upper), At(right, lower));
    if (cell.y + cell.height < rows) p.drawLine(At(left, lower), At(right, lower));

    p.setPen(Qt::black);
    p.setFont(PageFont(kTaskLabelPoints, true));
    // The first two squares of the number's row; the text ends a fifth of a square (1 mm) before
    // their right edge.
    const QRectF label = SquareAt(cell, top, 0, 0).adjusted(0, 0, Dots(kSquare), 0);
    // The number's row above the task.
    p.drawText(label.adjusted(0, 0, -Dots(kSquare) / 5, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1)").arg(number));

    p.setFont(PageFont(kTaskPoints));
    // For "62,2·2,5=" commasAfter holds 1 and 4: the first comma belongs to column 1 + 1 = 2 and,
    // moved half a square, is centred on the line between columns 2 and 3.
    for (int i = 0; i < line.Size(); ++i)
        p.drawText(SquareAt(cell, top, kTaskStart + i, kTaskRow), Qt::AlignCenter, line.squares[i]);
    // A comma sits on the line between its two digits.
    for (const int after : line.commasAfter)
        p.drawText(
            SquareAt(cell, top, kTaskStart + after, kTaskRow).translated(Dots(kSquare) / 2, 0),
            Qt::AlignCenter, QString(line.separator));
}

void DrawKeyLine(QPainter& p, const KeyLine& key, double x, double y, double labelWidth) {
    p.setPen(Qt::black);
    p.setFont(PageFont(kKeyPoints, true));
    p.drawText(Box(x, y, labelWidth, kKeyLineHeight), Qt::AlignRight | Qt::AlignVCenter, key.label);
    const QFont font = PageFont(kKeyPoints);
    p.setFont(font);
    const double textX = x + labelWidth + kKeyLabelGap;
    const QRectF box = Box(textX, y, kContentWidth, kKeyLineHeight);
    // Receives the rectangle the text really took, in dots; the bar is placed from it, not from
    // the wider box.
    QRectF drawn;
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, key.text, &drawn);
    if (key.periodDigits == 0) return;
    // The bar spans the period's digits, just above their tops.
    const QFontMetricsF metrics(font, p.device());
    // The period is the tail of the text: with "1 : 6 = 0,16" and periodDigits 1, the bar runs
    // from the end of "0,1" to the end of "0,16".
    const QString before = key.text.left(key.text.size() - key.periodDigits);
    const double from = drawn.left() + metrics.horizontalAdvance(before);
    const double to = drawn.left() + metrics.horizontalAdvance(key.text);
    // The baseline lies one ascent below the top of the drawn text; from there the height of "0"
    // leads up to the digits' tops.
    const double baseline = drawn.top() + metrics.ascent();
    const double barY =
        baseline - metrics.tightBoundingRect(QStringLiteral("0")).height() - Dots(kBarAboveDigits);
    SetPen(p, Qt::black, kBarWidth);
    p.drawLine(QPointF(from, barY), QPointF(to, barY));
}

} // namespace schriftlich::exercise_pdf
