// setup [t] [--script FILE] [--qt]
// Installs the product from the disk holding this program; "t" lets it run from a hard disk.

#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "platform/qt/qt_run.h"
#include "setup/embedded_slots.h"
#include "setup/installer.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

struct Arguments {
    bool testMode = false;
    std::optional<std::filesystem::path> script;
    bool qt = false;
};

// The "t" counts only as the first argument; in a later place it is refused like an unknown word.
// A "--script" with no file after it also ends in the empty result, which main answers with the
// usage text and status 2.
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments args;
    int i = 1;
    if (i < argc && std::string_view(argv[i]) == "t") {
        args.testMode = true;
        ++i;
    }
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--script" && i + 1 < argc)
            args.script = argv[++i];
        else if (arg == "--qt")
            args.qt = true;
        else
            return std::nullopt;
    }
    return args;
}

} // namespace

int main(int argc, char** argv) {
    platform::qt::prepareQtEnvironment();
    const auto args = parseArguments(argc, argv);
    if (!args) {
        std::cerr << "Aufruf: setup [t] [--script DATEI [--qt]]\n";
        return 2;
    }
    std::error_code error;
    // The link names the running executable whatever the current directory is, and the source
    // directory is derived from this path. Only when it cannot be read is argv[0] resolved against
    // the current directory.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv[0]);
    setup::Installer installer({self, args->testMode, setup::embeddedSlotBlock()});
    // A script without "--qt" runs here and never reaches the Qt run below; with "--qt" it is
    // handed on in the options. Without a script the Qt run is used either way.
    if (args->script && !args->qt)
        return platform::runScript(*args->script, std::cout, installer);
    platform::qt::QtRunOptions options;
    options.script = args->script;
    options.transcript = &std::cout;
    return platform::qt::runQtApplication(argc, argv, installer, options);
}
