#pragma once
// The installer as the hosts run it: the full-screen window, the start checks and the pre-program, the
// dialog's stages, the copy, the program group, the follow-up program and the closing text.

#include "platform/host.h"
#include "setup/slot_block.h"

#include <filesystem>

namespace setup {

struct SetupOptions {
    std::filesystem::path programFile; // the running installer; its directory is the source directory
    bool testMode = false;             // "t": the source may be a hard disk
    SlotBlock slotBlock{};             // the configuration; shipped values when it holds no slot block
};

class Installer : public platform::Application {
public:
    explicit Installer(SetupOptions options) : options_(std::move(options)) {}
    // 0 after a finished installation, 1 when it was refused or aborted.
    int run(platform::Host& host) override;

private:
    SetupOptions options_;
};

} // namespace setup
