#include "practice/answer.h"
#include "practice/answergrid.h"
#include "practice/diagnosis.h"
#include "redraw/redraw.h"

#include <QDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace schriftlich;

namespace {

struct Sheet {
    TaskNumbers numbers;
    AnswerGrid sheet;
};

Sheet SheetOf(const TaskInput& task) {
    DrawOps ops;
    std::vector<int> cells;
    const Picture picture = Redraw(task, &ops, nullptr, &cells);
    const TaskNumbers numbers = ReadPracticeTask(task);
    return Sheet{numbers, AnswerGrid(*picture.facts, ops, cells, task.size)};
}

TaskInput School(const char* a, const char* b, bool remainder = false) {
    TaskInput task(Mode::Division, QString::fromUtf8(a), QString::fromUtf8(b));
    task.division.layout = DivisionLayout::School;
    task.division.remainder = remainder;
    return task;
}

} // namespace

// What is typed into every box of the sheet: the right digits, or `wrong` into
// the boxes listed there.
std::vector<QChar> AllRight(const AnswerGrid& sheet) {
    std::vector<QChar> typed;
    for (const GridBox& cell : sheet.Cells())
        typed.push_back(cell.digit);
    return typed;
}

QStringList Names(const AnswerGrid& sheet, std::size_t count) {
    QStringList names;
    for (std::size_t i = 0; i < count && i < sheet.Cells().size(); ++i)
        names << QString(sheet.Cells()[i].digit) + u' ' + sheet.Cells()[i].name;
    return names;
}

// The boxes come in the order one writes: a division row by row from the
// quotient digit on, a column method from the right with the carry after its
// column's digit and the new values of unbundled digits before the difference.
TEST(AnswerGrid, BoxesInTheOrderOneWrites) {
    const Sheet division = SheetOf(School("408", "4"));
    EXPECT_EQ(Names(division.sheet, 5),
              (QStringList{"1 Hunderterstelle des Ergebnisses", "4 Zeile 1, Ziffer 1",
                           "0 Zeile 2, Ziffer 1", "0 Zeile 2, Ziffer 2",
                           "0 Zehnerstelle des Ergebnisses"}));
    EXPECT_EQ(division.sheet.Cells().size(), 11u);

    const Sheet addition = SheetOf(TaskInput(Mode::Addition, "478", "256"));
    EXPECT_EQ(Names(addition.sheet, 5),
              (QStringList{"4 Einerstelle des Ergebnisses", "1 Übertrag in der Zehnerspalte",
                           "3 Zehnerstelle des Ergebnisses", "1 Übertrag in der Hunderterspalte",
                           "7 Hunderterstelle des Ergebnisses"}));

    const Sheet subtraction = SheetOf(TaskInput(Mode::Subtraction, "1300", "522"));
    EXPECT_EQ(Names(subtraction.sheet, 3), (QStringList{"9 neue Ziffer in der Zehnerspalte",
                                                        "2 neue Ziffer in der Hunderterspalte",
                                                        "8 Einerstelle des Ergebnisses"}));

    const Sheet product = SheetOf(TaskInput(Mode::Multiplication, "37", "24"));
    EXPECT_EQ(Names(product.sheet, 3),
              (QStringList{"4 1. Teilergebnis, Zehnerspalte", "7 1. Teilergebnis, Hunderterspalte",
                           "8 2. Teilergebnis, Einerspalte"}));

    const Sheet remainder = SheetOf(School("17", "5", true));
    EXPECT_EQ(remainder.sheet.Cells().back().name, "Einerstelle des Rests");
}

