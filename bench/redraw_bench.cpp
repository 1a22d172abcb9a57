// What one keystroke costs: a complete redraw against the floor of a redraw that
// only creates, clears, presents and releases its surface.
#include "app/falgebra.h"
#include "division/analysis.h"
#include "output/export.h"
#include "redraw/countries.h"
#include "redraw/redraw.h"

#include <QApplication>
#include <QPainter>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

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
        const Picture picture = Redraw(TaskInput{Mode::Division, "0", "143", kPaintBox});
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
    // Another country's sheet in its own form of that name.
    Country country = Country::Germany;
    const char* form = nullptr;

    TaskInput At(StageView view = {}) const {
        TaskInput task{mode, text1, text2, kPaintBox, view};
        task.division.layout = layout;
        if (country != Country::Germany) {
            SetCountry(task, country);
            if (form) SetForm(task, QString::fromLatin1(form));
        }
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
    // The English forms: the long division's 26 steps on smaller digits, the bus
    // stop, the long multiplication's nine rows, the columns with their carries.
    {"division 1458 : 9 us long", Mode::Division, "1458", "9", kCompact, Country::UnitedStates},
    {"division 1 : 97 us long", Mode::Division, "1", "97", kCompact, Country::UnitedStates},
    {"division 1 : 97 gb bus stop", Mode::Division, "1", "97", kCompact, Country::UnitedKingdom},
    {"multiplication 999999999 * 999999999 us", Mode::Multiplication, "999999999", "999999999",
     kCompact, Country::UnitedStates},
    {"addition 345+278 + 99 gb", Mode::Addition, "345+278", "99", kCompact, Country::UnitedKingdom},
    {"subtraction 1300 - 522 us", Mode::Subtraction, "1300", "522", kCompact,
     Country::UnitedStates},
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

// The device pixel ratios of common desktop scales: 100 % to 300 %.
const qreal kRatios[] = {1, 1.25, 1.5, 2, 2.5, 3};

// One redraw at a device pixel ratio, as the window's paint box asks for it: the
// worksheet drawn by the render library at that ratio. The copy of the picture
// onto the screen that follows is plain memory traffic in proportion to the
// pixels and is left out. Not inlined, so that an instruction counter can count
// exactly this (see scripts/bench-instructions).
[[gnu::noinline]] void RedrawAtRatio(const Sheet& sheet, qreal ratio) {
    benchmark::DoNotOptimize(RenderImage(sheet.At(), ratio));
}

void BM_ScaledRedraw(benchmark::State& state) {
    const Sheet& sheet = kSheets[state.range(0)];
    const qreal ratio = kRatios[state.range(1)];
    state.SetLabel(sheet.name);
    // The first redraw at a ratio also meets its glyphs for the first time.
    RenderImage(sheet.At(), ratio);
    for (auto _ : state)
        RedrawAtRatio(sheet, ratio);
}
BENCHMARK(BM_ScaledRedraw)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kSheets) - 1, 1),
                   benchmark::CreateDenseRange(0, std::size(kRatios) - 1, 1)});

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

// The usual console output, and after it the cost of the scaled redraws per
// device pixel against ratio 1: time / (ratio² × time at ratio 1), from the
// medians when the benchmarks are repeated. Processor time: on a machine shared
// with other work the clock also counts the waits for a processor.
class RatioTable : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_name.function_name != "BM_ScaledRedraw" || run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            int sheet = 0;
            int ratio = 0;
            if (std::sscanf(run.run_name.args.c_str(), "%d/%d", &sheet, &ratio) != 2) continue;
            // Seconds per redraw.
            times_[{sheet, ratio}] =
                run.cpu_accumulated_time / double(run.iterations > 0 ? run.iterations : 1);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (times_.empty()) return;
        std::string table =
            "\nScaled redraws: processor time per redraw at each device pixel ratio, and in\n"
            "brackets time / (ratio\u00B2 \u00D7 time at ratio 1); the aim is at "
            "most 1.25.\n\n";
        char cell[64];
        std::snprintf(cell, sizeof cell, "%-40s", "");
        table += cell;
        for (const qreal ratio : kRatios) {
            std::snprintf(cell, sizeof cell, "%17.2f", ratio);
            table += cell;
        }
        table += '\n';
        for (std::size_t sheet = 0; sheet < std::size(kSheets); ++sheet) {
            std::snprintf(cell, sizeof cell, "%-40s", kSheets[sheet].name);
            table += cell;
            const auto one = times_.find({int(sheet), 0});
            for (std::size_t r = 0; r < std::size(kRatios); ++r) {
                const auto it = times_.find({int(sheet), int(r)});
                if (it == times_.end()) {
                    std::snprintf(cell, sizeof cell, "%17s", "-");
                } else if (one == times_.end()) {
                    std::snprintf(cell, sizeof cell, "%9.3f ms       ", it->second * 1e3);
                } else {
                    const double perPixel = it->second / (kRatios[r] * kRatios[r] * one->second);
                    std::snprintf(cell, sizeof cell, "%9.3f ms (%4.2f)", it->second * 1e3,
                                  perPixel);
                }
                table += cell;
            }
            table += '\n';
        }
        GetOutputStream() << table << std::flush;
    }

private:
    std::map<std::pair<int, int>, double> times_; // (sheet, ratio) -> seconds
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioTable reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
