#include "practice/answergrid.h"

#include "drawing/canvas.h"
#include "numbers/places.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <set>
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
// The current box keeps its yellow, so that the cursor stays in sight; its
// mark after a check is its frame, darker and wider.
constexpr QRgb kRightFrame = 0x2E7D32;
constexpr QRgb kWrongFrame = 0xC62828;
constexpr int kMarkedFrameWidth = 3;
// The period bar the pupil sets, in the red of the worksheet's bar.
constexpr QRgb kBar = 0xFF0000;
constexpr int kBarWidth = 2;

const QString kComma = QStringLiteral(",");
const QString kRest = QStringLiteral("Rest");

// Room beside a digit in its box, within the gap to the next column.
constexpr int kBoxMargin = 2;

int TextWidth(const TextOp& text, const QString& s) {
    const FontStyle style = text.bold ? FontStyle::Bold : FontStyle::Regular;
    int width = 0;
    for (const QChar c : s)
        width += CharAdvance(kFont, text.size, style, c.unicode());
    return width;
}

int TextHeight(const TextOp& text) {
    return DescribeFont(kFont, text.size, text.bold ? FontStyle::Bold : FontStyle::Regular).height;
}

// Where a hint sends the pupil to look at `cell`, in the place's words: a
// column in the methods written in columns, a place of the quotient, a line of
// the division's working.
QString WhereOf(const WorkingCell& cell, bool columns) {
    const QString column = QStringLiteral("in die %1spalte").arg(PlaceName(cell.place));
    switch (cell.role) {
    case Role::Result:
        return columns
                   ? column
                   : QStringLiteral("auf die %1stelle des Ergebnisses").arg(PlaceName(cell.place));
    case Role::Carry:
    case Role::NewValue:
        return column;
    case Role::Partial:
        return QStringLiteral("ins %1. Teilergebnis, %2").arg(cell.row).arg(column);
    case Role::Subtrahend:
    case Role::Difference:
        return QStringLiteral("in die %1. Zeile deiner Rechnung").arg(cell.row);
    case Role::Remainder:
        return QStringLiteral("auf den Rest");
    }
    return {};
}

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
                       QSize size, Help help, bool wholeRows)
    : ops_(std::move(ops)), size_(size), help_(help) {
    if (opCells.size() != ops_.size())
        throw std::logic_error("a practice sheet needs the working's cell of every operation");
    shown_.assign(ops_.size(), true);
    working_ = facts.cells;
    std::vector<GridBox> boxes(working_.size());
    std::vector<TextOp> pens(working_.size());
    std::vector<bool> drawn(working_.size(), false);
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const int cell = opCells[i];
        if (const auto* text = std::get_if<TextOp>(&ops_[i]); text && cell == Canvas::kGuide)
            guides_.push_back(
                QRect(text->x, text->y, std::max(TextWidth(*text, text->s), 1), TextHeight(*text)));
        shown_[i] = cell == Canvas::kGiven || (cell == Canvas::kGuide && help_ == Help::Boxes);
        if (cell < 0) continue;
        const auto* text = std::get_if<TextOp>(&ops_[i]);
        const std::size_t c = static_cast<std::size_t>(cell);
        if (!text || c >= working_.size() || text->s != QString(working_[c].digit))
            throw std::logic_error("a cell of the working is drawn as something else");
        GridBox& box = boxes[c];
        // A little wider than the digit, so that it stands in a box.
        box.box = QRect(text->x - kBoxMargin, text->y, TextWidth(*text, text->s) + 2 * kBoxMargin,
                        TextHeight(*text));
        box.digit = working_[c].digit;
        box.name = working_[c].Name();
        box.result = working_[c].role == Role::Result || working_[c].role == Role::Remainder;
        pens[c] = *text;
        drawn[c] = true;
    }
    for (const bool d : drawn)
        if (!d) throw std::logic_error("a cell of the working is not drawn");

    // The result is written from the right (the column methods) unless its
    // first two digits in the order written go from the higher place down.
    int firstDigit = -1;
    for (std::size_t i = 0; i < working_.size(); ++i) {
        if (working_[i].role != Role::Result) continue;
        if (firstDigit < 0) {
            firstDigit = static_cast<int>(i);
        } else {
            leftwards_ = working_[i].place > working_[static_cast<std::size_t>(firstDigit)].place;
            break;
        }
    }
    if (firstDigit >= 0 && leftwards_ && facts.mode == Mode::Division) leftwards_ = false;

    for (std::size_t c = 0; c < boxes.size(); ++c)
        boxes[c].where = WhereOf(working_[c], leftwards_);
    if (help_ == Help::Free) {
        MakeFreeRows(boxes, pens);
    } else {
        cells_ = std::move(boxes);
        pens_ = std::move(pens);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            roleOf_.push_back(static_cast<int>(i));
            if (cells_[i].result) line_.push_back(static_cast<int>(i));
        }
        if (wholeRows) FillRows();
    }
    std::stable_sort(line_.begin(), line_.end(), [this](int a, int b) {
        return cells_[static_cast<std::size_t>(a)].box.left() <
               cells_[static_cast<std::size_t>(b)].box.left();
    });
    if (help_ == Help::Free) FitRest();
}

