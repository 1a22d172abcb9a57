/*
 * Turns the drawing of a finished calculation into a form to fill in: digits written after step 1
 * are hidden and become boxes, while the task and the long straight rules stay visible. The
 * constructor does this once, and its order matters: FindCells picks and sorts the boxes and
 * records comma, "Rest" and period bar, and NameCells derives places and names from that. The
 * const methods afterwards take the pupil's entries as a list parallel to cells_, with a null
 * QChar for an empty box. Answer reads a number out of them, Marks compares them with the hidden
 * digits, and Paint replays the visible operations with the entries at the original positions.
 */
#include "practice/sheet.h"

#include "drawing/canvas.h"
#include "numbers/places.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <new>

namespace schriftlich {

namespace {

// Every worksheet writes in Verdana; the division writes its quotient, and the
// bar over its period, in red.
const QString kFont = QStringLiteral("Verdana");
// Compared for equality with the colours in the operations, so the alpha byte counts too:
// 0xFFFF0000 would not match, and neither quotient nor period bar would be found.
constexpr QRgb kRed = 0xFF0000;

// The boxes: a thin blue-grey frame; the current one on the marker yellow of
// the step mode; after a check a right digit on light green, a wrong one on
// light red.
constexpr QRgb kFrame = 0x7A8FB0;
constexpr QRgb kCurrentFrame = 0x1F3A68;
constexpr QRgb kCurrentFill = 0xFFF59D;
constexpr QRgb kRightFill = 0xC8EEC8;
constexpr QRgb kWrongFill = 0xFFC4C4;
constexpr int kCurrentFrameWidth = 2;

// Room beside a digit in its box, within the gap to the next column.
constexpr int kBoxMargin = 2;
// A line shorter than this is no rule of the working.
constexpr int kShortestRule = 12;

// TColor holds blue in the high byte and red in the low one, the reverse of QRgb, so 0xFF0000
// becomes 0x0000FF. The alpha byte is dropped.
TColor ToTColor(QRgb rgb) {
    return (static_cast<TColor>(qBlue(rgb)) << 16) | (static_cast<TColor>(qGreen(rgb)) << 8) |
           static_cast<TColor>(qRed(rgb));
}

// Accepts ASCII digits alone, so that one box stands for one character; "10" or a digit of another
// script does not count.
bool IsDigit(const QString& text) {
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

void SetFont(Canvas& canvas, const TextOp& text) {
    canvas.SetFontName(kFont);
    canvas.SetFontSize(text.size);
    canvas.SetFontStyle(text.bold ? FontStyle::Bold : FontStyle::Regular);
    canvas.SetFontColor(ToTColor(text.color));
}

// Each branch sets the brush or pen it draws with, so an operation looks the same whether or not
// those before it were left out.
void Replay(Canvas& canvas, const DrawOp& op) {
    if (const auto* text = std::get_if<TextOp>(&op)) {
        SetFont(canvas, *text);
        if (text->bg) {
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.SetBrushColor(ToTColor(*text->bg));
        } else {
            canvas.SetBrushStyle(BrushStyle::Clear);
        }
        canvas.TextOut(text->x, text->y, text->s);
    } else if (const auto* line = std::get_if<LineOp>(&op)) {
        canvas.SetPenWidth(line->width);
        canvas.SetPenColor(ToTColor(line->color));
        canvas.MoveTo(line->x1, line->y1);
        canvas.LineTo(line->x2, line->y2);
    } else if (const auto* polygon = std::get_if<PolygonOp>(&op)) {
        canvas.SetPenWidth(polygon->width);
        canvas.SetPenColor(ToTColor(polygon->pen));
        if (polygon->fill) {
            canvas.SetBrushStyle(BrushStyle::Solid);
            canvas.SetBrushColor(ToTColor(*polygon->fill));
        } else {
            canvas.SetBrushStyle(BrushStyle::Clear);
        }
        const auto& p = polygon->points;
        canvas.Polygon(QPoint(p[0][0], p[0][1]), QPoint(p[1][0], p[1][1]),
                       QPoint(p[2][0], p[2][1]));
    }
}

// "Zehnerstelle", "Zehntelstelle".
QString PlaceOf(int place) {
    return PlaceName(place) + QStringLiteral("stelle");
}

// "Zehnerspalte".
QString ColumnOf(int place) {
    return PlaceName(place) + QStringLiteral("spalte");
}

} // namespace

PracticeSheet::PracticeSheet(const PracticeTask& exercise, DrawOps ops,
                             const std::vector<int>& steps, QSize size)
    : ops_(std::move(ops)), size_(size) {
    // FindCells clears entries of shown_ by index, so the list must have its full length first.
    shown_.assign(ops_.size(), true);
    FindCells(exercise, steps);
    NameCells(exercise);
}

// Works in passes because a digit can't be judged alone: whether it is small depends on the
// largest size found, and which row is the result depends on the small ones being known. Sorting
// comes last, once the flags it compares are set.
void PracticeSheet::FindCells(const PracticeTask& exercise, const std::vector<int>& steps) {
    const bool division = exercise.operation == Operation::Division;
    const bool unbundle = exercise.operation == Operation::Subtraction &&
                          exercise.method == SubtractionMethod::Unbundle;
    std::vector<Placed> found;
    std::map<int, int> commas; // by row: the x of a comma drawn there
    int largest = 0;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        // An operation without a step number counts as step 0, thus as part of the task, and stays
        // visible.
        const int step = i < steps.size() ? steps[i] : 0;
        if (const auto* text = std::get_if<TextOp>(&ops_[i])) {
            // Recorded before the step test, so commas of the task are noted as well. A later
            // comma in the same row replaces the earlier one.
            if (text->s == QLatin1String(",")) commas[text->y] = text->x;
            if (division && text->s == QLatin1String("Rest")) restX_ = text->x;
            // The task is given; everything written after it is the pupil's.
            if (step <= 1) continue;
            if (IsDigit(text->s)) {
                const FontStyle style = text->bold ? FontStyle::Bold : FontStyle::Regular;
                PracticeCell cell;
                const int advance = CharAdvance(kFont, text->size, style, text->s[0].unicode());
                const int height = DescribeFont(kFont, text->size, style).height;
                // A little wider than the digit, so that it stands in a box.
                cell.box = QRect(text->x - kBoxMargin, text->y, advance + 2 * kBoxMargin, height);
                cell.digit = text->s[0];
                cell.step = step;
                found.push_back(Placed{cell, i});
                largest = std::max(largest, text->size);
                shown_[i] = false;
            } else if (text->s.size() > 1) {
                // Longer texts of the working would give something away or refer to hidden digits.
                // A single character that is no digit, such as a sign or a comma, stays.
                shown_[i] = false;
            }
        } else if (const auto* line = std::get_if<LineOp>(&ops_[i])) {
            if (step <= 1) continue;
            // An arrow is recognised by its head: a line directly followed by a polygon. The line
            // is hidden here, the polygon when the loop reaches it.
            const bool arrow =
                i + 1 < ops_.size() && std::holds_alternative<PolygonOp>(ops_[i + 1]);
            const bool rule =
                line->y1 == line->y2 && std::abs(line->x2 - line->x1) >= kShortestRule;
            // What stays is a horizontal line of at least kShortestRule; slanted strokes and
            // shorter ones go with the digits they belong to.
            if (arrow || !rule) shown_[i] = false;
            // The bar may be drawn from either end, so its ends are put in order for the range
            // test in Answer.
            if (division && rule && line->color == kRed) {
                periodFrom_ = std::min(line->x1, line->x2);
                periodTo_ = std::max(line->x1, line->x2);
            }
        } else if (step > 1) {
            shown_[i] = false;
        }
    }

