// tickorax [--dir DIR] [--today DD.MM.YYYY] [--script FILE [--qt]]

#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_run.h"
#include "printing/print_run.h"
#include "shell/application.h"
#include "shell/program_directory.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Arguments {
    std::optional<std::filesystem::path> dir;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> today;
    bool qt = false;
};

std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--dir" && hasValue)
            args.dir = argv[++i];
        else if (arg == "--script" && hasValue)
            args.script = argv[++i];
        else if (arg == "--today" && hasValue)
            args.today = argv[++i];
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
        std::cerr << "Aufruf: tickorax [--dir VERZEICHNIS] [--today TT.MM.JJJJ] [--script DATEI [--qt]]\n";
        return 2;
    }
    std::string error;
    const shell::DirectoryChoice choice = shell::directoryChoiceFromEnvironment(args->dir);
    const auto dir = shell::chooseProgramDirectory(choice, error);
    if (dir.empty()) {
        std::cerr << error << '\n';
        return 2;
    }
    const auto clock = platform::makeClock(args->today, &error);
    if (!clock) {
        std::cerr << error << '\n';
        return 2;
    }
    // The help file is built beside the executable and installed into the data directory.
    shell::TickoraApplication app{core::DataDir(dir),
                                  {choice.executableDir, choice.executableDir / TICKORA_INSTALLED_DATA_DIR}};
    platform::qt::QtPrinter printer;
    printing::installPrinter(&printer);
    if (args->script && !args->qt) {
        platform::ScriptRunOptions options;
        options.clock = clock.get();
        return platform::runScript(*args->script, std::cout, app, options);
    }
    platform::qt::QtRunOptions options;
    options.clock = clock.get();
    options.script = args->script;
    options.transcript = &std::cout;
    return platform::qt::runQtApplication(argc, argv, app, options);
}
