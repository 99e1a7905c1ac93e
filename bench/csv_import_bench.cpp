// Importing a broker's CSV file of 500 positions x 2,000 days (a million rows) beside the time to read the
// CSV file plainly in 64 KiB blocks. The program directory is a copy of the sample data; the CSV file gives
// every entry of every price file a new price, so that every day is replaced and every price file rewritten.
#include "plain_read.h"
#include "sample_data.h"

#include "core/file_io.h"
#include "core/fixed_text.h"
#include "exchange/csv_file.h"
#include "exchange/price_import.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace {

using bench::Clock;
using bench::secondsOf;

constexpr int kPositions = 500;
constexpr int kEntries = 2000;

void appendTwo(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

// "1.234,56": German digits with a thousands point.
void appendGermanPrice(std::string& out, std::int64_t hundredths) {
    const std::string whole = std::to_string(hundredths / 100);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += '.';
        out += whole[i];
    }
    out += ',';
    appendTwo(out, static_cast<int>(hundredths % 100));
}

// A CSV file as a German broker writes it: "Datum;Name;Schlusskurs;Zusatz", a row per position and day, the
// days of each position in a block, dates as DD.MM.YYYY. `shift` is added to every price in hundredths.
std::string brokerCsv(const std::filesystem::path& dir, std::int64_t shift) {
    const core::DataDir data(dir);
    std::vector<positions::PositionRecord> records;
    bench::require(positions::readPositions(data, records) == core::FileStatus::ok, "reading the positions");
    std::string csv = "Datum;Name;Schlusskurs;Zusatz\r\n";
    std::vector<positions::PriceEntry> entries;
    for (const positions::PositionRecord& record : records) {
        bench::require(positions::readPriceEntries(data, positions::priceFileName(record), entries) ==
                           core::FileStatus::ok,
                       "reading a price file");
        const std::string_view name = core::fieldText(record.name);
        for (const positions::PriceEntry& entry : entries) {
            const core::CalendarDay day = positions::entryDate(entry);
            appendTwo(csv, day.day);
            csv += '.';
            appendTwo(csv, day.month);
            csv += '.';
            csv += std::to_string(day.year);
            csv += ';';
            csv += name;
            csv += ';';
            const auto hundredths = static_cast<std::int64_t>(positions::priceOf(entry) * 100 + 0.5);
            appendGermanPrice(csv, std::min<std::int64_t>(hundredths + shift, positions::kLargestPriceHundredths));
            csv += ';';
            csv += core::fieldText(entry.sign);
            csv += "\r\n";
        }
    }
    return csv;
}

struct Fixture {
    std::filesystem::path sample;
    std::filesystem::path dir;    // a copy of the sample data that the imports change
    std::filesystem::path csv[2]; // two price sets, so that each import changes every entry
    std::string bytes[2];
};

// The least any CSV import does beyond the plain read: the file mapped and every line cut into its fields.
std::size_t plainSplit(const std::filesystem::path& csv) {
    exchange::MappedFile file;
    bench::require(file.open(csv) == exchange::CsvFileStatus::ok, "opening the CSV file");
    const std::string_view text = file.bytes();
    std::vector<std::string_view> fields;
    std::size_t total = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        fields.clear();
        for (std::size_t from = 0;;) {
            const std::size_t separator = line.find(';', from);
            fields.push_back(line.substr(from, separator - from));
            if (separator == std::string_view::npos)
                break;
            from = separator + 1;
        }
        total += fields.size();
        at = end + 1;
    }
    return total;
}

// Writing 500 new files of a price file's size and flushing each: what any lasting rewrite of them costs.
double plainWriteSeconds(const std::filesystem::path& dir, std::size_t size) {
    const std::string bytes(size, 'x');
    std::filesystem::create_directories(dir);
    const auto start = Clock::now();
    for (int i = 0; i < kPositions; ++i) {
        core::FileHandle file(dir / std::to_string(i), O_WRONLY | O_CREAT | O_TRUNC);
        const bool written = core::writeFully(file.fd(), bytes) && ::fsync(file.fd()) == 0;
        benchmark::DoNotOptimize(written);
    }
    const double seconds = secondsOf(Clock::now() - start);
    std::filesystem::remove_all(dir);
    return seconds;
}

const Fixture* fixture() {
    static const Fixture* made = [] {
        const auto sample = bench::ensureSampleData({kPositions, kEntries, 1});
        if (sample.empty())
            return static_cast<Fixture*>(nullptr);
        auto* f = new Fixture;
        f->sample = sample;
        f->dir = std::filesystem::temp_directory_path() / "tickora-bench-csv-import";
        for (int i = 0; i < 2; ++i) {
            f->csv[i] = f->dir.parent_path() / ("tickora-bench-prices-" + std::to_string(i) + ".csv");
            f->bytes[i] = brokerCsv(sample, 1 + i);
            std::ofstream(f->csv[i], std::ios::binary) << f->bytes[i];
        }
        return f;
    }();
    return made;
}

