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
    TaskInput task;
    TaskNumbers numbers;
    AnswerGrid sheet;
};

Sheet SheetOf(const TaskInput& task, Help help = Help::Boxes, bool wholeRows = false) {
    DrawOps ops;
    std::vector<int> cells;
    const Picture picture = Redraw(task, &ops, nullptr, &cells);
    const TaskNumbers numbers = ReadPracticeTask(task);
    return Sheet{task, numbers, AnswerGrid(*picture.facts, ops, cells, task.size, help, wholeRows)};
}

TaskInput SchoolProduct(const char* a, const char* b) {
    TaskInput task(Mode::Multiplication, QString::fromUtf8(a), QString::fromUtf8(b));
    task.multiplication.layout = MultiplicationLayout::School;
    return task;
}

TaskInput School(const char* a, const char* b, bool remainder = false) {
    TaskInput task(Mode::Division, QString::fromUtf8(a), QString::fromUtf8(b));
    task.division.layout = DivisionLayout::School;
    task.division.remainder = remainder;
    return task;
}

} // namespace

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

// The answer is read from the result's line as the pupil wrote it: the
// digits, the comma, the period bar and the remainder after the word "Rest",
// and judged as the check program judges it.
TEST(AnswerGrid, TheAnswerIsReadFromTheResultsLine) {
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
        {TaskInput(Mode::Subtraction, "14,2", "3,75"), "10,45"},
    };
    for (const Case& c : cases) {
        for (const Help help : {Help::Boxes, Help::Free}) {
            const Sheet s = SheetOf(c.task, help);
            const Outcome answer = s.sheet.Answer(s.sheet.Solved());
            EXPECT_EQ(OutcomeText(answer).toStdString(), c.right) << c.right;
            EXPECT_TRUE(CheckAnswer(s.task, answer).correct) << c.right;
        }
    }

    // What the pupil leaves out is missing from the answer: the 0 of 408 : 4,
    // the word "Rest" of 17 : 5 (its digit then no remainder), the comma of
    // 1,5 · 2,5, the period bar of 1 : 3.
    struct Left {
        TaskInput task;
        const char* answer;
        Mistake mistake;
    };
    const Left left[] = {
        {School("408", "4"), "12", Mistake::ZeroInQuotientForgotten},
        {School("17", "5", true), "3", Mistake::RemainderMissing},
        {TaskInput(Mode::Multiplication, "1,5", "2,5"), "375", Mistake::DecimalPlaces},
        {School("1", "3"), "0,3", Mistake::PeriodMissing},
    };
    for (const Left& l : left) {
        const Sheet s = SheetOf(l.task);
        GridState state = s.sheet.Solved();
        if (l.mistake == Mistake::ZeroInQuotientForgotten) {
            state.typed.assign(state.typed.size(), QChar());
            state.typed[0] = u'1';
            state.typed[8] = u'2';
        }
        if (l.mistake == Mistake::RemainderMissing) state.rest = -1;
        if (l.mistake == Mistake::DecimalPlaces) state.comma = -1;
        if (l.mistake == Mistake::PeriodMissing) state.period.assign(state.period.size(), false);
        const Outcome answer = s.sheet.Answer(state);
        EXPECT_EQ(OutcomeText(answer).toStdString(), l.answer);
        const Verdict verdict = CheckAnswer(s.task, answer);
        ASSERT_EQ(verdict.findings.size(), 1u) << l.answer;
        EXPECT_EQ(verdict.findings[0].mistake, l.mistake) << l.answer;
    }
    const Sheet division = SheetOf(School("408", "4"));
    GridState empty = division.sheet.Solved();
    empty.typed.assign(empty.typed.size(), QChar());
    EXPECT_FALSE(division.sheet.AnswerBegun(empty));
    empty.typed[8] = u'2';
    EXPECT_TRUE(division.sheet.AnswerBegun(empty));
}

