#include "subtraction/worksheet.h"

#include "drawing/canvas.h"
#include "drawing/cells.h"
#include "notation/placewords.h"
#include "notation/words.h"
#include "numbers/integertext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace schriftlich {

namespace {
constexpr int kMinuendY = 40;      // room above it for the small new values
constexpr int kRowPitch = 30;      // as the multiplication's rows
constexpr int kNotesAboveRow = 14; // the small new values, above the minuend's digits
// The rule under the subtrahend: with room for the carries of the complement
// method as in the addition, else as close as under the multiplication's factors.
constexpr int kRuleBelowCarries = 60;
constexpr int kRuleBelowRow = 40;
constexpr int kCarriesAboveRule = 20;
constexpr int kDifferenceBelowRule = 10;
constexpr int kResultBelowRule = 55;
constexpr int kRulePenWidth = 2;
constexpr int kCrossPenWidth = 2;
// A crossed-out digit's line, from the bottom left to the top right of its ink.
constexpr int kCrossInset = 2;
constexpr int kCrossLow = 28;
constexpr int kCrossHigh = 6;
constexpr int kLabelGap = 6; // between "Übertrag" and the sign column

const QString kMinus = QStringLiteral("\u2212");
const QString kComma = QStringLiteral(",");
const QString kZero = QStringLiteral("0");
const QString kOne = QStringLiteral("1");
const QString kCarryLabel = QStringLiteral("\u00DCbertrag");

// The operand as a whole number of units of its last place, shifted to
// `decimals` places: at most nine digits and nine more zeros, within 64 bits.
std::int64_t Scaled(const OperandDigits& operand, int decimals) {
    std::int64_t value = operand.digits.toLongLong();
    for (int i = operand.decimals; i < decimals; ++i)
        value *= 10;
    return value;
}
} // namespace

std::size_t LenderIndex(const SubtractionFacts& facts, std::size_t k) {
    std::size_t lender = k + 1;
    while (facts.columns[lender].place < *facts.columns[k].lender)
        ++lender;
    return lender;
}

SubtractionSteps SubtractionSteps::Of(const SubtractionFacts& facts) {
    SubtractionSteps steps;
    for (const SubtractionColumn& column : facts.columns)
        if (column.written) ++steps.written;
    return steps;
}

std::optional<std::vector<OperandDigits>> ReadSubtraction(const QString& text1,
                                                          const QString& text2) {
    if (text1.isEmpty() || text2.isEmpty()) return std::nullopt;
    auto operands = ReadColumnOperands({text1, text2});
    if (!operands) return std::nullopt;
    const OperandDigits& minuend = (*operands)[0];
    const OperandDigits& subtrahend = (*operands)[1];
    const int decimals = std::max(minuend.decimals, subtrahend.decimals);
    if (Scaled(subtrahend, decimals) > Scaled(minuend, decimals))
        throw EConvertError(
            QStringLiteral("Das Ergebnis w\u00E4re negativ, denn %1 ist gr\u00F6\u00DFer als %2")
                .arg(PlaceComma(subtrahend.digits, subtrahend.decimals),
                     PlaceComma(minuend.digits, minuend.decimals)));
    return operands;
}

