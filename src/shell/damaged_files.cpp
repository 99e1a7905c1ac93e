/*
 * Looks for data files whose length does not fit their record size and reports them in a single
 * warning. check judges a file by its size alone. findDamagedFiles applies it to the fixed files
 * and also reads the position and depot records, because these lead to the names of the price and
 * entry files. Nothing on disk is changed.
 */
#include "shell/damaged_files.h"

#include "addresses/address_file.h"
#include "addresses/bank_connections.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "depots/depot_entry.h"
#include "depots/depot_file.h"
#include "positions/position_file.h"
#include "positions/price_file.h"
#include "ui/dialog_services.h"

#include <algorithm>

namespace shell {
namespace {

constexpr std::size_t kFilesNamed = 5;

void check(const core::DataDir& dir, std::string_view name, std::size_t recordSize, std::vector<DamagedFile>& out,
           std::int64_t exactRecords = -1) {
    const auto path = dir.find(name);
    const long size = path ? core::fileSize(*path) : -1;
    // A file that is missing, or whose size cannot be determined, does not count as damaged.
    if (size < 0)
        return;
    // With records of 100 bytes, a file of 250 bytes gives 2 whole records and 50 trailing bytes.
    const auto whole = static_cast<std::int64_t>(static_cast<std::size_t>(size) / recordSize);
    const auto trailing = static_cast<std::int64_t>(static_cast<std::size_t>(size) % recordSize);
    // A negative exactRecords means that any number of whole records is fine. With 10 expected, a
    // file of 12 whole records is listed with 10 readable ones and a file of 8 with 8, both
    // without trailing bytes.
    if (trailing != 0 || (exactRecords >= 0 && whole != exactRecords))
        out.push_back({std::string(name), exactRecords >= 0 ? std::min(whole, exactRecords) : whole, trailing});
}

std::string describe(const DamagedFile& file) {
    std::string text = core::toUtf8(file.name) + ": ";
    text += file.wholeRecords == 1 ? "1 Eintrag kann" : std::to_string(file.wholeRecords) + " Einträge können";
    text += " gelesen werden";
    if (file.trailingBytes > 0)
        text += ", am Ende stehen " + std::to_string(file.trailingBytes) + " Bytes eines unvollständigen Eintrags";
    return text;
}

} // namespace

std::vector<DamagedFile> findDamagedFiles(const core::DataDir& dir) {
    std::vector<DamagedFile> damaged;
    check(dir, positions::kPositionFileName, positions::kPositionRecordSize, damaged);
    std::vector<positions::PositionRecord> positionRecords;
    // If the positions cannot be read there are no names to follow, so the price files are left
    // out.
    if (positions::readPositions(dir, positionRecords) == core::FileStatus::ok)
        for (const positions::PositionRecord& record : positionRecords)
            check(dir, positions::priceFileName(record), positions::kPriceEntrySize, damaged);
    check(dir, depots::kDepotFileName, depots::kDepotRecordSize, damaged);
    std::vector<depots::DepotRecord> depotRecords;
    // The entry file names come from the depot records, so a name that isSafeFileName rejects is
    // skipped and never looked up.
    if (depots::readDepots(dir, depotRecords) == core::FileStatus::ok)
        for (const depots::DepotRecord& record : depotRecords)
            if (core::isSafeFileName(depots::entryFileName(record)))
                check(dir, depots::entryFileName(record), depots::kDepotEntrySize, damaged);
    check(dir, addresses::kAddressFileName, addresses::kAddressRecordSize, damaged);
    check(dir, addresses::kBankFileName, addresses::kBankRecordSize, damaged, addresses::kBankSlots);
    return damaged;
}

void reportDamagedFiles(const std::vector<DamagedFile>& files) {
    if (files.empty())
        return;
    std::string text = files.size() == 1 ? "Eine Datei sieht beschädigt aus und wird nur so weit gelesen, wie sie "
                                           "ganze Einträge enthält; sie bleibt unverändert:"
                                         : "Diese Dateien sehen beschädigt aus und werden nur so weit gelesen, wie "
                                           "sie ganze Einträge enthalten; sie bleiben unverändert:";
    // Keeps the message short: of 7 files, five are described and the last line counts the other
    // 2.
    for (std::size_t i = 0; i < std::min(files.size(), kFilesNamed); ++i)
        text += "\n" + describe(files[i]);
    if (files.size() > kFilesNamed)
        text += "\nund " + std::to_string(files.size() - kFilesNamed) + " weitere.";
    ui::showWarning(text);
}

} // namespace shell
