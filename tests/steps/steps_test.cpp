/*
 * Draws worksheets for fixed and random tasks and checks that pictures, steps and sentences tell
 * the same story. Redraw fills a list of drawing operations and a parallel list with the step of
 * each one; the helpers pick out the texts or lines of a single step, which are then compared with
 * the sentence of that step. Steps count from 1 while the sentences are indexed from 0, hence the
 * step − 1 throughout. The staged views are checked against the whole sheet, filtered by step.
 * Facts have to be asserted before they are read, since a blank sheet has none to offer.
 */
#include "multiplication/worksheet.h"
#include "numbers/integertext.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Lets GoogleTest print strings readably when a comparison fails. It has to stand in the global
// namespace, where QString lives, because the overload is found by argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

// Every drawing uses the same size, so that two images of one task can be compared pixel by pixel.
const QSize kSheet(1022, 609);

// For an addition text1 may itself be a chain such as "345+278", with text2 as the last summand.
// The subtraction method is copied into every task, whatever its mode.
struct Example {
    Mode mode;
    const char* text1;
    const char* text2;
    SubtractionMethod subtraction = SubtractionMethod::Unbundle;
};

// The worked examples: defaults, carries into a new column, the widest
// multiplication, moved subtrahends, zero remainders, bring-down rows, the step
// limit with three column wraps; additions with carries, three summands, a
// filled-in zero and a new column; subtractions in both methods, across zeros
// and with commas.
const Example kExamples[] = {
    {Mode::Multiplication, "145,8", "14,03"},
    {Mode::Multiplication, "3", "34"},
    {Mode::Multiplication, "1458", "143"},
    {Mode::Multiplication, "999999999", "999999999"},
    {Mode::Multiplication, "5", "25"},
    {Mode::Multiplication, "25", "0"},
    {Mode::Multiplication, "0,1", "0,01"},
    {Mode::Division, "1458", "143"},
    {Mode::Division, "1", "3"},
    {Mode::Division, "1", "4"},
    {Mode::Division, "7", "1"},
    {Mode::Division, "1000", "3"},
    {Mode::Division, "1", "97"},
    {Mode::Division, "1", "1024"},
    {Mode::Division, "999999999", "234881024"},
    {Mode::Division, "2147483647", "1"},
    {Mode::Addition, "478", "256"},
    {Mode::Addition, "345+278", "99"},
    {Mode::Addition, "3,5", "12,25"},
    {Mode::Addition, "999", "1"},
    {Mode::Subtraction, "572", "149"},
    {Mode::Subtraction, "572", "149", SubtractionMethod::Complement},
    {Mode::Subtraction, "1300", "522"},
    {Mode::Subtraction, "1300", "522", SubtractionMethod::Complement},
    {Mode::Subtraction, "12,5", "3,75"},
};

// The label for a failing example. The suffix is needed because 572 − 149 and 1300 − 522 are
// listed once for each method with the same operands.
std::string Name(const Example& e) {
    return std::string(e.text1) + MethodOf(e.mode).sign.toStdString() + e.text2 +
           (e.subtraction == SubtractionMethod::Complement ? " (complement)" : "");
}

// An omitted view gives the finished sheet, against which the stages are measured.
TaskInput TaskOf(const Example& e, const StageView& view = {}) {
    TaskInput task{e.mode, e.text1, e.text2, kSheet, view};
    task.subtraction = e.subtraction;
    return task;
}

// The whole sheet with the step of each operation.
struct Sheet {
    // The vectors run in parallel: steps[i] is the step of ops[i]. An operation's place in the
    // list is its place in the drawing order.
    Picture picture;
    DrawOps ops;
    std::vector<int> steps;
};

Sheet Draw(const Example& e, const StageView& view = {}) {
    Sheet sheet;
    sheet.picture = Redraw(TaskOf(e, view), &sheet.ops, &sheet.steps);
    return sheet;
}

// Walks through `whole` once and moves on in `part` at each match, so gaps are allowed but a
// changed order is not: A, C is found in A, B, C, while C, A is not. An empty part is found in
// anything, which covers the stage before the first.
bool IsSubsequence(const DrawOps& part, const DrawOps& whole) {
    std::size_t i = 0;
    for (const DrawOp& op : whole)
        if (i < part.size() && part[i] == op) ++i;
    return i == part.size();
}

