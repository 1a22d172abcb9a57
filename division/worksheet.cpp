#include "division/worksheet.h"

#include "division/analysis.h"
#include "division/kind.h"
#include "drawing/canvas.h"
#include "numbers/integertext.h"

#include <cstdint>

namespace schriftlich {

namespace {
constexpr int kFontSize = 16;
constexpr int kPenWidth = 2;

constexpr int kHeaderX = 40;
constexpr int kHeaderY = 20;
constexpr int kQuotientGap = 10; // between the end of the header and the red quotient
constexpr int kFirstRowY = 50;   // top of the first row of every column
constexpr int kRowX = 40;        // dividend, bring-down and remainder rows, right of x
constexpr int kSubtrahendX = 22; // subtrahend rows, room for the "- " in front
constexpr int kRowPitch = 26;
constexpr int kRuleDrop = 29;     // rule below the top of its subtrahend
constexpr int kRuleInset = 4;     // rule starts this far left of the subtrahend
constexpr int kRuleOverhang = 20; // rule is this much longer than its text, plus the inset
constexpr int kStepPitch = 33;    // from a subtrahend to the row under its rule
constexpr int kWrapMargin = 120;  // a new column once a row comes this close to the bottom
constexpr int kBarY = 18;         // period bar, 2 px above the quotient
constexpr int kLastStep = kDivisionStepLimit;  // the division never runs more steps than this
constexpr int kLongestBar = kLongestPeriodBar; // longer periods get no bar

const QString kMinus = QStringLiteral("- ");
const QString kZero = QStringLiteral("0");

// Column offsets only grow, by the widths of vanished digits and of subtrahends:
// in 26 steps a few thousand pixels at most, so they always fit a coordinate.
// What lies past the right edge is simply cut off by the surface.
int Px(std::int64_t x) {
    return static_cast<int>(x);
}

// The remainder of a / b after the first `decimals` decimals of the quotient;
// below b, so ten times it still fits 64 bits.
std::int64_t RemainderAfter(std::int64_t a, std::int64_t b, qsizetype decimals) {
    std::int64_t r = a % b;
    for (qsizetype i = 0; i < decimals; ++i)
        r = r * 10 % b;
    return r;
}

} // namespace

std::optional<DivisionFacts> PaintDivision(Canvas& canvas, const QString& text1,
                                           const QString& text2) {
    canvas.SetFontName(QStringLiteral("Verdana"));
    canvas.SetFontSize(kFontSize);
    canvas.SetFontStyle(FontStyle::Bold);
    canvas.SetFontColor(clBlack);
    canvas.SetPenWidth(kPenWidth);

    std::int64_t a = ReadEditInt(text1);
    const std::int64_t b = ReadEditInt(text2);
    if (!(a * b > 0 && a > 0)) return std::nullopt;

    const QuotientAnalysis analysis =
        AnalyseQuotient(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    const std::int32_t PeriodLength = analysis.PeriodLength;
    int y = kFirstRowY;
    std::int64_t x = 0;

    // Draws the rule under the subtrahend S just drawn at (X, Y) and moves down
    // to the row under it.
    const auto UnderlineStep = [&canvas, &y](int X, int Y, const QString& S) {
        canvas.MoveTo(X - kRuleInset, Y + kRuleDrop);
        canvas.LineTo(X - kRuleInset + canvas.TextWidth(S) + kRuleOverhang, Y + kRuleDrop);
        y += kStepPitch;
    };

    DivisionFacts facts;
    int step = 1;
    canvas.SetStep(step);
    const std::int64_t firstOperand = a;
    const QString HeaderText =
        IntToStr(firstOperand) + QStringLiteral(" : ") + IntToStr(b) + QStringLiteral(" = ");
    canvas.TextOut(kHeaderX, kHeaderY, HeaderText);

    QString QuotientText = IntToStr(a / b);
    if (a % b != 0) QuotientText += QStringLiteral(",");
    std::int32_t budget = analysis.QuotientDigits - static_cast<std::int32_t>(QuotientText.size());
    bool decimalPhase = false;

    // A quotient below 1 starts "0,": the first partial dividend is a with as
    // many zeros brought down as it takes to reach b, each after the first a
    // zero decimal.
    if (a < b) {
        canvas.SetStep(++step);
        a *= 10;
        decimalPhase = true;
        facts.leadingZeros = 1;
        while (a < b) {
            a *= 10;
            QuotientText += kZero;
            --budget;
            ++facts.leadingZeros;
        }
        facts.firstRow = IntToStr(a);
        canvas.TextOut(kRowX, y, IntToStr(a));
        y += kRowPitch;
    }

    int steps = 0;
    for (;;) {
        canvas.SetStep(++step);
        DivisionStepFacts said;
        if (decimalPhase && a < b) {
            do {
                a *= 10;
                QuotientText += kZero;
                --budget;
                ++said.zerosBroughtDown;
            } while (a < b);
            said.broughtDown = IntToStr(a);
            canvas.TextOut(Px(x + kRowX), y, IntToStr(a));
            y += kRowPitch;
        }

        const QString DigitText = IntToStr(a / b);
        const std::int64_t d = DigitText.front().digitValue();
        const QString DividendText = IntToStr(a);
        const QString SubtrahendText = IntToStr(d * b);

        // The subtrahend stands under the leading digits of the dividend that it
        // fits into: one digit further right when those digits form a smaller
        // number than it.
        std::int64_t X = x + kSubtrahendX;
        if (DividendText < SubtrahendText) X += canvas.TextWidth(DividendText.left(1));
        canvas.TextOut(Px(X), y, kMinus + SubtrahendText);
        UnderlineStep(Px(X), y, kMinus + SubtrahendText);

        // The integer part is in the quotient from the start; only decimals are
        // appended step by step.
        if (decimalPhase) {
            QuotientText += DigitText.front();
            --budget;
        }

        std::int64_t v = d;
        for (qsizetype place = 1; place < DigitText.size(); ++place)
            v *= 10;
        a -= v * b;

        // The remainder starts under the first digit of the dividend that has
        // not vanished.
        const qsizetype k = DividendText.size() - IntToStr(a).size();
        for (qsizetype i = 0; i < k; ++i)
            x += canvas.TextWidth(DividendText.mid(i, 1));

        if (a < b) decimalPhase = true;

        said.dividend = DividendText;
        said.digits = DigitText;
        said.subtrahend = SubtrahendText;
        said.remainder = IntToStr(a);
        said.decimal = decimalPhase;
        if (decimalPhase) {
            canvas.TextOut(Px(x + kRowX), y, IntToStr(a) + kZero);
            a *= 10;
        } else {
            canvas.TextOut(Px(x + kRowX), y, IntToStr(a));
        }

        y += kRowPitch;
        if (y + kWrapMargin > canvas.Height()) {
            x += canvas.TextWidth(SubtrahendText);
            canvas.TextOut(Px(x + kRowX), kFirstRowY, IntToStr(a));
            said.wrapped = IntToStr(a);
            y = kFirstRowY + kRowPitch;
        }
        facts.steps.push_back(said);

        ++steps;
        if (steps >= kLastStep || a == 0 || budget < 0) break;
    }

    canvas.SetStep(++step);
    canvas.SetFontColor(clRed);
    canvas.TextOut(canvas.TextWidth(HeaderText) + kHeaderX + kQuotientGap, kHeaderY, QuotientText);

    // The budget runs out only once the quotient ends with a full period. When the
    // step limit ends the division first, the last digits are a period only if they
    // truly repeat: the remainder after the last digit equals the one before the
    // first barred digit. The analysis counts every factor 2 and 5 of the divisor
    // as it stands, so for an unreduced fraction it expects a longer run of
    // pre-period digits than there is, and the true period may well be drawn.
    const auto lastDigitsRepeat = [&] {
        if (steps < kLastStep || budget < 0) return true;
        const qsizetype decimals = QuotientText.size() - QuotientText.indexOf(u',') - 1;
        return decimals >= PeriodLength &&
               RemainderAfter(firstOperand, b, decimals - PeriodLength) ==
                   RemainderAfter(firstOperand, b, decimals);
    };
    const bool bar = PeriodLength > 0 && PeriodLength <= kLongestBar && lastDigitsRepeat();
    QString T;
    if (bar) {
        const int R = canvas.TextWidth(HeaderText + QuotientText) + kHeaderX + kQuotientGap;
        T = QuotientText.right(PeriodLength);
        canvas.SetStep(++step);
        canvas.SetPenColor(clRed);
        canvas.MoveTo(R - canvas.TextWidth(T), kBarY);
        canvas.LineTo(R, kBarY);
    }
    facts.dividend = IntToStr(firstOperand);
    facts.divisor = IntToStr(b);
    facts.quotient = QuotientText;
    facts.period = T;
    facts.cut = a != 0 && !bar;
    facts.working = CompactWorking(facts);
    return facts;
}

} // namespace schriftlich