// Rows of free squares where the working writes its rows of digits (not its
// small carries and new values), each as wide as the sheet allows: on the
// columns of the digits written there, on to the sheet's edges, between what
// the task itself prints. A division's quotient goes on to the right edge,
// and rows follow its lines of working down to the sheet's bottom, so that
// neither the quotient's length nor the number of its steps shows.
void AnswerGrid::MakeFreeRows(const std::vector<GridBox>& boxes, const std::vector<TextOp>& pens) {
    std::vector<QRect> given;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const auto* text = std::get_if<TextOp>(&ops_[i]);
        if (shown_[i] && text && !text->s.trimmed().isEmpty())
            given.push_back(QRect(text->x, text->y, TextWidth(*text, text->s), TextHeight(*text)));
    }
    struct Row {
        std::vector<int> cells; // the working's cells written in it
        bool result = false;
    };
    std::map<int, Row> rows; // by the top of their boxes
    for (std::size_t c = 0; c < working_.size(); ++c) {
        if (working_[c].Small()) continue;
        Row& row = rows[boxes[c].box.top()];
        row.cells.push_back(static_cast<int>(c));
        row.result = row.result || boxes[c].result;
    }
    if (rows.empty()) return;

    // The pitch of the columns as the worksheet writes them: the nearest two
    // digits' distance, or the part of it as wide as a square where they
    // stand squares apart.
    std::vector<int> lefts;
    for (const auto& [top, row] : rows)
        for (const int c : row.cells)
            lefts.push_back(boxes[static_cast<std::size_t>(c)].box.left());
    std::sort(lefts.begin(), lefts.end());
    int pitch = std::numeric_limits<int>::max();
    for (std::size_t i = 1; i < lefts.size(); ++i)
        if (lefts[i] > lefts[i - 1]) pitch = std::min(pitch, lefts[i] - lefts[i - 1]);
    const GridBox& sample = boxes[static_cast<std::size_t>(rows.begin()->second.cells.front())];
    const int widest = sample.box.width() * 9 / 5;
    if (pitch == std::numeric_limits<int>::max()) pitch = sample.box.width();
    for (int n = 2; pitch > widest && n <= pitch / sample.box.width(); ++n)
        if (pitch % n == 0 && pitch / n <= widest) {
            pitch /= n;
            break;
        }
    pitch = std::max(pitch, 1);

    // A division's lines of working continue down the sheet.
    if (!leftwards_) {
        const int lastTop = rows.rbegin()->first;
        const Row* lastLine = nullptr;
        int rowPitch = std::numeric_limits<int>::max();
        int before = std::numeric_limits<int>::min();
        for (const auto& [top, row] : rows) {
            if (row.result) continue;
            if (before != std::numeric_limits<int>::min())
                rowPitch = std::min(rowPitch, top - before);
            before = top;
            lastLine = &row;
        }
        if (lastLine && rowPitch != std::numeric_limits<int>::max() && rowPitch > 0) {
            // Stored as -1 - cell: a row that takes the pen of that line.
            const Row extra{{-1 - lastLine->cells.front()}, false};
            const int height = sample.box.height();
            for (int top = lastTop + rowPitch; top + height <= size_.height(); top += rowPitch)
                rows[top] = extra;
        }
    }

    // Rows a square apart get boxes no taller than the square, so that they
    // do not run into each other.
    int rowPitch = std::numeric_limits<int>::max();
    for (auto row = rows.begin(), next = std::next(row); next != rows.end(); ++row, ++next)
        rowPitch = std::min(rowPitch, next->first - row->first);

    int lineNumber = 0;
    for (const auto& [top, row] : rows) {
        // A row added below the working takes the pen of a line of working,
        // moved down: its first cell is stored as -1 - cell.
        const int model = row.cells.front() < 0 ? -1 - row.cells.front() : row.cells.front();
        const GridBox& modelBox = boxes[static_cast<std::size_t>(model)];
        TextOp pen = pens[static_cast<std::size_t>(model)];
        const int shift = top - modelBox.box.top();
        pen.y += shift;
        const int width = modelBox.box.width();
        const int height = modelBox.box.height();
        const int inset = pen.x - modelBox.box.left();

        std::map<int, int> squares; // left edge -> the working's cell there (-1: none)
        std::vector<int> lefts;
        if (row.cells.front() >= 0) {
            for (const int c : row.cells) {
                squares[boxes[static_cast<std::size_t>(c)].box.left()] = c;
                lefts.push_back(boxes[static_cast<std::size_t>(c)].box.left());
            }
        } else {
            squares[modelBox.box.left()] = -1;
            lefts.push_back(modelBox.box.left());
        }
        std::sort(lefts.begin(), lefts.end());
        // A structured binding cannot be captured before C++20 in every
        // compiler the project builds with.
        const int rowTop = top;
        const auto add = [&](int x) {
            if (x < 0 || x + width > size_.width() || squares.count(x)) return;
            const QRect square(x, rowTop, width, height);
            for (const QRect& ink : given)
                if (ink.intersects(square)) return;
            squares[x] = -1;
        };
        // Not to the left of a division's quotient, where the task stands, but
        // where the task with its commas shifted is the pupil's to write.
        std::set<int> ownNotes;
        if (!(row.result && !leftwards_)) {
            for (int x = lefts.front() - pitch; x >= 0; x -= pitch)
                add(x);
        } else {
            for (int x = lefts.front() - pitch; x >= 0; x -= pitch) {
                const QRect square(x, top, width, height);
                const bool guided =
                    std::any_of(guides_.begin(), guides_.end(),
                                [&](const QRect& g) { return g.intersects(square); });
                if (!guided || squares.count(x)) continue;
                const std::size_t before = squares.size();
                add(x);
                if (squares.size() > before) ownNotes.insert(x);
            }
        }
        for (std::size_t i = 0; i + 1 < lefts.size(); ++i)
            for (int x = lefts[i] + pitch; x + pitch <= lefts[i + 1]; x += pitch)
                add(x);
        for (int x = lefts.back() + pitch; x + width <= size_.width(); x += pitch)
            add(x);

        if (!row.result) ++lineNumber;
        std::vector<std::pair<int, int>> ordered(squares.begin(), squares.end());
        int k = 0;
        int notes = 0;
        std::vector<std::size_t> added;
        for (const auto& [x, c] : ordered) {
            GridBox box;
            box.box = QRect(x, top, width, height);
            if (rowPitch < height) {
                const int shorter = std::max(rowPitch - 2, 1);
                box.box = QRect(x, top + (height - shorter) / 2, width, shorter);
            }
            const bool own = ownNotes.count(x) > 0;
            box.result = row.result && !own;
            box.checked = !own;
            if (own)
                box.name =
                    QStringLiteral("Aufgabe mit verschobenem Komma, Kästchen %1").arg(++notes);
            else
                box.name = row.result
                               ? QStringLiteral("Ergebniszeile, Kästchen %1").arg(++k)
                               : QStringLiteral("Zeile %1, Kästchen %2").arg(lineNumber).arg(++k);
            box.where = row.result
                            ? QStringLiteral("in die Ergebniszeile")
                            : QStringLiteral("in die %1. Zeile deiner Rechnung").arg(lineNumber);
            if (c >= 0) {
                box.digit = working_[static_cast<std::size_t>(c)].digit;
                box.where = boxes[static_cast<std::size_t>(c)].where;
            }
            TextOp at = pen;
            at.x = x + inset;
            if (own) at.color = qRgb(0, 0, 0); // the task in black, as printed, not as the quotient
            added.push_back(cells_.size());
            cells_.push_back(box);
            pens_.push_back(at);
            roleOf_.push_back(c);
            if (box.result) line_.push_back(static_cast<int>(cells_.size()) - 1);
        }
        // The writing order within the row: from the right in the column methods.
        if (leftwards_) {
            const std::size_t from = added.front();
            std::reverse(cells_.begin() + static_cast<std::ptrdiff_t>(from), cells_.end());
            std::reverse(pens_.begin() + static_cast<std::ptrdiff_t>(from), pens_.end());
            std::reverse(roleOf_.begin() + static_cast<std::ptrdiff_t>(from), roleOf_.end());
            if (row.result)
                for (int& i : line_)
                    if (static_cast<std::size_t>(i) >= from)
                        i = static_cast<int>(from + cells_.size() - 1) - i;
        }
    }

    // The cursor starts where the first digit of the working goes.
    int earliest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < roleOf_.size(); ++i)
        if (roleOf_[i] >= 0 && roleOf_[i] < earliest) {
            earliest = roleOf_[i];
            first_ = static_cast<int>(i);
        }
    if (!line_.empty()) {
        const TextOp& pen = pens_[static_cast<std::size_t>(line_.front())];
        restSquares_ = (TextWidth(pen, kRest) + pitch - 1) / pitch;
    }
}