// The program directory with the sample's prices again, which both price sets change.
void layDirectory(const Fixture& f) {
    std::filesystem::remove_all(f.dir);
    std::filesystem::copy(f.sample, f.dir);
}

// Plans the import of a CSV file as the program does: the file mapped, not copied.
exchange::ImportPlan planFile(const core::DataDir& dir, const std::filesystem::path& csv) {
    exchange::MappedFile file;
    bench::require(file.open(csv) == exchange::CsvFileStatus::ok, "opening the CSV file");
    return exchange::planImport(dir, file.bytes(), {});
}

exchange::ImportPlan planFileRowByRow(const core::DataDir& dir, const std::filesystem::path& csv) {
    exchange::MappedFile file;
    bench::require(file.open(csv) == exchange::CsvFileStatus::ok, "opening the CSV file");
    return exchange::planImportRowByRow(dir, file.bytes(), {});
}

// Both yardsticks, the plain read and the plain split of the CSV file, each run once before every run of the
// operation (bench::PairedTimes), so that a change of load moves all three alike.
class Yardsticks {
public:
    explicit Yardsticks(const Fixture& f) : f_(f) {}

    // Returns the operation's seconds (for SetIterationTime).
    template <class Operation> double run(Operation&& operation) {
        const auto splitStart = Clock::now();
        benchmark::DoNotOptimize(plainSplit(f_.csv[0]));
        const double split = secondsOf(Clock::now() - splitStart);
        const double spent = byRead_.run([&] { benchmark::DoNotOptimize(bench::plainRead({f_.csv[0]})); },
                                         std::forward<Operation>(operation));
        bySplit_.record(split, spent);
        return spent;
    }

    void report(benchmark::State& state) const {
        state.counters["csv_mb"] = static_cast<double>(f_.bytes[0].size()) / 1e6;
        byRead_.report(state);
        bySplit_.report(state, "plain_split_ms", "ratio_to_split");
    }

private:
    const Fixture& f_;
    bench::PairedTimes byRead_, bySplit_;
};

// The fixture with the directory laid anew, or nullptr after skipping the benchmark.
const Fixture* prepare(benchmark::State& state) {
    const Fixture* f = fixture();
    if (!f)
        state.SkipWithError("cannot write the sample data");
    else
        layDirectory(*f);
    return f;
}

// Reading the CSV file, checking every row and forming all 500 new price files in memory.
void csvImportPlan(benchmark::State& state) {
    const Fixture* f = prepare(state);
    if (!f)
        return;
    const core::DataDir dir(f->dir);
    Yardsticks times(*f);
    for (auto _ : state) {
        exchange::ImportPlan plan;
        state.SetIterationTime(times.run([&] { plan = planFile(dir, f->csv[0]); }));
        if (plan.report.fault || plan.report.refused > 0 || plan.files.size() != kPositions) {
            state.SkipWithError("the import did not read every row");
            return;
        }
    }
    times.report(state);
}

// The whole import: reading and checking, then rewriting the 500 price files in one change to several files
// (each scratch file flushed, the journal flushed, the renames, the directory flushed).
template <exchange::ImportPlan (*plan)(const core::DataDir&, const std::filesystem::path&)>
void csvImportWith(benchmark::State& state) {
    const Fixture* f = prepare(state);
    if (!f)
        return;
    const core::DataDir dir(f->dir);
    Yardsticks times(*f);
    int turn = 0;
    for (auto _ : state) {
        exchange::ImportOutcome outcome{};
        state.SetIterationTime(times.run([&] { outcome = exchange::commitImport(dir, plan(dir, f->csv[turn]), false); }));
        turn = 1 - turn;
        if (outcome != exchange::ImportOutcome::stored) {
            state.SkipWithError("the import was not stored");
            return;
        }
    }
    times.report(state);
    state.counters["plain_write_fsync_ms"] =
        plainWriteSeconds(f->dir.parent_path() / "tickora-bench-fsync", kEntries * positions::kPriceEntrySize) * 1e3;
}

BENCHMARK(csvImportPlan)->Unit(benchmark::kMillisecond)->UseManualTime();
void csvImport(benchmark::State& state) {
    csvImportWith<planFile>(state);
}
void csvImportRowByRow(benchmark::State& state) {
    csvImportWith<planFileRowByRow>(state);
}

BENCHMARK(csvImport)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(csvImportRowByRow)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