namespace {

// The columns of the written subtraction from the right, and the numbers as
// `write` writes a digit string with decimals; no working yet.
template <class Write>
SubtractionFacts Columns(const OperandDigits& minuend, const OperandDigits& subtrahend,
                         SubtractionMethod method, const Write& write) {
    SubtractionFacts facts;
    facts.method = method;
    facts.operands = {minuend, subtrahend};
    facts.minuend = write(minuend.digits, minuend.decimals);
    facts.subtrahend = write(subtrahend.digits, subtrahend.decimals);
    facts.decimals = std::max(minuend.decimals, subtrahend.decimals);

    auto& columns = facts.columns;
    for (int place = -facts.decimals; place <= HighestPlace(minuend); ++place) {
        SubtractionColumn column;
        column.place = place;
        column.top = DigitAt(minuend, place).value_or(0);
        column.bottom = DigitAt(subtrahend, place);
        if (!column.bottom && place < 0) column.bottom = 0; // filled in after its last decimal
        columns.push_back(column);
    }
    const std::size_t n = columns.size();

    if (method == SubtractionMethod::Unbundle) {
        std::vector<int> current;
        for (const SubtractionColumn& column : columns)
            current.push_back(column.top);
        for (std::size_t i = 0; i < n; ++i) {
            SubtractionColumn& column = columns[i];
            const int bottom = column.bottom.value_or(0);
            column.before = current[i];
            if (current[i] < bottom) {
                // The next place that has a unit to give; the zeros on the way
                // each take ten and give one on, keeping nine.
                std::size_t lender = i + 1;
                while (lender < n && current[lender] == 0)
                    ++lender;
                if (lender == n) throw std::logic_error("a subtrahend larger than its minuend");
                for (std::size_t k = i + 1; k <= lender; ++k) {
                    current[k] = k == lender ? current[k] - 1 : 9;
                    columns[k].crossed = true;
                    columns[k].lowered = current[k];
                }
                column.lender = columns[lender].place;
                current[i] += 10;
            }
            column.value = current[i];
            column.digit = current[i] - bottom;
        }
    } else {
        int carry = 0;
        for (SubtractionColumn& column : columns) {
            const int below = column.bottom.value_or(0) + carry;
            column.before = column.value = column.top;
            column.carryIn = carry;
            column.carryOut = column.top < below ? 1 : 0;
            column.digit = column.top + 10 * column.carryOut - below;
            carry = column.carryOut;
        }
    }

    // No zeros in front of the difference, but always a digit before its comma.
    int highest = 0;
    for (const SubtractionColumn& column : columns)
        if (column.digit != 0) highest = std::max(highest, column.place);
    QString digits;
    for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
        it->written = it->place <= highest;
        if (it->written) digits += QChar(u'0' + it->digit);
    }
    facts.difference = write(digits, facts.decimals);
    return facts;
}

} // namespace

SubtractionFacts SubtractInColumns(const OperandDigits& minuend, const OperandDigits& subtrahend,
                                   SubtractionMethod method) {
    SubtractionFacts facts = Columns(minuend, subtrahend, method, PlaceComma);
    facts.working = SubtractionWorking(facts);
    return facts;
}

SubtractionFacts SubtractInColumns(const OperandDigits& minuend, const OperandDigits& subtrahend,
                                   const Words& words) {
    SubtractionFacts facts = Columns(minuend, subtrahend, SubtractionMethod::Unbundle,
                                     [&words](const QString& digits, int decimals) {
                                         return WrittenWith(words.Of(), digits, decimals);
                                     });
    facts.working = SubtractionWorking(facts, words);
    return facts;
}

