#include "app/application.h"
#include "redraw/redraw.h"

#include <gtest/gtest.h>
#include <ostream>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace schriftlich;

namespace {

struct TitleCase {
    const char16_t* programPath;
    const char16_t* title;
};

// The caption of every error box comes from the program file's name.
const TitleCase kTitles[] = {
    {u"/usr/bin/schriftlich", u"schriftlich"},
    {u"C:/x/SCHRIFT.LICH.exe", u"Schrift"},
    {u"ABC", u"Abc"},
    {u"/opt/Falgebra.exe", u"Falgebra"},
    {u"/opt/ÜBUNG", u"Übung"},
    {u"/home/a.b/tool", u"tool"}, // a dot in a folder does not count
    {u"/home/x/.hidden", u""},    // everything from the first "." on goes
    {u"/home/x/Q", u"Q"},
    {u"", u""},
};

TEST(ApplicationTitleTest, NameWithoutFolderAndExtensionsOnlyFirstCharacterKeepsItsCase) {
    for (const TitleCase& c : kTitles) {
        const QString path = QString::fromUtf16(c.programPath);
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ApplicationTitle(path), QString::fromUtf16(c.title));
    }
}

struct ReportCase {
    const char16_t* message;
    const char16_t* text;
};

// The box adds a final "." only after a character that sorts after "." by code.
const ReportCase kReports[] = {
    {u"'abc' is not a valid integer value", u"'abc' is not a valid integer value."},
    {u"Out of memory", u"Out of memory."},
    {u"Error 42", u"Error 42."},
    {u"Done.", u"Done."},
    {u"quoted '12a5'", u"quoted '12a5'"}, // "'" sorts before "."
    {u"a-", u"a-"},                       // "-" sorts before "."
    {u"a/", u"a/."},                      // "/" is the first code after "."
    {u"Größe ü", u"Größe ü."},
    {u"", u""},
};

TEST(ErrorReportTextTest, AppendsAPeriodAfterCharactersThatSortAfterIt) {
    for (const ReportCase& c : kReports) {
        const QString message = QString::fromUtf16(c.message);
        SCOPED_TRACE(message.toStdString());
        EXPECT_EQ(ErrorReportText(message), QString::fromUtf16(c.text));
    }
}

struct CentreCase {
    QSize screen;
    QSize window;
    QPoint topLeft;
};

const CentreCase kCentres[] = {
    {{1280, 1024}, {1022, 690}, {129, 167}},
    {{1920, 1080}, {1028, 719}, {446, 180}}, // odd differences are truncated
    {{1024, 768}, {1030, 719}, {0, 24}},     // never left of the screen
    {{800, 600}, {1030, 719}, {0, 0}},
};

TEST(CentredPositionTest, HalfTheDifferenceTruncatedAndNeverNegative) {
    for (const CentreCase& c : kCentres) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        EXPECT_EQ(CentredPosition(c.screen, c.window), c.topLeft);
    }
}

} // namespace
