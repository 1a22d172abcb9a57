#include "practice/answer.h"
#include "practice/diagnosis.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace schriftlich;

// Names in failure messages as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A task as the tests give it: the method, the two fields and the options.
struct Given {
    Mode operation;
    const char* first;
    const char* second;
    PracticeOptions options = {};
};

Verdict VerdictOn(const Given& task, const char* answer) {
    const auto parsed = ParseAnswer(QString::fromUtf8(answer));
    EXPECT_TRUE(parsed) << answer;
    return CheckAnswer(PracticeInput(task.operation, QString::fromUtf8(task.first),
                                     QString::fromUtf8(task.second), task.options),
                       parsed.value_or(Outcome{}));
}

QStringList Ids(const Verdict& verdict) {
    QStringList ids;
    for (const Finding& finding : verdict.findings)
        ids << MistakeId(finding.mistake);
    return ids;
}

std::string Describe(const Given& task, const char* answer) {
    return std::string(task.first) + " ? " + task.second + " = " + answer;
}

constexpr auto Add = Mode::Addition;
constexpr auto Sub = Mode::Subtraction;
constexpr auto Mul = Mode::Multiplication;
constexpr auto Div = Mode::Division;
const PracticeOptions kComplement{DivisionLayout::Compact, SubtractionMethod::Complement, false};
const PracticeOptions kWithRemainder{DivisionLayout::Compact, SubtractionMethod::Unbundle, true};
const PracticeOptions kSchool{DivisionLayout::School, SubtractionMethod::Unbundle, false};

} // namespace

// The typical mistakes as teachers know them: exactly one finding for each
// wrong answer, the mistake that reproduces it with the fewest mistakes. Where
// two mistakes give the answer alike, the more common one's ID with a sentence
// that names the place and what is right there; `says` is part of the text.
TEST(Diagnosis, NamesTheOneMistakeOfEachWrongAnswer) {
    struct Case {
        Given task;
        const char* answer;
        const char* id;
        const char* says = "";
    };
    const Case cases[] = {
        {{Add, "478", "256"}, "624", "carry-forgotten", "In der Zehnerspalte (7 + 5)"},
        {{Add, "367", "485"}, "742", "carry-forgotten", "In der Zehnerspalte (6 + 8)"},
        {{Mul, "37", "4"}, "128", "carry-forgotten", "Beim Malnehmen mit der 4"},
        {{Add, "85", "47"}, "32", "last-carry-dropped"},
        {{Sub, "143", "24"}, "121", "smaller-from-larger", "In der Einerspalte (3 − 4)"},
        // Two stories alike: the place and what is right there.
        {{Sub, "143", "28"},
         "125",
         "smaller-from-larger",
         "In der Einerspalte: 3 − 8 geht nicht: entbündeln, 13 − 8 = 5, aus 4 Zehnern werden 3."},
        {{Sub, "10,5", "3,75"},
         "6,85",
         "smaller-from-larger",
         "In der Hundertstelspalte: 0 − 5 geht nicht: entbündeln, 10 − 5 = 5, aus 5 Zehnteln "
         "werden 4."},
        {{Sub, "140", "21"}, "121", "smaller-from-larger", "In der Einerspalte: 0 − 1 geht nicht"},
        {{Sub, "1300", "522"}, "878", "borrow-across-zero", "In der Einerspalte (0 − 2)"},
        // Unbundled past a 0 that stayed 0: the 0 is named, not a digit that
        // would have become 1 smaller.
        {{Sub, "503", "27"},
         "486",
         "borrow-not-repaid",
         "hast du entbündelt, aber die 0 daneben nicht verändert"},
        {{Sub, "543", "27"}, "526", "borrow-not-repaid", "die nächste Ziffer oben nicht"},
        // Counting up knows no unbundling: the 1 not counted is a forgotten carry.
        {{Sub, "572", "149", kComplement}, "433", "carry-forgotten"},
        {{Sub, "503", "247", kComplement}, "356", "carry-forgotten", "In der Zehnerspalte"},
        {{Sub, "812", "356", kComplement}, "556", "carry-forgotten"},
        {{Mul, "37", "24"}, "222", "partial-not-shifted"},
        {{Mul, "123", "105"}, "1845", "zero-row-skipped"},
        {{Mul, "1,5", "2,5"}, "37,5", "decimal-places"},
        {{Mul, "7", "8"}, "54", "fact-error", "7 · 8 ist 56, nicht 54"},
        {{Mul, "37", "4"}, "48", "last-carry-dropped"},
        {{Mul, "305", "24"}, "7560", "zero-times-digit", "Beim Malnehmen mit der 2"},
        {{Mul, "407", "3"}, "1251", "zero-times-digit"},
        {{Add, "3,5", "12,25"}, "12,60", "commas-not-aligned"},
        {{Sub, "12,75", "3,5"}, "12,4", "commas-not-aligned"},
        {{Add, "345+278", "99"}, "612", "carry-always-one", "In der Einerspalte (5 + 8 + 9)"},
        {{Add, "99+99", "99"}, "287", "carry-always-one"},
        {{Div, "408", "4"}, "12", "zero-in-quotient-forgotten"},
        {{Div, "120", "4"}, "3", "zero-in-quotient-forgotten"},
        // Two mistakes at once: one finding that says both, the second
        // without claiming the digits are right.
        {{Div, "408", "4"}, "1,2", "zero-in-quotient-forgotten", "Außerdem steht das Komma falsch"},
        // Cut after one digit of its period, or the remainder as decimals:
        // the mistake of the method is named, not the writing.
        {{Div, "100", "7"}, "14,2", "remainder-as-decimals"},
        // Not shifted, or the 0 row left out with its shift: the commoner.
        {{Mul, "305", "20"}, "610", "partial-not-shifted", "nicht eingerückt"},
        {{Div, "17", "5", kWithRemainder}, "3", "remainder-missing"},
        {{Div, "17", "5", kWithRemainder}, "3 Rest 7", "fact-error"},
        {{Div, "23", "5", kWithRemainder},
         "3 Rest 8",
         "fact-error",
         "5 passt 4-mal in 23, nicht 3-mal"},
        {{Div, "17", "5"}, "3,2", "remainder-as-decimals"},
        {{Div, "23", "4"}, "5,3", "remainder-as-decimals"},
        {{Div, "17", "5", kWithRemainder}, "3,2", "remainder-as-decimals"},
        {{Div, "3", "0,4", kSchool}, "0,75", "comma-not-shifted"},
        {{Div, "12,75", "1,5", kSchool}, "0,85", "comma-not-shifted"},
        {{Div, "6", "0,8", kSchool}, "0,75", "comma-not-shifted"},
        {{Div, "0,5", "2", kSchool}, "0,2", "stopped-at-remainder"},
        {{Div, "1,5", "4", kSchool}, "0,3", "stopped-at-remainder"},
        {{Div, "1", "3"}, "0,333", "period-missing"},
        {{Div, "1", "6"}, "0,(16)", "period-wrong"},
        {{Div, "1", "6", kSchool}, "0,16 Periode 16", "period-wrong"},
        {{Div, "5", "6"}, "0,(83)", "period-wrong"},
        // The comma alone says less than the mistake of the method that also gives it.
        {{Div, "4,2", "0,07", kSchool}, "600", "decimal-places"},
        {{Div, "12,75", "1,5", kSchool}, "85", "decimal-places"},
        {{Div, "1,7", "0,5", kSchool}, "3 Rest 2", "unknown"},
        {{Add, "478", "256"}, "5", "unknown"},
    };
    for (const Case& c : cases) {
        const Verdict verdict = VerdictOn(c.task, c.answer);
        SCOPED_TRACE(Describe(c.task, c.answer));
        EXPECT_FALSE(verdict.correct);
        ASSERT_EQ(verdict.findings.size(), 1u) << Ids(verdict).join(u' ').toStdString();
        EXPECT_EQ(MistakeId(verdict.findings[0].mistake).toStdString(), c.id);
        EXPECT_TRUE(verdict.findings[0].text.contains(QString::fromUtf8(c.says)))
            << verdict.findings[0].text.toStdString();
    }
}

