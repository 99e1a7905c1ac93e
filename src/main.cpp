// tickorax: the program window, a script run, or a price import or export without a window (shell/arguments.h
// lists the options).

#include "exchange/command_line.h"
#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_run.h"
#include "printing/print_run.h"
#include "shell/application.h"
#include "shell/arguments.h"
#include "shell/program_directory.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    const shell::ParsedArguments parsed = shell::parseArguments(argc, argv);
    switch (parsed.request) {
    case shell::ParsedArguments::Request::help:
        std::cout << shell::usageText();
        return 0;
    case shell::ParsedArguments::Request::version:
        std::cout << shell::versionText();
        return 0;
    case shell::ParsedArguments::Request::wrongCall:
        std::cerr << "tickorax: " << parsed.error << "\n\"tickorax --help\" zeigt alle Optionen.\n";
        return shell::kExitWrongCall;
    case shell::ParsedArguments::Request::run:
        break;
    }
    const shell::Arguments& args = parsed.arguments;
    std::string error;
    const auto clock = platform::makeClock(args.today, &error);
    if (!clock) {
        std::cerr << error << '\n';
        return shell::kExitWrongCall;
    }
    // A job without a window works on data that is there: a mistyped directory is no new, empty one.
    if (args.prices && args.dir && !std::filesystem::is_directory(*args.dir)) {
        std::cerr << "Das Programmverzeichnis " << args.dir->string()
                  << " gibt es nicht; es wird für --import-prices und --export-prices nicht angelegt.\n";
        return exchange::kCommandNoDirectory;
    }
    platform::qt::prepareQtEnvironment();
    const shell::DirectoryChoice choice = shell::directoryChoiceFromEnvironment(args.dir);
    const auto dir = shell::chooseProgramDirectory(choice, error);
    if (dir.empty()) {
        std::cerr << error << '\n';
        return 2;
    }
    if (args.prices)
        return exchange::runPriceCommand(core::DataDir(dir), *args.prices, std::cout, std::cerr);
    // The help file is built beside the executable and installed into the data directory.
    shell::TickoraApplication app{core::DataDir(dir),
                                  {choice.executableDir, choice.executableDir / TICKORA_INSTALLED_DATA_DIR}};
    platform::qt::QtPrinter printer;
    printing::installPrinter(&printer);
    if (args.script && !args.qt) {
        platform::ScriptRunOptions options;
        options.clock = clock.get();
        return platform::runScript(*args.script, std::cout, app, options);
    }
    platform::qt::QtRunOptions options;
    options.clock = clock.get();
    options.script = args.script;
    options.transcript = &std::cout;
    return platform::qt::runQtApplication(argc, argv, app, options);
}
