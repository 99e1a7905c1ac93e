/*
 * Works out which files belong to a backup and copies them one by one into a target directory.
 * backupMembers builds the list: a main file is added, its records are read, and the files they
 * name are added behind it. backUpDataFiles turns away a target within the program directory, then
 * builds the list, and copies only once the list is known to be complete. The first failed copy
 * ends the run, and backupMessage words the outcome for the user. The listing only looks names up
 * in a directory, so the restore uses it on a backup too.
 */
#include "backup/data_backup.h"

#include "addresses/address_file.h"
#include "addresses/bank_connections.h"
#include "backup/failure_causes.h"
#include "backup/safe_copy.h"
#include "core/ascii_case.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/profile.h"
#include "core/settings_store.h"
#include "depots/depot_record.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <system_error>

namespace backup {
namespace {

// The names the copies of the main files carry on the disk.
constexpr char kBankCopyName[] = "kontnam.000";
constexpr char kPositionCopyName[] = "AKTDEF.000";
constexpr char kDepotCopyName[] = "DEPDEF.000";

// Files the program reads besides those the position and depot files name, copied after them.
constexpr const char* kFurtherFiles[] = {addresses::kAddressFileName, core::kSettingsFileName, core::kProfileFileName};

// The backup reads at most this many records of the position and depot files.
constexpr std::size_t kMaxRecords = 32767;

// Collects members in the order they are added. A read failure of a main file stays recorded in
// the list; later main files are still added by name, but their records are no longer read, so the
// first failure is the one reported.
class ListBuilder {
public:
    explicit ListBuilder(const core::DataDir& dir) : dir_(dir) {}

    // Adds the file when it exists and is not listed yet; the file's path, if it exists.
    std::optional<std::filesystem::path> add(std::string_view name, std::string_view copyName) {
        const auto path = dir_.find(name);
        // The insert comes last so that a missing file is not marked as listed. The key is in
        // upper case, so "Abc.000" and "ABC.000" count as one file and the second is dropped.
        if (!path || core::pathKind(*path) == core::PathKind::missing || !listed_.insert(core::upperAscii(name)).second)
            return std::nullopt;
        list_.members.push_back({std::string(name), std::string(copyName)});
        return path;
    }

    // A main file with the files its records name, in their order.
    template <std::size_t RecordSize, typename NameOf>
    void addWithMembers(std::string_view name, std::string_view copyName, NameOf nameOf) {
        const auto path = add(name, copyName);
        if (!path || list_.status != core::FileStatus::ok)
            return;
        // The names are gathered first and added only after the whole file was read, so a read
        // that breaks off halfway adds none of them.
        std::vector<std::string> names;
        const core::FileStatus read =
            core::readRecordBlocks(*path, RecordSize, kMaxRecords, [&](const char* records, std::size_t count) {
                for (std::size_t i = 0; i < count; ++i)
                    names.push_back(nameOf(std::span<const char, RecordSize>(records + i * RecordSize, RecordSize)));
                return true;
            });
        if (read != core::FileStatus::ok) {
            // The file was there when add looked a moment ago, so not finding it now is a failure
            // and must not pass for a file that was never there.
            list_.status = read == core::FileStatus::notFound ? core::FileStatus::ioError : read;
            list_.unreadable = std::string(name);
            list_.error = errno;
            return;
        }
        // Records may name a file that does not exist or one already listed; add drops both, so
        // neither is an error here.
        for (const std::string& member : names)
            add(member, member);
    }

