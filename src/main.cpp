// tickorax: reads the command line and runs the jobs without a window (--help, --version, --import-prices,
// --export-prices) itself, without loading the Qt libraries; for the program window and script runs it starts
// the window program in its place (shell/window_program.h). shell/arguments.h lists the options.

#include "exchange/command_line.h"
#include "shell/arguments.h"
#include "shell/program_start.h"
#include "shell/window_program.h"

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
    // Without a display nobody could answer the program's first question, and it would hold the directory lock.
    if (!parsed.arguments.prices && !parsed.arguments.script && !shell::displayAvailable()) {
        std::cerr << "tickorax: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt); das Programm braucht "
                     "eine grafische Oberfläche.\n";
        return 1;
    }
    int exitCode = 0;
    const auto start = shell::settleStart(parsed.arguments, std::cerr, exitCode);
    if (!start)
        return exitCode;
    if (parsed.arguments.prices)
        return exchange::runPriceCommand(core::DataDir(start->dir), *parsed.arguments.prices, std::cout, std::cerr);
    return shell::runWindowProgram(start->choice.executableDir, TICKORA_WINDOW_PROGRAM_DIR, argv, std::cerr);
}