TEST(Steps, EveryOperationBelongsToExactlyOneStepAndEveryStepDrawsSomething) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(Name(e));
        const Sheet sheet = Draw(e);
        ASSERT_TRUE(sheet.picture.facts);
        const int steps = sheet.picture.steps;
        // No sheet in the list has fewer than three steps. This also ensures that the loops below
        // have something to check.
        ASSERT_GE(steps, 3);
        ASSERT_EQ(sheet.steps.size(), sheet.ops.size());
        // One slot more than there are steps, so a step number is its own index and slot 0 stays
        // unused. The range is asserted before the number is used as an index.
        std::vector<int> opsOfStep(std::size_t(steps) + 1, 0);
        for (const int step : sheet.steps) {
            ASSERT_GE(step, 1);
            ASSERT_LE(step, steps);
            ++opsOfStep[std::size_t(step)];
        }
        for (int step = 1; step <= steps; ++step)
            EXPECT_GT(opsOfStep[std::size_t(step)], 0) << "step " << step;
        // One sentence for each step; the other tests rely on this when they look up a sentence by
        // its step.
        EXPECT_EQ(sheet.picture.facts->steps.size(), std::size_t(steps));

        // Recording the steps changes nothing of the sheet.
        DrawOps plain;
        // Drawn again without the list of steps, because filling that list must not alter the
        // operations or the pixels.
        const Picture unmarked = Redraw(TaskOf(e), &plain);
        EXPECT_EQ(plain, sheet.ops);
        EXPECT_EQ(unmarked.image, sheet.picture.image);
    }
}

TEST(Steps, EachStageIsTheSheetsOwnOperationsOfItsStepsAndGrowsToTheWholeSheet) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(Name(e));
        const Sheet whole = Draw(e);
        const int steps = whole.picture.steps;
        DrawOps previous;
        // One stage beyond the last step is included: asking for more than there is must still
        // give the whole sheet.
        for (int stage = 1; stage <= steps + 1; ++stage) {
            SCOPED_TRACE("stage " + std::to_string(stage));
            const Sheet staged = Draw(e, StageView{stage, false});
            DrawOps expected;
            // The expected stage is the whole sheet without its later steps, in unchanged order.
            // Had a stage been laid out afresh instead, operations would differ in position or
            // order and fail here.
            for (std::size_t i = 0; i < whole.ops.size(); ++i)
                if (whole.steps[i] <= stage) expected.push_back(whole.ops[i]);
            EXPECT_EQ(staged.ops, expected);
            EXPECT_TRUE(IsSubsequence(previous, staged.ops));
            // The bounds are those of the finished sheet from the first stage on, so the picture
            // does not change its extent as steps are added.
            EXPECT_EQ(staged.picture.bounds, whole.picture.bounds);
            EXPECT_EQ(staged.picture.steps, steps);
            // The marker is paint only: the same operations with it.
            EXPECT_EQ(Draw(e, StageView{stage, true}).ops, staged.ops);
            previous = staged.ops;
        }
        // After the loop this holds the stage beyond the last step.
        EXPECT_EQ(previous, whole.ops);
        // Equal operations do not yet prove equal pixels, so the last real stage is compared as an
        // image too.
        EXPECT_EQ(Draw(e, StageView{steps, false}).picture.image, whole.picture.image);
    }
}

TEST(Steps, TheMarkerLiesUnderTheNewestStepOnly) {
    const Example e{Mode::Division, "1458", "143"};
    // Both images show the same stage and differ only in the marker flag, so any pixel that
    // differs comes from the marker.
    const QImage plain = Draw(e, StageView{3, false}).picture.image;
    const QImage marked = Draw(e, StageView{3, true}).picture.image;
    // QImage::pixel returns opaque pixels with alpha 255, so the highlight colour needs that alpha
    // before the two can be compared.
    const QRgb marker = kStepHighlight | 0xFF000000u;
    // Step 3 is the second subtraction: rows at y 109 and 142, right of x 40.
    int markedPixels = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y)) continue;
            ++markedPixels;
            // Step 1 is the task and step 2 the division of 145, so a marker reaching above this
            // band would cover an older step.
            EXPECT_GE(y, 100) << x << "," << y;
            EXPECT_LE(y, 170) << x << "," << y;
            // Only pixels that were white must take exactly the marker colour. Under glyphs and
            // their smoothed edges the colour may be a mixture, so there only the position is
            // checked.
            if (plain.pixel(x, y) == 0xFFFFFFFFu) {
                EXPECT_EQ(marked.pixel(x, y), marker);
            }
        }
    // Asks for a filled area: a few stray pixels inside the band would satisfy the checks in the
    // loop.
    EXPECT_GT(markedPixels, 1000);
}