// The keys that set what is no digit: the comma between the digit just
// written and the next one to write (a quotient from the left, a product from
// the right), "Rest" before the remainder's box with help and on the squares
// under the cursor without, the period bar on the digits marked.
TEST(AnswerGrid, CommaRestAndPeriodAreSetWhereThePupilWrites) {
    // 1 : 8 = 0,125: after the 0 of the quotient, with the cursor gone on to
    // the line below, the comma stands before the quotient's next box.
    const Sheet eighth = SheetOf(School("1", "8"));
    const int zero = 0;
    ASSERT_TRUE(eighth.sheet.Cells()[zero].result);
    const int next = eighth.sheet.CommaAt(1, zero);
    ASSERT_GE(next, 0);
    EXPECT_EQ(next, eighth.sheet.Solved().comma);
    EXPECT_EQ(eighth.sheet.CommaAt(next, zero), next); // the cursor on the box after it
    EXPECT_EQ(eighth.sheet.CommaAt(1, -1), -1);        // no digit of the result yet

    // 1,5 · 2,5 = 3,75 written from the right: the cursor on the 3's box
    // after the 7, the comma stands right of the cursor.
    const Sheet product = SheetOf(TaskInput(Mode::Multiplication, "1,5", "2,5"));
    const GridState solved = product.sheet.Solved();
    int three = -1;
    for (std::size_t i = 0; i < product.sheet.Cells().size(); ++i)
        if (product.sheet.Cells()[i].name == "Einerstelle des Ergebnisses")
            three = static_cast<int>(i);
    ASSERT_GE(three, 0);
    EXPECT_EQ(product.sheet.CommaAt(three, -1), solved.comma);
    EXPECT_EQ(product.sheet.Cells()[static_cast<std::size_t>(solved.comma)].name,
              "Zehntelstelle des Ergebnisses");

    // 17 : 5 = 3 Rest 2: with help "Rest" goes before the remainder's box
    // wherever the cursor is; without, it covers the squares from the cursor
    // on, the remainder after it, and a digit under it no longer counts.
    const Sheet boxesSheet = SheetOf(School("17", "5", true));
    EXPECT_EQ(boxesSheet.sheet.RestAt(0), boxesSheet.sheet.Solved().rest);
    const Sheet free = SheetOf(School("17", "5", true), Help::Free);
    GridState written = free.sheet.Solved();
    written.typed.assign(written.typed.size(), QChar());
    const int quotient = free.sheet.First();
    ASSERT_TRUE(free.sheet.Cells()[static_cast<std::size_t>(quotient)].result);
    written.typed[static_cast<std::size_t>(quotient)] = u'3';
    const int word = free.sheet.Next(quotient);
    written.rest = free.sheet.RestAt(word);
    ASSERT_EQ(written.rest, word);
    EXPECT_TRUE(free.sheet.UnderRest(written, word));
    const int remainder = free.sheet.RemainderStart(written);
    ASSERT_GT(remainder, word);
    EXPECT_FALSE(free.sheet.UnderRest(written, remainder));
    written.typed[static_cast<std::size_t>(remainder)] = u'2';
    EXPECT_EQ(OutcomeText(free.sheet.Answer(written)), "3 Rest 2");
    EXPECT_EQ(free.sheet.RestAt(written.rest - 100), -1); // not in the result's line

    // 1 : 6 = 0,16 with the bar over the 6; over both it is the wrong period.
    const Sheet sixth = SheetOf(School("1", "6"));
    GridState bar = sixth.sheet.Solved();
    EXPECT_EQ(OutcomeText(sixth.sheet.Answer(bar)), "0,16 Periode 6");
    const int one = bar.comma; // the first digit after the comma
    ASSERT_GE(one, 0);
    bar.period[static_cast<std::size_t>(one)] = true;
    const Verdict wrong = CheckAnswer(sixth.task, sixth.sheet.Answer(bar));
    ASSERT_EQ(wrong.findings.size(), 1u);
    EXPECT_EQ(wrong.findings[0].mistake, Mistake::PeriodWrong);
}

