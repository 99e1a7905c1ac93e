#pragma once
// The program as a host runs it: start-up, password, main loop.

#include "core/data_dir.h"
#include "core/settings_store.h"
#include "platform/host.h"

namespace shell {

class TickoraApplication : public platform::Application {
public:
    explicit TickoraApplication(core::DataDir dir) : dir_(std::move(dir)) {}
    int run(platform::Host& host) override;

private:
    core::DataDir dir_;
};

// What the main window sets up when it is created: settings, days, counts, type filter, current depot.
// Returns how the settings file was read.
core::SettingsSource initialiseProgram(platform::Host& host, const core::DataDir& dir);

} // namespace shell
