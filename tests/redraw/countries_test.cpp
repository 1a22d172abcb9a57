#include "redraw/countries.h"
#include "redraw/methods.h"
#include "redraw/redraw.h"

#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// Each country sets its own column forms; Germany and Austria keep the sheets
// they always had.
TEST(CountryColumnForms, EachCountrySetsItsForms) {
    struct Case {
        Country country;
        AdditionLayout addition;
        SubtractionLayout subtraction;
    };
    const Case cases[] = {
        {Country::Germany, AdditionLayout::Compact, SubtractionLayout::Compact},
        {Country::Austria, AdditionLayout::Compact, SubtractionLayout::Compact},
        {Country::UnitedStates, AdditionLayout::CarriesAbove, SubtractionLayout::Decomposition},
        {Country::UnitedKingdom, AdditionLayout::CarriesBelow, SubtractionLayout::Decomposition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NotationOf(c.country).code.toStdString());
        TaskInput task{Mode::Addition, "345+278", "99"};
        SetCountry(task, c.country);
        EXPECT_EQ(task.addition, c.addition);
        EXPECT_EQ(task.subtractionLayout, c.subtraction);
    }
    // A task set to Germany is the task as it always was.
    TaskInput german{Mode::Subtraction, "1300", "522"};
    const TaskInput before = german;
    SetCountry(german, Country::Germany);
    EXPECT_EQ(german, before);
}

// Through the table of methods: the country's sheet, said in its words, and
// read aloud with the signs in its language.
TEST(CountryColumnForms, TheMethodsDrawAndSayTheCountrysSheet) {
    struct Case {
        Mode mode;
        Country country;
        const char* text1;
        const char* text2;
        const char* first;  // the first column's sentence
        const char* spoken; // the same as a screen reader says it
    };
    const Case cases[] = {
        {Mode::Addition, Country::Germany, "345+278", "99",
         "Einer: 5 + 8 + 9 = 22, schreibe 2, Übertrag 2.",
         "Einer: 5 plus 8 plus 9 gleich 22, schreibe 2, Übertrag 2."},
        {Mode::Addition, Country::UnitedStates, "345+278", "99",
         "Add the ones: 5 + 8 + 9 = 22. Write 2, carry 2 to the tens.",
         "Add the ones: 5 plus 8 plus 9 equals 22. Write 2, carry 2 to the tens."},
        {Mode::Subtraction, Country::UnitedKingdom, "753", "427",
         "You can't take 7 from 3: exchange 1 ten for 10 ones; the 5 tens become 4 and the 3 ones "
         "become 13. 13 − 7 = 6.",
         "You can't take 7 from 3: exchange 1 ten for 10 ones; the 5 tens become 4 and the 3 ones "
         "become 13. 13 minus 7 equals 6."},
        {Mode::Subtraction, Country::Germany, "753", "427",
         "Einer: 3 minus 7 geht nicht: einen Zehner entbündeln, 13 minus 7 ist 6.",
         "Einer: 3 minus 7 geht nicht: einen Zehner entbündeln, 13 minus 7 ist 6."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text1) + " " + NotationOf(c.country).code.toStdString());
        TaskInput task{c.mode, c.text1, c.text2};
        SetCountry(task, c.country);
        const Picture picture = Redraw(task);
        ASSERT_TRUE(picture.facts);
        ASSERT_GE(picture.facts->steps.size(), 2);
        EXPECT_EQ(picture.facts->steps[1].toStdString(), c.first);
        EXPECT_EQ(SpokenWords(task, picture.facts->steps[1]).toStdString(), c.spoken);
    }
}

// The line a copied worksheet sums itself up in, with the country's decimal
// point in its shortest form too.
TEST(CountryColumnForms, TheLineWritesTheCountrysNumbers) {
    struct Case {
        Mode mode;
        Country country;
        const char* text1;
        const char* text2;
        const char* line;
    };
    const Case cases[] = {
        {Mode::Addition, Country::UnitedStates, "1,25", "0.25", "1.25 + 0.25 = 1.50 = 1.5"},
        {Mode::Subtraction, Country::UnitedKingdom, "2.5", "0.5", "2.5 \u2212 0.5 = 2.0 = 2"},
        {Mode::Addition, Country::Germany, "1,25", "0.25", "1,25 + 0,25 = 1,50 = 1,5"},
    };
    for (const Case& c : cases) {
        TaskInput task{c.mode, c.text1, c.text2};
        SetCountry(task, c.country);
        const Picture picture = Redraw(task);
        ASSERT_TRUE(picture.facts);
        EXPECT_EQ(picture.facts->Line().toStdString(), c.line);
    }
}

} // namespace