    for (Placed& placed : found) {
        const auto& text = std::get<TextOp>(ops_[placed.op]);
        // If the digits all have the same size, none is small.
        placed.cell.small = text.size < largest;
    }
    if (division) {
        // The quotient is written in red after the task, its remainder after "Rest".
        for (Placed& placed : found) {
            const auto& text = std::get<TextOp>(ops_[placed.op]);
            if (text.color != kRed) continue;
            // A negative restX_ means that no "Rest" was drawn, and then each red digit belongs to
            // the quotient.
            const bool remainder = restX_ >= 0 && text.x > restX_;
            placed.cell.answer = !remainder;
            placed.cell.remainder = remainder;
            if (!remainder)
                if (const auto comma = commas.find(text.y); comma != commas.end())
                    commaX_ = comma->second;
        }
    } else {
        // The result is the lowest row of large digits.
        int bottom = std::numeric_limits<int>::min();
        // Small digits are left out, as a carry may be written lower than the result. Without a
        // large digit, bottom keeps its start value and no box becomes an answer.
        for (const Placed& placed : found)
            if (!placed.cell.small) bottom = std::max(bottom, placed.cell.box.y());
        for (Placed& placed : found)
            placed.cell.answer = !placed.cell.small && placed.cell.box.y() == bottom;
        // The lookup works because a box takes its y unchanged from its text. If the product has
        // no comma drawn, the factors supply the decimals: one and two give three.
        if (const auto comma = commas.find(bottom); comma != commas.end())
            commaX_ = comma->second;
        else if (exercise.operation == Operation::Multiplication)
            decimals_ = exercise.operands[0].decimals + exercise.operands[1].decimals;
    }