void AnswerGrid::FillRows() {
    // The squares' pitch and where the place 0 stands, from two digits of one
    // row side by side; the columns the working uses, from the result's and
    // the partial products' places. Each box is still the working's cell of
    // its index here.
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
    std::vector<TextOp> pens;
    std::vector<int> roles;
    std::vector<Slot> rowSlots;
    const auto keep = [&](std::size_t i, Slot slot) {
        cells.push_back(cells_[i]);
        pens.push_back(pens_[i]);
        roles.push_back(roleOf_[i]);
        rowSlots.push_back(slot);
    };
    for (std::size_t i = 0; i < working_.size();) {
        const WorkingCell& first = working_[i];
        std::size_t end = i + 1;
        while (end < working_.size() && first.role == Role::Partial &&
               working_[end].role == Role::Partial && working_[end].row == first.row)
            ++end;
        if (first.role != Role::Partial) {
            keep(i, Slot{});
            ++i;
            continue;
        }
        // The row from the right, a box in every column: its own digits where
        // the working has them, empty ones beside them in the row's font.
        for (int place = lowest; place <= highest; ++place) {
            std::size_t own = end;
            for (std::size_t k = i; k < end; ++k)
                if (working_[k].place == place) own = k;
            const Slot slot{true, first.row, place};
            if (own < end) {
                keep(own, slot);
                continue;
            }
            WorkingCell blank = first;
            blank.place = place;
            blank.digit = QChar();
            GridBox box = cells_[i];
            box.box.moveLeft(x0 - place * pitch);
            box.digit = QChar();
            box.name = blank.Name();
            box.where = WhereOf(blank, leftwards_);
            TextOp pen = pens_[i];
            pen.x += box.box.left() - cells_[i].box.left();
            cells.push_back(box);
            pens.push_back(pen);
            roles.push_back(-1);
            rowSlots.push_back(slot);
        }
        i = end;
    }
    cells_ = std::move(cells);
    pens_ = std::move(pens);
    roleOf_ = std::move(roles);
    slots_ = std::move(rowSlots);
    line_.clear();
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].result) line_.push_back(static_cast<int>(i));
}

