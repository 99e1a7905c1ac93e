#include "setup/program_group.h"

namespace setup {
namespace {

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

void createProgramGroup(SetupRun& run, DesktopMenu& menu) {
    const SetupConfig& config = run.config;
    // A menu file that cannot be written is passed over with a beep, as a command that could not be sent.
    if (!menu.createGroup(config.groupName, config.groupFileBase))
        run.host.beep();
    for (const ProgramEntry& program : config.programs) {
        if (!program.found && config.followUpProgram.empty()) {
            run.error("Das Programm " + program.name +
                      " kann nicht eingerichtet werden, weil es nicht auf den Installations-Disketten ist.");
            continue;
        }
        if (menu.hasItem(config.groupFileBase, program.name))
            continue;
        std::string description = program.description;
        if (characterCount(description) == 2)
            description += ' ';
        const auto workingDirectory = program.found ? std::filesystem::path(program.name).parent_path()
                                                    : run.hostPath(run.installDirectory).value_or(".");
        if (!menu.addItem(config.groupFileBase, program.name, description, workingDirectory))
            run.host.beep();
    }
}

} // namespace setup