namespace {

// What the classrooms' sheets differ in; the geometry of the columns is the same.
struct Look {
    QString separator; // "," or "."
    // The English decomposition: a digit that takes ten is crossed out too,
    // and the unbundling is written from the place that gives.
    bool decomposition = false;
    QString result; // the result stated under the sheet, %1 the difference
};

void SetFont(Canvas& canvas) {
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(kDigitSize);
    canvas.SetFontStyle(FontStyle::Bold);
}

void Paint(Canvas& canvas, const OperandDigits& minuend, const OperandDigits& subtrahend,
           const SubtractionFacts& facts, const Look& look) {
    const SubtractionMethod method = facts.method;
    const Working& working = facts.working;
    const int D = facts.decimals;
    const int top = facts.columns.back().place;
    const SubtractionSteps steps = SubtractionSteps::Of(facts);

    const ColumnCells cells(canvas.Width(), top, D);
    const int xSign = cells.Sign();
    const auto X = [&cells](int place) { return cells.X(place); };
    const int xEnd = cells.End();
    const int xComma = cells.Comma() + (kCommaSlot - canvas.TextWidth(look.separator)) / 2;
    const int digitWidth = canvas.TextWidth(kZero);

    const int ySubtrahend = kMinuendY + kRowPitch;
    const int yRule =
        ySubtrahend + (method == SubtractionMethod::Complement ? kRuleBelowCarries : kRuleBelowRow);
    const int yDifference = yRule + kDifferenceBelowRule;
    const int yCarries = yRule - kCarriesAboveRule;
    const int yNotes = kMinuendY - kNotesAboveRow;

    // The task: minuend and subtrahend right-aligned with their commas in one
    // column, missing decimals filled in light, the sign, the rule, and the
    // comma of the difference under the others.
    canvas.SetStep(steps.Task());
    const auto WriteRow = [&](const OperandDigits& operand, int y) {
        for (int place = HighestPlace(operand); place >= -D; --place) {
            const auto digit = DigitAt(operand, place);
            canvas.SetFontColor(digit ? clBlack : clSilver);
            canvas.TextOut(X(place), y, digit ? QString::number(*digit) : kZero);
            if (place == 0 && D > 0) {
                canvas.SetFontColor(operand.decimals > 0 ? clBlack : clSilver);
                canvas.TextOut(xComma, y, look.separator);
            }
        }
    };
    WriteRow(minuend, kMinuendY);
    canvas.SetFontColor(clBlack);
    canvas.TextOut(xSign, ySubtrahend, kMinus);
    WriteRow(subtrahend, ySubtrahend);
    canvas.SetPenWidth(kRulePenWidth);
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(xSign, yRule);
    canvas.LineTo(xEnd, yRule);
    canvas.SetFontColor(clBlack);
    // The difference's comma is the pupil's to set in practice, as its digits are.
    canvas.SetCell(Canvas::kMark);
    if (D > 0) canvas.TextOut(xComma, yDifference, look.separator);
    canvas.SetCell(Canvas::kGiven);

    // Small text in the colour of the working.
    const auto Small = [&](int x, int y, const QString& text) {
        canvas.SetFontSize(kCarrySize);
        canvas.SetFontColor(clBlue);
        canvas.TextOut(x, y, text);
        canvas.SetFontSize(kDigitSize);
        canvas.SetFontColor(clBlack);
    };
    // The note above a column's digit, centred over it as it finally reads:
    // the new value of a digit that gave a unit away ("2"), or the value of a
    // column that took ten ("12"), whose "1" stands before the new value when
    // it had given a unit away before.
    const auto SmallWidth = [&](const QString& text) {
        canvas.SetFontSize(kCarrySize);
        const int width = canvas.TextWidth(text);
        canvas.SetFontSize(kDigitSize);
        return width;
    };
    const auto NoteX = [&](const SubtractionColumn& c) {
        const int width = SmallWidth(QString::number(c.lender ? c.value : c.lowered));
        return X(c.place) + (digitWidth - width) / 2;
    };
    const auto CrossOut = [&](int place) {
        canvas.SetCell(Canvas::kMark);
        canvas.SetPenWidth(kCrossPenWidth);
        canvas.SetPenColor(clBlue);
        canvas.MoveTo(X(place) + kCrossInset, kMinuendY + kCrossLow);
        canvas.LineTo(X(place) + digitWidth - kCrossInset, kMinuendY + kCrossHigh);
        canvas.SetPenColor(clBlack);
    };

    // A digit that gave a unit away: crossed out, its new value above it,
    // where a "1" of a ten it takes later can still stand before it.
    const auto GaveAway = [&](const SubtractionColumn& crossed) {
        CrossOut(crossed.place);
        const int x = NoteX(crossed) + (crossed.lender ? SmallWidth(kOne) : 0);
        canvas.SetCell(working.Find(Role::NewValue, 0, crossed.place));
        Small(x, yNotes, QString::number(crossed.lowered));
    };

    bool labelled = false;
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const SubtractionColumn& column = facts.columns[k];
        canvas.SetStep(steps.Column(static_cast<int>(k) + 1));
        if (column.lender && look.decomposition) {
            // From the place that gives down to this column, as the working
            // writes it: each digit crossed out and its new value above it;
            // this column's "1" of the ten before its digit, or before the new
            // value it already has.
            for (std::size_t j = LenderIndex(facts, k); j > k; --j)
                GaveAway(facts.columns[j]);
            if (!column.crossed) CrossOut(column.place);
            canvas.SetCell(working.Find(Role::NewValue, kTenTakenRow, column.place));
            Small(NoteX(column), yNotes, kOne);
            if (!column.crossed) {
                canvas.SetCell(working.Find(Role::NewValue, 0, column.place));
                Small(NoteX(column) + SmallWidth(kOne), yNotes, QString::number(column.top));
            }
        } else if (column.lender) {
            // Every digit from the lender down to the next column is crossed
            // out and its new value written above it; this column's ten is
            // noted above it too: a "1" before its new value when it was
            // crossed out itself, else the value it now has ("12").
            for (std::size_t j = k + 1;
                 j < facts.columns.size() && facts.columns[j].place <= *column.lender; ++j)
                GaveAway(facts.columns[j]);
            canvas.SetCell(column.crossed ? working.Find(Role::NewValue, kTenTakenRow, column.place)
                                          : Canvas::kMark);
            Small(NoteX(column), yNotes, column.crossed ? kOne : QString::number(column.value));
        }
        if (column.written) {
            canvas.SetCell(working.Find(Role::Result, 0, column.place));
            canvas.TextOut(X(column.place), yDifference, QString::number(column.digit));
        }
        if (column.carryOut > 0) {
            // The carry small in the subtrahend's next column, just above the
            // rule, where the addition writes its carries.
            canvas.SetCell(working.Find(Role::Carry, 0, column.place + 1));
            Small(X(column.place + 1) + kCarryInset, yCarries, kOne);
            if (!labelled) {
                canvas.SetCell(Canvas::kMark);
                canvas.SetFontSize(kCarrySize);
                canvas.SetFontStyle(FontStyle::Regular);
                canvas.SetFontColor(clBlue);
                canvas.TextOut(xSign - kLabelGap - canvas.TextWidth(kCarryLabel), yCarries,
                               kCarryLabel);
                canvas.SetFontStyle(FontStyle::Bold);
                canvas.SetFontSize(kDigitSize);
                canvas.SetFontColor(clBlack);
                labelled = true;
            }
        }
    }

