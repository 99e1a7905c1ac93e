/*
 * Reads what a backup directory holds and puts its files back into the program directory as one
 * change. readBackupContents lists the files and adds their spelling, sizes and newest time.
 * restoreBackup first reads every file whole into the change and commits only when all reads have
 * succeeded, so one unreadable file leaves the program's data untouched.
 */
#include "backup/restore.h"

#include "backup/failure_causes.h"
#include "core/cp1252.h"
#include "core/file_change.h"
#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <span>

namespace backup {
namespace {

// The whole content of a regular file; nothing on any error, with errno set.
std::optional<std::string> readWhole(const std::filesystem::path& path) {
    core::FileHandle file(path, O_RDONLY);
    if (!file.isOpen())
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return std::nullopt;
    // A directory can be opened for reading as well, but its size says nothing about content.
    // fstat succeeded, so errno has to be set by hand.
    if (!S_ISREG(status.st_mode)) {
        errno = EISDIR;
        return std::nullopt;
    }
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    // Any count other than the size just reported refuses the file; otherwise the zero bytes the
    // string was filled with could pass for data.
    if (core::readFully(file.fd(), content) != static_cast<long>(content.size()))
        return std::nullopt;
    // A file that grew meanwhile would be cut: the copy must be whole.
    char more = 0;
    if (core::readFully(file.fd(), std::span<char>(&more, 1)) != 0) {
        errno = EIO;
        return std::nullopt;
    }
    return content;
}

} // namespace

// members, names and sizes share one index, so each pass of the loop must append to both names and
// sizes, even when the file cannot be examined.
BackupContents readBackupContents(const core::DataDir& backup) {
    BackupContents contents{backupMembers(backup)};
    for (const Member& member : contents.list.members) {
        struct stat status {};
        const auto path = backup.find(member.name);
        const bool known = path && ::stat(path->c_str(), &status) == 0;
        contents.names.push_back(path ? path->filename().string() : member.name);
        // A size of -1 marks a file whose status could not be read; such a file does not count
        // towards the newest time either.
        contents.sizes.push_back(known ? static_cast<long>(status.st_size) : -1);
        if (known && status.st_mtime > contents.written)
            contents.written = status.st_mtime;
    }
    return contents;
}

std::string writtenText(std::time_t written) {
    std::tm local{};
    ::localtime_r(&written, &local);
    char text[64]; // room for any int the compiler can imagine
    // tm_mon counts from 0 and tm_year from 1900, so 11 and 126 are printed as 12 and 2026.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                  local.tm_hour, local.tm_min);
    return text;
}

RestoreResult restoreBackup(const core::DataDir& program, const core::DataDir& backup,
                            const std::vector<std::string>& names) {
    core::FileChange change(program);
    for (const std::string& name : names) {
        const auto path = backup.find(name);
        // Set beforehand so that a name that is not found reports this code and not one left over
        // from an earlier call.
        errno = EINVAL;
        const auto content = path ? readWhole(*path) : std::nullopt;
        if (!content)
            return {0, RestoreFailure::readFailed, name, errno};
        change.replace(name, *content);
    }
    switch (change.commit()) {
    case core::FileStatus::ok:
        return {static_cast<int>(names.size())};
    default:
        break;
    }
    // After a failed commit the journal decides: if it exists, the change has begun and is still
    // pending; if not, nothing was replaced.
    const auto journal = program.find(core::kChangeJournalName);
    const bool begun = journal && core::pathKind(*journal) != core::PathKind::missing;
    return {0, begun ? RestoreFailure::pending : RestoreFailure::writeFailed};
}

std::string restoreMessage(const RestoreResult& result, std::string_view drive) {
    switch (result.failure) {
    case RestoreFailure::none:
        return std::to_string(result.restored) + " Datei(en) wurde(n) zurückgespielt";
    case RestoreFailure::readFailed:
        return " FEHLER: Die Datei " + core::toUtf8(result.file) + " auf " + std::string(drive) +
               " kann nicht gelesen werden (" + causeText(result.error) +
               "). Es wurde nichts zurückgespielt; Ihre Daten sind unverändert.";
    case RestoreFailure::writeFailed:
        return " FEHLER: Die Dateien im Programmverzeichnis konnten nicht ersetzt werden. Es wurde nichts "
               "zurückgespielt; Ihre Daten sind unverändert.";
    case RestoreFailure::pending:
        return " FEHLER: Das Zurückspielen konnte nicht abgeschlossen werden. Bitte beenden Sie das Programm: "
               "beim nächsten Start wird es vollendet, bis dahin werden keine Daten geändert.";
    }
    return {};
}

} // namespace backup
