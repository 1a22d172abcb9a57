/*
 * Pins down how typed numbers are read and compared. Text becomes a digit string with a count of
 * decimals and, for answers, a count of repeating digits. The first two tests cover the pupil's
 * side: canonical forms, in which notations of one value compare equal, and the parsing of
 * answers. The last two cover the task's side: ReadPracticeTask gives operands as digits and
 * decimals, or throws a RefusedOperand with a reason. Each test runs literal inputs against
 * literal results, so a change of the reading rules shows up here as a changed row.
 */
#include "practice/answer.h"
#include "practice/task.h"
#include "working/written.h"

#include <gtest/gtest.h>

using namespace schriftlich;

// In a Written the second number counts the digits after the comma and the third how many of those
// repeat at the end. {"03333", 4, 2} is thus 0,33 followed by 33 without end. The canonical form
// shortens the period to 3 and lets it swallow the equal digits before it, leaving no fixed
// fraction.
TEST(Written, CanonicalFormIsOnePerValue) {
    struct Case {
        Written written;
        Canonical canonical;
    };
    // A period of nines is carried into the digit before it: 0,1999… becomes 0,2, and 9,99… runs
    // through the integer part and becomes 10. A period of zeros vanishes, and so do zeros at the
    // end of a plain fraction.
    const Case cases[] = {
        {{"0778", 0, 0}, {"778", "", ""}},
        {{"100", 2, 0}, {"1", "", ""}},
        {{"5", 2, 0}, {"0", "05", ""}},
        {{"1333", 2, 1}, {"13", "", "3"}},  // 13,33 Periode 3
        {{"01616", 4, 2}, {"0", "", "16"}}, // 0,1616 Periode 16
        {{"03333", 4, 2}, {"0", "", "3"}},  // 0,3333 Periode 33
        {{"019", 2, 1}, {"0", "2", ""}},    // 0,19 Periode 9
        {{"99", 1, 1}, {"10", "", ""}},     // 9,9 Periode 9
        {{"0250", 3, 1}, {"0", "25", ""}},  // 0,250 Periode 0
        {{"0142857", 6, 6}, {"0", "", "142857"}},
        {{"011", 2, 1}, {"0", "", "1"}}, // 0,11 Periode 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanonicalOf(c.written), c.canonical) << c.written.digits;
}

// Parsing keeps the digits as typed, so "0,8" stays "08" with one decimal; making equal values
// equal is left to CanonicalOf.
TEST(Written, ReadsAnswersAsPupilsWriteThem) {
    struct Case {
        const char* text;
        Written value;
        std::optional<Written> remainder;
    };
    // The period may or may not be written out once before the word. "0,16 (Periode 6)" already
    // ends in 6 and keeps two decimals, whereas "0,1 Periode 6" has the 6 appended, so both give
    // {"016", 2, 1}. A single point is a decimal point in "12.5" and groups thousands in "1.000",
    // but after a lone 0, as in "0.125", three digits are still decimals.
    const Case cases[] = {
        {"734", {"734", 0, 0}, std::nullopt},
        {" 3,75 ", {"375", 2, 0}, std::nullopt},
        {"3.75", {"375", 2, 0}, std::nullopt},
        {",5", {"5", 1, 0}, std::nullopt},
        {"3 Rest 2", {"3", 0, 0}, Written{"2", 0, 0}},
        {"3 R 2", {"3", 0, 0}, Written{"2", 0, 0}},
        {"3r2", {"3", 0, 0}, Written{"2", 0, 0}},
        {"0,8 rest 0,7", {"08", 1, 0}, Written{"07", 1, 0}},
        {"0,3 Periode 3", {"03", 1, 1}, std::nullopt},
        {"0,16 (Periode 6)", {"016", 2, 1}, std::nullopt},
        {"0,1 Periode 6", {"016", 2, 1}, std::nullopt},
        {"0,(3)", {"03", 1, 1}, std::nullopt},
        {"0,1(6)", {"016", 2, 1}, std::nullopt},
        // Thousands grouped by a point or a blank, every group of three digits.
        {"1.000", {"1000", 0, 0}, std::nullopt},
        {"1 000", {"1000", 0, 0}, std::nullopt},
        {"12 345", {"12345", 0, 0}, std::nullopt},
        {"1.234.567", {"1234567", 0, 0}, std::nullopt},
        {"1.000,5", {"10005", 1, 0}, std::nullopt},
        {"12 345 Rest 2", {"12345", 0, 0}, Written{"2", 0, 0}},
        {"12.5", {"125", 1, 0}, std::nullopt},
        {"0.125", {"0125", 3, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto answer = ParseAnswer(QString::fromUtf8(c.text));
        // Stops the test here on a refused text, as the next lines read through the optional.
        ASSERT_TRUE(answer) << c.text;
        EXPECT_EQ(answer->value, c.value) << c.text;
        EXPECT_EQ(answer->remainder, c.remainder) << c.text;
    }
    // Near misses of the accepted forms: groups that are not three digits long, point and blank
    // mixed as separators, a period without a comma or given twice, a period together with a
    // remainder, and a digit outside 0 to 9 in another script.
    for (const char* text : {"", " ", "abc", "-3", "3,4,5", "1 30", "1 3000", "1.000.5",
                             "1.000 000", "3 Rest", "Rest 2", ",", "3 Periode 3", "0,(3) Periode 3",
                             "0,(3) Rest 1", "0,3 Periode", "٣", "3 Rest 2 Rest 1"})
        EXPECT_FALSE(ParseAnswer(QString::fromUtf8(text))) << text;
    // One character over the limit is refused even though all of them are digits.
    EXPECT_FALSE(ParseAnswer(QString(kLongestAnswer + 1, u'1')));
}

// An operand holds its digits without comma or leading zeros, plus its decimals: 0,05 is {"5", 2}.
TEST(TaskNumbers, ReadsOperandsAsTheWindowTakesThem) {
    const TaskNumbers sum =
        ReadPracticeTask(Mode::Addition, QStringLiteral("345+2,78"), QStringLiteral("99"));
    EXPECT_EQ(sum.operands, (std::vector<Operand>{{"345", 0}, {"278", 2}, {"99", 0}}));
    const TaskNumbers product =
        ReadPracticeTask(Mode::Multiplication, QStringLiteral("0,05"), QStringLiteral("007"));
    EXPECT_EQ(product.operands, (std::vector<Operand>{{"5", 2}, {"7", 0}}));
    // The divisor has to become whole, so both commas move by its one decimal: 12,75 : 1,5 turns
    // into 127,5 : 15, and shift keeps that 1.
    const TaskNumbers shifted =
        ReadPracticeTask(Mode::Division, QStringLiteral("12,75"), QStringLiteral("1,5"),
                         {DivisionLayout::School, {}, false});
    EXPECT_EQ(shifted.operands, (std::vector<Operand>{{"1275", 1}, {"15", 0}}));
    EXPECT_EQ(shifted.shift, 1);
    // The dollar sign marks a hexadecimal number, FF being 255.
    const TaskNumbers hexadecimal =
        ReadPracticeTask(Mode::Division, QStringLiteral("$FF"), QStringLiteral(" 5"));
    EXPECT_EQ(hexadecimal.operands, (std::vector<Operand>{{"255", 0}, {"5", 0}}));
    // A dividend with too few decimals is filled up with zeros: moving two places makes 16 : 0,25
    // into 1600 : 25.
    const TaskNumbers widened =
        ReadPracticeTask(Mode::Division, QStringLiteral("16"), QStringLiteral("0,25"),
                         {DivisionLayout::School, {}, false});
    EXPECT_EQ(widened.operands, (std::vector<Operand>{{"1600", 0}, {"25", 0}}));
}

// The same text can be refused for different reasons, depending on operation and options. A comma
// in a division is CommaInDivision with the default options, but with the school layout and the
// last option set it is Worksheet. 2147483648 is one more than a signed 32-bit integer holds, and
// 12,5 − 12,51 would fall below zero.
TEST(TaskNumbers, RefusesWhatCannotBePractised) {
    struct Case {
        Mode operation;
        const char* first;
        const char* second;
        PracticeOptions options;
        Refusal reason;
    };
    const Case cases[] = {
        {Mode::Multiplication, "", "5", {}, Refusal::Empty},
        {Mode::Multiplication, "12a", "5", {}, Refusal::NotANumber},
        {Mode::Multiplication, "-3", "5", {}, Refusal::NotANumber},
        {Mode::Multiplication, "1234567890", "5", {}, Refusal::TooManyDigits},
        {Mode::Addition, "1+2+3+4+5", "6", {}, Refusal::Worksheet},
        {Mode::Addition, "1++2", "6", {}, Refusal::Empty},
        {Mode::Addition, "1+2", "1,0000000001", {}, Refusal::TooManyDigits},
        {Mode::Addition, "1+2a", "6", {}, Refusal::Worksheet},
        {Mode::Subtraction, "12,5", "12,51", {}, Refusal::Worksheet},
        {Mode::Subtraction, " ", "1", {}, Refusal::Empty},
        {Mode::Division, "17", "0", {}, Refusal::DivisionByZero},
        {Mode::Division, "1,5", "3", {}, Refusal::CommaInDivision},
        {Mode::Division, "2147483648", "3", {}, Refusal::NotANumber},
        {Mode::Division, "-6", "3", {}, Refusal::NotANumber},
        {Mode::Division, "12a", "3", {}, Refusal::NotANumber},
        {Mode::Division, "1,5", "0,0", {DivisionLayout::School, {}, false}, Refusal::Worksheet},
        {Mode::Division, "12,5", "5", {DivisionLayout::School, {}, true}, Refusal::Worksheet},
        {Mode::Division, "125", "0,5", {DivisionLayout::School, {}, true}, Refusal::Worksheet},
    };
    for (const Case& c : cases) {
        try {
            // Only a RefusedOperand leads on to the comparison of reasons. If nothing is thrown,
            // the next line reports the accepted pair.
            ReadPracticeTask(c.operation, QString::fromUtf8(c.first), QString::fromUtf8(c.second),
                             c.options);
            ADD_FAILURE() << c.first << " " << c.second << " accepted";
        } catch (const RefusedOperand& refused) {
            EXPECT_EQ(refused.reason, c.reason) << c.first << " " << c.second;
        }
    }
}