    // This order is the index by which entries, marks and the current box are addressed. Column
    // methods go from right to left within a step, and from the bottom up within a column;
    // division goes from the top down and from left to right. Digits that tie keep their drawing
    // order.
    std::stable_sort(found.begin(), found.end(), [&](const Placed& a, const Placed& b) {
        // A remainder is written last of all.
        if (a.cell.remainder != b.cell.remainder) return b.cell.remainder;
        if (a.cell.step != b.cell.step) return a.cell.step < b.cell.step;
        if (division) {
            if (a.cell.box.y() != b.cell.box.y()) return a.cell.box.y() < b.cell.box.y();
            return a.cell.box.x() < b.cell.box.x();
        }
        // Unbundling is written down before the column's difference; a carry
        // after the digit of its column.
        if (a.cell.small != b.cell.small) return unbundle ? a.cell.small : b.cell.small;
        if (a.cell.box.x() != b.cell.box.x()) return a.cell.box.x() > b.cell.box.x();
        return a.cell.box.y() > b.cell.box.y();
    });
    // cells_ and cellOps_ are filled together and must stay parallel: Paint uses the second to
    // find the text operation behind a box.
    for (const Placed& placed : found) {
        cells_.push_back(placed.cell);
        cellOps_.push_back(placed.op);
    }
}

// Depends on the flags, commaX_ and decimals_ that FindCells sets. The result is named first,
// since its places later fix the columns of the other digits.
void PracticeSheet::NameCells(const PracticeTask& exercise) {
    const bool division = exercise.operation == Operation::Division;
    // The result's boxes from the left, and the place of each.
    std::vector<std::size_t> result;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].answer) result.push_back(i);
        if (cells_[i].remainder) rest.push_back(i);
    }
    const auto byX = [this](std::size_t a, std::size_t b) {
        return cells_[a].box.x() < cells_[b].box.x();
    };
    std::sort(result.begin(), result.end(), byX);
    std::sort(rest.begin(), rest.end(), byX);

    // Without a comma each digit counts as whole here; decimals_ is taken off when the place is
    // worked out.
    int wholeDigits = 0;
    for (const std::size_t i : result)
        if (commaX_ < 0 || cells_[i].box.x() < commaX_) ++wholeDigits;
    std::map<std::size_t, int> places;
    for (std::size_t k = 0; k < result.size(); ++k) {
        // Place 0 is the ones, negative places are decimals. With three digits before the comma
        // the places run 2, 1, 0, -1. With four digits, no comma and decimals_ of 2, the first
        // gets 4 - 1 - 0 - 2 = 1, the tens.
        const int place = wholeDigits - 1 - static_cast<int>(k) - (commaX_ < 0 ? decimals_ : 0);
        places[result[k]] = place;
        cells_[result[k]].name = PlaceOf(place) + QStringLiteral(" des Ergebnisses");
    }
    for (std::size_t k = 0; k < rest.size(); ++k)
        cells_[rest[k]].name =
            PlaceOf(static_cast<int>(rest.size() - 1 - k)) + QStringLiteral(" des Rests");

    // The rows of the working, counted from the top.
    std::map<int, int> rows;
    // The map is ordered by y, so the loop below numbers the rows from the top, however the boxes
    // are sorted.
    for (const PracticeCell& cell : cells_)
        if (!cell.answer && !cell.remainder) rows.emplace(cell.box.y(), 0);
    int number = 0;
    for (auto& [y, row] : rows)
        row = ++number;

    if (division) {
        for (PracticeCell& cell : cells_) {
            if (cell.answer || cell.remainder) continue;
            // One more than the number of boxes further left in the same row.
            int position = 1;
            for (const PracticeCell& other : cells_)
                if (other.box.y() == cell.box.y() && other.box.x() < cell.box.x()) ++position;
            cell.name = QStringLiteral("Zeile %1, Ziffer %2").arg(rows[cell.box.y()]).arg(position);
        }
        return;
    }

    // The column methods write every digit in the column of its place: the
    // places of the result's boxes give the columns of all others.
    double ones = 0;
    double pitch = 0;
    if (result.size() >= 2) {
        const QRect first = cells_[result.front()].box;
        const QRect last = cells_[result.back()].box;
        // The average distance between neighbouring columns: centres at 100 and 160 with four
        // boxes give 60 / 3 = 20. One box alone has no neighbour to measure, so its width stands
        // in.
        pitch = double(last.center().x() - first.center().x()) / double(result.size() - 1);
    } else if (!result.empty()) {
        pitch = cells_[result.front()].box.width();
    }
    if (!result.empty()) {
        const std::size_t anchor = result.front();
        // Goes from the leftmost result box to the centre of the ones column: a centre at 100 with
        // place 3 and pitch 20 gives 160. This holds for decimals too, where a negative place
        // moves it left.
        ones = cells_[anchor].box.center().x() + places[anchor] * pitch;
    }
    const bool unbundle = exercise.operation == Operation::Subtraction &&
                          exercise.method == SubtractionMethod::Unbundle;
    int partial = 0;
    std::map<int, int> partials; // row y -> number of the partial product
    for (PracticeCell& cell : cells_) {
        if (cell.answer) continue;
        // Rounding to the nearest column forgives a small or shifted digit: with ones at 160 and
        // pitch 20, a centre at 123 gives 1.85 and so place 2. Without result boxes the pitch is
        // 0, and the test avoids dividing by it.
        const int place =
            pitch > 0 ? static_cast<int>(std::lround((ones - cell.box.center().x()) / pitch)) : 0;
        if (cell.small) {
            cell.name = (unbundle ? QStringLiteral("neue Ziffer in der %1")
                                  : QStringLiteral("Übertrag in der %1"))
                            .arg(ColumnOf(place));
        } else if (exercise.operation == Operation::Multiplication) {
            // Partial products are numbered as their rows first turn up in cells_, so in the order
            // they are written, not by height.
            if (!partials.count(cell.box.y())) partials[cell.box.y()] = ++partial;
            cell.name = QStringLiteral("%1. Teilergebnis, %2")
                            .arg(partials[cell.box.y()])
                            .arg(ColumnOf(place));
        } else {
            cell.name = QStringLiteral("Zeile %1, %2").arg(rows[cell.box.y()]).arg(ColumnOf(place));
        }
    }
}

