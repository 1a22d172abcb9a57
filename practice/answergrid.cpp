#include "practice/answergrid.h"

#include "drawing/canvas.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

namespace schriftlich {

namespace {

// Every worksheet writes in Verdana.
const QString kFont = QStringLiteral("Verdana");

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

TColor ToTColor(QRgb rgb) {
    return (static_cast<TColor>(qBlue(rgb)) << 16) | (static_cast<TColor>(qGreen(rgb)) << 8) |
           static_cast<TColor>(qRed(rgb));
}

void SetFont(Canvas& canvas, const TextOp& text) {
    canvas.SetFontName(kFont);
    canvas.SetFontSize(text.size);
    canvas.SetFontStyle(text.bold ? FontStyle::Bold : FontStyle::Regular);
    canvas.SetFontColor(ToTColor(text.color));
}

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

} // namespace

AnswerGrid::AnswerGrid(const WorksheetFacts& facts, DrawOps ops, const std::vector<int>& opCells,
                       QSize size, bool wholeRows)
    : ops_(std::move(ops)), size_(size) {
    if (opCells.size() != ops_.size())
        throw std::logic_error("a practice sheet needs the working's cell of every operation");
    shown_.assign(ops_.size(), true);
    working_ = facts.cells;
    cells_.resize(working_.size());
    cellOps_.assign(working_.size(), ops_.size());
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const int cell = opCells[i];
        shown_[i] = cell == Canvas::kGiven;
        if (cell < 0) continue;
        const auto* text = std::get_if<TextOp>(&ops_[i]);
        const std::size_t c = static_cast<std::size_t>(cell);
        if (!text || c >= working_.size() || text->s != QString(working_[c].digit))
            throw std::logic_error("a cell of the working is drawn as something else");
        const FontStyle style = text->bold ? FontStyle::Bold : FontStyle::Regular;
        const int advance = CharAdvance(kFont, text->size, style, text->s[0].unicode());
        const int height = DescribeFont(kFont, text->size, style).height;
        GridBox& box = cells_[c];
        // A little wider than the digit, so that it stands in a box.
        box.box = QRect(text->x - kBoxMargin, text->y, advance + 2 * kBoxMargin, height);
        box.digit = working_[c].digit;
        box.step = working_[c].step;
        box.name = working_[c].Name();
        cellOps_[c] = i;
    }
    for (const std::size_t op : cellOps_)
        if (op >= ops_.size()) throw std::logic_error("a cell of the working is not drawn");
    if (wholeRows) {
        FillRows();
        pupilComma_ = true;
    }
}

bool AnswerGrid::InResult(int box) const {
    return box >= 0 && box < int(working_.size()) &&
           working_[std::size_t(box)].role == Role::Result;
}

Outcome AnswerGrid::Answer(const std::vector<QChar>& typed, int comma) const {
    Outcome answer = Answer(typed);
    if (!pupilComma_) return answer;
    answer.value.decimals = 0;
    if (!InResult(comma)) return answer;
    const int after = working_[std::size_t(comma)].place;
    for (std::size_t i = 0; i < working_.size() && i < typed.size(); ++i)
        if (working_[i].role == Role::Result && working_[i].place < after && !typed[i].isNull())
            ++answer.value.decimals;
    return answer;
}