// Without help the sheet has rows of free squares as wide as the sheet: no
// carry boxes, a quotient line to the right edge and lines down to the
// bottom, so that 408 : 4 does not count its quotient's digits; squares
// never cover what the task prints. A digit where none belongs is wrong, and
// with help an empty carry box is wrong too.
TEST(AnswerGrid, WithoutHelpTheSquaresGiveNothingAway) {
    const TaskInput task = School("408", "4");
    const Sheet helped = SheetOf(task);
    const Sheet free = SheetOf(task, Help::Free);
    int line = 0;
    int rightmost = 0;
    int lowest = 0;
    for (const GridBox& box : free.sheet.Cells()) {
        if (box.result) ++line;
        if (box.result) rightmost = std::max(rightmost, box.box.right());
        lowest = std::max(lowest, box.box.bottom());
    }
    EXPECT_GT(line, 10);
    EXPECT_GT(rightmost, task.size.width() - 60);
    EXPECT_GT(lowest, task.size.height() - 60);
    EXPECT_GT(free.sheet.Cells().size(), 3 * helped.sheet.Cells().size());
    // Nothing of the task under a square: the empty sheet there is white
    // inside every square but for the paper's lines.
    GridState blank;
    blank.typed.assign(free.sheet.Cells().size(), QChar());
    blank.current = -1;
    const QImage sheet = free.sheet.Paint(blank).convertToFormat(QImage::Format_RGB32);
    for (const GridBox& box : free.sheet.Cells()) {
        const QRect inside = box.box.adjusted(2, 2, -2, -2);
        int dark = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(sheet.pixel(x, y)) < 100) ++dark;
        EXPECT_EQ(dark, 0) << box.name.toStdString();
    }

    // 478 + 256: with help two carry boxes, wrong while empty; without, none.
    const TaskInput sum(Mode::Addition, "478", "256");
    const Sheet carries = SheetOf(sum);
    GridState result = carries.sheet.Solved();
    int carryBoxes = 0;
    for (std::size_t i = 0; i < result.typed.size(); ++i)
        if (carries.sheet.Cells()[i].name.startsWith("Übertrag")) {
            result.typed[i] = QChar();
            ++carryBoxes;
        }
    EXPECT_EQ(carryBoxes, 2);
    const auto marks = carries.sheet.Marks(result);
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i], carries.sheet.Cells()[i].name.startsWith("Übertrag") ? CellMark::Wrong
                                                                                 : CellMark::Right)
            << carries.sheet.Cells()[i].name.toStdString();
    const Sheet noCarries = SheetOf(sum, Help::Free);
    GridState typed = noCarries.sheet.Solved();
    for (const GridBox& box : noCarries.sheet.Cells())
        EXPECT_FALSE(box.name.startsWith("Übertrag"));
    // A digit in a square left of the sum, where nothing belongs.
    const int beyond = noCarries.sheet.Neighbour(
        noCarries.sheet.Neighbour(noCarries.sheet.First(), AnswerGrid::Direction::Left),
        AnswerGrid::Direction::Left);
    const int further = noCarries.sheet.Neighbour(beyond, AnswerGrid::Direction::Left);
    ASSERT_NE(further, beyond);
    ASSERT_TRUE(noCarries.sheet.Cells()[static_cast<std::size_t>(further)].digit.isNull());
    typed.typed[static_cast<std::size_t>(further)] = u'1';
    EXPECT_EQ(noCarries.sheet.Marks(typed)[static_cast<std::size_t>(further)], CellMark::Wrong);
    EXPECT_EQ(OutcomeText(noCarries.sheet.Answer(typed)), "1734");
}

// The task with its commas shifted stands printed with help; without, its
// squares are the pupil's to write it in, never marked.
TEST(AnswerGrid, WithoutHelpThePupilWritesTheShiftedTask) {
    const TaskInput task = School("12,75", "1,5");
    const QString own = QStringLiteral("Aufgabe mit verschobenem Komma");
    const Sheet helped = SheetOf(task);
    for (const GridBox& box : helped.sheet.Cells())
        EXPECT_FALSE(box.name.startsWith(own));
    const Sheet free = SheetOf(task, Help::Free);
    GridState state = free.sheet.Solved();
    std::vector<std::size_t> squares;
    for (std::size_t i = 0; i < free.sheet.Cells().size(); ++i)
        if (free.sheet.Cells()[i].name.startsWith(own)) squares.push_back(i);
    ASSERT_GE(squares.size(), 6u); // "127,5 : 15" takes at least as many squares as it has digits
    for (const std::size_t i : squares)
        state.typed[i] = u'7';
    const auto marks = free.sheet.Marks(state);
    for (const std::size_t i : squares) {
        EXPECT_EQ(marks[i], CellMark::Open);
        EXPECT_FALSE(free.sheet.Cells()[i].result);
    }
    EXPECT_EQ(OutcomeText(free.sheet.Answer(state)), "8,5");
    // Printed with help, left out without: the sheet's ink differs where it stood.
    GridState blank;
    blank.current = -1;
    blank.typed.assign(free.sheet.Cells().size(), QChar());
    const QImage without = free.sheet.Paint(blank).convertToFormat(QImage::Format_RGB32);
    const QRect where = free.sheet.Cells()[squares.front()].box.adjusted(2, 2, -2, -2);
    int dark = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            if (qGray(without.pixel(x, y)) < 100) ++dark;
    EXPECT_EQ(dark, 0);
    const QImage worked = Redraw(task).image.convertToFormat(QImage::Format_RGB32);
    int printed = 0;
    for (const std::size_t i : squares) {
        const QRect box = free.sheet.Cells()[i].box;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(worked.pixel(x, y)) < 100) ++printed;
    }
    EXPECT_GT(printed, 100);
}