int AnswerGrid::RowOneSquareOff(const GridState& state) const {
    const auto typedAt = [&state](std::size_t i) {
        return i < state.typed.size() ? state.typed[i] : QChar();
    };
    int rows = 0;
    for (const Slot& slot : slots_)
        if (slot.partial) rows = std::max(rows, slot.row);
    const auto inRow = [this](std::size_t i, int row) {
        return slots_[i].partial && slots_[i].row == row;
    };
    for (int row = 1; row <= rows; ++row) {
        for (const int shift : {1, -1}) {
            // Every box of the row holds what belongs `shift` places to its
            // right (or left), and nothing else is written in the row.
            bool off = true;
            bool any = false;
            for (std::size_t i = 0; i < slots_.size() && off; ++i) {
                if (!inRow(i, row)) continue;
                QChar expected;
                for (std::size_t k = 0; k < slots_.size(); ++k)
                    if (inRow(k, row) && slots_[k].place == slots_[i].place - shift)
                        expected = cells_[k].digit;
                off = typedAt(i) == expected;
                any = any || !expected.isNull();
            }
            // A digit shifted past the row's last box cannot have been written.
            const auto hasBox = [&](int place) {
                for (std::size_t k = 0; k < slots_.size(); ++k)
                    if (inRow(k, row) && slots_[k].place == place) return true;
                return false;
            };
            for (std::size_t k = 0; k < slots_.size(); ++k)
                if (inRow(k, row) && !cells_[k].digit.isNull() && !hasBox(slots_[k].place + shift))
                    off = false;
            if (off && any) return row;
        }
    }
    return 0;
}

