#include "setup/program_group.h"

#include "platform/text_utf8.h"

namespace setup {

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
        if (platform::characterCount(description) == 2)
            description += ' ';
        const auto workingDirectory = program.found ? std::filesystem::path(program.name).parent_path()
                                                    : run.hostPath(run.installDirectory).value_or(".");
        if (!menu.addItem(config.groupFileBase, program.name, description, workingDirectory))
            run.host.beep();
    }
}

} // namespace setup
