/*
 * Finds the directory for the data and settings files in two steps: directoryChoiceFromEnvironment
 * collects the candidates, then chooseProgramDirectory takes the first that applies and makes sure
 * it exists. The choice itself reads no environment variables, but it does look at the disk.
 */
#include "shell/program_directory.h"

#include "core/data_dir.h"
#include "core/file_io.h"
#include "core/settings_store.h"
#include "positions/position_file.h"
#include "shell/window_program.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace shell {
namespace {

bool holdsProgramData(const std::filesystem::path& dir) {
    const core::DataDir data(dir);
    // One of the two files is enough, and whatever is not missing counts, even if it is no regular
    // file.
    for (const char* name : {core::kSettingsFileName, positions::kPositionFileName}) {
        const auto path = data.find(name);
        if (path && core::pathKind(*path) != core::PathKind::missing)
            return true;
    }
    return false;
}

std::optional<std::filesystem::path> environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset; otherwise an empty XDG_DATA_HOME would lead to
    // the relative directory "tickora".
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::filesystem::path chooseProgramDirectory(const DirectoryChoice& choice, std::string& error) {
    std::filesystem::path dir;
    if (choice.dirArgument)
        dir = *choice.dirArgument;
    else if (choice.homeVariable)
        dir = *choice.homeVariable;
    else if (::access(choice.executableDir.c_str(), W_OK) == 0 && holdsProgramData(choice.executableDir))
        dir = choice.executableDir;
    else if (choice.xdgDataHome)
        dir = *choice.xdgDataHome / "tickora";
    else
        dir = choice.home.value_or(".") / ".local" / "share" / "tickora";

    std::error_code code;
    std::filesystem::create_directories(dir, code);
    // The directory itself decides, not the code from create_directories.
    if (!std::filesystem::is_directory(dir, code)) {
        error = "Das Programmverzeichnis " + dir.string() + " kann nicht angelegt werden.";
        return {};
    }
    // A relative argument is fixed to the working directory of this moment: "data" given in /srv
    // becomes /srv/data.
    return std::filesystem::absolute(dir, code);
}

DirectoryChoice directoryChoiceFromEnvironment(std::optional<std::filesystem::path> dirArgument) {
    std::error_code code;
    // The window program stands in for the tickorax that started it.
    const auto launcher = environmentPath(kLauncherDirVariable);
    // If the link cannot be read the path stays empty; the access check then fails for it and the
    // choice moves on to the next candidate.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", code);
    return {std::move(dirArgument), environmentPath("TICKORA_HOME"), launcher ? *launcher : executable.parent_path(),
            environmentPath("XDG_DATA_HOME"), environmentPath("HOME")};
}

} // namespace shell