// A click finds the box under it; between boxes there is none.
TEST(AnswerGrid, AClickFindsItsBox) {
    const Sheet s = SheetOf(School("408", "4"));
    for (std::size_t i = 0; i < s.sheet.Cells().size(); ++i)
        EXPECT_EQ(s.sheet.BoxAt(s.sheet.Cells()[i].box.center()), static_cast<int>(i));
    EXPECT_EQ(s.sheet.BoxAt(QPoint(1, 1)), -1);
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
    state.marks = s.sheet.Marks(state);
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
        for (const bool wholeRows : {false, true}) {
            const Sheet school = SheetOf(SchoolProduct(a, b), Help::Boxes, wholeRows);
            const GridState solved = school.sheet.Solved();
            for (const CellMark mark : school.sheet.Marks(solved))
                EXPECT_NE(mark, CellMark::Wrong) << a << " · " << b;
            const Outcome written = school.sheet.Answer(solved);
            EXPECT_TRUE(CheckAnswer(school.task, written).correct) << a << " · " << b;
            const auto expected = ParseAnswer(QString::fromUtf8(answer));
            ASSERT_TRUE(expected);
            EXPECT_EQ(CanonicalOf(written.value), CanonicalOf(expected->value)) << a << " · " << b;
        }
    }
    EXPECT_EQ(Names(SheetOf(SchoolProduct("37", "24")).sheet, 3),
              (QStringList{"4 1. Teilergebnis, Zehnerspalte", "7 1. Teilergebnis, Hunderterspalte",
                           "8 2. Teilergebnis, Einerspalte"}));
}

// With whole rows no partial product is pre-shifted: its row has a box in
// every column, the empty ones right when left empty, and a row written one
// square off is named.
TEST(AnswerGrid, WholeRowsLetThePupilShiftEachPartialProduct) {
    const Sheet school = SheetOf(SchoolProduct("37", "24"), Help::Boxes, true);
    const AnswerGrid& sheet = school.sheet;
    // 74 under the 2 and 148 under the 4, each row three boxes wide.
    EXPECT_EQ(Names(sheet, 3), (QStringList{QStringLiteral("\u0000 1. Teilergebnis, Einerspalte"),
                                            "4 1. Teilergebnis, Zehnerspalte",
                                            "7 1. Teilergebnis, Hunderterspalte"}));
    ASSERT_EQ(sheet.Cells().size(), 9u);
    EXPECT_EQ(sheet.Cells()[0].box.top(), sheet.Cells()[1].box.top());
    EXPECT_EQ(sheet.Cells()[0].box.left() - sheet.Cells()[1].box.left(),
              sheet.Cells()[1].box.left() - sheet.Cells()[2].box.left());

    GridState state = sheet.Solved();
    EXPECT_EQ(sheet.RowOneSquareOff(state), 0);
    EXPECT_TRUE(CheckAnswer(school.task, sheet.Answer(state)).correct);
    for (const CellMark mark : sheet.Marks(state))
        EXPECT_NE(mark, CellMark::Wrong);

    // 74 written ending under the 4, one square too far right.
    state.typed[0] = u'4';
    state.typed[1] = u'7';
    state.typed[2] = QChar();
    EXPECT_EQ(sheet.RowOneSquareOff(state), 1);
    EXPECT_EQ(sheet.Marks(state)[0], CellMark::Wrong);
    // One digit wrong as well: no longer the same row moved.
    state.typed[1] = u'8';
    EXPECT_EQ(sheet.RowOneSquareOff(state), 0);
}

// The pupil sets the product's comma: left of the first decimal of the
// result; none, or one elsewhere, is the comma mistake.
TEST(AnswerGrid, ThePupilSetsTheProductsComma) {
    const Sheet school = SheetOf(SchoolProduct("1,5", "2,5"), Help::Boxes, true);
    GridState state = school.sheet.Solved();
    EXPECT_TRUE(CheckAnswer(school.task, school.sheet.Answer(state)).correct);
    std::vector<int> line;
    for (int i = 0; i < static_cast<int>(school.sheet.Cells().size()); ++i)
        if (school.sheet.Cells()[static_cast<std::size_t>(i)].result) line.push_back(i);
    ASSERT_EQ(line.size(), 3u); // 3,75
    for (const int wrong : {-1, line[0]}) {
        state.comma = wrong;
        const Verdict verdict = CheckAnswer(school.task, school.sheet.Answer(state));
        EXPECT_FALSE(verdict.correct) << wrong;
        ASSERT_EQ(verdict.findings.size(), 1u) << wrong;
        EXPECT_EQ(verdict.findings[0].mistake, Mistake::DecimalPlaces) << wrong;
    }
}
