/*
 * Runs one price import or export without a window and turns its outcome into an exit status.
 * runPriceCommand locks the program directory, has an interrupted change completed and only then
 * hands over to the import or the export. Both first resolve the position named on the command
 * line, so a wrong name ends the job before prices are read or written. Messages go to the two
 * streams passed in, and the returned status tells a calling job which kind of failure it was.
 */
#include "exchange/command_line.h"

#include "core/cp1252.h"
#include "core/directory_lock.h"
#include "core/file_change.h"
#include "exchange/csv_file.h"
#include "exchange/import_summary.h"
#include "exchange/position_lookup.h"
#include "exchange/price_export.h"
#include "exchange/price_import.h"

#include <csignal>
#include <iostream>
#include <iterator>

namespace exchange {
namespace {

// The CSV bytes: standard input for "-", else the file mapped into memory.
bool readCsv(const std::filesystem::path& file, MappedFile& mapped, std::string& piped, std::string_view& bytes,
             std::ostream& err) {
    // Standard input cannot be mapped, so it is read whole into `piped`. Either way `bytes` is
    // only a view, and the caller has to keep both `mapped` and `piped` alive while using it.
    if (file == "-") {
        piped.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        bytes = piped;
        return true;
    }
    switch (mapped.open(file)) {
    case CsvFileStatus::ok:
        bytes = mapped.bytes();
        return true;
    case CsvFileStatus::tooLarge:
        err << "Die Datei " << file.string() << " ist zu groß für eine Kursliste.\n";
        return false;
    case CsvFileStatus::unreadable:
        break;
    }
    err << "Die Datei " << file.string() << " ist nicht zu lesen.\n";
    return false;
}

// The positions, and the index of the one --position names (-1 without it); false after saying what is wrong.
bool takePositions(const core::DataDir& dir, const PriceCommand& command,
                   std::vector<positions::PositionRecord>& records, int& position, std::ostream& err, int& status) {
    const core::FileStatus read = positions::readPositions(dir, records);
    // A missing positions file is no fault at this point: without --position the command carries
    // on, and with it the lookup below decides.
    if (read != core::FileStatus::ok && read != core::FileStatus::notFound) {
        err << "Die Positionsdatei aktdef.000 ist nicht zu lesen.\n";
        status = kCommandFileFault;
        return false;
    }
    position = -1;
    if (command.position.empty())
        return true;
    // The command line is UTF-8, so the name is converted to Windows-1252 for the lookup. A
    // negative result is a failure, and kAmbiguous among them only selects the other message.
    position = PositionLookup(records).find(core::toCp1252(command.position));
    if (position >= 0)
        return true;
    err << "Die Position \"" << command.position
        << (position == PositionLookup::kAmbiguous ? "\" passt zu mehreren Positionen.\n"
                                                   : "\" ist nicht definiert.\n");
    status = kCommandWrongCall;
    return false;
}

// The positions are read here only to reject a bad --position before the CSV is touched;
// planImport gets the name, not the index found. Planning and storing are separate steps, so the
// report can be printed whatever the outcome of the commit.
int importPrices(const core::DataDir& dir, const PriceCommand& command, std::ostream& out, std::ostream& err) {
    std::vector<positions::PositionRecord> records;
    int position = -1;
    int status = kCommandDone;
    if (!takePositions(dir, command, records, position, err, status))
        return status;
    // Declared before the plan so that the bytes behind the view outlive planning, committing and
    // reporting.
    MappedFile mapped;
    std::string piped;
    std::string_view bytes;
    if (!readCsv(command.file, mapped, piped, bytes, err))
        return kCommandFileFault;
    const ImportPlan plan = planImport(dir, bytes, {core::toCp1252(command.position), command.numberForm});
    const ImportOutcome outcome = commitImport(dir, plan, command.keepGoodRows);
    out << "Datei: " << command.file.string() << '\n';
    for (const std::string& line : recognisedLines(plan.report))
        out << line << '\n';
    for (const std::string& line : summaryLines(plan.report, outcome))
        out << line << '\n';
    switch (outcome) {
    // A stored import can still end with kCommandRefusedValues: with --keep-good-rows and, say, 98
    // good and 2 refused values, the job has to learn of the 2.
    case ImportOutcome::stored:
    case ImportOutcome::nothingToStore:
        return plan.report.refused > 0 ? kCommandRefusedValues : kCommandDone;
    case ImportOutcome::refusedValues:
        out << "Mit --keep-good-rows werden die fehlerfreien Kurse gespeichert und die übrigen gemeldet.\n";
        return kCommandRefusedValues;
    // Completion at the next start also counts as a failure for the job, because the prices are
    // not in place when the command ends.
    case ImportOutcome::completesAtNextStart:
    case ImportOutcome::notRead:
    case ImportOutcome::writeFailed:
        break;
    }
    return kCommandFileFault;
}

int exportPrices(const core::DataDir& dir, const PriceCommand& command, std::ostream& out, std::ostream& err) {
    std::vector<positions::PositionRecord> records;
    ExportRequest request;
    request.layout = command.wide ? Layout::perDay : Layout::perPositionAndDay;
    int status = kCommandDone;
    if (!takePositions(dir, command, records, request.position, err, status))
        return status;
    if (command.day) {
        const auto day = parseDate(*command.day);
        // Three ways to fail share one message: text that is no date, a date in another form than
        // the dotted one, and a dotted date the calendar does not have, such as 31.02.2024.
        if (!day || day->form != DateForm::dotted ||
            core::isValidDate(day->day.day, day->day.month, day->day.year) != 0) {
            err << "Der Tag \"" << *command.day << "\" ist kein gültiges Datum der Form TT.MM.JJJJ.\n";
            return kCommandWrongCall;
        }
        request.day = day->day;
    }
    // The overload with three arguments, which gathers the prices into CSV text; nothing has been
    // written so far.
    const ExportResult result = exportPrices(dir, records, request);
    // With "-" the CSV itself goes to `out`, so the summary moves to `err`; otherwise it would end
    // up among the rows a following program reads.
    std::ostream& report = command.file == "-" ? err : out;
    if (command.file == "-") {
        out << result.csv;
    } else if (writeExportFile(command.file, result.csv) != core::FileStatus::ok) {
        err << "Die Datei " << command.file.string() << " konnte nicht geschrieben werden.\n";
        return kCommandNotWritten;
    }
    report << result.prices << (result.prices == 1 ? " Kurs" : " Kurse") << " von " << result.positions
           << (result.positions == 1 ? " Position" : " Positionen") << " ausgegeben nach " << command.file.string()
           << ".\n";
    if (result.invalidEntries > 0)
        report << result.invalidEntries << " Einträge mit ungültigem Datum oder Kurs wurden nicht ausgegeben.\n";
    for (const std::string& file : result.unreadableFiles)
        err << "Die Kursdatei " << core::toUtf8(file) << " ist nicht zu lesen; ihre Kurse fehlen.\n";
    // Unreadable price files do not stop the export: the other prices are written, and the status
    // tells that the result has gaps.
    return result.unreadableFiles.empty() ? kCommandDone : kCommandFileFault;
}

} // namespace

bool takeProgramDirectory(const core::DataDir& dir, const core::DirectoryLock& lock, std::ostream& err) {
    // Checked before the recovery, which would otherwise change files while another instance is
    // working on them.
    if (lock.state() == core::DirectoryLock::State::busy) {
        err << "Das Programmverzeichnis " << dir.root().string()
            << " wird bereits von einem anderen TICKORA-Programm benutzt.\n";
        return false;
    }
    switch (core::recoverFileChanges(dir)) {
    case core::FileStatus::ok:
        return true;
    // A damaged log is reported but does not block the directory, whereas the other failures below
    // do.
    case core::FileStatus::invalid:
        err << "Eine unterbrochene Änderung an den Dateien im Programmverzeichnis konnte nicht abgeschlossen "
               "werden, da ihr Protokoll beschädigt ist. Bitte prüfen Sie die zuletzt geänderten Daten.\n";
        return true;
    default:
        err << "Eine unterbrochene Änderung an den Dateien im Programmverzeichnis konnte nicht abgeschlossen "
               "werden. Bitte prüfen Sie, ob das Verzeichnis beschreibbar ist.\n";
        return false;
    }
}

int runPriceCommand(const core::DataDir& dir, const PriceCommand& command, std::ostream& out, std::ostream& err) {
    // A write beyond the file-size limit fails and is reported like any other failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // Held in a local variable so that the directory stays locked until the command has returned.
    // Both reasons for a refusal, a busy directory and a failed recovery, give the same exit
    // status.
    const core::DirectoryLock lock(dir.root());
    if (!takeProgramDirectory(dir, lock, err))
        return kCommandDirectoryBusy;
    return command.action == PriceCommand::Action::importPrices ? importPrices(dir, command, out, err)
                                                                : exportPrices(dir, command, out, err);
}

} // namespace exchange
