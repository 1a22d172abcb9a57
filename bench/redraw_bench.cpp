// What one keystroke costs: a complete redraw against the floor of a redraw that
// only creates, clears, presents and releases its surface.
#include "app/falgebra.h"
#include "division/analysis.h"
#include "redraw/redraw.h"

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <benchmark/benchmark.h>

using namespace schriftlich;

namespace {

const QSize kPaintBox = kSheetSize;

// The window's paint box shows the picture by painting it; the benchmark paints
// it onto an image of the same size.
QImage& Screen() {
    static QImage screen(kPaintBox, QImage::Format_RGB32);
    return screen;
}

void Present(const Picture& picture) {
    QPainter painter(&Screen());
    painter.drawImage(0, 0, picture.image);
}

void BM_BlankRedraw(benchmark::State& state) {
    for (auto _ : state) {
        const Picture picture = Redraw(Task{Mode::Division, "0", "143", kPaintBox});
        Present(picture);
    }
}
BENCHMARK(BM_BlankRedraw);

struct Sheet {
    const char* name;
    Mode mode;
    const char* text1;
    const char* text2;
    DivisionLayout layout;

    Task At(StageView view = {}) const {
        Task task{mode, text1, text2, kPaintBox, view};
        task.division.layout = layout;
        return task;
    }
};

constexpr DivisionLayout kCompact = DivisionLayout::Compact;
const Sheet kSheets[] = {
    {"multiplication 145,8 * 14,03", Mode::Multiplication, "145,8", "14,03", kCompact},
    {"multiplication 999999999 * 999999999", Mode::Multiplication, "999999999", "999999999",
     kCompact},
    {"division 1458 : 143", Mode::Division, "1458", "143", kCompact},
    {"division 1 : 97", Mode::Division, "1", "97", kCompact},
    // The school form: squared paper, a text per digit, 26 steps in three columns.
    {"division 1458 : 9 school", Mode::Division, "1458", "9", DivisionLayout::School},
    {"division 1 : 97 school", Mode::Division, "1", "97", DivisionLayout::School},
};

void BM_Redraw(benchmark::State& state) {
    const Sheet& sheet = kSheets[state.range(0)];
    state.SetLabel(sheet.name);
    for (auto _ : state) {
        const Picture picture = Redraw(sheet.At());
        Present(picture);
    }
}
BENCHMARK(BM_Redraw)->DenseRange(0, std::size(kSheets) - 1);

// One key in the step mode: the stage laid out once to find the newest step,
// then painted with its marker (the last stage, so as much as the whole sheet).
void BM_MarkedStage(benchmark::State& state) {
    const Sheet& sheet = kSheets[state.range(0)];
    state.SetLabel(sheet.name);
    const int last = Redraw(sheet.At()).steps;
    for (auto _ : state) {
        const Picture picture = Redraw(sheet.At(StageView{last, true}));
        Present(picture);
    }
}
BENCHMARK(BM_MarkedStage)->DenseRange(0, std::size(kSheets) - 1);

// A click on the other mode while the fields hold the old mode's operands: the
// title, two changed fields and the switch itself, three redraws in the window.
void BM_ModeSwitch(benchmark::State& state) {
    TFalgebra form;
    form.show();
    int redraws = 0;
    QObject::connect(&form, &TFalgebra::redrawn, [&redraws] { ++redraws; });
    int mode = form.ModeChoice()->ItemIndex();
    for (auto _ : state) {
        mode = 1 - mode;
        form.ModeChoice()->Item(mode)->click();
    }
    state.counters["redraws_per_switch"] = double(redraws) / double(state.iterations());
}
BENCHMARK(BM_ModeSwitch);

void BM_Analyse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseQuotient(1, 199));
}
BENCHMARK(BM_Analyse);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
