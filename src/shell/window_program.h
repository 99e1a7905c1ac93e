#pragma once
// The window program (tickorax-qt) holds everything that needs the Qt libraries: the program window, script
// runs and printing. The command-line program tickorax, which loads no Qt, starts it in its own place for
// such a run. It lies beside tickorax in the build and in the install's libexec directory (tickora/).

#include <filesystem>
#include <optional>
#include <ostream>

namespace shell {

inline constexpr char kWindowProgramName[] = "tickorax-qt";
// Set for the window program: the directory of the tickorax that started it, which stands for the program's
// own place (the program directory beside it, the help file).
inline constexpr char kLauncherDirVariable[] = "TICKORA_LAUNCHER_DIR";

// Whether windows can be shown: a display is set, or a Qt platform was asked for by name.
bool displayAvailable();

// The window program for a tickorax in `executableDir`: beside it, else in the install's libexec directory
// (`installedDir`, relative to `executableDir`).
std::optional<std::filesystem::path> findWindowProgram(const std::filesystem::path& executableDir,
                                                       const std::filesystem::path& installedDir);

// Replaces this process with the window program, given the same arguments; returns only when that fails,
// with the exit status after saying why on `err`.
int runWindowProgram(const std::filesystem::path& executableDir, const std::filesystem::path& installedDir,
                     char** argv, std::ostream& err);

} // namespace shell
