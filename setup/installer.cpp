/*
 * Runs the whole installation: configuration and window, the check of the start drive, an optional
 * pre-program, the directory dialog, the disks, the program group and an optional follow-up
 * program. The steps share one run object, and later steps rely on what earlier ones stored there,
 * such as the source directory and the paths of found programs. The outcome decides the warning
 * and the exit code, while the cleanup happens in each case.
 */
#include "setup/installer.h"

#include "setup/desktop_menu.h"
#include "setup/disk_install.h"
#include "setup/program_group.h"
#include "setup/setup_dialog.h"
#include "setup/setup_run.h"
#include "setup/setup_window.h"

#include <system_error>

namespace setup {
namespace {

namespace fs = std::filesystem;

// A drive with more bytes than this is not taken for a disk drive.
constexpr std::uint64_t kLargestStartDrive = 10'000'000;
constexpr char kWindowsDrive[] = "C:";
constexpr char kTemporarySource[] = "C:\\###SETUP.###";
constexpr char kNotOnDisks[] = " kann nicht gestartet werden, weil es nicht auf den Installations-Disketten ist.";
constexpr char kCannotStart[] = " kann nicht gestartet werden.";

// A refusal has shown its own message; an abort is followed by the general warning that the
// installation is incomplete.
enum class Outcome { finished, refused, aborted };

// Programs started on the host need host paths. A drive path without one is passed on unchanged.
std::string hostText(const SetupRun& run, std::string_view drivePath) {
    const auto path = run.hostPath(drivePath);
    return path ? path->string() : std::string(drivePath);
}

// The directory of the running installer as a drive path, its own name, and the proposed directory.
bool findSource(SetupRun& run, const fs::path& programFile) {
    // Set before anything can fail, because the refusal message names the file.
    run.ownFileName = programFile.filename().string();
    const auto source = run.host.drives().drivePath(programFile.parent_path());
    if (!source)
        return false;
    run.sourceDirectory = *source;
    run.installDirectory = std::string(kWindowsDrive) + "\\" + run.config.proposedDirectory;
    return true;
}

bool startedFromDisk(const SetupRun& run) {
    const auto root = run.hostPath(run.sourceDirectory.substr(0, 2));
    const auto space = root ? platform::diskSpace(*root) : std::nullopt;
    // A drive whose size cannot be found out counts as unsuitable.
    return space && space->total <= kLargestStartDrive;
}

// The pre-program gets the Windows drive and the source directory; a directory it fills becomes the source.
bool runPreProgram(SetupRun& run) {
    const std::string program = joinDrivePath(run.sourceDirectory, run.config.preProgram);
    const auto path = run.hostPath(program);
    std::error_code error;
    // Tested separately from the start, so that a file missing from the disk and one that will not
    // start get different messages.
    if (!path || !fs::is_regular_file(*path, error)) {
        run.error("Das Programm " + program + kNotOnDisks);
        return false;
    }
    auto process =
        run.host.startProgram(path->string(), {hostText(run, kWindowsDrive), hostText(run, run.sourceDirectory)});
    if (!process) {
        run.error("Das Programm " + program + kCannotStart);
        return false;
    }
    if (!run.waitFor(*process))
        return false;
    const auto temporary = run.hostPath(kTemporarySource);
    // An empty or missing directory leaves the installation disk as the source. Otherwise the flag
    // also reduces the disk count to 1 and makes shutDown delete the directory.
    if (temporary && fs::is_directory(*temporary, error) && !fs::is_empty(*temporary, error)) {
        run.sourceDirectory = kTemporarySource;
        run.temporarySource = true;
    }
    return true;
}

// The follow-up program gets its parameters, each a word of its own, and the installation directory.
bool runFollowUpProgram(SetupRun& run) {
    std::vector<std::string> arguments;
    std::string_view parameters = run.config.followUpParameters;
    // Cuts at single blanks and skips the empty pieces: "-x  file" gives "-x", then nothing for
    // the second blank, then "file". Without another blank the rest is the last word.
    while (!parameters.empty()) {
        const auto end = parameters.find(' ');
        if (end != 0)
            arguments.emplace_back(parameters.substr(0, end));
        parameters = end == std::string_view::npos ? std::string_view{} : parameters.substr(end + 1);
    }
    arguments.push_back(hostText(run, run.installDirectory));
    auto process = run.host.startProgram(run.followUpPath.string(), arguments);
    // The files are in place by now, so a program that will not start costs only a message and the
    // installation still counts as finished.
    if (!process) {
        run.error("Das Programm " + run.config.followUpProgram + kCannotStart);
        return true;
    }
    return run.waitFor(*process);
}

Outcome install(SetupRun& run, const SetupOptions& options) {
    // findSource must come first, since the drive test uses the source directory it stores. Test
    // mode skips only the drive test.
    if (!findSource(run, options.programFile) || (!options.testMode && !startedFromDisk(run))) {
        run.error(run.ownFileName + " muß von einem Disketten-Laufwerk gestartet werden.");
        return Outcome::refused;
    }
    if (!run.config.preProgram.empty() && !runPreProgram(run))
        return Outcome::aborted;

    // Opened after the pre-program, which may have changed the source directory.
    run.dialog = openSetupDialog(run);
    if (!run.waitWhile(Stage::directory) || !installFromDisks(run))
        return Outcome::aborted;

    run.setStatus("Aufruf einrichten");
    // Comes after the copy, which has put the installed paths into the found program entries.
    if (!run.config.groupName.empty() || !run.config.programs.empty()) {
        DesktopMenu menu = DesktopMenu::fromEnvironment();
        createProgramGroup(run, menu);
    }
    run.dialog->show(platform::kIdCancel, false);
    run.dialog->show(platform::kIdOk, true);
    run.dialog->setFocus(platform::kIdOk);
    if (!run.config.followUpProgram.empty() && !runFollowUpProgram(run))
        return Outcome::aborted;

    run.setStatus(run.config.closingText);
    run.stage = Stage::finished;
    // The result does not matter: everything is installed, so leaving in any way counts as
    // finished.
    run.waitWhile(Stage::finished);
    return Outcome::finished;
}

// Takes whatever state the installation ended in: the dialog may never have been opened, and the
// temporary directory is deleted only if this run used it as its source.
void shutDown(SetupRun& run) {
    if (run.dialog)
        run.host.destroyModeless(run.dialog);
    run.dialog = nullptr;
    if (run.temporarySource)
        if (const auto temporary = run.hostPath(kTemporarySource)) {
            std::error_code ignored;
            fs::remove_all(*temporary, ignored);
        }
}

} // namespace

int Installer::run(platform::Host& host) {
    // If no values can be read from the block, the shipped ones are used.
    const auto values = readSlotBlock(options_.slotBlock);
    SetupRun run(host, readConfiguration(values ? *values : shippedSlotValues()));
    platform::MainWindow window(run.config.title, {}, {});
    window.setFullScreen(true);
    const std::string title = run.config.title;
    // The title is captured by value, so painting does not depend on the run's configuration.
    window.setPaintProc([title](platform::MainWindow&, platform::Surface& surface, const platform::Rect& client) {
        paintSetupWindow(surface, client, title);
    });
    run.window = &window;
    host.showMainWindow(window);

    const Outcome outcome = install(run, options_);
    // No box is shown when the host itself is ending.
    if (outcome == Outcome::aborted && !host.ending())
        host.messageBox(platform::BoxIcon::Warning, run.config.title, "Installation nicht vollständig.",
                        platform::BoxButtons::Ok);
    // The dialog is destroyed before the main window closes.
    shutDown(run);
    window.close();
    return outcome == Outcome::finished ? 0 : 1;
}

} // namespace setup
