#include "shell/version1_conversion.h"

#include "core/atomic_file.h"
#include "core/file_change.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/type_names.h"
#include "depots/depot_file.h"
#include "depots/entry_file.h"
#include "positions/position_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The whole records of a file, or nothing when it is missing. A file with more records than a loop may take
// is refused, as rewriting it would drop the rest.
core::FileStatus appendRecords(const std::filesystem::path& path, std::size_t size, std::string& out) {
    if (beyondLoopLimit(path, size))
        return core::FileStatus::tooManyRecords;
    const core::FileStatus status =
        core::readRecordBlocks(path, size, core::kMaxLoopRecords, [&](const char* records, std::size_t n) {
            out.append(records, n * size);
            return true;
        });
    return status == core::FileStatus::notFound ? core::FileStatus::ok : status;
}

// The depot file with the depot of the converted entries added in order of depot number; `content` stays
// empty when a depot of that entry file is there already.
core::FileStatus depotFileWithVersion1Depot(const core::DataDir& dir, std::string& content) {
    std::vector<depots::DepotRecord> existing;
    if (depots::readDepots(dir, existing) == core::FileStatus::ioError)
        return core::FileStatus::ioError;
    if (depots::entryFileOwner(existing, kVersion1DepotNumber, -1) >= 0)
        return core::FileStatus::ok;
    depots::DepotRecord depot;
    core::setFieldText(depot.number, kVersion1DepotNumber, 1);
    core::setFieldText(depot.designation, kVersion1DepotName, 1);
    return depots::depotFileWith(dir, depot, content).status;
}

// A text field as the old program wrote it: characters without control codes, then NUL padding only.
bool isTextField(std::string_view field) {
    const std::size_t end = std::min(field.find('\0'), field.size());
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    return std::none_of(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(end), control) &&
           field.find_first_not_of('\0', end) == std::string_view::npos;
}

bool isTypeCode(std::string_view code) {
    return std::ranges::any_of(core::typeNames, [&](std::string_view name) { return core::typeCode(name) == code; });
}

// Every record has a name and a known type: a current file with a torn record never does, as its
// dividend and remark fall where an old record's name and type would be.
bool readsAsVersion1Positions(const std::string& bytes) {
    for (std::size_t at = 0; at + kVersion1PositionSize <= bytes.size(); at += kVersion1PositionSize) {
        const std::string_view name(bytes.data() + at, 26);
        const std::string_view type(bytes.data() + at + 26, 26);
        if (name.front() == '\0' || !isTextField(name) || !isTypeCode(type.substr(0, 3)) || !isTextField(type))
            return false;
    }
    return true;
}

} // namespace

core::FileStatus convertVersion1Positions(const core::DataDir& dir) {
    const auto path = dir.find(positions::kPositionFileName);
    if (!path)
        return core::FileStatus::unsafeName;
    const long size = core::fileSize(*path);
    if (size <= 0 || size % static_cast<long>(positions::kPositionRecordSize) == 0)
        return core::FileStatus::ok;
    if (size % static_cast<long>(kVersion1PositionSize) != 0)
        return core::FileStatus::invalid;
    if (beyondLoopLimit(*path, kVersion1PositionSize))
        return core::FileStatus::tooManyRecords;
    std::string old;
    if (const core::FileStatus read = appendRecords(*path, kVersion1PositionSize, old); read != core::FileStatus::ok)
        return read;
    if (!readsAsVersion1Positions(old))
        return core::FileStatus::invalid;

    std::string converted;
    converted.reserve(old.size() / kVersion1PositionSize * positions::kPositionRecordSize);
    for (std::size_t at = 0; at < old.size(); at += kVersion1PositionSize) {
        converted.append(old, at, kVersion1PositionSize);
        converted.append(positions::kPositionRecordSize - kVersion1PositionSize, '\0');
    }
    // The old file stays in place until the converted one, complete and on disk, replaces it.
    return core::rewriteAtomically(dir, *path, converted);
}

core::FileStatus convertVersion1DepotEntries(const core::DataDir& dir) {
    const auto oldPath = dir.find(kVersion1DepotEntryFileName);
    if (!oldPath || core::pathKind(*oldPath) == core::PathKind::missing)
        return core::FileStatus::ok;
    if (beyondLoopLimit(*oldPath, kVersion1DepotEntrySize))
        return core::FileStatus::tooManyRecords;

    std::vector<depots::DepotEntry> converted;
    bool fits = true;
    const core::FileStatus read = core::readRecordBlocks(
        *oldPath, kVersion1DepotEntrySize, core::kMaxLoopRecords, [&](const char* records, std::size_t count) {
            for (std::size_t i = 0; i < count && fits; ++i) {
                const auto entry = convertEntry(records + i * kVersion1DepotEntrySize);
                fits = entry.has_value();
                if (fits)
                    converted.push_back(*entry);
            }
            return fits;
        });
    if (read != core::FileStatus::ok)
        return read;
    if (!fits)
        return core::FileStatus::invalid;
    const std::string entryFile = depots::entryFileName(kVersion1DepotNumber);
    std::string entries;
    if (const core::FileStatus built = depots::entryFileWith(dir, entryFile, converted, entries);
        built != core::FileStatus::ok)
        return built;
    std::string depotFile;
    if (const core::FileStatus built = depotFileWithVersion1Depot(dir, depotFile); built != core::FileStatus::ok)
        return built;
    // The entries, their depot and the old file's removal together, so that a crash can neither convert the
    // entries twice nor leave them without their depot.
    core::FileChange change(dir);
    change.replace(entryFile, entries);
    if (!depotFile.empty())
        change.replace(depots::kDepotFileName, depotFile);
    change.remove(kVersion1DepotEntryFileName);
    return change.commit();
}

} // namespace shell
