// tickorax-qt: the program window, script runs and the fetch of prices (Qt Network), started by tickorax in
// its own place with the same arguments, after tickorax has read them and settled the clock and the program
// directory.

#include "platform/headless/run_script.h"
#include "platform/qt/qt_http.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_run.h"
#include "printing/print_run.h"
#include "quotes/fetch_command.h"
#include "shell/application.h"
#include "shell/arguments.h"
#include "shell/program_start.h"

#include <iostream>

int main(int argc, char** argv) {
    platform::qt::prepareQtEnvironment();
    const shell::ParsedArguments parsed = shell::parseArguments(argc, argv);
    if (parsed.request != shell::ParsedArguments::Request::run || parsed.arguments.prices) {
        std::cerr << "tickorax-qt: wird von tickorax gestartet; \"tickorax --help\" zeigt alle Optionen.\n";
        return shell::kExitWrongCall;
    }
    const shell::Arguments& args = parsed.arguments;
    int exitCode = 0;
    const auto start = shell::settleStart(args, std::cerr, exitCode);
    if (!start)
        return exitCode;
    platform::qt::QtHttpClient http;
    platform::installHttpClient(&http);
    if (args.fetchPrices)
        return quotes::runFetchCommand(core::DataDir(start->dir), http, *start->clock, args.replace, std::cout,
                                       std::cerr);
    // The help file is built beside tickorax and installed into the data directory.
    const std::filesystem::path& programDir = start->choice.executableDir;
    shell::TickoraApplication app{core::DataDir(start->dir), {programDir, programDir / TICKORA_INSTALLED_DATA_DIR}};
    platform::qt::QtPrinter printer;
    printing::installPrinter(&printer);
    if (args.script && !args.qt) {
        platform::ScriptRunOptions options;
        options.clock = start->clock.get();
        return platform::runScript(*args.script, std::cout, app, options);
    }
    platform::qt::QtRunOptions options;
    options.clock = start->clock.get();
    options.script = args.script;
    options.transcript = &std::cout;
    return platform::qt::runQtApplication(argc, argv, app, options);
}
