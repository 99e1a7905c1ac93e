#pragma once
// The state of one installation run and the services its steps share: the stages the user advances with
// "&Ok", the status line, the percentage and the error boxes.

#include "platform/host.h"
#include "setup/configuration.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace setup {

enum class Stage {
    directory = 1, // entering the installation directory
    copying = 2,
    finished = 3,
    nextDisk = 4, // waiting for the next disk
    closed = 5,   // "&Ok" pressed on the closing text
};

struct SetupRun {
    SetupRun(platform::Host& runHost, SetupConfig runConfig) : host(runHost), config(std::move(runConfig)) {}

    platform::Host& host;
    SetupConfig config;
    platform::MainWindow* window = nullptr;
    platform::Dialog* dialog = nullptr;

    std::string sourceDirectory; // a drive path: "A:" or "A:\SUB"
    std::string ownFileName;
    std::string installDirectory; // a drive path: "C:\TICKORAX"
    bool temporarySource = false; // installing from the directory a pre-program filled

    std::uint64_t perDiskSize = 0;
    std::uint64_t total = 0;
    std::uint64_t divisor = 1;
    std::uint64_t copied = 0;
    int fileCount = 0;
    bool followUpFound = false;
    std::filesystem::path followUpPath; // the installed follow-up program
    int percent = 0;

    Stage stage = Stage::directory;
    bool aborted = false; // "&Abbrechen" or the window closed

    // True once the run must stop: aborted, or the host is ending.
    bool stopping() const;
    // Handles input until the stage is no longer `stage` or the run stops; false when it stops.
    bool waitWhile(Stage stage);
    // Waits until the started program ends, polling once a second; false when the run stops first.
    bool waitFor(platform::ChildProcess& process);

    void setStatus(std::string_view text);
    void showPercent(std::uint64_t value);
    // An error box with the caption "Fehler".
    void error(std::string_view text);

    std::optional<std::filesystem::path> hostPath(std::string_view drivePath) const;
};

// "C:\DIR" + "\" + "NAME", without doubling a backslash the directory ends with.
std::string joinDrivePath(std::string_view directory, std::string_view name);

} // namespace setup
