/*
 * Checks how a practice series hands out tasks and learns from the answers. A Series either walks
 * through the tasks of a numbered sheet or draws fresh ones from the same options. A test takes a
 * task with Next, turns it into operands and reports the check with Record; the count of right
 * answers and the mistake aimed at follow from those reports. Seeds are fixed, so the draws repeat
 * from run to run.
 */
#include "progress/series.h"

#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// Drawn tasks take the same way as typed ones, so one that cannot be practised would throw here.
TaskNumbers Numbers(const ExerciseOptions& options, const ExerciseTask& task) {
    return ReadPracticeTask(TaskOf(options, task));
}

// The sheet depends on options.seed alone: the series gets 12345 as its own seed and must still
// give the tasks of sheet 7.
TEST(Series, FromASheetNumberGivesTheSheetsTasksInOrderThenStops) {
    ExerciseOptions options = DefaultOptions(Mode::Division);
    options.count = 8;
    options.seed = 7;
    options.mix = {Mode::Multiplication};
    const std::vector<ExerciseTask> sheet = GenerateExercises(options);
    Series series(options, true, 12345);
    std::vector<ExerciseTask> practised;
    // Next returns an empty optional after the last task, which ends the loop. Position counts
    // from 1 and matches the number of tasks handed out.
    while (const std::optional<ExerciseTask> task = series.Next()) {
        practised.push_back(*task);
        EXPECT_EQ(series.Position(), static_cast<int>(practised.size()));
    }
    EXPECT_EQ(practised, sheet);
    EXPECT_EQ(series.SheetSize(), 8);
}

// Both choices are refused by the constructor, before any task is asked for, and a fresh series is
// held to the same limits as a sheet.
TEST(Series, RefusesChoicesNoSheetAllows) {
    ExerciseOptions shortDividend = DefaultOptions(Mode::Division);
    shortDividend.digits1 = 1;
    shortDividend.digits2 = 2;
    ExerciseOptions tooFew = DefaultOptions(Mode::Division); // 6 exact 1:1 divisions, not 40
    tooFew.digits1 = tooFew.digits2 = 1;
    tooFew.kind = DivisionKind::Exact;
    tooFew.count = 40;
    for (const ExerciseOptions& options : {shortDividend, tooFew})
        for (const bool fromSheet : {false, true})
            EXPECT_THROW(Series(options, fromSheet, 1), ExerciseError);
}

// A task checked wrong stays wrong in the count. Five reports on four tasks therefore give 3 of 4,
// not 4 of 4 or 4 of 5. Before the first report the line is empty.
TEST(Series, CountsEachTaskOnceByItsFirstCheck) {
    Series series(DefaultOptions(Mode::Multiplication), false, 1);
    EXPECT_EQ(series.CountLine(), QString());
    const ExerciseOptions& options = series.Options();
    const ExerciseTask first = *series.Next();
    series.Record(Numbers(options, first), false, Mistake::CarryForgotten);
    series.Record(Numbers(options, first), true, std::nullopt); // put right afterwards
    for (int i = 0; i < 3; ++i)
        series.Record(Numbers(options, *series.Next()), true, std::nullopt);
    EXPECT_EQ(series.CountLine(), QStringLiteral("3 von 4 richtig"));
}

// A kind with remainder must also reach the task input, where it switches the remainder on.
TEST(Series, FreshTasksFollowTheirChoices) {
    ExerciseOptions options = DefaultOptions(Mode::Division);
    options.digits1 = 4;
    options.digits2 = 2;
    options.kind = DivisionKind::Remainder;
    Series series(options, false, 99);
    for (int i = 0; i < 30; ++i) {
        const ExerciseTask task = *series.Next();
        EXPECT_EQ(task.mode, Mode::Division);
        EXPECT_EQ(task.first.size(), 4);
        EXPECT_EQ(task.second.size(), 2);
        EXPECT_TRUE(TaskOf(options, task).division.remainder);
    }
}

// 408 : 4 = 102 has a 0 in the quotient and 84 : 4 = 21 has none. In 478 + 256 the ones make 14
// and carry, while no column of 412 + 256 reaches 10.
TEST(Series, OffersMistakeWhereTheMethodGivesItAChance) {
    struct Case {
        Mode mode;
        const char* first;
        const char* second;
        Mistake mistake;
        bool offers;
    };
    const Case cases[] = {
        {Mode::Division, "408", "4", Mistake::ZeroInQuotientForgotten, true},
        {Mode::Division, "84", "4", Mistake::ZeroInQuotientForgotten, false},
        {Mode::Addition, "478", "256", Mistake::CarryForgotten, true},
        {Mode::Addition, "412", "256", Mistake::CarryForgotten, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const TaskNumbers numbers =
            ReadPracticeTask(c.mode, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        EXPECT_EQ(OffersMistake(numbers, c.mistake), c.offers);
    }
}

// Twice the forgotten 0: the next tasks have a 0 in the quotient, until two of
// them were right; then the tasks are drawn as before.
TEST(Series, AimsAtARecurringMistakeUntilItWasAvoidedTwice) {
    ExerciseOptions options = DefaultOptions(Mode::Division);
    options.kind = DivisionKind::Exact;
    Series series(options, false, 3);
    const Mistake zero = Mistake::ZeroInQuotientForgotten;
    const auto offers = [&](const ExerciseTask& task) {
        return OffersMistake(Numbers(options, task), zero);
    };
    // One occurrence does not set an aim yet; the second one does.
    series.Record(Numbers(options, *series.Next()), false, zero);
    EXPECT_FALSE(series.Aim());
    series.Record(Numbers(options, *series.Next()), false, zero);
    EXPECT_EQ(series.Aim(), zero);

    // Wrong again with another mistake: still aimed at.
    ExerciseTask task = *series.Next();
    EXPECT_TRUE(offers(task)) << task.Text().toStdString();
    // A different mistake neither ends the aim nor counts as one of the two right answers.
    series.Record(Numbers(options, task), false, Mistake::FactError);
    for (int avoided = 0; avoided < 2; ++avoided) {
        task = *series.Next();
        EXPECT_TRUE(offers(task)) << task.Text().toStdString();
        // Checked before each report, so the aim must still stand after the first right answer and
        // fall only with the second.
        EXPECT_TRUE(series.Aim());
        series.Record(Numbers(options, task), true, std::nullopt);
    }
    EXPECT_FALSE(series.Aim());
    // Drawn as the choices draw them: most exact 3:1 divisions have no 0 in the quotient.
    int without = 0;
    // Counts the tasks without a chance for the mistake. A single one among twenty is enough to
    // show that the draw is no longer narrowed.
    for (int i = 0; i < 20; ++i)
        without += offers(*series.Next()) ? 0 : 1;
    EXPECT_GT(without, 0);
}

} // namespace
