#pragma once
// The program as a host runs it: start-up, password, main loop.

#include "core/data_dir.h"
#include "core/settings_store.h"
#include "platform/host.h"

#include <filesystem>
#include <vector>

namespace shell {

class TickoraApplication : public platform::Application {
public:
    // `helpDirs`: where the help file is looked for when the program directory has none.
    explicit TickoraApplication(core::DataDir dir, std::vector<std::filesystem::path> helpDirs = {})
        : dir_(std::move(dir)), helpDirs_(std::move(helpDirs)) {}
    int run(platform::Host& host) override;

private:
    core::DataDir dir_;
    std::vector<std::filesystem::path> helpDirs_;
};

// What the main window sets up when it is created: settings, days, counts, type filter, current depot.
// Returns how the settings file was read.
core::SettingsSource initialiseProgram(platform::Host& host, const core::DataDir& dir);

} // namespace shell
