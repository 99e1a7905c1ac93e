// tickorax [--dir DIR] [--today DD.MM.YYYY] [--script FILE [--qt]]
// tickorax [--dir DIR] --import-prices FILE [--keep-good-rows] [--position NAME]
// tickorax [--dir DIR] --export-prices FILE [--position NAME] [--day DD.MM.YYYY] [--wide]

#include "exchange/command_line.h"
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
    // Price import and export, without a window.
    std::optional<std::filesystem::path> importFile;
    std::optional<std::filesystem::path> exportFile;
    std::optional<std::string> position;
    std::optional<std::string> day;
    bool keepGoodRows = false;
    bool wide = false;
    std::optional<exchange::PriceCommand> prices;
};

// The price switches, when they fit together: one of the two actions and only the switches it takes.
bool takePriceCommand(Arguments& args) {
    const bool importing = args.importFile.has_value();
    const bool exporting = args.exportFile.has_value();
    if (!importing && !exporting)
        return !args.position && !args.day && !args.keepGoodRows && !args.wide;
    if ((importing && exporting) || args.script || args.qt || (importing && (args.day || args.wide)) ||
        (exporting && args.keepGoodRows))
        return false;
    exchange::PriceCommand& command = args.prices.emplace();
    command.action =
        importing ? exchange::PriceCommand::Action::importPrices : exchange::PriceCommand::Action::exportPrices;
    command.file = importing ? *args.importFile : *args.exportFile;
    command.position = args.position.value_or("");
    command.day = args.day;
    command.keepGoodRows = args.keepGoodRows;
    command.wide = args.wide;
    return true;
}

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
        else if (arg == "--import-prices" && hasValue)
            args.importFile = argv[++i];
        else if (arg == "--export-prices" && hasValue)
            args.exportFile = argv[++i];
        else if (arg == "--position" && hasValue)
            args.position = argv[++i];
        else if (arg == "--day" && hasValue)
            args.day = argv[++i];
        else if (arg == "--keep-good-rows")
            args.keepGoodRows = true;
        else if (arg == "--wide")
            args.wide = true;
        else
            return std::nullopt;
    }
    if (!takePriceCommand(args))
        return std::nullopt;
    return args;
}

} // namespace

int main(int argc, char** argv) {
    platform::qt::prepareQtEnvironment();
    const auto args = parseArguments(argc, argv);
    if (!args) {
        std::cerr << "Aufruf: tickorax [--dir VERZEICHNIS] [--today TT.MM.JJJJ] [--script DATEI [--qt]]\n"
                     "       tickorax [--dir VERZEICHNIS] --import-prices DATEI [--keep-good-rows] [--position NAME]\n"
                     "       tickorax [--dir VERZEICHNIS] --export-prices DATEI [--position NAME] [--day TT.MM.JJJJ] "
                     "[--wide]\n";
        return 2;
    }
    std::string error;
    const shell::DirectoryChoice choice = shell::directoryChoiceFromEnvironment(args->dir);
    const auto dir = shell::chooseProgramDirectory(choice, error);
    if (dir.empty()) {
        std::cerr << error << '\n';
        return 2;
    }
    if (args->prices)
        return exchange::runPriceCommand(core::DataDir(dir), *args->prices, std::cout, std::cerr);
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