// The answer is read from the result's boxes with the worksheet's comma, its
// period bar and its remainder, and judged as the check program judges it.
TEST(AnswerGrid, TheAnswerIsReadFromTheResultsBoxes) {
    struct Case {
        TaskInput task;
        const char* right;
    };
    const Case cases[] = {
        {School("408", "4"), "102"},
        {TaskInput(Mode::Addition, "3,5", "12,25"), "15,75"},
        {TaskInput(Mode::Multiplication, "1,5", "2,5"), "3,75"},
        {School("17", "5", true), "3 Rest 2"},
        {School("1", "3"), "0,3 Periode 3"},
        {School("12,75", "1,5"), "8,5"},
        {TaskInput(Mode::Subtraction, "1300", "522"), "778"},
    };
    for (const Case& c : cases) {
        const Sheet s = SheetOf(c.task);
        const Outcome answer = s.sheet.Answer(AllRight(s.sheet));
        EXPECT_EQ(OutcomeText(answer).toStdString(), c.right) << c.right;
        EXPECT_TRUE(CheckAnswer(c.task, answer).correct) << c.right;
    }

    // The 0 of 408 : 4 left empty; the remainder of 17 : 5 left out.
    const Sheet division = SheetOf(School("408", "4"));
    std::vector<QChar> typed(division.sheet.Cells().size());
    typed[0] = u'1';
    typed[8] = u'2';
    const Verdict zero = CheckAnswer(School("408", "4"), division.sheet.Answer(typed));
    ASSERT_EQ(zero.findings.size(), 1u);
    EXPECT_EQ(zero.findings[0].mistake, Mistake::ZeroInQuotientForgotten);
    EXPECT_TRUE(division.sheet.AnswerBegun(typed));
    EXPECT_FALSE(division.sheet.AnswerBegun(std::vector<QChar>(typed.size())));

    const Sheet remainder = SheetOf(School("17", "5", true));
    std::vector<QChar> quotient = AllRight(remainder.sheet);
    quotient.back() = QChar();
    const Verdict missing = CheckAnswer(School("17", "5", true), remainder.sheet.Answer(quotient));
    ASSERT_EQ(missing.findings.size(), 1u);
    EXPECT_EQ(missing.findings[0].mistake, Mistake::RemainderMissing);
}

// The fresh sheet shows the task and empty boxes: none of the working's digits.
// What is typed appears in its box; a checked box is tinted.
TEST(AnswerGrid, PaintsTheTaskAndEmptyBoxes) {
    const TaskInput task = School("408", "4");
    const Sheet s = SheetOf(task);
    const QImage worked = Redraw(task).image.convertToFormat(QImage::Format_RGB32);
    GridState state;
    state.typed.assign(s.sheet.Cells().size(), QChar());
    state.current = -1;
    const QImage empty = s.sheet.Paint(state).convertToFormat(QImage::Format_RGB32);
    const QRect taskRow(0, 0, 200, 45); // "408 : 4 =" before the quotient
    EXPECT_EQ(empty.copy(taskRow), worked.copy(taskRow));
    // In every box the digit of the worked sheet is missing, and nothing else is
    // there but what the worked sheet has there too (a rule running through).
    for (const GridBox& cell : s.sheet.Cells()) {
        const QRect inside = cell.box.adjusted(1, 1, -1, -1);
        int missing = 0;
        int foreign = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const bool dark = qGray(empty.pixel(x, y)) < 128;
                const bool digit = qGray(worked.pixel(x, y)) < 128;
                if (digit && !dark) ++missing;
                if (dark && !digit) ++foreign;
            }
        EXPECT_GT(missing, 20) << cell.name.toStdString();
        EXPECT_EQ(foreign, 0) << cell.name.toStdString();
    }

    state.typed[0] = u'1';
    state.marks = s.sheet.Marks(state.typed);
    const QImage typed = s.sheet.Paint(state).convertToFormat(QImage::Format_RGB32);
    const QRect box = s.sheet.Cells()[0].box;
    EXPECT_NE(typed.copy(box), empty.copy(box));
    EXPECT_EQ(typed.copy(box).pixel(box.width() / 2, 1), QColor(0xC8, 0xEE, 0xC8).rgb());
}

// The exercise book's multiplication is practised in its own boxes: every
// digit of the working, the zero in front of the comma too, and the right
// working is right.
TEST(AnswerGrid, TheSchoolMultiplicationIsPractisedInItsSquares) {
    for (const auto& [a, b, answer] :
         {std::tuple{"37", "24", "888"}, {"0,25", "0,4", "0,1"}, {"145,8", "14,03", "2045,574"}}) {
        TaskInput task(Mode::Multiplication, a, b);
        task.multiplication.layout = MultiplicationLayout::School;
        const Sheet school = SheetOf(task);
        const std::vector<QChar> typed = AllRight(school.sheet);
        for (const CellMark mark : school.sheet.Marks(typed))
            EXPECT_EQ(mark, CellMark::Right) << a << " · " << b;
        const Verdict verdict = Judge(school.numbers, school.sheet.Answer(typed));
        EXPECT_TRUE(verdict.correct) << a << " · " << b;
        const auto expected = ParseAnswer(QString::fromUtf8(answer));
        ASSERT_TRUE(expected);
        EXPECT_EQ(CanonicalOf(school.sheet.Answer(typed).value), CanonicalOf(expected->value))
            << a << " · " << b;
    }
    TaskInput task(Mode::Multiplication, "37", "24");
    task.multiplication.layout = MultiplicationLayout::School;
    EXPECT_EQ(Names(SheetOf(task).sheet, 3),
              (QStringList{"4 1. Teilergebnis, Zehnerspalte", "7 1. Teilergebnis, Hunderterspalte",
                           "8 2. Teilergebnis, Einerspalte"}));
}

