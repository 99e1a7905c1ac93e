// Opening the purchase, sales and stock lists of a depot of 32,000 entries whose 500 positions have 32,000
// prices each, beside the time to read the entry file and the price files in plain 64 KiB blocks (what the
// stock list must read), measured alternately.
#include "plain_read.h"
#include "sample_data.h"

#include "core/fixed_text.h"
#include "depots/aktdpl.h"
#include "depots/depot_file.h"
#include "depots/depot_lists.h"
#include "depots/entry_file.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/input_driver.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_run.h"
#include "positions/position_file.h"
#include "ui/program.h"

#include <QApplication>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace {

constexpr int kPositions = 500;
constexpr int kPrices = 32000;
constexpr int kEntries = 32000;
constexpr char kDepotNumber[] = "BENCH1";

// The price sample with a depot beside it: its position and price files linked in, the depot file and an
// entry file of kEntries entries on those positions, two in five of them sold.
std::filesystem::path ensureDepotSample() {
    const bench::SampleData prices{kPositions, kPrices, 1};
    const auto source = bench::ensureSampleData(prices);
    if (source.empty())
        return {};
    const auto dir = std::filesystem::temp_directory_path() / "tickora-bench-depot-500x32000-32000";
    if (std::filesystem::exists(dir / "complete"))
        return dir;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& file : std::filesystem::directory_iterator(source))
        if (file.path().filename() != "complete")
            std::filesystem::create_hard_link(file.path(), dir / file.path().filename());

    const core::DataDir data(dir);
    depots::DepotRecord depot;
    core::setFieldText(depot.number, kDepotNumber, 1);
    core::setFieldText(depot.designation, "Messdepot", 1);
    if (depots::insertDepot(data, depot).status != core::FileStatus::ok)
        return {};
    std::vector<positions::PositionRecord> records;
    bench::require(positions::readPositions(data, records) == core::FileStatus::ok, "reading the positions");
    std::mt19937 random(7);
    const auto cents = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<depots::DepotEntry> entries;
    for (int i = 0; i < kEntries; ++i) {
        depots::DepotEntry entry = depots::emptyEntry();
        entry.position = records[static_cast<std::size_t>(i % kPositions)].name;
        entry.purchase.quantity = depots::amountField(cents(1, 1000) * 100);
        entry.purchase.price = depots::amountField(cents(1000, 50000));
        entry.purchase.fees[0] = depots::amountField(cents(0, 20000));
        depots::setSideDate(entry.purchase, {static_cast<std::int16_t>(1 + i % 28), 3, 1995});
        if (i % 5 < 2) {
            entry.sale.quantity = entry.purchase.quantity;
            entry.sale.price = depots::amountField(cents(1000, 50000));
            entry.sale.fees[0] = depots::amountField(cents(0, 20000));
            depots::setSideDate(entry.sale, {static_cast<std::int16_t>(1 + i % 28), 4, 2026});
        }
        entries.push_back(entry);
    }
    if (depots::appendEntries(data, depots::entryFileName(kDepotNumber), entries) != core::FileStatus::ok)
        return {};
    std::ofstream(dir / "complete") << "depot sample\n";
    return dir;
}

std::vector<std::filesystem::path> filesInvolved(const std::filesystem::path& dir) {
    const core::DataDir data(dir);
    std::vector<std::filesystem::path> files{*data.find(depots::entryFileName(kDepotNumber))};
    for (const auto& file : bench::sampleFiles(dir))
        files.push_back(file);
    return files;
}

// The most the allocations held while a list was there.
double gMostInUse = 0;
void noteInUse() {
    gMostInUse = std::max(gMostInUse, bench::heapInUseMiB());
}

template <class Operation> void measure(benchmark::State& state, Operation&& operation) {
    const auto dir = ensureDepotSample();
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    const auto kind = static_cast<depots::ListKind>(state.range(0));
    const auto files = filesInvolved(dir);
    const double inUseBefore = bench::heapInUseMiB();
    gMostInUse = inUseBefore;
    bench::PairedTimes times;
    for (auto _ : state) {
        bool ok = true;
        state.SetIterationTime(times.run([&] { benchmark::DoNotOptimize(bench::plainRead(files)); },
                                         [&] { ok = operation(core::DataDir(dir), kind); }));
        if (!ok) {
            state.SkipWithError("the operation failed");
            return;
        }
    }
    times.report(state);
    // what the open list holds: the allocations with the list built (or its dialog open) over those before
    state.counters["list_mib"] = gMostInUse - inUseBefore;
}

// The lines and totals of a list.
void depotList(benchmark::State& state) {
    measure(state, [](const core::DataDir& data, depots::ListKind kind) {
        const auto list = depots::buildDepotList(data, depots::entryFileName(kDepotNumber), kind);
        if (!list)
            return false;
        noteInUse();
        const depots::TotalsArea area = depots::totalsArea(kind, list->totals);
        benchmark::DoNotOptimize(area.gain.data());
        return !list->lines.empty();
    });
}

// Ends every dialog at its first wait for input; on the Qt host once the pending painting is done.
struct Closer : platform::InputDriver {
    bool step(platform::Dialog* active, platform::MainWindow*) override {
        if (active == nullptr)
            return false;
        if (QApplication::instance() != nullptr)
            QApplication::processEvents();
        noteInUse();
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

// The dialog as the menu opens it on `host`: the list built and put into the list box with the totals
// beside it.
void openListDialog(benchmark::State& state, platform::Host& host) {
    constexpr std::int16_t kFromMenu[] = {ui::mode::kPurchaseListFromMenu, ui::mode::kSalesListFromMenu,
                                          ui::mode::kStockListFromMenu};
    measure(state, [&](const core::DataDir& data, depots::ListKind kind) {
        ui::Program& p = ui::program();
        p.host = &host;
        p.dir = data;
        p.currentDepot = {kDepotNumber, "Messdepot", depots::entryFileName(kDepotNumber)};
        p.dialogMode = kFromMenu[static_cast<int>(kind)];
        depots::openDepotList(nullptr);
        return true;
    });
}

Closer gCloser;
platform::FixedClock gClock{{17, 12, 2026}};

void depotListDialog(benchmark::State& state) {
    platform::HeadlessHost host{gCloser, gClock};
    openListDialog(state, host);
}

// The same on the Qt host (offscreen without a display), painted before it closes.
void depotListQtDialog(benchmark::State& state) {
    platform::qt::QtHost host{gClock, &gCloser};
    openListDialog(state, host);
}

} // namespace

BENCHMARK(depotList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(depotListDialog)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(depotListQtDialog)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseManualTime();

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
