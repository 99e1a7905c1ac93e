// Opening the address overview in each sort order and the pick list after a text search, on a full address
// book (32,767 addresses), beside a plain program's work, measured alternately: read the file in 64 KiB blocks
// and sort its 32,767 records as strings.
#include "address_sample.h"
#include "plain_read.h"

#include "addresses/address_file.h"
#include "addresses/address_state.h"
#include "addresses/adrueb.h"
#include "addresses/adrwahl.h"
#include "core/file_io.h"
#include "core/persisted_settings.h"
#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "ui/program.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;

// Acts on the open dialog once: clicks a control (0: none) and ends it.
struct OneStep : platform::InputDriver {
    int control = 0;
    Clock::duration clicked{};
    double mostInUse = 0; // the most the allocations held with the dialog open
    bool step(platform::Dialog* active, platform::MainWindow*) override {
        if (active == nullptr)
            return false;
        if (control != 0) {
            const auto start = Clock::now();
            active->userClick(control);
            clicked = Clock::now() - start;
        }
        mostInUse = std::max(mostInUse, bench::heapInUseMiB());
        active->end(1);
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

// The yardstick: the file read in 64 KiB blocks, its records made strings and sorted.
void readAndSortRecords(const std::filesystem::path& file) {
    std::vector<char> bytes(std::filesystem::file_size(file));
    core::FileHandle handle(file, O_RDONLY);
    std::size_t have = 0;
    for (ssize_t got; have < bytes.size() &&
                      (got = ::read(handle.fd(), bytes.data() + have, std::min<std::size_t>(64 * 1024, bytes.size() - have))) > 0;)
        have += static_cast<std::size_t>(got);
    std::vector<std::string> lines;
    lines.reserve(have / addresses::kAddressRecordSize);
    for (std::size_t at = 0; at + addresses::kAddressRecordSize <= have; at += addresses::kAddressRecordSize)
        lines.emplace_back(bytes.data() + at, addresses::kAddressRecordSize);
    std::sort(lines.begin(), lines.end());
    benchmark::DoNotOptimize(lines.data());
}

// Sets up the program state over the full sample book and runs `operation`, which returns the time measured.
void measure(benchmark::State& state, const std::function<Clock::duration(OneStep&)>& operation) {
    const auto dir = bench::ensureAddressBook(addresses::kMaxAddresses);
    if (dir.empty()) {
        state.SkipWithError("cannot write the sample data");
        return;
    }
    OneStep driver;
    platform::FixedClock clock{{17, 12, 2026}};
    platform::HeadlessHost host{driver, clock};
    ui::Program& p = ui::program();
    p.host = &host;
    p.dir = core::DataDir(dir);
    p.settings = core::shippedSettings();
    const std::filesystem::path file = dir / addresses::kAddressFileName;
    const double inUseBefore = bench::heapInUseMiB();
    driver.mostInUse = inUseBefore;
    bench::PairedTimes times;
    for (auto _ : state)
        state.SetIterationTime(times.run([&] { readAndSortRecords(file); }, [&] { return operation(driver); }));
    times.report(state);
    state.counters["list_mib"] = driver.mostInUse - inUseBefore;
    p.host = nullptr;
}

// 104 opens sorted by name; 114 and 115 sort the open list again by town or by street.
void overview(benchmark::State& state) {
    const int sortButton = static_cast<int>(state.range(0));
    measure(state, [sortButton](OneStep& driver) {
        driver.control = sortButton == 104 ? 0 : sortButton;
        ui::program().dialogMode = ui::mode::kAddressOverview;
        const auto start = Clock::now();
        addresses::openAddressOverview();
        return sortButton == 104 ? Clock::now() - start : driver.clicked;
    });
}

// The pick list after a text search: range 0 a text in one address of seven (the remark), 1 a text no
// address holds (every field of every address compared).
void textSearch(benchmark::State& state) {
    const char* text = state.range(0) == 0 ? "r\xFC"
                                             "ckruf"
                                           : "zzz";
    measure(state, [text](OneStep& driver) {
        driver.control = 0;
        addresses::addressState().searchText = text;
        ui::program().dialogMode = ui::mode::kTextSearchPick;
        const auto start = Clock::now();
        addresses::openPickList(nullptr);
        return Clock::now() - start;
    });
}

} // namespace

BENCHMARK(overview)->Arg(104)->Arg(114)->Arg(115)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(textSearch)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