    canvas.SetStep(steps.Result());
    canvas.SetCell(Canvas::kMark);
    const QString result = look.result.arg(facts.difference);
    canvas.TextOut(xEnd - canvas.TextWidth(result), yRule + kResultBelowRule, result);
}

} // namespace

std::optional<SubtractionFacts> PaintSubtraction(Canvas& canvas, const QString& text1,
                                                 const QString& text2, SubtractionMethod method) {
    SetFont(canvas);
    const auto operands = ReadSubtraction(text1, text2);
    if (!operands) return std::nullopt;
    const OperandDigits& minuend = (*operands)[0];
    const OperandDigits& subtrahend = (*operands)[1];
    SubtractionFacts facts = SubtractInColumns(minuend, subtrahend, method);
    Paint(canvas, minuend, subtrahend, facts, Look{kComma, false, QStringLiteral("Ergebnis = %1")});
    return facts;
}

std::optional<SubtractionFacts> PaintSubtraction(Canvas& canvas, const QString& text1,
                                                 const QString& text2, SubtractionMethod method,
                                                 SubtractionLayout layout, const Words& words) {
    if (layout == SubtractionLayout::Compact || method != SubtractionMethod::Unbundle)
        return PaintSubtraction(canvas, text1, text2, method);
    SetFont(canvas);
    const auto operands = ReadSubtraction(text1, text2);
    if (!operands) return std::nullopt;
    const OperandDigits& minuend = (*operands)[0];
    const OperandDigits& subtrahend = (*operands)[1];
    SubtractionFacts facts = SubtractInColumns(minuend, subtrahend, words);
    Paint(canvas, minuend, subtrahend, facts,
          Look{QString(words.Of().decimal), true,
               words.Tr("Subtraction", QT_TRANSLATE_NOOP("Subtraction", "Answer: %1"))});
    return facts;
}

} // namespace schriftlich
