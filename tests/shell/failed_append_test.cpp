// Every file that grows by a record at its end: when the new record cannot be written whole (a full disk, the
// file-size limit), the file is cut back to its old length, so that no partial record shifts or spoils what
// follows, and the failure is reported with its cause.

#include "addresses/address_file.h"
#include "core/failure_cause.h"
#include "positions/price_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>

namespace {

using core::FileStatus;

// For its lifetime the process may write files up to `bytes` long; a longer write fails with EFBIG instead of
// raising SIGXFSZ, as in the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*handler_)(int);
    bool active_ = false;
};

positions::PriceEntry priceOf(const char* day) {
    positions::PriceEntry entry;
    std::copy_n(day, 6, entry.day.begin());
    const std::string price = "00012345";
    std::copy(price.begin(), price.end(), entry.price.begin());
    return entry;
}

std::string entryBytes(const char* day) {
    std::array<char, positions::kPriceEntrySize> bytes{};
    positions::encodePriceEntry(priceOf(day), bytes);
    return {bytes.begin(), bytes.end()};
}

addresses::AddressRecord addressOf(std::string_view name) {
    addresses::AddressRecord record;
    record.setText(addresses::Field::name, name);
    return record;
}

std::string addressBytes(std::string_view name) {
    const addresses::AddressRecord record = addressOf(name);
    return {record.bytes().begin(), record.bytes().end()};
}

struct Append {
    const char* what;
    const char* file;
    std::string before; // whole records, and in one case a torn tail a crash left
    std::size_t recordSize;
    std::function<FileStatus(const core::DataDir&)> add;
};

class FailedAppend : public TempDirTest {};

TEST_F(FailedAppend, LeavesTheFileAsItWas) {
    const Append appends[] = {
        {"an address", addresses::kAddressFileName, addressBytes("Erste") + addressBytes("Zweite"),
         addresses::kAddressRecordSize,
         [](const core::DataDir& dir) { return addresses::storeAddress(dir, 3, addressOf("Dritte")); }},
        {"a price entry", "ALPHAFFF.AKT", entryBytes("010190") + entryBytes("020190"), positions::kPriceEntrySize,
         [](const core::DataDir& dir) { return positions::storeDayPrice(dir, "ALPHAFFF.AKT", priceOf("030190")); }},
        {"a price entry behind a torn one", "BETAFFFF.AKT", entryBytes("010190") + entryBytes("020190").substr(0, 5),
         positions::kPriceEntrySize,
         [](const core::DataDir& dir) { return positions::storeDayPrice(dir, "BETAFFFF.AKT", priceOf("030190")); }},
    };
    for (const Append& append : appends) {
        SCOPED_TRACE(append.what);
        writeBytes(append.file, append.before);
        FileStatus status = FileStatus::ok;
        {
            // Room for half of the new record.
            const FileSizeLimit limit(append.before.size() / append.recordSize * append.recordSize +
                                      append.recordSize / 2);
            ASSERT_TRUE(limit.active());
            status = append.add(dir());
        }
        EXPECT_EQ(status, FileStatus::ioError);
        EXPECT_EQ(core::lastFailureCause(), "die Grenze der Dateigröße ist erreicht");
        // The old length; a torn tail a crash left is no record and may have been written over.
        const std::size_t whole = append.before.size() / append.recordSize * append.recordSize;
        const std::string left = readBytes(append.file);
        EXPECT_EQ(left.size(), append.before.size());
        EXPECT_EQ(left.substr(0, whole), append.before.substr(0, whole));
        // Without the limit the same append succeeds, at a whole-record boundary.
        ASSERT_EQ(append.add(dir()), FileStatus::ok);
        const std::string after = readBytes(append.file);
        EXPECT_EQ(after.size() % append.recordSize, 0u);
        EXPECT_GT(after.size(), append.before.size() - append.before.size() % append.recordSize);
    }
}

} // namespace
