/*
 * Runs one price fetch for a terminal or a timed job and turns the outcome into an exit code. The
 * directory is claimed first, then the positions are read, fetched and reported, with faults on
 * `err` and results on `out`.
 */
#include "quotes/fetch_command.h"

#include "core/cp1252.h"
#include "core/directory_lock.h"
#include "exchange/command_line.h"
#include "quotes/price_fetch.h"

#include <csignal>
#include <ostream>

namespace quotes {

int runFetchCommand(const core::DataDir& dir, platform::HttpClient& client, const platform::Clock& clock,
                    bool replace, std::ostream& out, std::ostream& err) {
    // A write beyond the file-size limit fails and is reported like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    const core::DirectoryLock lock(dir.root());
    if (!exchange::takeProgramDirectory(dir, lock, err))
        return exchange::kCommandDirectoryBusy;
    core::FileStatus status = core::FileStatus::ok;
    std::vector<PositionFetch> positions = positionsWithSources(dir, status);
    // The status is checked before the empty list, as an unreadable file could otherwise pass for
    // one without sources and report success.
    if (status != core::FileStatus::ok) {
        err << "Die Positionsdatei aktdef.000 oder die Profildatei tickora.ini ist nicht zu lesen.\n";
        return exchange::kCommandFileFault;
    }
    if (positions.empty()) {
        out << "Keine Position hat eine Kursquelle (Abschnitt [Kursquellen] der Profildatei tickora.ini).\n";
        return exchange::kCommandDone;
    }
    FetchOptions options;
    options.today = clockDay(clock);
    options.replace = replace;
    // Nothing is shown during the fetch and nothing can cancel it here: the progress callback is
    // empty and the other one answers true.
    const FetchResult result = fetchPrices(dir, client, positions, options, [](std::size_t) {}, [] { return true; });
    for (const PositionFetch& position : positions)
        out << core::toUtf8(position.name) << ": " << stateText(position) << '\n';
    out << summaryText(positions, result) << '\n';
    return result.everySourceAnswered() ? exchange::kCommandDone : exchange::kCommandRefusedValues;
}

} // namespace quotes
