#pragma once
// The program as a host runs it: start-up, password, main loop.

#include "platform/host.h"
#include "shell/data_dir.h"

namespace shell {

class TickoraApplication : public platform::Application {
public:
    explicit TickoraApplication(DataDir dir) : dir_(std::move(dir)) {}
    int run(platform::Host& host) override;

private:
    DataDir dir_;
};

// What the main window sets up when it is created: settings, days, counts, type filter, current depot.
void initialiseProgram(platform::Host& host, const DataDir& dir);

} // namespace shell