// Without help, "Rest" takes as many squares as the worksheet gives it
// between the quotient and the remainder, where it has one.
void AnswerGrid::FitRest() {
    int lastQuotient = -1;
    int firstRemainder = -1;
    for (int position = 0; position < static_cast<int>(line_.size()); ++position) {
        const int cell =
            roleOf_[static_cast<std::size_t>(line_[static_cast<std::size_t>(position)])];
        if (cell < 0) continue;
        const Role role = working_[static_cast<std::size_t>(cell)].role;
        if (role == Role::Result) lastQuotient = position;
        if (role == Role::Remainder && firstRemainder < 0) firstRemainder = position;
    }
    if (lastQuotient >= 0 && firstRemainder > lastQuotient + 1)
        restSquares_ = firstRemainder - lastQuotient - 1;
}

int AnswerGrid::Next(int from) const {
    if (from < 0 || from >= static_cast<int>(cells_.size())) return from;
    if (help_ == Help::Boxes) return std::min(from + 1, static_cast<int>(cells_.size()) - 1);
    return Neighbour(from, leftwards_ ? Direction::Left : Direction::Right);
}

int AnswerGrid::LinePosition(int box) const {
    const auto at = std::find(line_.begin(), line_.end(), box);
    return at == line_.end() ? -1 : static_cast<int>(at - line_.begin());
}

int AnswerGrid::CommaAt(int current, int lastResult) const {
    const int count = static_cast<int>(line_.size());
    const auto box = [this, count](int position) {
        return position >= 0 && position < count ? line_[static_cast<std::size_t>(position)] : -1;
    };
    // The comma stands left of the box returned: in a quotient written from
    // the left, left of the box to write next; in a result written from the
    // right, right of it.
    if (const int here = LinePosition(current); here >= 0)
        return leftwards_ ? box(here + 1) : current;
    if (const int last = LinePosition(lastResult); last >= 0)
        return leftwards_ ? lastResult : box(last + 1);
    return -1;
}