TEST(Steps, BlankAndRefusedSheetsHaveNoSteps) {
    // Nothing is drawn step by step for a dividend of zero, and an empty operand gives zero steps
    // even when a stage is asked for.
    EXPECT_EQ(Redraw(TaskInput{Mode::Division, "0", "3", kSheet}).steps, 0);
    EXPECT_EQ(
        Redraw(TaskInput{Mode::Multiplication, "", "3", kSheet, StageView{2, true}}, nullptr).steps,
        0);
    // An operand that is not a number is refused by exception, and asking for a stage must not
    // turn that into a blank sheet.
    EXPECT_THROW(
        Redraw(TaskInput{Mode::Multiplication, "12a", "1", kSheet, StageView{1, true}}, nullptr),
        EConvertError);
}

// The sentences, written out as a teacher says them at the board.
TEST(Steps, SentencesOfTheWorkedExamples) {
    struct Case {
        Example example;
        std::vector<const char*> sentences;
    };
    // Each multiplication has five sentences besides its rows: 145,8 · 14,03 has four rows and
    // nine sentences, 0,05 · 0,02 one row and six. In 1458 : 143 the period closes when 280 comes
    // back. 1 : 97 reaches the limit: one decimal from "0,0", 26 from the division steps and three
    // from zeros inside them make the 30 decimals of the result.
    const Case cases[] = {
        {{Mode::Multiplication, "145,8", "14,03"},
         {
             "Aufgabe: 145,8 · 14,03. Gerechnet wird zuerst ohne Komma: 1458 · 1403.",
             "1458 · 1 = 1458.",
             "1458 · 4 = 5832, um eine Stelle nach rechts versetzt.",
             "1458 · 0 = 0, um zwei Stellen nach rechts versetzt.",
             "1458 · 3 = 4374, um drei Stellen nach rechts versetzt.",
             "Unter die Teilprodukte kommt ein Strich: Sie werden addiert.",
             "Spaltenweise von rechts addiert, mit den Überträgen 1 aus der 4. Spalte, 1 aus der "
             "5. Spalte und 1 aus der 6. Spalte: 2045574.",
             "Nachkommastellen: 1 + 2 = 3.",
             "Ergebnis, das Komma drei Stellen von rechts: 145,8 · 14,03 = 2045,574.",
         }},
        // Whole factors: no count of decimal places, only that there is no comma.
        {{Mode::Multiplication, "3", "34"},
         {
             "Aufgabe: 3 · 34.",
             "3 · 3 = 9.",
             "3 · 4 = 12, um eine Stelle nach rechts versetzt.",
             "Unter die Teilprodukte kommt ein Strich: Sie werden addiert.",
             "Spaltenweise von rechts addiert, mit dem Übertrag 1 aus der 2. Spalte: 102.",
             "Beide Faktoren sind ganze Zahlen: Das Ergebnis bekommt kein Komma.",
             "Ergebnis: 3 · 34 = 102.",
         }},
        // Too few digits for the comma: zeros in front.
        {{Mode::Multiplication, "0,05", "0,02"},
         {
             "Aufgabe: 0,05 · 0,02. Gerechnet wird zuerst ohne Komma: 5 · 2.",
             "5 · 2 = 10.",
             "Unter das Teilprodukt kommt ein Strich.",
             "Das Teilprodukt ist schon das Produkt: 10.",
             "Nachkommastellen: 2 + 2 = 4.",
             "Ergebnis, das Komma vier Stellen von rechts, vorne werden drei Nullen ergänzt: 0,05 "
             "· 0,02 = 0,0010.",
         }},
        {{Mode::Division, "1458", "143"},
         {
             "Aufgabe: 1458 : 143.",
             "145 : 143 = 1 Rest 2. Die 8 wird heruntergeholt: 28. Alle Ziffern sind "
             "heruntergeholt: Die Ganzen sind fertig, es folgt das Komma. Eine Null wird "
             "heruntergeholt: 280.",
             "280 : 143 = 1 Rest 137. Eine Null wird heruntergeholt: 1370.",
             "1370 : 143 = 9 Rest 83. Eine Null wird heruntergeholt: 830.",
             "830 : 143 = 5 Rest 115. Eine Null wird heruntergeholt: 1150.",
             "1150 : 143 = 8 Rest 6. Eine Null wird heruntergeholt: 60.",
             "60 ist kleiner als 143, also Ziffer 0; eine weitere Null wird heruntergeholt: 600. "
             "600 : 143 = 4 Rest 28. Eine Null wird heruntergeholt: 280.",
             "Im Ergebnis steht 10,195804, die Division geht nicht auf.",
             "Die Ziffern 195804 wiederholen sich immer wieder, der Strich darüber zeigt die "
             "Periode: 1458 : 143 = 10,195804 mit Periode 195804.",
         }},
        {{Mode::Division, "1", "97"},
         {
             "Aufgabe: 1 : 97.",
             "1 ist kleiner als 97, also 0 Ganze und ein Komma. Zwei Nullen werden angehängt: "
             "100. Ergebnis bisher: 0,0.",
             "100 : 97 = 1 Rest 3. Eine Null wird heruntergeholt: 30.",
             "30 ist kleiner als 97, also Ziffer 0; eine weitere Null wird heruntergeholt: 300. "
             "300 : 97 = 3 Rest 9. Eine Null wird heruntergeholt: 90.",
             "90 ist kleiner als 97, also Ziffer 0; eine weitere Null wird heruntergeholt: 900. "
             "900 : 97 = 9 Rest 27. Eine Null wird heruntergeholt: 270.",
             "270 : 97 = 2 Rest 76. Eine Null wird heruntergeholt: 760.",
             "760 : 97 = 7 Rest 81. Eine Null wird heruntergeholt: 810.",
             "810 : 97 = 8 Rest 34. Eine Null wird heruntergeholt: 340.",
             "340 : 97 = 3 Rest 49. Eine Null wird heruntergeholt: 490. Die Spalte ist voll: "
             "weiter oben in der nächsten Spalte mit 490.",
             "490 : 97 = 5 Rest 5. Eine Null wird heruntergeholt: 50.",
             "50 ist kleiner als 97, also Ziffer 0; eine weitere Null wird heruntergeholt: 500. "
             "500 : 97 = 5 Rest 15. Eine Null wird heruntergeholt: 150.",
             "150 : 97 = 1 Rest 53. Eine Null wird heruntergeholt: 530.",
             "530 : 97 = 5 Rest 45. Eine Null wird heruntergeholt: 450.",
             "450 : 97 = 4 Rest 62. Eine Null wird heruntergeholt: 620.",
             "620 : 97 = 6 Rest 38. Eine Null wird heruntergeholt: 380.",
             "380 : 97 = 3 Rest 89. Eine Null wird heruntergeholt: 890. Die Spalte ist voll: "
             "weiter oben in der nächsten Spalte mit 890.",
             "890 : 97 = 9 Rest 17. Eine Null wird heruntergeholt: 170.",
             "170 : 97 = 1 Rest 73. Eine Null wird heruntergeholt: 730.",
             "730 : 97 = 7 Rest 51. Eine Null wird heruntergeholt: 510.",
             "510 : 97 = 5 Rest 25. Eine Null wird heruntergeholt: 250.",
             "250 : 97 = 2 Rest 56. Eine Null wird heruntergeholt: 560.",
             "560 : 97 = 5 Rest 75. Eine Null wird heruntergeholt: 750.",
             "750 : 97 = 7 Rest 71. Eine Null wird heruntergeholt: 710.",
             "710 : 97 = 7 Rest 31. Eine Null wird heruntergeholt: 310. Die Spalte ist voll: "
             "weiter oben in der nächsten Spalte mit 310.",
             "310 : 97 = 3 Rest 19. Eine Null wird heruntergeholt: 190.",
             "190 : 97 = 1 Rest 93. Eine Null wird heruntergeholt: 930.",
             "930 : 97 = 9 Rest 57. Eine Null wird heruntergeholt: 570.",
             "570 : 97 = 5 Rest 85. Eine Null wird heruntergeholt: 850.",
             "Nach 26 Schritten wird aufgehört, obwohl ein Rest bleibt. Ergebnis: 1 : 97 ≈ "
             "0,010309278350515463917525773195.",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.example));
        const Sheet sheet = Draw(c.example);
        ASSERT_TRUE(sheet.picture.facts);
        QStringList expected;
        for (const char* sentence : c.sentences)
            expected << QString::fromUtf8(sentence);
        const QStringList& said = sheet.picture.facts->steps;
        // The common part is compared sentence by sentence first, so a missing or extra sentence
        // still shows where the texts begin to differ. The sizes are checked afterwards.
        for (qsizetype i = 0; i < std::min(said.size(), expected.size()); ++i)
            EXPECT_EQ(said[i], expected[i]) << "sentence " << i + 1;
        EXPECT_EQ(said.size(), expected.size());
    }
}

