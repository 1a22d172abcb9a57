#include "harness.h"

#include "practice/task.h"
#include "redraw/countries.h"
#include "redraw/methods.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {
// Longer inputs say nothing new: the multiplication stops at nine digits, and
// the division reads 32-bit numbers; leading blanks and zeros need only a few.
constexpr std::size_t kMaxInput = 96;
} // namespace

Fields SplitInput(const std::uint8_t* data, std::size_t size) {
    const char* begin = reinterpret_cast<const char*>(data);
    const char* end = begin + std::min(size, kMaxInput);
    // A field holds one line of typed text: no line breaks, no NUL characters.
    const auto separator = [](char c) { return c == '\n' || c == '\0'; };
    const char* split = std::find_if(begin, end, separator);
    const char* rest = split == end ? end : split + 1;
    const char* stop = std::find_if(rest, end, separator);
    Fields fields;
    fields.text1 = QString::fromUtf8(begin, split - begin);
    fields.text2 = QString::fromUtf8(rest, stop - rest);
    return fields;
}

void CheckEveryCountrysForms(schriftlich::Mode mode, const Fields& fields) {
    using namespace schriftlich;
    for (const Notation& notation : Notations()) {
        if (notation.country == Country::Germany) continue; // the fuzzer's own oracle checks it
        const CountryForms& forms = FormsOf(notation.country);
        const std::size_t count = mode == Mode::Division         ? forms.division.size()
                                  : mode == Mode::Multiplication ? forms.multiplication.size()
                                                                 : 1;
        for (std::size_t form = 0; form < count; ++form) {
            TaskInput task(mode, fields.text1, fields.text2);
            SetCountry(task, notation.country);
            if (mode == Mode::Division) task.division.layout = forms.division[form].layout;
            if (mode == Mode::Multiplication)
                task.multiplication.layout = forms.multiplication[form].layout;
            const std::string where = " (" + notation.code.toStdString() + ")";
            try {
                const WorksheetDrawing drawn = LayOutWorksheet(task);
                const std::optional<Working> work = WorkOf(task);
                if (drawn.facts && !work) Fail(fields, "drawn, but no working of its own" + where);
                if (drawn.facts && work && !drawn.facts->answer.cut &&
                    work->answer != drawn.facts->answer)
                    Fail(fields, "the working's answer is not the sheet's" + where);
            } catch (const EConvertError&) {
                // refused, as the German sheet may refuse it too
            } catch (const std::exception& e) {
                Fail(fields, std::string("unexpected exception: ") + e.what() + where);
            }
        }
    }
}

schriftlich::Picture DrawWorksheet(schriftlich::Mode mode, const Fields& fields,
                                   schriftlich::DrawOps& ops) {
    return DrawWorksheet(schriftlich::TaskInput{mode, fields.text1, fields.text2}, ops);
}

schriftlich::Picture DrawWorksheet(const schriftlich::TaskInput& task, schriftlich::DrawOps& ops) {
    using namespace schriftlich;
    if (kPixels) return Redraw(task, &ops);
    const WorksheetDrawing layout = LayOutWorksheet(task, &ops);
    return Picture{QImage(), layout.drawn, layout.bounds, layout.facts, layout.steps, QRect()};
}

void CheckReadsAlike(const Fields& fields, const schriftlich::TaskInput& task,
                     const schriftlich::EConvertError* refused, bool drawn) {
    using namespace schriftlich;
    std::optional<QString> checkRefused; // the words of a text refused as no number
    bool read = false;
    try {
        ReadPracticeTask(CheckedNumbers(task));
        read = true;
    } catch (const EConvertError& e) {
        checkRefused = e.Message();
    } catch (const RefusedOperand&) {
    }
    if (refused && refused->Kind() != Refused::Other && checkRefused != refused->Message())
        Fail(fields, "the worksheet refuses " + Quoted(refused->Message()) + ", the check " +
                         (checkRefused ? Quoted(*checkRefused) : std::string("does not")));
    if (!refused && checkRefused)
        Fail(fields, "the check refuses " + Quoted(*checkRefused) + ", the worksheet does not");
    if (drawn && !read) Fail(fields, "the worksheet is drawn, but the check cannot read its task");
}

std::string Quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

void Fail(const Fields& fields, const std::string& what) {
    std::fprintf(stderr, "\n*** broken: %s\n    text1 = %s\n    text2 = %s\n\n", what.c_str(),
                 Quoted(fields.text1).c_str(), Quoted(fields.text2).c_str());
    std::fflush(stderr);
    std::abort();
}

bool AllWhite(const QImage& image) {
    // Compared by Qt itself: a pixel loop here would be instrumented for coverage
    // and cost more than the redraw.
    static const QImage white = [] {
        QImage sheet(kSheetSize, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        return sheet;
    }();
    return image == white;
}

} // namespace fuzz

// The canvas measures text with the application's fonts, so a Qt application
// must exist before the first redraw; the offscreen platform needs no display.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}
