#include "shell/program_start.h"

#include <string>

namespace shell {

std::optional<ProgramStart> settleStart(const Arguments& args, std::ostream& err, int& exitCode) {
    std::string error;
    ProgramStart start;
    start.clock = platform::makeClock(args.today, &error);
    if (!start.clock) {
        err << error << '\n';
        exitCode = kExitWrongCall;
        return std::nullopt;
    }
    // A job without a window works on data that is there: a mistyped directory is no new, empty one.
    if ((args.prices || args.fetchPrices) && args.dir && !std::filesystem::is_directory(*args.dir)) {
        err << "Das Programmverzeichnis " << args.dir->string()
            << " gibt es nicht; es wird für --import-prices, --export-prices und --fetch-prices nicht angelegt.\n";
        exitCode = exchange::kCommandNoDirectory;
        return std::nullopt;
    }
    start.choice = directoryChoiceFromEnvironment(args.dir);
    start.dir = chooseProgramDirectory(start.choice, error);
    if (start.dir.empty()) {
        err << error << '\n';
        exitCode = 2;
        return std::nullopt;
    }
    return start;
}

} // namespace shell
