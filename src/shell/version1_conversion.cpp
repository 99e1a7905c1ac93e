#include "shell/version1_conversion.h"

#include "core/atomic_file.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "depots/depot_file.h"
#include "depots/entry_file.h"
#include "positions/position_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace shell {
namespace {

// Fields of an old depot entry: offset, width.
constexpr std::size_t kOldName = 0;
constexpr std::size_t kOldBuyDate = 26, kOldBuyPrice = 32, kOldBuyQuantity = 40;
constexpr std::size_t kOldSellDate = 44, kOldSellPrice = 50, kOldSellQuantity = 58;
constexpr std::int32_t kLargestQuantity = 999999; // in hundredths its last digit falls on the sixth character

std::int32_t quantityAt(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

// Quantity in hundredths, date and price copied as they stand; the fees stay zero digits.
bool putSide(const char* old, std::size_t date, std::size_t price, std::size_t quantity, depots::TradeSide& side) {
    const std::int32_t count = quantityAt(old + quantity);
    if (count < 0 || count > kLargestQuantity)
        return false;
    side.quantity = depots::amountField(std::int64_t{count} * 100);
    std::copy_n(old + date, 2, side.day.begin());
    std::copy_n(old + date + 2, 2, side.month.begin());
    std::copy_n(old + date + 4, 2, side.year.begin());
    std::copy_n(old + price, side.price.size(), side.price.begin());
    return true;
}

std::optional<depots::DepotEntry> convertEntry(const char* old) {
    depots::DepotEntry entry = depots::emptyEntry();
    std::copy_n(old + kOldName, entry.position.size(), entry.position.begin());
    if (!putSide(old, kOldBuyDate, kOldBuyPrice, kOldBuyQuantity, entry.purchase) ||
        !putSide(old, kOldSellDate, kOldSellPrice, kOldSellQuantity, entry.sale))
        return std::nullopt;
    return entry;
}

bool beyondLoopLimit(const std::filesystem::path& path, std::size_t size) {
    return core::fileSize(path) / static_cast<long>(size) > core::kMaxLoopRecords;
}

// The depot that owns the converted entries, unless a depot of its entry file is there already.
core::FileStatus addVersion1Depot(const core::DataDir& dir) {
    std::vector<depots::DepotRecord> existing;
    if (depots::readDepots(dir, existing) == core::FileStatus::ioError)
        return core::FileStatus::ioError;
    if (depots::entryFileOwner(existing, kVersion1DepotNumber, -1) >= 0)
        return core::FileStatus::ok;
    depots::DepotRecord depot;
    core::setFieldText(depot.number, kVersion1DepotNumber, 1);
    core::setFieldText(depot.designation, kVersion1DepotName, 1);
    return depots::insertDepot(dir, depot).status;
}

} // namespace

core::FileStatus convertVersion1Positions(const core::DataDir& dir) {
    const auto path = dir.find(positions::kPositionFileName);
    if (!path)
        return core::FileStatus::unsafeName;
    const long size = core::fileSize(*path);
    if (size <= 0 || size % static_cast<long>(positions::kPositionRecordSize) == 0)
        return core::FileStatus::ok;
    // A current file with a torn last record is no old file: reading it in old records would garble it.
    if (size % static_cast<long>(kVersion1PositionSize) != 0)
        return core::FileStatus::invalid;
    if (beyondLoopLimit(*path, kVersion1PositionSize))
        return core::FileStatus::tooManyRecords;

    core::ScratchFile scratch(dir);
    const core::FileStatus read = core::readRecordBlocks(
        *path, kVersion1PositionSize, core::kMaxLoopRecords, [&](const char* records, std::size_t count) {
            std::array<char, positions::kPositionRecordSize> record{};
            for (std::size_t i = 0; i < count; ++i) {
                std::copy_n(records + i * kVersion1PositionSize, kVersion1PositionSize, record.begin());
                scratch.write(record);
            }
            return true;
        });
    if (read != core::FileStatus::ok)
        return read;
    return scratch.commitOver(*path);
}

core::FileStatus convertVersion1DepotEntries(const core::DataDir& dir) {
    const auto oldPath = dir.find(kVersion1DepotEntryFileName);
    if (!oldPath || !std::filesystem::exists(*oldPath))
        return core::FileStatus::ok;
    if (beyondLoopLimit(*oldPath, kVersion1DepotEntrySize))
        return core::FileStatus::tooManyRecords;

    std::vector<depots::DepotEntry> entries;
    bool fits = true;
    const core::FileStatus read = core::readRecordBlocks(
        *oldPath, kVersion1DepotEntrySize, core::kMaxLoopRecords, [&](const char* records, std::size_t count) {
            for (std::size_t i = 0; i < count && fits; ++i) {
                const auto entry = convertEntry(records + i * kVersion1DepotEntrySize);
                fits = entry.has_value();
                if (fits)
                    entries.push_back(*entry);
            }
            return fits;
        });
    if (read != core::FileStatus::ok)
        return read;
    if (!fits)
        return core::FileStatus::invalid;
    if (const core::FileStatus written =
            depots::appendEntries(dir, depots::entryFileName(kVersion1DepotNumber), entries);
        written != core::FileStatus::ok)
        return written;
    if (const core::FileStatus added = addVersion1Depot(dir); added != core::FileStatus::ok)
        return added;
    std::error_code error;
    return std::filesystem::remove(*oldPath, error) ? core::FileStatus::ok : core::FileStatus::ioError;
}

} // namespace shell