// Collects the entries from left to right, whatever order the boxes are filled in. An empty box
// adds neither digit nor decimal: 4 before the comma, 5 after it and a blank third box give the
// digits "45" with one decimal.
Outcome PracticeSheet::Answer(const std::vector<QChar>& typed) const {
    std::vector<std::size_t> result;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].answer) result.push_back(i);
        if (cells_[i].remainder) rest.push_back(i);
    }
    const auto byX = [this](std::size_t a, std::size_t b) {
        return cells_[a].box.x() < cells_[b].box.x();
    };
    std::sort(result.begin(), result.end(), byX);
    std::sort(rest.begin(), rest.end(), byX);
    // The list of entries may be shorter than cells_; what is absent reads as an empty box.
    const auto typedAt = [&typed](std::size_t i) { return i < typed.size() ? typed[i] : QChar(); };

    Outcome answer;
    for (const std::size_t i : result) {
        const QChar digit = typedAt(i);
        if (digit.isNull()) continue;
        // The cast keeps one byte, so callers must pass ASCII digits.
        answer.value.digits += static_cast<char>(digit.unicode());
        const int x = cells_[i].box.x();
        if (commaX_ >= 0 && x > commaX_) ++answer.value.decimals;
        // The centre decides, so a box whose margin reaches past the end of the bar still belongs
        // to the period.
        if (periodFrom_ >= 0 && cells_[i].box.center().x() >= periodFrom_ &&
            cells_[i].box.center().x() <= periodTo_)
            ++answer.value.period;
    }
    // With no comma drawn, the number of decimals is fixed by the task and doesn't depend on how
    // many digits were typed.
    if (commaX_ < 0) answer.value.decimals = decimals_;
    if (!rest.empty()) {
        Written remainder;
        for (const std::size_t i : rest)
            if (!typedAt(i).isNull()) remainder.digits += static_cast<char>(typedAt(i).unicode());
        // An untouched remainder stays unset, which keeps it apart from a typed 0.
        if (!remainder.digits.empty()) answer.remainder = remainder;
    }
    return answer;
}