void AnswerGrid::FillRows() {
    // The squares' pitch and where the place 0 stands, from two digits of one
    // row side by side; the columns the working uses, from the result's and
    // the partial products' places.
    int pitch = 0;
    int x0 = 0;
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < working_.size(); ++i) {
        const WorkingCell& a = working_[i];
        if (a.Small()) continue;
        lowest = std::min(lowest, a.place);
        highest = std::max(highest, a.place);
        for (std::size_t k = i + 1; k < working_.size() && pitch == 0; ++k) {
            const WorkingCell& b = working_[k];
            if (b.role == a.role && b.row == a.row && b.place == a.place + 1) {
                pitch = cells_[i].box.left() - cells_[k].box.left();
                x0 = cells_[i].box.left() + a.place * pitch;
            }
        }
    }
    if (pitch <= 0) return; // one digit in every row: nothing to shift

    std::vector<GridBox> cells;
    std::vector<WorkingCell> working;
    std::vector<std::size_t> cellOps;
    for (std::size_t i = 0; i < working_.size();) {
        const WorkingCell& first = working_[i];
        std::size_t end = i + 1;
        while (end < working_.size() && first.role == Role::Partial &&
               working_[end].role == Role::Partial && working_[end].row == first.row)
            ++end;
        if (first.role != Role::Partial) {
            cells.push_back(cells_[i]);
            working.push_back(working_[i]);
            cellOps.push_back(cellOps_[i]);
            ++i;
            continue;
        }
        // The row from the right, a box in every column: its own digits where
        // the working has them, empty ones beside them in the row's font.
        for (int place = lowest; place <= highest; ++place) {
            std::size_t own = end;
            for (std::size_t k = i; k < end; ++k)
                if (working_[k].place == place) own = k;
            if (own < end) {
                cells.push_back(cells_[own]);
                working.push_back(working_[own]);
                cellOps.push_back(cellOps_[own]);
                continue;
            }
            WorkingCell blank = first;
            blank.place = place;
            blank.digit = QChar();
            GridBox box = cells_[i];
            box.box.moveLeft(x0 - place * pitch);
            box.digit = QChar();
            box.name = blank.Name();
            cells.push_back(box);
            working.push_back(blank);
            cellOps.push_back(cellOps_[i]);
        }
        i = end;
    }
    cells_ = std::move(cells);
    working_ = std::move(working);
    cellOps_ = std::move(cellOps);
}

int AnswerGrid::RowOneSquareOff(const std::vector<QChar>& typed) const {
    const auto typedAt = [&typed](std::size_t i) { return i < typed.size() ? typed[i] : QChar(); };
    int rows = 0;
    for (const WorkingCell& cell : working_)
        if (cell.role == Role::Partial) rows = std::max(rows, cell.row);
    for (int row = 1; row <= rows; ++row) {
        for (const int shift : {1, -1}) {
            // Every box of the row holds what belongs `shift` places to its
            // right (or left), and nothing else is written in the row.
            bool off = true;
            bool any = false;
            for (std::size_t i = 0; i < working_.size() && off; ++i) {
                if (working_[i].role != Role::Partial || working_[i].row != row) continue;
                QChar expected;
                for (std::size_t k = 0; k < working_.size(); ++k)
                    if (working_[k].role == Role::Partial && working_[k].row == row &&
                        working_[k].place == working_[i].place - shift)
                        expected = working_[k].digit;
                off = typedAt(i) == expected;
                any = any || !expected.isNull();
            }
            // A digit shifted past the row's last box cannot have been written.
            const auto hasBox = [&](int place) {
                for (const WorkingCell& cell : working_)
                    if (cell.role == Role::Partial && cell.row == row && cell.place == place)
                        return true;
                return false;
            };
            for (const WorkingCell& cell : working_)
                if (cell.role == Role::Partial && cell.row == row && !cell.digit.isNull() &&
                    !hasBox(cell.place + shift))
                    off = false;
            if (off && any) return row;
        }
    }
    return 0;
}

Outcome AnswerGrid::Answer(const std::vector<QChar>& typed) const {
    // The result's and the remainder's boxes from the highest place down.
    std::vector<std::size_t> result;
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (working_[i].role == Role::Result) result.push_back(i);
        if (working_[i].role == Role::Remainder) rest.push_back(i);
    }
    const auto byPlace = [this](std::size_t a, std::size_t b) {
        return working_[a].place > working_[b].place;
    };
    std::sort(result.begin(), result.end(), byPlace);
    std::sort(rest.begin(), rest.end(), byPlace);
    const auto typedAt = [&typed](std::size_t i) { return i < typed.size() ? typed[i] : QChar(); };

    Outcome answer;
    for (const std::size_t i : result) {
        const QChar digit = typedAt(i);
        if (digit.isNull()) continue;
        answer.value.digits += static_cast<char>(digit.unicode());
        if (working_[i].place < 0) ++answer.value.decimals;
        if (working_[i].period) ++answer.value.period;
    }
    if (!rest.empty()) {
        Written remainder;
        for (const std::size_t i : rest)
            if (!typedAt(i).isNull()) remainder.digits += static_cast<char>(typedAt(i).unicode());
        if (!remainder.digits.empty()) answer.remainder = remainder;
    }
    return answer;
}