int AnswerGrid::RestAt(int current) const {
    if (help_ == Help::Boxes) {
        for (const int i : line_)
            if (working_[static_cast<std::size_t>(roleOf_[static_cast<std::size_t>(i)])].role ==
                Role::Remainder)
                return i;
        return -1;
    }
    const int here = LinePosition(current);
    if (here < 0 || here + restSquares_ >= static_cast<int>(line_.size())) return -1;
    return current;
}

int AnswerGrid::RemainderStart(const GridState& state) const {
    if (state.rest < 0) return -1;
    if (help_ == Help::Boxes) return state.rest;
    const int here = LinePosition(state.rest);
    if (here < 0 || here + restSquares_ >= static_cast<int>(line_.size())) return -1;
    return line_[static_cast<std::size_t>(here + restSquares_)];
}

bool AnswerGrid::UnderRest(const GridState& state, int box) const {
    if (help_ == Help::Boxes || state.rest < 0) return false;
    const int word = LinePosition(state.rest);
    const int here = LinePosition(box);
    return word >= 0 && here >= word && here < word + restSquares_;
}

Outcome AnswerGrid::Answer(const GridState& state) const {
    const auto typedAt = [&state](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < state.typed.size()
                   ? state.typed[static_cast<std::size_t>(i)]
                   : QChar();
    };
    const int word = state.rest >= 0 ? LinePosition(state.rest) : -1;
    const int remainderAt = LinePosition(RemainderStart(state));
    const int comma = state.comma >= 0 ? LinePosition(state.comma) : -1;

    Outcome answer;
    Written remainder;
    bool underBar = false;
    for (int position = 0; position < static_cast<int>(line_.size()); ++position) {
        const int i = line_[static_cast<std::size_t>(position)];
        const QChar digit = typedAt(i);
        if (remainderAt >= 0 && position >= remainderAt) {
            if (!digit.isNull()) remainder.digits += static_cast<char>(digit.unicode());
            continue;
        }
        if (word >= 0 && position >= word) continue; // under the word
        const int cell = roleOf_[static_cast<std::size_t>(i)];
        // With help, the remainder's boxes are no digits of the quotient.
        if (help_ == Help::Boxes &&
            working_[static_cast<std::size_t>(cell)].role == Role::Remainder)
            continue;
        if (digit.isNull()) continue;
        answer.value.digits += static_cast<char>(digit.unicode());
        if (comma >= 0 && position >= comma) ++answer.value.decimals;
        if (static_cast<std::size_t>(i) < state.period.size() &&
            state.period[static_cast<std::size_t>(i)])
            underBar = true;
        if (underBar) ++answer.value.period;
    }
    if (!remainder.digits.empty()) answer.remainder = remainder;
    return answer;
}

GridState AnswerGrid::Solved() const {
    GridState state;
    state.period.assign(cells_.size(), false);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        state.typed.push_back(cells_[i].digit);
        if (roleOf_[i] >= 0)
            state.period[i] = working_[static_cast<std::size_t>(roleOf_[i])].period;
    }
    for (int position = 0; position < static_cast<int>(line_.size()); ++position) {
        const int i = line_[static_cast<std::size_t>(position)];
        const int cell = roleOf_[static_cast<std::size_t>(i)];
        if (cell < 0) continue;
        const WorkingCell& digit = working_[static_cast<std::size_t>(cell)];
        if (digit.role == Role::Result && digit.place < 0 && state.comma < 0) state.comma = i;
        if (digit.role == Role::Remainder && state.rest < 0)
            state.rest =
                help_ == Help::Boxes
                    ? i
                    : line_[static_cast<std::size_t>(std::max(position - restSquares_, 0))];
    }
    state.current = first_;
    return state;
}

bool AnswerGrid::AnswerBegun(const GridState& state) const {
    for (const int i : line_)
        if (static_cast<std::size_t>(i) < state.typed.size() &&
            !state.typed[static_cast<std::size_t>(i)].isNull())
            return true;
    return false;
}