// Entries in the working, such as carries, do not count; one digit in the result or the remainder
// is enough.
bool PracticeSheet::AnswerBegun(const std::vector<QChar>& typed) const {
    for (std::size_t i = 0; i < cells_.size() && i < typed.size(); ++i)
        if ((cells_[i].answer || cells_[i].remainder) && !typed[i].isNull()) return true;
    return false;
}

// Returns one mark per box even for a shorter list of entries; empty boxes stay Open. Each digit
// is compared with the one in the drawing, so a digit that merely follows from an earlier slip is
// Wrong here.
std::vector<CellMark> PracticeSheet::Marks(const std::vector<QChar>& typed) const {
    std::vector<CellMark> marks(cells_.size(), CellMark::Open);
    for (std::size_t i = 0; i < cells_.size() && i < typed.size(); ++i)
        if (!typed[i].isNull())
            marks[i] = typed[i] == cells_[i].digit ? CellMark::Right : CellMark::Wrong;
    return marks;
}

int PracticeSheet::Neighbour(int from, Direction direction) const {
    // An index outside the list, such as -1 for no box, comes back unchanged.
    if (from < 0 || from >= static_cast<int>(cells_.size())) return from;
    const QRect here = cells_[static_cast<std::size_t>(from)].box;
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    int best = from;
    long long bestDistance = std::numeric_limits<long long>::max();
    // For up and down, the nearest row first, then the nearest box in it.
    int row = direction == Direction::Up ? std::numeric_limits<int>::min()
                                         : std::numeric_limits<int>::max();
    // Looks for the closest centre line beyond the box's own edge. If there is none, row keeps its
    // extreme start value, no box matches it below, and the result is the box itself.
    if (!sideways) {
        for (const PracticeCell& cell : cells_) {
            const int y = cell.box.center().y();
            if (direction == Direction::Up && y < here.top() && y > row) row = y;
            if (direction == Direction::Down && y > here.bottom() && y < row) row = y;
        }
    }
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        const QRect box = cells_[static_cast<std::size_t>(i)].box;
        const int dx = box.center().x() - here.center().x();
        long long distance = 0;
        if (sideways) {
            // The centre has to lie within the height of the current box, so a small digit beside
            // a large one can be reached sideways although their tops differ.
            const bool sameRow =
                box.center().y() >= here.top() && box.center().y() <= here.bottom();
            if (!sameRow) continue;
            if ((direction == Direction::Right && dx <= 0) ||
                (direction == Direction::Left && dx >= 0))
                continue;
            distance = std::llabs(dx);
        } else {
            if (box.center().y() != row) continue;
            distance = std::llabs(dx);
        }
        // Strictly less, so of two boxes equally far to the left and right the one earlier in
        // filling order wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// Paints in three layers: box colours at the bottom, then drawing and entries, then the frames.
// Each layer has its own block because Qt allows one active painter on an image at a time.
QImage PracticeSheet::Paint(const PracticeState& state, qreal scale) const {
    // Rounded up so that no part of a pixel is cut off: a width of 101 at scale 1.25 needs 127
    // pixels. The pixel ratio set below lets the painting go on in unscaled coordinates.
    const QSize device(qCeil(size_.width() * scale), qCeil(size_.height() * scale));
    QImage image(device, QImage::Format_RGB32);
    // QImage reports a failed allocation as a null image instead of throwing.
    if (image.isNull()) throw std::bad_alloc();
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);

    const auto markOf = [&state](std::size_t i) {
        // Missing marks count as Open, so an empty list gives a sheet not yet checked.
        return i < state.marks.size() ? state.marks[i] : CellMark::Open;
    };
    {
        QPainter painter(&image);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            QRgb fill = 0xFFFFFF;
            if (markOf(i) == CellMark::Right) fill = kRightFill;
            if (markOf(i) == CellMark::Wrong) fill = kWrongFill;
            // Comes last so that the current box is yellow even when it has a mark.
            if (static_cast<int>(i) == state.current) fill = kCurrentFill;
            painter.fillRect(cells_[i].box, QColor::fromRgb(fill));
        }
    }
    {
        QPainter painter(&image);
        Canvas canvas(painter, size_);
        for (std::size_t i = 0; i < ops_.size(); ++i)
            if (shown_[i]) Replay(canvas, ops_[i]);
        // The last operation replayed may have left a solid brush, which would put a background
        // over the colour of the box.
        canvas.SetBrushStyle(BrushStyle::Clear);
        for (std::size_t i = 0; i < cells_.size() && i < state.typed.size(); ++i) {
            if (state.typed[i].isNull()) continue;
            // The entry takes position, size and colour from the digit it stands for. The get
            // can't fail, as FindCells makes boxes from text operations alone.
            const auto& text = std::get<TextOp>(ops_[cellOps_[i]]);
            SetFont(canvas, text);
            canvas.TextOut(text.x, text.y, QString(state.typed[i]));
        }
        canvas.Finish();
    }
    {
        QPainter painter(&image);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const bool current = static_cast<int>(i) == state.current;
            painter.setPen(QPen(QColor::fromRgb(current ? kCurrentFrame : kFrame),
                                current ? kCurrentFrameWidth : 1));
            painter.setBrush(Qt::NoBrush);
            // With a pen one pixel wide, drawRect covers one pixel more than the rectangle's width
            // and height; the adjustment keeps that frame inside the box.
            painter.drawRect(cells_[i].box.adjusted(0, 0, -1, -1));
        }
    }
    return image;
}

} // namespace schriftlich
