#include "addition/worksheet.h"

#include "drawing/canvas.h"
#include "drawing/cells.h"
#include "numbers/integertext.h"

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

AdditionFacts AddInColumns(const std::vector<OperandDigits>& summands) {
    AdditionFacts facts;
    int highest = 0;
    for (const OperandDigits& s : summands) {
        facts.summands << PlaceComma(s.digits, s.decimals);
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
    facts.sum = PlaceComma(digits, facts.decimals);
    facts.working = AdditionWorking(facts);
    return facts;
}

std::optional<AdditionFacts> PaintAddition(Canvas& canvas, const QString& text1,
                                           const QString& text2) {
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(kDigitSize);
    canvas.SetFontStyle(FontStyle::Bold);

    const auto summands = ReadSummands(text1, text2);
    if (!summands) return std::nullopt;
    AdditionFacts facts = AddInColumns(*summands);
    const Working& working = facts.working;
    const int D = facts.decimals;
    const AdditionSteps steps{static_cast<int>(facts.columns.size())};

    // The sign stands just left of the longest summand; a last carry's new
    // column of the sum comes under it, as on squared paper.
    int top = 0;
    for (const OperandDigits& s : *summands)
        top = std::max(top, HighestPlace(s));
    const ColumnCells cells(canvas.Width(), top, D);
    const int xSign = cells.Sign();
    const auto X = [&cells](int place) { return cells.X(place); };
    const int xEnd = cells.End();
    const int xComma = cells.Comma() + (kCommaSlot - canvas.TextWidth(kComma)) / 2;

    const int rows = static_cast<int>(summands->size());
    const int yLast = kFirstRowY + kRowPitch * (rows - 1);
    const int yRule = yLast + kRuleBelowLastRow;
    const int ySum = yRule + kSumBelowRule;
    const int yCarries = yRule - kCarriesAboveRule;

    // The task: the summands right-aligned with their commas in one column,
    // missing decimals filled in light, a "+" before every summand but the
    // first, the rule, and the comma of the sum under the others.
    canvas.SetStep(steps.Task());
    for (int i = 0; i < rows; ++i) {
        const OperandDigits& s = (*summands)[static_cast<std::size_t>(i)];
        const int y = kFirstRowY + kRowPitch * i;
        if (i > 0) {
            canvas.SetFontColor(clBlack);
            canvas.TextOut(xSign, y, kPlus);
        }
        for (int place = HighestPlace(s); place >= -D; --place) {
            const auto digit = DigitAt(s, place);
            canvas.SetFontColor(digit ? clBlack : clSilver);
            canvas.TextOut(X(place), y, digit ? QString::number(*digit) : kZero);
            if (place == 0 && D > 0) {
                canvas.SetFontColor(s.decimals > 0 ? clBlack : clSilver);
                canvas.TextOut(xComma, y, kComma);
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
    if (D > 0) canvas.TextOut(xComma, ySum, kComma);
    canvas.SetCell(Canvas::kGiven);

    // Column by column from the right: the digit of the sum, then the carry
    // small in the next column just above the rule.
    bool labelled = false;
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
                canvas.TextOut(xSign - kLabelGap - canvas.TextWidth(kCarryLabel), yCarries,
                               kCarryLabel);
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
    const QString result = QStringLiteral("Ergebnis = ") + facts.sum;
    canvas.TextOut(xEnd - canvas.TextWidth(result), yRule + kResultBelowRule, result);
    return facts;
}

} // namespace schriftlich