// With whole rows no partial product is pre-shifted: its row has a box in
// every column, the empty ones right when left empty, and a row written one
// square off is named.
TEST(AnswerGrid, WholeRowsLetThePupilShiftEachPartialProduct) {
    TaskInput task(Mode::Multiplication, "37", "24");
    task.multiplication.layout = MultiplicationLayout::School;
    DrawOps ops;
    std::vector<int> cells;
    const Picture picture = Redraw(task, &ops, nullptr, &cells);
    const AnswerGrid sheet(*picture.facts, ops, cells, task.size, true);
    // 74 under the 2 and 148 under the 4, each row three boxes wide.
    EXPECT_EQ(Names(sheet, 3), (QStringList{QStringLiteral("\u0000 1. Teilergebnis, Einerspalte"),
                                            "4 1. Teilergebnis, Zehnerspalte",
                                            "7 1. Teilergebnis, Hunderterspalte"}));
    ASSERT_EQ(sheet.Cells().size(), 9u);
    EXPECT_EQ(sheet.Cells()[0].box.top(), sheet.Cells()[1].box.top());
    EXPECT_EQ(sheet.Cells()[0].box.left() - sheet.Cells()[1].box.left(),
              sheet.Cells()[1].box.left() - sheet.Cells()[2].box.left());

    std::vector<QChar> typed = AllRight(sheet);
    EXPECT_EQ(sheet.RowOneSquareOff(typed), 0);
    EXPECT_TRUE(Judge(ReadPracticeTask(task), sheet.Answer(typed)).correct);
    for (const CellMark mark : sheet.Marks(typed))
        EXPECT_NE(mark, CellMark::Wrong);

    // 74 written ending under the 4, one square too far right.
    typed[0] = u'4';
    typed[1] = u'7';
    typed[2] = QChar();
    EXPECT_EQ(sheet.RowOneSquareOff(typed), 1);
    EXPECT_EQ(sheet.Marks(typed)[0], CellMark::Wrong);
    // One digit wrong as well: no longer the same row moved.
    typed[1] = u'8';
    EXPECT_EQ(sheet.RowOneSquareOff(typed), 0);
}

// With whole rows the pupil sets the comma: right of a box of the result, or
// nowhere for whole numbers; a comma in the wrong place is the comma mistake.
TEST(AnswerGrid, ThePupilSetsTheComma) {
    TaskInput task(Mode::Multiplication, "1,5", "2,5");
    task.multiplication.layout = MultiplicationLayout::School;
    DrawOps ops;
    std::vector<int> cells;
    const Picture picture = Redraw(task, &ops, nullptr, &cells);
    const AnswerGrid sheet(*picture.facts, ops, cells, task.size, true);
    ASSERT_TRUE(sheet.PupilSetsComma());
    const std::vector<QChar> typed = AllRight(sheet);
    // The result's boxes from the right: 5, 7, 3 (3,75).
    std::vector<int> result;
    for (int i = 0; i < int(sheet.Cells().size()); ++i)
        if (sheet.InResult(i)) result.push_back(i);
    ASSERT_EQ(result.size(), 3u);
    const TaskNumbers numbers = ReadPracticeTask(task);
    EXPECT_TRUE(Judge(numbers, sheet.Answer(typed, result[2])).correct);
    for (const int wrong : {-1, result[1]}) {
        const Verdict verdict = Judge(numbers, sheet.Answer(typed, wrong));
        EXPECT_FALSE(verdict.correct);
        ASSERT_EQ(verdict.findings.size(), 1u);
        EXPECT_EQ(verdict.findings[0].mistake, Mistake::DecimalPlaces) << wrong;
    }
    // Without whole rows the comma stays where the working has it.
    const AnswerGrid given(*picture.facts, ops, cells, task.size);
    EXPECT_FALSE(given.PupilSetsComma());
    EXPECT_EQ(given.Answer(AllRight(given), -1), given.Answer(AllRight(given)));
}