TEST(Diagnosis, SaysWhatIsExpectedAndEchoesTheAnswer) {
    struct Case {
        Given task;
        const char* answer;
        const char* expected;
        const char* echoed;
    };
    const Case cases[] = {
        {{Add, "478", "256"}, "624", "734", "624"},
        {{Sub, "1300", "522"}, "0778", "778", "0778"},
        {{Mul, "2,5", "0,4"}, "1", "1,00", "1"},
        {{Mul, "145,8", "14,03"}, "2045.574", "2045,574", "2045,574"},
        {{Div, "17", "5", kWithRemainder}, "3 r 2", "3 Rest 2", "3 Rest 2"},
        {{Div, "20", "5", kWithRemainder}, "4", "4", "4"},
        {{Div, "80", "6"}, "13,(3)", "13,3 Periode 3", "13,3 Periode 3"},
        {{Div, "1", "6"}, "0,1 Periode 6", "0,16 Periode 6", "0,16 Periode 6"},
        {{Div, "12,75", "1,5", kSchool}, "8,5", "8,5", "8,5"},
        {{Add, "3,5", "12,25"}, "15,75", "15,75", "15,75"},
    };
    for (const Case& c : cases) {
        const Verdict verdict = VerdictOn(c.task, c.answer);
        EXPECT_EQ(verdict.expected.toStdString(), c.expected) << Describe(c.task, c.answer);
        EXPECT_EQ(verdict.answer.toStdString(), c.echoed) << Describe(c.task, c.answer);
    }
}

