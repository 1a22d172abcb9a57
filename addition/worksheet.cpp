#include "addition/worksheet.h"

#include "drawing/canvas.h"
#include "drawing/cells.h"
#include "notation/placewords.h"
#include "notation/words.h"
#include "numbers/integertext.h"

#include <QCoreApplication>

#include <algorithm>

namespace schriftlich {

namespace {
constexpr int kFirstRowY = 20; // the first summand, where the multiplication has its factors
constexpr int kRowPitch = 30;  // as the multiplication's partial products
constexpr int kRuleBelowLastRow = 60;
constexpr int kCarriesAboveRule = 20;
constexpr int kSumBelowRule = 10;
constexpr int kResultBelowRule = 55;
constexpr int kRulePenWidth = 2;
constexpr int kLabelGap = 6; // between "Übertrag" and the sign column
// The English sheets: room above the first summand for the US carries (as
// above the subtraction's minuend), the rule as close as under its subtrahend,
// and the UK carries under the sum's digits, clear of their white ground,
// with the result further down.
constexpr int kEnglishFirstRowY = 40;
constexpr int kCarriesAboveRow = 14;
constexpr int kEnglishRuleBelowLastRow = 40;
constexpr int kCarriesBelowSum = 33;
constexpr int kResultBelowCarries = 85;

const QString kPlus = QStringLiteral("+");
const QString kComma = QStringLiteral(",");
const QString kZero = QStringLiteral("0");
const QString kCarryLabel = QStringLiteral("\u00DCbertrag");
} // namespace

int AdditionColumn::Total() const {
    int total = carryIn;
    for (const int d : digits)
        total += d;
    return total;
}

std::optional<std::vector<OperandDigits>> ReadSummands(const QString& text1, const QString& text2) {
    if (text1.isEmpty() || text2.isEmpty()) return std::nullopt;
    QStringList texts = text1.split(u'+');
    texts << text2;
    if (texts.size() > kMaxSummands)
        throw EConvertError(
            QStringLiteral("Es k\u00F6nnen h\u00F6chstens %1 Zahlen addiert werden, nicht %2")
                .arg(kMaxSummands)
                .arg(texts.size()));
    return ReadColumnOperands(texts);
}

namespace {

// The columns of the written addition from the right, and the summands and the
// sum as `write` writes a digit string with decimals; no working yet.
template <class Write>
AdditionFacts Columns(const std::vector<OperandDigits>& summands, const Write& write) {
    AdditionFacts facts;
    facts.operands = summands;
    int highest = 0;
    for (const OperandDigits& s : summands) {
        facts.summands << write(s.digits, s.decimals);
        facts.decimals = std::max(facts.decimals, s.decimals);
        highest = std::max(highest, HighestPlace(s));
    }

    int carry = 0;
    for (int place = -facts.decimals; place <= highest || carry > 0; ++place) {
        AdditionColumn column;
        column.place = place;
        column.carryIn = carry;
        for (const OperandDigits& s : summands) {
            if (const auto digit = DigitAt(s, place))
                column.digits.push_back(*digit);
            else if (place < 0)
                column.digits.push_back(0); // filled in after its last decimal
        }
        const int total = column.Total();
        column.digit = total % 10;
        column.carryOut = total / 10;
        carry = column.carryOut;
        facts.columns.push_back(column);
    }

    QString digits;
    for (auto it = facts.columns.rbegin(); it != facts.columns.rend(); ++it)
        digits += QChar(u'0' + it->digit);
    facts.sum = write(digits, facts.decimals);
    return facts;
}

} // namespace

AdditionFacts AddInColumns(const std::vector<OperandDigits>& summands) {
    AdditionFacts facts = Columns(summands, PlaceComma);
    facts.working = AdditionWorking(facts);
    return facts;
}

AdditionFacts AddInColumns(const std::vector<OperandDigits>& summands, const Words& words) {
    AdditionFacts facts = Columns(summands, [&words](const QString& digits, int decimals) {
        return WrittenWith(words.Of(), digits, decimals);
    });
    facts.working = AdditionWorking(facts, words);
    return facts;
}

namespace {

// What the classrooms' sheets differ in; the geometry of the columns is the same.
struct Look {
    AdditionLayout layout = AdditionLayout::Compact;
    QString separator; // "," or "."
    int firstRowY = 0; // the first summand
    int ruleBelowLastRow = 0;
    bool signOnEveryRow = true; // "+" before every summand but the first, else before the last only
    QString carryLabel;         // beside the first carry; none where empty
    QString result;             // the result stated under the sheet, %1 the sum
    int resultBelowRule = 0;
};

void Paint(Canvas& canvas, const std::vector<OperandDigits>& summands, const AdditionFacts& facts,
           const Look& look) {
    const Working& working = facts.working;
    const int D = facts.decimals;
    const AdditionSteps steps{static_cast<int>(facts.columns.size())};

    // The sign stands just left of the longest summand; a last carry's new
    // column of the sum comes under it, as on squared paper.
    int top = 0;
    for (const OperandDigits& s : summands)
        top = std::max(top, HighestPlace(s));
    const ColumnCells cells(canvas.Width(), top, D);
    const int xSign = cells.Sign();
    const auto X = [&cells](int place) { return cells.X(place); };
    const int xEnd = cells.End();
    const int xComma = cells.Comma() + (kCommaSlot - canvas.TextWidth(look.separator)) / 2;

    const int rows = static_cast<int>(summands.size());
    const int yFirst = look.firstRowY;
    const int yLast = yFirst + kRowPitch * (rows - 1);
    const int yRule = yLast + look.ruleBelowLastRow;
    const int ySum = yRule + kSumBelowRule;
    const int yCarries = look.layout == AdditionLayout::CarriesAbove   ? yFirst - kCarriesAboveRow
                         : look.layout == AdditionLayout::CarriesBelow ? ySum + kCarriesBelowSum
                                                                       : yRule - kCarriesAboveRule;

    // The task: the summands right-aligned with their commas in one column,
    // missing decimals filled in light, the sign, the rule, and the comma of
    // the sum under the others.
    canvas.SetStep(steps.Task());
    for (int i = 0; i < rows; ++i) {
        const OperandDigits& s = summands[static_cast<std::size_t>(i)];
        const int y = yFirst + kRowPitch * i;
        if (look.signOnEveryRow ? i > 0 : i == rows - 1) {
            canvas.SetFontColor(clBlack);
            canvas.TextOut(xSign, y, kPlus);
        }
        for (int place = HighestPlace(s); place >= -D; --place) {
            const auto digit = DigitAt(s, place);
            canvas.SetFontColor(digit ? clBlack : clSilver);
            canvas.TextOut(X(place), y, digit ? QString::number(*digit) : kZero);
            if (place == 0 && D > 0) {
                canvas.SetFontColor(s.decimals > 0 ? clBlack : clSilver);
                canvas.TextOut(xComma, y, look.separator);
            }
        }
    }
    canvas.SetPenWidth(kRulePenWidth);
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(xSign, yRule);
    canvas.LineTo(xEnd, yRule);
    canvas.SetFontColor(clBlack);
    // The sum's comma is the pupil's to set in practice, as its digits are.
    canvas.SetCell(Canvas::kMark);
    if (D > 0) canvas.TextOut(xComma, ySum, look.separator);
    canvas.SetCell(Canvas::kGiven);

    // Column by column from the right: the digit of the sum, then the carry
    // small in the next column, where the classroom writes it.
    bool labelled = look.carryLabel.isEmpty();
    for (std::size_t k = 0; k < facts.columns.size(); ++k) {
        const AdditionColumn& column = facts.columns[k];
        canvas.SetStep(steps.Column(static_cast<int>(k) + 1));
        canvas.SetCell(working.Find(Role::Result, 0, column.place));
        canvas.TextOut(X(column.place), ySum, QString::number(column.digit));
        if (column.carryOut > 0) {
            canvas.SetFontSize(kCarrySize);
            canvas.SetFontColor(clBlue);
            canvas.SetCell(working.Find(Role::Carry, 0, column.place + 1));
            canvas.TextOut(X(column.place + 1) + kCarryInset, yCarries,
                           QString::number(column.carryOut));
            if (!labelled) {
                canvas.SetCell(Canvas::kMark);
                canvas.SetFontStyle(FontStyle::Regular);
                canvas.TextOut(xSign - kLabelGap - canvas.TextWidth(look.carryLabel), yCarries,
                               look.carryLabel);
                canvas.SetFontStyle(FontStyle::Bold);
                labelled = true;
            }
            canvas.SetFontSize(kDigitSize);
            canvas.SetFontColor(clBlack);
        }
    }

    // The result, as the multiplication states it, ending under the last column.
    canvas.SetStep(steps.Result());
    canvas.SetCell(Canvas::kMark);
    const QString result = look.result.arg(facts.sum);
    canvas.TextOut(xEnd - canvas.TextWidth(result), yRule + look.resultBelowRule, result);
}

void SetFont(Canvas& canvas) {
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(kDigitSize);
    canvas.SetFontStyle(FontStyle::Bold);
}

} // namespace

std::optional<AdditionFacts> PaintAddition(Canvas& canvas, const QString& text1,
                                           const QString& text2) {
    SetFont(canvas);
    const auto summands = ReadSummands(text1, text2);
    if (!summands) return std::nullopt;
    AdditionFacts facts = AddInColumns(*summands);
    Paint(canvas, *summands, facts,
          Look{AdditionLayout::Compact, kComma, kFirstRowY, kRuleBelowLastRow, true, kCarryLabel,
               QStringLiteral("Ergebnis = %1"), kResultBelowRule});
    return facts;
}

std::optional<AdditionFacts> PaintAddition(Canvas& canvas, const QString& text1,
                                           const QString& text2, AdditionLayout layout,
                                           const Words& words) {
    if (layout == AdditionLayout::Compact) return PaintAddition(canvas, text1, text2);
    SetFont(canvas);
    const auto summands = ReadSummands(text1, text2);
    if (!summands) return std::nullopt;
    AdditionFacts facts = AddInColumns(*summands, words);
    // No carries between the summands and the rule: it stands as close under
    // them as under the subtraction's, and the carries above the first row or
    // under the sum have room of their own.
    const bool below = layout == AdditionLayout::CarriesBelow;
    Paint(canvas, *summands, facts,
          Look{layout, QString(words.Of().decimal), kEnglishFirstRowY, kEnglishRuleBelowLastRow,
               false, QString(), words.Tr("Addition", QT_TRANSLATE_NOOP("Addition", "Answer: %1")),
               below ? kResultBelowCarries : kResultBelowRule});
    return facts;
}

} // namespace schriftlich
