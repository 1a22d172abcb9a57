#pragma once

// The layout of an exercise sheet's pages: their geometry in millimetres, the
// fonts, the title's lines, and the paper each task takes in squares.

#include "exercises/answer.h"
#include "exercises/columns.h"
#include "exercises/generate.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QPaintDevice;

namespace schriftlich::exercise_pdf {

// Page geometry in millimetres, A4 portrait.
inline constexpr double kPageWidth = 210;
inline constexpr double kMarginLeft = 15;
inline constexpr double kMarginRight = 15;
inline constexpr double kMarginTop = 14;
inline constexpr double kTitleBelow = 2.5; // between the title's last line and the line below it
inline constexpr double kNameLineHeight =
    10; // "Name: ____  Datum: ____", or the title on solutions
// The instruction and the check sum below the name line, which then takes less
// room, so that the paper loses no more than a row to them.
inline constexpr double kInstructionHeight = 6;
inline constexpr double kNameLineAboveInstruction = 8;
inline constexpr double kFooterBaseline = 287; // footer text
inline constexpr double kContentBottom = 280;  // nothing but the footer below
inline constexpr double kContentWidth = kPageWidth - kMarginLeft - kMarginRight;

// Squared paper: 5-mm squares in light grey, thin lines; the tasks' cells are
// parted by a darker line that a copy keeps.
inline constexpr double kSquare = 5;
inline const QColor kGridGrey(200, 200, 200);
inline constexpr double kGridLine = 0.15;
inline const QColor kCellLineGrey(90, 90, 90);
inline constexpr double kCellLine = 0.3;
inline constexpr int kPageSquares = static_cast<int>(kContentWidth / kSquare);

// A task's cell, in squares: its number in the first row, then the task in the
// second after a square for the minus sign of the first subtrahend, one
// character to a square, the commas on the lines between the squares. Below it
// the rows of its working, which ends under the task's last square. The
// number's row keeps the task apart from the working of the cell above it, so
// no row to spare is needed at the foot, and the number takes no squares
// beside the task, where two cells side by side need each square.
inline constexpr int kSignSquares = 1;
inline constexpr int kTaskStart = kSignSquares;
inline constexpr int kTaskRow = 1; // below the number's row
// "Rest" written by hand takes about three squares.
inline constexpr int kRestSquares = 3;
// The working of a written multiplication below its task: a row per digit of
// the second factor, then the carries and the sum below the rule; with one
// digit, the carries and the product.
inline constexpr int kRowsBelowPartials = 2;
// A written addition or subtraction: the two numbers, a row of carries (or the
// unbundled digits), the result.
inline constexpr int kColumnMethodRows = 4;

// Solutions: each worksheet at this scale (mm per sheet pixel) below its label,
// smaller only where it would not fit the page.
inline constexpr double kSolutionScale = 0.16;
inline constexpr int kSolutionGap = 5;
inline constexpr double kSolutionLabelHeight = 6;

// The key: a line per task, in columns.
inline constexpr double kKeyLineHeight = 6.5;
inline constexpr double kKeyColumnGap = 8;
inline constexpr double kKeyLabelGap = 2;
inline constexpr double kKeyBelow = 4;         // from the key to the worked solutions
inline constexpr double kBarAboveDigits = 0.6; // the period bar over the digits' tops
inline constexpr double kBarWidth = 0.3;

// Font sizes in points. The title is as large as it can be within its lines.
struct TitleSize {
    double points;
    int lines;
};
inline constexpr TitleSize kTitleSizes[] = {{18, 2}, {14, 3}, {11, 4}};
inline constexpr double kHeadingPoints = 18;
inline constexpr double kNameLinePoints = 11;
inline constexpr double kTaskPoints = 13;
inline constexpr double kTaskLabelPoints = 10;
inline constexpr double kKeyPoints = 12;
inline constexpr double kLabelPoints = 11;
inline constexpr double kFooterPoints = 9;
inline const QString kPageFont = QStringLiteral("DejaVu Sans");

// The device resolution: fine enough that text and lines land where they are meant.
inline constexpr int kDotsPerInch = 1200;
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kPointsPerInch = 72;

double Dots(double mm);
double Mm(double dots);
QPointF At(double xMm, double yMm);
QRectF Box(double xMm, double yMm, double wMm, double hMm);
QFont PageFont(double points, bool bold = false);
void SetPen(QPainter& p, const QColor& color, double widthMm);

// A block of text lines in one font.
struct TextBlock {
    QFont font;
    QStringList lines;
    double lineHeight = 0; // mm
    double Height() const { return lines.isEmpty() ? 0 : lines.size() * lineHeight; }
};

// The text in lines across the page's width: at its line breaks, then between
// words, and inside a word only where the word alone is too long.
TextBlock Block(const QString& text, double points, bool bold, QPaintDevice* device);

// The title in the largest size at which it takes no more lines than that size
// allows; ExerciseError when even the smallest is not enough.
TextBlock TitleBlock(const QString& title, const ExerciseOptions& options, QPaintDevice* device);

// A number of an exercise; std::invalid_argument for any other text.
WrittenNumber Number(const QString& text);

// A line of characters, one to a square, and the commas on the lines after
// some of them: "62,2·2,5=" is 6 2 2 · 2 5 = with commas after the 2nd and 5th.
struct SquareLine {
    QStringList squares;
    std::vector<int> commasAfter;
    QChar separator = u','; // what stands on the line there: the country's decimal separator

    void Write(const QString& text);
    int Size() const { return int(squares.size()); }
};

// The task as the row below the number of its cell: "4212:39=", "62,2·2,5=".
SquareLine TaskLine(const ExerciseTask& exercise, const Notation& notation);

// The paper a pupil needs for a task in the school form, in squares.
ItemSize PaperFor(const ExerciseOptions& options, const ExerciseTask& exercise,
                  const KeyAnswer& answer);

// The papers of the method table, from the squares of the number and the task:
// the partial products and the sum; the two numbers, the
// carries and the result; the quotient and two rows per step.
ItemSize MultiplicationPaper(const ExerciseOptions& options, const ExerciseTask& exercise,
                             const KeyAnswer& answer, ItemSize task);
ItemSize ColumnPaper(const ExerciseOptions& options, const ExerciseTask& exercise,
                     const KeyAnswer& answer, ItemSize task);
ItemSize DivisionPaper(const ExerciseOptions& options, const ExerciseTask& exercise,
                       const KeyAnswer& answer, ItemSize task);

// The square of a task's cell at (column, row) on a page whose paper starts at
// `top`.
QRectF SquareAt(const ItemPlace& cell, double top, int column, int row);

// A solution's scale: kSolutionScale, smaller where the worksheet would not fit
// the page's width or height.
double SolutionScale(const QRect& bounds, double height);

} // namespace schriftlich::exercise_pdf
