// The working a method computes without a canvas is the one its worksheet
// writes: the same right answer, and for the forms whose working is data before
// they are drawn the same sentences too, for random tasks of every method, form
// and country.
#include "numbers/integertext.h"
#include "redraw/countries.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <gtest/gtest.h>
#include <random>

using namespace schriftlich;

namespace {

QString Number(std::mt19937_64& rng, int digits, int decimals) {
    std::uniform_int_distribution<int> length(1, digits), digit(0, 9), first(1, 9);
    QString text = QString::number(first(rng));
    for (int i = 1, n = length(rng); i < n; ++i)
        text += QString::number(digit(rng));
    if (decimals > 0 && text.size() > 1) {
        const int after = std::uniform_int_distribution<int>(
            0, std::min<int>(decimals, int(text.size()) - 1))(rng);
        if (after > 0) text.insert(text.size() - after, u',');
    }
    return text;
}

} // namespace

TEST(WorkOf, IsTheWorkingTheWorksheetWrites) {
    std::mt19937_64 rng(20270103);
    int compared = 0;
    for (int i = 0; i < 40; ++i)
        for (const Notation& notation : Notations())
            for (const Mode mode :
                 {Mode::Multiplication, Mode::Division, Mode::Addition, Mode::Subtraction}) {
                const bool decimals = i % 2 == 1;
                TaskInput task(mode, Number(rng, 6, decimals ? 3 : 0),
                               Number(rng, mode == Mode::Division ? 3 : 5, decimals ? 2 : 0));
                SetCountry(task, notation.country);
                const CountryForms& forms = FormsOf(notation.country);
                if (mode == Mode::Division) {
                    task.division.layout =
                        forms.division[std::size_t(i) % forms.division.size()].layout;
                    task.division.remainder = !decimals && i % 4 == 0;
                }
                if (mode == Mode::Multiplication)
                    task.multiplication.layout =
                        forms.multiplication[std::size_t(i) % forms.multiplication.size()].layout;
                const std::string name = (notation.code + u' ' + task.text1 + u' ' +
                                          MethodOf(mode).sign.trimmed() + u' ' + task.text2)
                                             .toStdString();
                std::optional<WorksheetFacts> drawn;
                try {
                    drawn = LayOutWorksheet(task).facts;
                } catch (const EConvertError&) {
                    EXPECT_THROW(WorkOf(task), EConvertError) << name;
                    continue;
                }
                const std::optional<Working> work = WorkOf(task);
                if (!drawn) continue; // a sheet the compact form leaves blank
                ASSERT_TRUE(work) << name;
                ++compared;
                const bool compact =
                    (mode == Mode::Division && task.division.layout == DivisionLayout::Compact) ||
                    (mode == Mode::Multiplication &&
                     task.multiplication.layout == MultiplicationLayout::Compact);
                if (compact) {
                    // A quotient cut short is cut in both, after as many steps as
                    // each form takes.
                    EXPECT_EQ(work->answer.cut, drawn->answer.cut) << name;
                    if (drawn->answer.cut) continue;
                    // The compact sheet may bar its period later: the same value.
                    EXPECT_EQ(CanonicalOf(work->answer.value), CanonicalOf(drawn->answer.value))
                        << name;
                    EXPECT_EQ(work->answer.remainder, drawn->answer.remainder) << name;
                    continue;
                }
                EXPECT_EQ(work->answer, drawn->answer) << name;
                EXPECT_EQ(work->result, drawn->result) << name;
                EXPECT_EQ(work->steps, drawn->steps) << name;
            }
    EXPECT_GT(compared, 400);
}