    MemberList take() { return std::move(list_); }

private:
    // Only a reference: the directory object must outlive the builder.
    const core::DataDir& dir_;
    std::set<std::string> listed_;
    MemberList list_;
};

} // namespace

MemberList backupMembers(const core::DataDir& dir) {
    ListBuilder list(dir);
    list.add(addresses::kBankFileName, kBankCopyName);
    list.addWithMembers<positions::kPositionRecordSize>(
        positions::kPositionFileName, kPositionCopyName,
        [](auto record) { return positions::priceFileName(positions::decodePosition(record)); });
    // The entry file's name is formed from the first kDepotNumberSize characters of the record
    // alone.
    list.addWithMembers<depots::kDepotRecordSize>(depots::kDepotFileName, kDepotCopyName, [](auto record) {
        return depots::entryFileName({record.data(), depots::kDepotNumberSize});
    });
    for (const char* name : kFurtherFiles)
        list.add(name, name);
    return list.take();
}

// Both paths are resolved before they are compared, and the target need not exist in full for
// that.
bool isInsideProgramDirectory(const core::DataDir& program, const std::filesystem::path& target) {
    std::error_code error;
    const auto home = std::filesystem::weakly_canonical(program.root(), error);
    if (error)
        return false;
    const auto there = std::filesystem::weakly_canonical(target, error);
    if (error)
        return false;
    // Compares whole path parts, not characters. With home /srv/prog, the target /srv/prog/bak
    // matches all of home's parts and lies inside, while /srv/prog2 differs at the last part and
    // does not.
    const auto homePart = std::mismatch(home.begin(), home.end(), there.begin(), there.end()).first;
    // A trailing separator gives an empty last part.
    return homePart == home.end() || (homePart->empty() && std::next(homePart) == home.end());
}

BackupResult backUpDataFiles(const core::DataDir& program, const std::filesystem::path& target) {
    if (isInsideProgramDirectory(program, target))
        return {0, BackupFailure::insideProgramDirectory};
    const MemberList list = backupMembers(program);
    // An incomplete list would give a backup that lacks files without saying so, therefore nothing
    // is copied.
    if (list.status != core::FileStatus::ok)
        return {0, BackupFailure::listUnreadable, list.unreadable, list.error};
    BackupResult result;
    const core::DataDir disk(target);
    for (const Member& member : list.members) {
        const CopyResult copy = copyIntoDirectory(program, member.name, disk, member.copyName);
        // Only these two outcomes end the run. Any other lets the loop go on, and the file counts
        // only if it was really copied.
        if (copy.outcome == CopyOutcome::readFailed || copy.outcome == CopyOutcome::writeFailed) {
            result.failure =
                copy.outcome == CopyOutcome::readFailed ? BackupFailure::readFailed : BackupFailure::writeFailed;
            // Names the file on the side that failed: for the position file a read error reports
            // its name in the program directory, a write error reports AKTDEF.000.
            result.file = copy.outcome == CopyOutcome::readFailed ? member.name : member.copyName;
            result.error = copy.error;
            return result;
        }
        if (copy.outcome == CopyOutcome::copied)
            ++result.copied;
    }
    return result;
}

std::string backupMessage(const BackupResult& result, std::string_view drive) {
    const std::string again = " Bitte wiederholen Sie ggf. die Datensicherung!";
    const std::string file = core::toUtf8(result.file);
    switch (result.failure) {
    case BackupFailure::none:
        return std::to_string(result.copied) + " Datei(en) wurde(n) gesichert";
    case BackupFailure::insideProgramDirectory:
        return "Das Laufwerk " + std::string(drive) +
               " ist das Programmverzeichnis oder liegt darin: eine Sicherung dort ginge mit den Daten verloren. "
               "Bitte wählen Sie ein anderes Laufwerk.";
    case BackupFailure::listUnreadable:
        return " FEHLER: Die Datei " + file + " kann nicht gelesen werden (" + causeText(result.error) +
               "); die Dateien, die sie nennt, sind nicht bekannt. Es wurde nichts gesichert.";
    case BackupFailure::readFailed:
        return " FEHLER: Die Datei " + file + " kann nicht gelesen werden (" + causeText(result.error) + ")." + again;
    case BackupFailure::writeFailed: {
        // Without a file name the sentence is about the drive itself. The backup dialog uses this
        // when the chosen drive is no longer there.
        const std::string where = file.empty() ? "Auf " + std::string(drive) + " kann"
                                               : "Die Datei " + file + " konnte auf " + std::string(drive);
        return " FEHLER: " + where + " nicht geschrieben werden (" + causeText(result.error) + ")." + again;
    }
    }
    return again;
}

} // namespace backup