// The texts of one step, in the order drawn.
QStringList TextsOf(const Sheet& sheet, int step, QRgb* colorOfFirst = nullptr) {
    QStringList texts;
    for (std::size_t i = 0; i < sheet.ops.size(); ++i)
        if (sheet.steps[i] == step)
            if (const auto* text = std::get_if<TextOp>(&sheet.ops[i])) {
                // The colour is written only if the step draws a text; otherwise the caller's
                // starting value stays. Only the first text counts.
                if (texts.isEmpty() && colorOfFirst) *colorOfFirst = text->color;
                texts << text->s;
            }
    return texts;
}

// Collects the first capture group of each match in the order of the text. Without a match the
// list is empty.
QStringList AllMatches(const QRegularExpression& re, const QString& text) {
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// Every number a division sentence says agrees with what its step draws: the
// partial dividend, digit and rest with the subtrahend, every number brought
// down with the row that shows it, and the quotient and period with the red
// header.
TEST(Steps, DivisionSentencesSayWhatTheirStepsDraw) {
    // The quotient digit is a single one, since each step finds one digit. A sentence about an
    // extra zero still matches, at the division that follows it.
    const QRegularExpression division(QStringLiteral("(\\d+) : (\\d+) = (\\d) Rest (\\d+)\\."));
    // The number has to follow the colon at once. "heruntergeholt: Die Ganzen sind fertig" is
    // therefore passed over, while both 28 and 280 are found in the first division sentence of
    // 1458 : 143.
    const QRegularExpression broughtDown(QStringLiteral("heruntergeholt: (\\d+)\\."));
    // The words "also Ziffer" keep out the opening sentence of a dividend smaller than the
    // divisor, which says "also 0 Ganze" and is handled by the pattern for appended zeros.
    const QRegularExpression smaller(QStringLiteral("^(\\d+) ist kleiner als \\d+, also Ziffer"));
    const QRegularExpression wrap(QStringLiteral("nächsten Spalte mit (\\d+)\\.$"));
    const QRegularExpression appended(QStringLiteral("angehängt: (\\d+)\\."));
    std::mt19937 random(20260415);
    for (int round = 0; round < 300; ++round) {
        // Operands of every length, so that integer phases, moved subtrahends,
        // bring-down rows and wraps all occur.
        const auto Operand = [&random] {
            // The length is drawn first and the value second. Drawn directly from 1 to 999999999,
            // nine out of ten operands would have nine digits, and short ones would hardly occur.
            const int digits = std::uniform_int_distribution<int>(1, 9)(random);
            // The upper bound is 10^digits − 1, so 999 for three digits. The lower bound 1 keeps
            // zero out of both operands, and the sheet therefore has facts.
            std::uniform_int_distribution<std::int64_t> value(1, [digits] {
                std::int64_t top = 1;
                for (int i = 0; i < digits; ++i)
                    top *= 10;
                return top - 1;
            }());
            return QString::number(value(random));
        };
        const QString a = Operand();
        const QString b = Operand();
        SCOPED_TRACE((a + " : " + b).toStdString());
        Sheet sheet;
        sheet.picture =
            Redraw(TaskInput{Mode::Division, a, b, kSheet, {}}, &sheet.ops, &sheet.steps);
        ASSERT_TRUE(sheet.picture.facts);
        const QStringList& said = sheet.picture.facts->steps;
        ASSERT_EQ(said.size(), sheet.picture.steps);
        EXPECT_EQ(said.front(), "Aufgabe: " + a + " : " + b + ".");
        EXPECT_EQ(TextsOf(sheet, 1), QStringList{a + " : " + b + " = "});

        int divisionSteps = 0;
        for (int step = 2; step <= said.size(); ++step) {
            const QString& sentence = said[step - 1];
            SCOPED_TRACE(sentence.toStdString());
            // Starts as a value other than the red expected below, so a colour that was never set
            // cannot pass.
            QRgb color = 0;
            const QStringList texts = TextsOf(sheet, step, &color);
            const auto first = appended.match(sentence);
            if (first.hasMatch()) {
                // Zeros are appended only at the very start, when the dividend is too small: for 1
                // : 97 the second step draws just "100".
                EXPECT_EQ(step, 2);
                EXPECT_EQ(texts, QStringList{first.captured(1)});
                continue;
            }
            const auto found = division.match(sentence);
            // Without a division the sentence belongs to the end of the sheet. If the step draws
            // no text there is nothing to compare, as when it only adds the bar over the period.
            if (!found.hasMatch()) {
                // The red quotient, then possibly the bar.
                if (!texts.isEmpty()) {
                    EXPECT_EQ(color, 0xFF0000u);
                    ASSERT_EQ(texts.size(), 1);
                    // An equation only where the quotient ends; else "≈" or its period.
                    EXPECT_TRUE(sentence.contains("Ergebnis: " + a + " : " + b + " = " +
                                                  texts.front() + ".") ||
                                sentence.contains("Ergebnis: " + a + " : " + b + " ≈ " +
                                                  texts.front() + ".") ||
                                sentence.contains("Im Ergebnis steht " + texts.front() + ","));
                }
                continue;
            }
            ++divisionSteps;
            const std::int64_t partial = found.captured(1).toLongLong();
            const std::int64_t digit = found.captured(3).toLongLong();
            const std::int64_t rest = found.captured(4).toLongLong();
            EXPECT_EQ(found.captured(2), b);
            // A remainder as large as the divisor would mean that the digit is too small. The
            // digit itself is at least 1, because zeros are told together with the division that
            // follows them.
            EXPECT_LT(rest, b.toLongLong());
            EXPECT_GE(digit, 1);

            // Moves through the texts in drawing order: perhaps a row with an extra zero, then the
            // subtrahend, the row below it and perhaps a copy in the next column. value() returns
            // an empty string past the end, so a missing row fails a comparison instead of
            // breaking the access.
            qsizetype at = 0;
            QStringList numbers = AllMatches(broughtDown, sentence);
            if (smaller.match(sentence).hasMatch()) {
                // For "60 ist kleiner als 143" the numbers brought down are 600 and 280, and the
                // texts are 600, "- 572" and 280. The first number is taken out here so that the
                // last one is left for the row below the subtrahend.
                ASSERT_FALSE(numbers.isEmpty());
                EXPECT_EQ(texts.value(at++), numbers.takeFirst());
            }
            const QString subtrahend = texts.value(at++);
            ASSERT_TRUE(subtrahend.startsWith("- "));
            EXPECT_EQ(subtrahend.mid(2).toLongLong(), digit * b.toLongLong());
            // The sentence must be right in itself as well: 600 − 28 is 572, which is 4 · 143.
            EXPECT_EQ(partial - rest, digit * b.toLongLong());

            const QString remainderRow = texts.value(at++);
            // A division that comes out even brings no number down; its last row shows "00".
            if (sentence.contains("geht auf")) {
                EXPECT_EQ(remainderRow, "00");
            } else {
                ASSERT_FALSE(numbers.isEmpty());
                // Of several numbers brought down only the last is drawn. In 145 : 143 the
                // sentence passes through 28, and the row shows 280.
                EXPECT_EQ(remainderRow, numbers.back());
            }
            const auto wrapped = wrap.match(sentence);
            // When the column is full, the number is written a second time at the top of the next
            // one, so this step draws one text more.
            if (wrapped.hasMatch()) {
                EXPECT_EQ(texts.value(at++), wrapped.captured(1));
            }
            // All texts of the step must have been used up; a row that the sentence does not
            // mention would be left over here.
            EXPECT_EQ(at, texts.size());
        }
        EXPECT_GE(divisionSteps, 1);
        // The drawing stops after 26 divisions, the limit named in the last sentence of 1 : 97.
        EXPECT_LE(divisionSteps, 26);
        const QString& period = sheet.picture.facts->period;
        // The result writes the period once among its decimals, so it ends with the period's
        // digits: 10,195804 ends with 195804.
        if (!period.isEmpty()) {
            EXPECT_TRUE(said.back().endsWith("Periode " + period + "."));
            EXPECT_TRUE(sheet.picture.facts->result.endsWith(period));
        }
    }
}

// Each row sentence names the product its row draws, as the red annotation
// writes it; the addition names the carries and the product as drawn.
TEST(Steps, MultiplicationSentencesSayWhatTheirStepsDraw) {
    // Anchored at the start, so that only the rows match: the task begins with "Aufgabe" and the
    // last sentence with "Ergebnis", although both contain a product.
    const QRegularExpression row(QStringLiteral("^(\\S+ · \\d) = (\\d+)"));
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        const auto OperandDigits = [&random] {
            // Digits are drawn one by one, so leading zeros and operands made up of zeros occur as
            // well.
            const int digits = std::uniform_int_distribution<int>(1, 9)(random);
            QString text;
            for (int i = 0; i < digits; ++i)
                text += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(random));
            return text;
        };
        const QString first = OperandDigits();
        const QString second = OperandDigits();
        SCOPED_TRACE((first + " * " + second).toStdString());
        Sheet sheet;
        sheet.picture = Redraw(TaskInput{Mode::Multiplication, first, second, kSheet, {}},
                               &sheet.ops, &sheet.steps);
        ASSERT_TRUE(sheet.picture.facts);
        const QStringList& said = sheet.picture.facts->steps;
        int rows = 0;
        for (int step = 2; step <= said.size(); ++step) {
            const auto found = row.match(said[step - 1]);
            if (!found.hasMatch()) continue;
            ++rows;
            // A row draws its digits, possibly a plus sign, and the annotation as its last text.
            // The annotation is taken off and the plus signs are dropped, which leaves the digits
            // of the partial product in reading order.
            QStringList digits = TextsOf(sheet, step);
            const QString annotation = digits.takeLast();
            EXPECT_EQ(annotation, found.captured(1));
            digits.removeAll("+");
            EXPECT_EQ(digits.join(QString()), found.captured(2));
        }
        // The five steps that are not rows are the task, the rule, the addition, the decimal
        // places and the result.
        EXPECT_EQ(rows, sheet.picture.facts->steps.size() - 5);

        // Product digits in the digit font, carries small and bold, the label.
        // A carry out of column e (the units column 1) is drawn over column
        // e + 1, inset into its cell.
        const int addition = rows + 3;
        QString product;
        int units = 0;
        std::vector<std::pair<int, TextOp>> carries;
        for (std::size_t i = 0; i < sheet.ops.size(); ++i) {
            const auto* text = std::get_if<TextOp>(&sheet.ops[i]);
            if (sheet.steps[i] != addition || !text) continue;
            // The product's digits are joined in drawing order, so the last one seen is the units
            // digit and its x marks column 1.
            if (text->size == 20) {
                product += text->s;
                units = text->x;
            }
            // The column is filled in later, because the position of the units is certain only
            // after all texts of the step have been seen.
            if (text->size == 10 && text->bold) carries.emplace_back(0, *text);
        }
        QStringList drawn;
        for (auto& [column, text] : carries) {
            // Columns are 21 pixels wide. The 5 makes up for the inset before the division cuts
            // off the fraction: a carry drawn at units − 37 gives 42 / 21 = 2, so it comes out of
            // column 2 and stands over column 3.
            column = (units + 5 - text.x) / 21;
            drawn << text.s + " aus der " + QString::number(column) + ". Spalte";
        }
        const QString& sentence = said[addition - 1];
        EXPECT_TRUE(sentence.endsWith(": " + product + ".")) << sentence.toStdString();
        static const QRegularExpression carried(QStringLiteral("(\\d+ aus der \\d+\\. Spalte)"));
        QStringList listed;
        for (auto it = carried.globalMatch(sentence); it.hasNext();)
            listed << it.next().captured(1);
        EXPECT_EQ(listed, drawn) << sentence.toStdString();
        // With a single row nothing is added, so that sentence must not speak of a missing carry
        // even though none is drawn.
        EXPECT_EQ(sentence.contains("ohne Übertrag"), drawn.isEmpty() && rows > 1);
    }
}

} // namespace

