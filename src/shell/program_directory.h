#pragma once
// Where the data files and the settings file live.

#include <filesystem>
#include <optional>
#include <string>

namespace shell {

struct DirectoryChoice {
    std::optional<std::filesystem::path> dirArgument; // --dir
    std::optional<std::filesystem::path> homeVariable; // TICKORA_HOME
    std::filesystem::path executableDir;
    std::optional<std::filesystem::path> xdgDataHome; // XDG_DATA_HOME
    std::optional<std::filesystem::path> home;        // HOME
};

// --dir, then TICKORA_HOME, then the executable's directory when it is writable and already holds data files
// or the settings file, else $XDG_DATA_HOME/tickora (default ~/.local/share/tickora), created when missing.
// Empty with `error` set when the chosen directory cannot be created.
std::filesystem::path chooseProgramDirectory(const DirectoryChoice& choice, std::string& error);

// The choice as this process sees it: environment and the executable's own location.
DirectoryChoice directoryChoiceFromEnvironment(std::optional<std::filesystem::path> dirArgument);

} // namespace shell
