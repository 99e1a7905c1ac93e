#include "backup/data_backup.h"

#include "addresses/bank_connections.h"
#include "backup/safe_copy.h"
#include "core/file_io.h"
#include "depots/depot_record.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace backup {
namespace {

// The names the copies carry on the disk.
constexpr char kBankCopyName[] = "kontnam.000";
constexpr char kPositionCopyName[] = "AKTDEF.000";
constexpr char kDepotCopyName[] = "DEPDEF.000";

// The backup reads at most this many records of the position and depot files.
constexpr std::size_t kMaxRecords = 32767;

// The file name each record of a main file names, in the order of the file.
template <std::size_t RecordSize, typename NameOf>
std::vector<std::string> memberNames(const std::filesystem::path& mainFile, NameOf nameOf) {
    std::vector<std::string> names;
    core::readRecordBlocks(mainFile, RecordSize, kMaxRecords, [&](const char* records, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            names.push_back(nameOf(std::span<const char, RecordSize>(records + i * RecordSize, RecordSize)));
        return true;
    });
    return names;
}

std::vector<std::string> priceFileNames(const std::filesystem::path& positionFile) {
    return memberNames<positions::kPositionRecordSize>(
        positionFile, [](auto record) { return positions::priceFileName(positions::decodePosition(record)); });
}

std::vector<std::string> entryFileNames(const std::filesystem::path& depotFile) {
    return memberNames<depots::kDepotRecordSize>(depotFile, [](auto record) {
        return depots::entryFileName({record.data(), depots::kDepotNumberSize});
    });
}

class Run {
public:
    Run(const core::DataDir& program, const std::filesystem::path& target) : program_(program), target_(target) {}

    // False once a copy has failed: nothing more is copied.
    bool copy(std::string_view name, std::string_view copyName) {
        if (result_.failed)
            return false;
        switch (copyIntoDirectory(program_, name, target_, copyName)) {
        case CopyOutcome::copied:
            ++result_.copied;
            return true;
        case CopyOutcome::missing:
            return true;
        case CopyOutcome::failed:
            result_.failed = true;
            return false;
        }
        return false;
    }

    // A main file with the files its records name.
    void copyWithMembers(std::string_view name, std::string_view copyName,
                         std::vector<std::string> (*members)(const std::filesystem::path&)) {
        const auto path = program_.find(name);
        if (!path || !core::fileExists(*path) || !copy(name, copyName))
            return;
        for (const std::string& member : members(*path))
            if (!copy(member, member))
                return;
    }

    BackupResult result() const { return result_; }

private:
    const core::DataDir& program_;
    core::DataDir target_;
    BackupResult result_;
};

} // namespace

BackupResult backUpDataFiles(const core::DataDir& program, const std::filesystem::path& target) {
    Run run(program, target);
    run.copy(addresses::kBankFileName, kBankCopyName);
    run.copyWithMembers(positions::kPositionFileName, kPositionCopyName, priceFileNames);
    run.copyWithMembers(depots::kDepotFileName, kDepotCopyName, entryFileNames);
    return run.result();
}

} // namespace backup
