/*
 * Copies the installation disks one after the other. The expected total and the free space are
 * settled before the first file is written; the files of a later disk are listed only once that
 * disk is in the drive. Progress lives in the run: the bytes copied divided by the divisor give
 * the percentage. A step that returns false ends the installation at once.
 */
#include "setup/disk_install.h"

#include "platform/drives.h"
#include "setup/disk_walk.h"
#include "setup/install_copy.h"
#include "setup/setup_template.h"

#include <numeric>
#include <system_error>

namespace setup {
namespace {

namespace fs = std::filesystem;

// Stands in when the total is below 100 bytes, where a hundredth would be 0 and the percentage
// would divide by zero.
constexpr std::uint64_t kPercentDivisorWhenEmpty = 10'000;

// Measures the drive's root, the first two characters of the source path. A medium above
// kLargestFloppy, such as a hard disk holding the files, counts as one floppy of kFloppyEstimate
// bytes. An unknown size counts as 0.
std::uint64_t sizeOfDisk(const SetupRun& run) {
    const auto root = run.hostPath(run.sourceDirectory.substr(0, 2));
    const auto space = root ? platform::diskSpace(*root) : std::nullopt;
    const std::uint64_t size = space ? space->total : 0;
    return size > kLargestFloppy ? kFloppyEstimate : size;
}

std::vector<DiskFile> filesOfDisk(const SetupRun& run) {
    const auto top = run.hostPath(run.sourceDirectory);
    return top ? walkDisk(*top, run.ownFileName) : std::vector<DiskFile>{};
}

bool enoughSpace(SetupRun& run) {
    const auto target = run.hostPath(run.installDirectory);
    const auto space = target ? platform::diskSpace(*target) : std::nullopt;
    // When the free space cannot be found out, the installation goes on and a full disk shows up
    // as a failed copy.
    if (space && space->free < run.total) {
        run.error("Platz im Laufwerk " + run.installDirectory.substr(0, 1) + " reicht nicht für die Installation.");
        return false;
    }
    return true;
}

// Waits for the disk and, with a label pattern, until the disk in the drive carries the expected label.
bool changeDisk(SetupRun& run, int disk) {
    platform::Dialog& dialog = *run.dialog;
    // Sets the progress to the full share of the earlier disks, whatever they really held. With
    // three disks of 1,400,000 bytes the third starts at 2,800,000 of 4,200,000, which is 66
    // percent.
    run.copied = run.perDiskSize * static_cast<std::uint64_t>(disk - 1);
    run.showPercent(run.copied / run.divisor);
    const std::string prompt = replaceFirst(run.config.diskPrompt, "&n", std::to_string(disk));
    std::string status = prompt;
    for (;;) {
        run.host.beep();
        run.setStatus(status);
        dialog.show(platform::kIdOk, true);
        dialog.setFocus(platform::kIdOk);
        run.stage = Stage::nextDisk;
        if (!run.waitWhile(Stage::nextDisk))
            return false;
        // Without a pattern any disk is accepted. With one, a wrong label leads back to the
        // prompt, now preceded by the complaint.
        if (run.config.labelPattern.empty() ||
            run.host.drives().volumeLabel(run.sourceDirectory[0]) == expectedLabel(run.config.labelPattern, disk))
            break;
        status = "Sie haben eine falsche Diskette eingelegt. " + prompt;
    }
    dialog.show(platform::kIdOk, false);
    dialog.setFocus(platform::kIdCancel);
    return true;
}

// Marks the follow-up program and the group's programs that this file is.
void notePrograms(SetupRun& run, const DiskFile& file, const std::string& destination, const fs::path& target) {
    // The first match wins. The name becomes the drive path, used in messages, while the host path
    // is kept for starting the program.
    if (!run.config.followUpProgram.empty() && !run.followUpFound &&
        isProgramFile(run.config.followUpProgram, file.name)) {
        run.followUpFound = true;
        run.config.followUpProgram = destination;
        run.followUpPath = target;
    }
    // There is no break, since one file may serve several entries. A found entry's name is a host
    // path from here on, so the flag keeps it from being matched again.
    for (ProgramEntry& program : run.config.programs)
        if (!program.found && isProgramFile(program.name, file.name)) {
            program.found = true;
            program.name = target.string();
        }
}

bool copyFile(SetupRun& run, const DiskFile& file) {
    const std::string source = joinDrivePath(run.sourceDirectory + file.directory, file.name);
    // For a file in "\SUB" and the target "C:\APP" this gives "C:\APP\SUB", or just "C:\APP" in a
    // flat copy.
    const std::string directory = run.installDirectory + (run.config.flatCopy ? "" : file.directory);
    const std::string destination = joinDrivePath(directory, file.name);
    run.setStatus(replaceFirst(replaceFirst(run.config.progressText, "&q", source), "&z", destination));
    const auto target = run.hostPath(destination);
    if (!target) {
        run.error("Die Datei " + destination + " kann nicht erstellt werden.");
        return false;
    }
    if (!run.config.flatCopy && !file.directory.empty()) {
        // A failure is not reported here, because creating the file then fails and gives the
        // message.
        std::error_code ignored;
        fs::create_directories(target->parent_path(), ignored);
    }
    notePrograms(run, file, destination, *target);
    ++run.fileCount;
    // Runs after each block, so the percentage moves and a cancel takes effect in the middle of a
    // large file.
    const InstallCopy result = installFile(file.path, *target, [&](std::size_t block) {
        run.copied += block;
        run.showPercent(run.copied / run.divisor);
        run.host.pumpMessages();
        return !run.stopping();
    });
    switch (result) {
    case InstallCopy::copied:
        return true;
    case InstallCopy::unreadable:
        run.error("Die Datei " + source + " kann nicht gelesen werden.");
        return false;
    case InstallCopy::accessDenied:
        run.error("Die Datei " + source +
                  " kann nicht gelesen werden.: Mögliche Ursachen: Datei versteckt, schreibgeschützt, ...");
        return false;
    case InstallCopy::uncreatable:
        run.error("Die Datei " + destination + " kann nicht erstellt werden.");
        return false;
    // No message, as the run itself asked for the stop.
    case InstallCopy::stopped:
        return false;
    }
    return false;
}

bool copyFiles(SetupRun& run, const std::vector<DiskFile>& files) {
    for (const DiskFile& file : files)
        if (!copyFile(run, file))
            return false;
    return true;
}

} // namespace

bool installFromDisks(SetupRun& run) {
    platform::Dialog& dialog = *run.dialog;
    dialog.setReadOnly(kDirectoryField, true);
    dialog.show(platform::kIdOk, false);
    dialog.setFocus(platform::kIdCancel);
    // The pre-program's directory holds all files at once, so no disk change may follow. This must
    // come before the total is worked out.
    if (run.temporarySource)
        run.config.diskCount = 1;
    run.perDiskSize = sizeOfDisk(run);
    const std::vector<DiskFile> firstDisk = filesOfDisk(run);
    // A single disk can be summed exactly. With several, the later ones cannot be read yet, so
    // each counts with the size of the first.
    if (run.config.diskCount == 1) {
        run.total = std::accumulate(firstDisk.begin(), firstDisk.end(), std::uint64_t{0},
                                    [](std::uint64_t sum, const DiskFile& file) { return sum + file.size; });
    } else {
        run.total = run.perDiskSize * static_cast<std::uint64_t>(run.config.diskCount);
    }
    // A total of 4,200,000 gives a divisor of 42,000 bytes per percent.
    run.divisor = run.total / 100 > 0 ? run.total / 100 : kPercentDivisorWhenEmpty;
    if (!enoughSpace(run))
        return false;

    if (!copyFiles(run, firstDisk))
        return false;
    for (int disk = 2; disk <= run.config.diskCount; ++disk)
        if (!changeDisk(run, disk) || !copyFiles(run, filesOfDisk(run)))
            return false;
    // The total of several disks is an estimate, so the count need not end at exactly 100.
    run.showPercent(100);

    // Tested after the last disk, so one empty disk among several is accepted.
    if (run.fileCount == 0) {
        run.error("Die Installations-Diskette ist leer.");
        return false;
    }
    // The name in this message is still the configured one, since notePrograms replaces it only on
    // a match.
    if (!run.config.followUpProgram.empty() && !run.followUpFound) {
        run.error("Das Programm " + run.config.followUpProgram +
                  " kann nicht gestartet werden, weil es nicht auf den Installations-Disketten ist.");
        return false;
    }
    return true;
}

} // namespace setup
