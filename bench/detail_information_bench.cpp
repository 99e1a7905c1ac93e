// The detail information of one position with 32,000 prices: opening the dialog and each of its ten views, on
// the headless host and on the Qt host, beside the time to read the same files in plain 64 KiB blocks.
#include "plain_read.h"
#include "sample_data.h"

#include "core/persisted_settings.h"
#include "evaluation/aktges.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/recording_surface.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_run.h"
#include "ui/program.h"

#include <QApplication>
#include <QStyleFactory>

#include <benchmark/benchmark.h>

namespace {

using bench::Clock;
using bench::secondsOf;

constexpr bench::SampleData kSample{1, 32000, 1};

// In the detail dialog: clicks `button` once (0: none), timing it, then ends the dialog. Any dialog the click
// opens (the chart window, the overall overview) is painted and closed at its first wait for input.
struct ViewDriver : platform::InputDriver {
    int button = 0;
    bool onQt = false; // paints through Qt's event loop, else on a recording surface
    bool clicked = false;
    Clock::duration clickTime{};
    Clock::duration paintTime{}; // the detail dialog drawn once, its list with it

    bool step(platform::Dialog* active, platform::MainWindow*) override {
        if (active == nullptr)
            return false;
        const auto paintStart = Clock::now();
        if (onQt) {
            QApplication::processEvents();
        } else {
            platform::RecordingSurface surface;
            active->paint(surface);
        }
        if (active->name() == "AKTGES" && !clicked)
            paintTime = Clock::now() - paintStart;
        if (active->name() != "AKTGES") {
            active->end(0);
            return true;
        }
        if (button != 0 && !clicked) {
            clicked = true;
            const auto start = Clock::now();
            active->userClick(button);
            clickTime = Clock::now() - start;
        }
        active->end(0);
        return true;
    }
    void pump(platform::Dialog&) override {}
    platform::BoxResult answer(platform::BoxIcon, std::string_view, std::string_view, platform::BoxButtons) override {
        return platform::BoxResult::Ok;
    }
    void opened(const platform::Dialog&) override {}
    void ended(const platform::Dialog&, int) override {}
    void transcript(std::string_view) override {}
};

ViewDriver gDriver;
platform::FixedClock gClock{{17, 12, 2026}};

// Range 0 opens the dialog; any other range is the button of a view, clicked in the open dialog.
void measure(benchmark::State& state, platform::Host& host) {
    const auto dir = bench::ensureSampleData(kSample);
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    ui::Program& p = ui::program();
    p.host = &host;
    p.dir = core::DataDir(dir);
    p.settings = core::shippedSettings();
    // The yardstick: a plain read of the position's files and the dialog drawing its list once (timed inside
    // the run, on the same host), measured alternately with the operation.
    const auto files = bench::sampleFiles(dir);
    const int button = static_cast<int>(state.range(0));
    bench::PairedTimes times;
    for (auto _ : state) {
        const auto readStart = Clock::now();
        benchmark::DoNotOptimize(bench::plainRead(files));
        const auto read = Clock::now() - readStart;
        gDriver.button = button;
        gDriver.clicked = false;
        p.dialogMode = ui::mode::kPositionDetail;
        p.currentPositionIndex = 0;
        const auto start = Clock::now();
        evaluation::openPositionDetail(nullptr);
        const auto opened = Clock::now() - start;
        const auto time = button == 0 ? opened : gDriver.clickTime;
        state.SetIterationTime(secondsOf(time));
        times.record(secondsOf(read + gDriver.paintTime), secondsOf(time));
    }
    times.report(state);
    p.host = nullptr;
}

void detailDialog(benchmark::State& state) {
    gDriver.onQt = false;
    platform::HeadlessHost host{gDriver, gClock};
    measure(state, host);
}

// The same on the Qt host (offscreen without a display), each window painted before it closes.
void detailQtDialog(benchmark::State& state) {
    gDriver.onQt = true;
    platform::qt::QtHost host{gClock, &gDriver};
    measure(state, host);
}

// 0: opening; 110: the overall overview; 112 to 120: the charts (month, year, visible lines, signs, highest,
// lowest, gains, losses, both).
void views(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(0);
    for (int button = 110; button <= 120; ++button)
        if (button != 111)
            benchmark->Arg(button);
}

} // namespace

// Each iteration opens the dialog, also for a view: a fixed count keeps the run short.
BENCHMARK(detailDialog)->Apply(views)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(detailQtDialog)->Apply(views)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    platform::qt::prepareQtEnvironment();
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::qt::registerFontFaces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
