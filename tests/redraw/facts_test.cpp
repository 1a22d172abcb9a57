#include "numbers/integertext.h"
#include "redraw/redraw.h"

#include <gtest/gtest.h>

using namespace schriftlich;

namespace {

// The line a drawn worksheet sums itself up in: the task as a pupil writes it
// and the result as the sheet shows it, with the digits under the bar.
TEST(WorksheetFacts, LineOfTaskAndResult) {
    struct Case {
        Mode mode;
        const char* text1;
        const char* text2;
        const char* line; // nullptr: blank sheet, no facts
    };
    const Case cases[] = {
        {Mode::Multiplication, "145,8", "14,03", "145,8 \u00B7 14,03 = 2045,574"},
        {Mode::Multiplication, "0,5", "0.5", "0,5 \u00B7 0,5 = 0,25"},
        {Mode::Multiplication, ",05", "3", "0,05 \u00B7 3 = 0,15"},
        {Mode::Multiplication, "007", "000", "7 \u00B7 0 = 0"},
        {Mode::Multiplication, "1,50", "2", "1,50 \u00B7 2 = 3,00 = 3"},
        {Mode::Multiplication, "", "1", nullptr},
        {Mode::Multiplication, "1234567890", "1", nullptr},
        {Mode::Division, "1", "3", "1 : 3 = 0,3 mit Periode 3"},
        {Mode::Division, "1458", "143", "1458 : 143 = 10,195804 mit Periode 195804"},
        {Mode::Division, "1", "4", "1 : 4 = 0,25"},
        {Mode::Division, "7", "1", "7 : 1 = 7"},
        {Mode::Division, "007", " 2 ", "7 : 2 = 3,5"},
        {Mode::Division, "1", "97", "1 : 97 \u2248 0,010309278350515463917525773195\u2026"},
        {Mode::Division, "0", "3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text1) + " / " + c.text2);
        const Picture picture = Redraw(TaskInput{c.mode, c.text1, c.text2, QSize(1022, 609)});
        ASSERT_EQ(picture.facts.has_value(), c.line != nullptr);
        if (c.line) {
            EXPECT_EQ(picture.facts->Line().toStdString(), c.line);
            EXPECT_EQ(picture.facts->mode, c.mode);
        }
    }
}

// On paper the blue of carries and their notes is navy, dark enough for a black
// and white copy; every other operation is the one the screen gets.
TEST(Ink, PaperDrawsTheCarriesDark) {
    for (const Mode mode : {Mode::Multiplication, Mode::Division}) {
        TaskInput task{mode, QStringLiteral("4789"), QStringLiteral("67")};
        DrawOps screen, paper;
        LayOutWorksheet(task, &screen);
        task.ink = Ink::Paper;
        LayOutWorksheet(task, &paper);
        ASSERT_EQ(screen.size(), paper.size());
        const QRgb blue = 0x0000FF, navy = 0x000080;
        int carries = 0;
        for (size_t i = 0; i < screen.size(); ++i) {
            DrawOp expected = screen[i];
            if (auto* text = std::get_if<TextOp>(&expected); text && text->color == blue) {
                text->color = navy;
                ++carries;
            }
            EXPECT_EQ(paper[i], expected) << i;
        }
        EXPECT_EQ(carries > 0, mode == Mode::Multiplication);
    }
}

TEST(WorksheetFacts, RefusedOperandsHaveNone) {
    EXPECT_THROW(Redraw(TaskInput{Mode::Multiplication, "12a", "1", QSize(1022, 609)}),
                 EConvertError);
}

} // namespace