bool AnswerGrid::AnswerBegun(const std::vector<QChar>& typed) const {
    for (std::size_t i = 0; i < cells_.size() && i < typed.size(); ++i)
        if ((working_[i].role == Role::Result || working_[i].role == Role::Remainder) &&
            !typed[i].isNull())
            return true;
    return false;
}

std::vector<CellMark> AnswerGrid::Marks(const std::vector<QChar>& typed) const {
    std::vector<CellMark> marks(cells_.size(), CellMark::Open);
    for (std::size_t i = 0; i < cells_.size() && i < typed.size(); ++i)
        if (!typed[i].isNull())
            marks[i] = typed[i] == cells_[i].digit ? CellMark::Right : CellMark::Wrong;
    return marks;
}

int AnswerGrid::Neighbour(int from, Direction direction) const {
    if (from < 0 || from >= static_cast<int>(cells_.size())) return from;
    const QRect here = cells_[static_cast<std::size_t>(from)].box;
    const bool sideways = direction == Direction::Left || direction == Direction::Right;
    int best = from;
    long long bestDistance = std::numeric_limits<long long>::max();
    // For up and down, the nearest row first, then the nearest box in it.
    int row = direction == Direction::Up ? std::numeric_limits<int>::min()
                                         : std::numeric_limits<int>::max();
    if (!sideways) {
        for (const GridBox& cell : cells_) {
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
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

QImage AnswerGrid::Paint(const GridState& state, qreal scale) const {
    const QSize device(qCeil(size_.width() * scale), qCeil(size_.height() * scale));
    QImage image(device, QImage::Format_RGB32);
    if (image.isNull()) throw std::bad_alloc();
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);

    const auto markOf = [&state](std::size_t i) {
        return i < state.marks.size() ? state.marks[i] : CellMark::Open;
    };
    {
        QPainter painter(&image);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            QRgb fill = 0xFFFFFF;
            if (markOf(i) == CellMark::Right) fill = kRightFill;
            if (markOf(i) == CellMark::Wrong) fill = kWrongFill;
            if (static_cast<int>(i) == state.current) fill = kCurrentFill;
            painter.fillRect(cells_[i].box, QColor::fromRgb(fill));
        }
    }
    {
        QPainter painter(&image);
        Canvas canvas(painter, size_);
        for (std::size_t i = 0; i < ops_.size(); ++i)
            if (shown_[i]) Replay(canvas, ops_[i]);
        canvas.SetBrushStyle(BrushStyle::Clear);
        for (std::size_t i = 0; i < cells_.size() && i < state.typed.size(); ++i) {
            if (state.typed[i].isNull()) continue;
            const auto& text = std::get<TextOp>(ops_[cellOps_[i]]);
            SetFont(canvas, text);
            // Where its box is: an empty box of a whole row borrows the font of
            // a digit beside it.
            canvas.TextOut(cells_[i].box.left() + kBoxMargin, text.y, QString(state.typed[i]));
        }
        // The pupil's comma on the line right of its box.
        if (pupilComma_ && InResult(state.comma)) {
            const std::size_t at = std::size_t(state.comma);
            const auto& text = std::get<TextOp>(ops_[cellOps_[at]]);
            SetFont(canvas, text);
            const QString comma = QStringLiteral(",");
            canvas.TextOut(cells_[at].box.right() + 1 - canvas.TextWidth(comma) / 2, text.y, comma);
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
            painter.drawRect(cells_[i].box.adjusted(0, 0, -1, -1));
        }
    }
    return image;
}

} // namespace schriftlich
