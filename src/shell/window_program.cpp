/*
 * Finds the separate window program and turns the running process into it. runWindowProgram asks
 * findWindowProgram for a path, sets the launcher variable and then calls execv, so it comes back
 * only on failure.
 */
#include "shell/window_program.h"

#include "shell/arguments.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace shell {

bool displayAvailable() {
    // A variable that is set but empty counts as not set.
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::optional<std::filesystem::path> findWindowProgram(const std::filesystem::path& executableDir,
                                                       const std::filesystem::path& installedDir) {
    // The order matters: a program beside the executable wins over the installed one.
    for (const std::filesystem::path& dir : {executableDir, executableDir / installedDir}) {
        const std::filesystem::path program = dir / kWindowProgramName;
        if (::access(program.c_str(), X_OK) == 0)
            return program.lexically_normal();
    }
    return std::nullopt;
}

int runWindowProgram(const std::filesystem::path& executableDir, const std::filesystem::path& installedDir,
                     char** argv, std::ostream& err) {
    const auto program = findWindowProgram(executableDir, installedDir);
    if (!program) {
        err << "tickorax: Das Fensterprogramm " << kWindowProgramName << " fehlt (gesucht in "
            << executableDir.string() << " und " << (executableDir / installedDir).lexically_normal().string()
            << ").\n";
        return kExitWrongCall;
    }
    ::setenv(kLauncherDirVariable, executableDir.c_str(), 1);
    // argv[0] borrows the string owned by program, which must therefore outlive the execv call;
    // execv also hands on the environment set above.
    argv[0] = const_cast<char*>(program->c_str());
    ::execv(program->c_str(), argv);
    err << "tickorax: " << program->string() << " kann nicht gestartet werden: " << std::strerror(errno) << '\n';
    return kExitWrongCall;
}

} // namespace shell
