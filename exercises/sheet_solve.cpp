#include "exercises/sheet_solve.h"

#include "exercises/methods.h"
#include "exercises/sheet_layout.h"
#include "exercises/sheetpdf.h"
#include "redraw/countries.h"

#include <stdexcept>
#include <vector>

namespace schriftlich {

KeyAnswer AnswerOf(const ExerciseOptions& options, const ExerciseTask& exercise) {
    const WrittenNumber first = exercise_pdf::Number(exercise.first);
    const WrittenNumber second = exercise_pdf::Number(exercise.second);
    return ExerciseMethodOf(exercise.mode).answer(options, first, second);
}

namespace exercise_pdf {

namespace {

// Parts of a worksheet that are this close (pixels) count as touching when the
// paint box it is laid out on is narrowed.
constexpr int kClearance = 6;
constexpr int kNarrowestBox = 200;

// Whether two extents come closer than kClearance.
bool Touch(const QRect& a, const QRect& b) {
    return a.adjusted(-kClearance, -kClearance, kClearance, kClearance).intersects(b);
}

// The narrowest paint box a worksheet can be laid out on without any of its
// parts running into another that it stays clear of in the window's paint box:
// the window's box is much wider than a multiplication's rows, and a solution on
// the page should not be.
QSize NarrowestBox(TaskInput task) {
    std::vector<QRect> full;
    LayOutWorksheet(task, nullptr, &full);
    const auto fits = [&](int width) {
        task.size.setWidth(width);
        std::vector<QRect> extents;
        LayOutWorksheet(task, nullptr, &extents);
        // The same parts in the same sizes, only moved.
        if (extents.size() != full.size()) return false;
        for (size_t i = 0; i < extents.size(); ++i) {
            if (extents[i].size() != full[i].size()) return false;
            if (extents[i].isEmpty()) continue;
            if (extents[i].left() < 0 || extents[i].right() >= width) return false;
            for (size_t j = i + 1; j < extents.size(); ++j)
                if (!extents[j].isEmpty() && Touch(extents[i], extents[j]) &&
                    !Touch(full[i], full[j]))
                    return false;
        }
        return true;
    };
    int low = kNarrowestBox, high = kSheetSize.width();
    if (fits(low)) return {low, kSheetSize.height()};
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return {high, kSheetSize.height()};
}

} // namespace

Solution Solve(const ExerciseOptions& options, const ExerciseTask& exercise, int number) {
    TaskInput task{exercise.mode, exercise.first, exercise.second};
    SetCountry(task, options.country);
    task.ink = Ink::Paper;
    task.division = DivisionOptions{options.layout, options.minus, options.AnswersWithRemainder()};
    task.subtraction = options.subtraction;
    task.multiplication.layout = options.multiplicationLayout;
    task.size = NarrowestBox(task);
    WorksheetDrawing picture = LayOutWorksheet(task);
    const KeyAnswer answer = AnswerOf(options, exercise);
    // The compact sheet may mark a period later than its shortest form
    // (1575,33 for 1575,3); such a task is solved in the school form, so that the
    // key and the worked solution both say the shortest form.
    if (exercise.mode == Mode::Division && task.division.layout == DivisionLayout::Compact &&
        picture.facts && !WrittenAlike(picture.facts->answer, answer.value)) {
        task.division.layout = DivisionLayout::School;
        task.size = NarrowestBox(task);
        picture = LayOutWorksheet(task);
    }
    const auto fault = [&](const char* what) {
        return std::logic_error(QStringLiteral("task %1 (%2): %3")
                                    .arg(number)
                                    .arg(exercise.Text(), QLatin1String(what))
                                    .toStdString());
    };
    if (!picture.drawn || !picture.facts) throw fault("the worksheet stays blank");
    const WorksheetFacts& facts = *picture.facts;
    if (const char* what = ExerciseMethodOf(exercise.mode).disagreement(options, facts, answer))
        throw fault(what);
    // The key writes the result as the worked solution does: both are read
    // from the one working of the task, checked above against exact arithmetic.
    return {task, picture.bounds,
            KeyAnswer{StatedResult(facts.result, facts.answer, facts.country),
                      int(facts.period.size()), facts.answer}};
}

const char* ResultDisagreement(const ExerciseOptions&, const WorksheetFacts& facts,
                               const KeyAnswer& answer) {
    return !WrittenAlike(facts.answer, answer.value) ? "the worksheet's result is not the key's"
                                                     : nullptr;
}

const char* QuotientDisagreement(const ExerciseOptions& options, const WorksheetFacts& facts,
                                 const KeyAnswer& answer) {
    const bool whole = facts.answer.value.decimals == 0;
    const bool marked = facts.answer.value.period > 0;
    if ((options.kind == DivisionKind::Exact && !whole) ||
        (options.kind == DivisionKind::Terminating && (whole || marked)) ||
        (options.kind == DivisionKind::Repeating && !marked))
        return "the quotient is not of the kind asked for";
    if (facts.answer.value.period != answer.value.value.period ||
        !WrittenAlike(facts.answer, answer.value))
        return "the worksheet's quotient is not the key's";
    return nullptr;
}

} // namespace exercise_pdf

} // namespace schriftlich