// Right answers in every form a pupil writes them; nothing is named for them.
TEST(Diagnosis, JudgesRightAnswersRight) {
    struct Case {
        Given task;
        const char* answer;
    };
    const Case cases[] = {
        {{Add, "478", "256"}, "734"},
        {{Add, "345+278", "99"}, "722"},
        {{Add, "3,5", "12,25"}, "15.75"},
        {{Add, "999", "1"}, "1000"},
        {{Add, "9+9+9+9", "9"}, "45"},
        {{Sub, "572", "149"}, "423"},
        {{Sub, "572", "149", kComplement}, "423"},
        {{Sub, "1300", "522"}, "778"},
        {{Sub, "12,5", "3,75"}, "8,75"},
        {{Sub, "5", "5"}, "0"},
        {{Mul, "145,8", "14,03"}, "2045,574"},
        {{Mul, "2,5", "0,4"}, "1,00"},
        {{Mul, "2,5", "0,4"}, "1"},
        {{Mul, "999999999", "999999999"}, "999999998000000001"},
        {{Mul, "0,05", "0,02"}, "0,001"},
        {{Div, "1458", "9"}, "162"},
        {{Div, "408", "4"}, "102"},
        {{Div, "1", "8"}, ",125"},
        {{Div, "1", "3"}, "0,(3)"},
        {{Div, "1", "3"}, "0,3 Periode 3"},
        {{Div, "1", "3"}, "0,33 (Periode 3)"},
        {{Div, "1", "3"}, "0,(33)"},
        {{Div, "1", "7"}, "0,142857 Periode 142857"},
        {{Div, "9140", "95"}, "96,(210526315789473684)"},
        {{Div, "17", "5"}, "3,4"},
        {{Div, "17", "5"}, "3 Rest 2"},
        {{Div, "17", "5", kWithRemainder}, "3 Rest 2"},
        {{Div, "17", "5", kWithRemainder}, "3 R 2"},
        {{Div, "17", "5", kWithRemainder}, "3,4"},
        {{Div, "0", "5"}, "0"},
        {{Div, "2147483647", "3"}, "715827882,(3)"},
        {{Div, "12,75", "1,5", kSchool}, "8,5"},
        {{Div, "16", "0,25", kSchool}, "64"},
        {{Div, "1", "0,3", kSchool}, "3,(3)"},
        {{Div, "1", "0,999999999", kSchool}, "1,(000000001)"},
    };
    for (const Case& c : cases) {
        const Verdict verdict = VerdictOn(c.task, c.answer);
        EXPECT_TRUE(verdict.correct)
            << Describe(c.task, c.answer) << " expected " << verdict.expected.toStdString();
        EXPECT_TRUE(verdict.findings.empty()) << Describe(c.task, c.answer);
    }
}

// Answers no typical mistake and no single slip leads to.
TEST(Diagnosis, NamesNothingForNoise) {
    struct Case {
        Given task;
        const char* answer;
    };
    const Case cases[] = {
        {{Add, "478", "256"}, "111"},
        {{Add, "478", "256"}, "7340000"},
        {{Sub, "1300", "522"}, "4"},
        {{Mul, "37", "24"}, "1"},
        {{Mul, "145,8", "14,03"}, "17"},
        {{Div, "408", "4"}, "77"},
        {{Div, "17", "5", kWithRemainder}, "9 Rest 9"},
        {{Div, "1", "7"}, "0,(3)"},
    };
    for (const Case& c : cases) {
        const Verdict verdict = VerdictOn(c.task, c.answer);
        EXPECT_FALSE(verdict.correct) << Describe(c.task, c.answer);
        EXPECT_EQ(Ids(verdict), QStringList{"unknown"}) << Describe(c.task, c.answer);
    }
}

// A single slip is told with the step it happened in, where only one step
// explains the answer; otherwise in general words (a remainder one too large
// comes from the product as well as from the difference).
TEST(Diagnosis, NamesTheStepOfASlip) {
    struct Case {
        Given task;
        const char* answer;
        const char* step;
    };
    const Case cases[] = {
        {{Mul, "7", "8"}, "54", "7 · 8 ist 56, nicht 54"},
        {{Mul, "37", "4"}, "158", "3 · 4 + 2 ist 14, nicht 15"},
        {{Add, "478", "256"}, "744", "7 + 5 + 1 ist 13, nicht 14"},
        {{Sub, "572", "149"}, "413", "6 − 4 ist 2, nicht 1"},
        {{Div, "17", "5", kWithRemainder}, "3 Rest 7", nullptr},
    };
    for (const Case& c : cases) {
        const Verdict verdict = VerdictOn(c.task, c.answer);
        ASSERT_EQ(verdict.findings.size(), 1u) << Describe(c.task, c.answer);
        EXPECT_EQ(verdict.findings[0].mistake, Mistake::FactError) << Describe(c.task, c.answer);
        const TaskNumbers numbers =
            ReadPracticeTask(c.task.operation, QString::fromUtf8(c.task.first),
                             QString::fromUtf8(c.task.second), c.task.options);
        EXPECT_EQ(verdict.findings[0].text,
                  c.step ? QStringLiteral("Du hast dich bei einer einzelnen Rechnung vertan: %1. "
                                          "Alles andere ist richtig.")
                               .arg(QString::fromUtf8(c.step))
                         : MistakeText(Mistake::FactError, numbers))
            << Describe(c.task, c.answer);
    }
}