std::vector<CellMark> AnswerGrid::Marks(const GridState& state) const {
    std::vector<CellMark> marks(cells_.size(), CellMark::Open);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (UnderRest(state, static_cast<int>(i)) || !cells_[i].checked) continue;
        const QChar typed = i < state.typed.size() ? state.typed[i] : QChar();
        if (!typed.isNull()) {
            marks[i] = typed == cells_[i].digit ? CellMark::Right : CellMark::Wrong;
        } else if (roleOf_[i] >= 0 &&
                   working_[static_cast<std::size_t>(roleOf_[i])].role == Role::Carry) {
            // A carry kept in the head is a carry not written: its box is there
            // because one belongs there.
            marks[i] = CellMark::Wrong;
        }
    }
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

int AnswerGrid::BoxAt(QPoint point) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].box.contains(point)) return static_cast<int>(i);
    return -1;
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
    const auto lineBox = [this](int position) {
        return cells_[static_cast<std::size_t>(line_[static_cast<std::size_t>(position)])].box;
    };
    {
        QPainter painter(&image);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (UnderRest(state, static_cast<int>(i))) continue;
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
            const TextOp& pen = pens_[i];
            SetFont(canvas, pen);
            const QString digit(state.typed[i]);
            // Centred in its box, as the worksheet centres the digit that belongs there.
            const QRect box = cells_[i].box;
            canvas.TextOut(box.left() + (box.width() - TextWidth(pen, digit)) / 2, pen.y, digit);
        }
        // The comma on the edge between the two boxes it stands between.
        if (const int at = LinePosition(state.comma); at >= 0) {
            const QRect box = lineBox(at);
            const int edge = at > 0 ? (lineBox(at - 1).right() + 1 + box.left()) / 2 : box.left();
            const TextOp& pen = pens_[static_cast<std::size_t>(state.comma)];
            SetFont(canvas, pen);
            canvas.TextOut(edge - TextWidth(pen, kComma) / 2, pen.y, kComma);
        }
        // "Rest" on the squares it covers, or with help in the gap before the
        // remainder's boxes.
        if (const int word = LinePosition(state.rest); word >= 0) {
            const TextOp& pen = pens_[static_cast<std::size_t>(state.rest)];
            int from = lineBox(word).left();
            int to = lineBox(std::min(word + std::max(restSquares_, 1) - 1,
                                      static_cast<int>(line_.size()) - 1))
                         .right();
            if (help_ == Help::Boxes) {
                to = lineBox(word).left() - 1;
                from = word > 0 ? lineBox(word - 1).right() + 1 : to - TextWidth(pen, kRest);
            }
            const int width = TextWidth(pen, kRest);
            const int x = to - from + 1 >= width ? from + (to - from + 1 - width) / 2 : to - width;
            SetFont(canvas, pen);
            canvas.TextOut(x, pen.y, kRest);
        }
        canvas.Finish();
    }
    {
        QPainter painter(&image);
        painter.setPen(QPen(QColor::fromRgb(kBar), kBarWidth));
        for (std::size_t i = 0; i < cells_.size() && i < state.period.size(); ++i) {
            if (!state.period[i]) continue;
            const QRect box = cells_[i].box;
            painter.drawLine(box.left(), box.top(), box.right(), box.top());
        }
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (UnderRest(state, static_cast<int>(i))) continue;
            const bool current = static_cast<int>(i) == state.current;
            QRgb frame = current ? kCurrentFrame : kFrame;
            int width = current ? kCurrentFrameWidth : 1;
            if (current && markOf(i) != CellMark::Open) {
                frame = markOf(i) == CellMark::Right ? kRightFrame : kWrongFrame;
                width = kMarkedFrameWidth;
            }
            painter.setPen(QPen(QColor::fromRgb(frame), width));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cells_[i].box.adjusted(0, 0, -1, -1));
        }
    }
    return image;
}

} // namespace schriftlich