namespace {

// Counts the lines of one step, which TextsOf cannot see: a step that draws only a rule has no
// texts at all.
int LinesOf(const Sheet& sheet, int step) {
    int lines = 0;
    for (std::size_t i = 0; i < sheet.ops.size(); ++i)
        if (sheet.steps[i] == step && std::holds_alternative<LineOp>(sheet.ops[i])) ++lines;
    return lines;
}

// The steps around the rows say what they draw as well: the task its factor row
// and rule, the sum rule nothing but its line, the decimal places the count the
// sheet writes, the result the product with its comma. A drawing put into the
// wrong step reads against the wrong sentence.
TEST(Steps, EveryMultiplicationStepDrawsWhatItsSentenceSays) {
    // The pairs cover a single row, factors that begin with zeros, the widest product, a zero
    // inside the second factor and factors with and without commas.
    const struct {
        const char* first;
        const char* second;
    } cases[] = {{"145,8", "14,03"},         {"37", "4"},    {"0,05", "0,02"},
                 {"999999999", "999999999"}, {"123", "105"}, {"1,5", "2,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " * " + c.second);
        Sheet sheet;
        sheet.picture = Redraw(TaskInput{Mode::Multiplication, c.first, c.second, kSheet},
                               &sheet.ops, &sheet.steps);
        ASSERT_TRUE(sheet.picture.facts);
        const WorksheetFacts& facts = *sheet.picture.facts;
        const QStringList& said = facts.steps;
        // The rows are computed with the digit strings: no comma, no leading zero.
        const auto DigitsOf = [](QString factor) {
            // The comma has to go first: "0,05" becomes "005" and then "5", whereas the zero in
            // front of a comma would not match the pattern. The lookahead keeps one digit, so a
            // factor of zero stays "0".
            return factor.remove(u',').remove(QRegularExpression("^0+(?=\\d)"));
        };
        const QString A = DigitsOf(c.first);
        const QString B = DigitsOf(c.second);
        // Each digit of the second factor has its row, zeros included: 123 · 105 has three. The
        // step numbers asked for below are all derived from this count.
        const int rows = static_cast<int>(B.size());
        const MultiplicationSteps steps{rows};
        ASSERT_EQ(said.size(), steps.Count());
        ASSERT_EQ(sheet.picture.steps, steps.Count());

        // The task: every digit of both factors, the dot between them, one rule.
        const QStringList task = TextsOf(sheet, steps.Task());
        // Joined without the dot, the texts give the digits of both factors: for 145,8 · 14,03
        // that is 14581403. No comma may appear in the factor row.
        EXPECT_EQ(QString(task.join(QString())).remove(u'·'), A + B);
        EXPECT_TRUE(task.contains("·"));
        EXPECT_EQ(LinesOf(sheet, steps.Task()), 1);
        EXPECT_TRUE(said[steps.Task() - 1].contains(facts.Task())) << said[0].toStdString();

        // The sum rule is a line and nothing else.
        EXPECT_TRUE(TextsOf(sheet, steps.SumRule()).isEmpty());
        EXPECT_EQ(LinesOf(sheet, steps.SumRule()), 1);
        EXPECT_TRUE(said[steps.SumRule() - 1].contains("Strich"));

        // The decimal places: the count drawn is the count said.
        static const QRegularExpression count(QStringLiteral("= (\\d+)"));
        // The texts are joined with blanks because the count may be spread over several of them.
        // The number after the equals sign is the total.
        const QString drawn = TextsOf(sheet, steps.Decimals()).join(u' ');
        const auto drawnCount = count.match(drawn);
        ASSERT_TRUE(drawnCount.hasMatch()) << drawn.toStdString();
        const int decimals = drawnCount.captured(1).toInt();
        // section returns what follows the comma, or nothing for a whole number, which then adds
        // zero. 145,8 and 14,03 give 1 + 2 = 3.
        EXPECT_EQ(decimals,
                  int(facts.first.section(u',', 1).size() + facts.second.section(u',', 1).size()));
        // Whole factors have no decimal places to count: the sentence says
        // there is no comma instead.
        const QString& decimalsSaid = said[steps.Decimals() - 1];
        if (decimals > 0) {
            EXPECT_TRUE(decimalsSaid.contains(QString::number(decimals)))
                << decimalsSaid.toStdString();
        } else {
            EXPECT_TRUE(decimalsSaid.contains("kein Komma")) << decimalsSaid.toStdString();
        }

        // The result: the product with its comma, drawn and said.
        const QStringList result = TextsOf(sheet, steps.Result());
        // Asserted because the second of the two texts is read next; that one must be the result
        // exactly as the facts hold it.
        ASSERT_EQ(result.size(), 2);
        EXPECT_EQ(result[1], facts.result);
        EXPECT_TRUE(said[steps.Result() - 1].endsWith("= " + facts.result + "."))
            << said[steps.Result() - 1].toStdString();
    }
}

} // namespace
