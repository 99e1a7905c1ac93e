/*
 * Starts programs without a shell and polls for their end. spawnProgram() hands back a bare
 * process id that the caller must reap; ChildProcess wraps such an id and reaps it in running(),
 * with -1 standing for no process.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

std::optional<int> spawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                                ChildInput input) {
    std::vector<char*> argv;
    // Two more than the arguments: the program name in front and the null pointer that ends the
    // list.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptor 0 becomes /dev/null, so its reads meet end of file at once.
    if (input == ChildInput::none)
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return std::nullopt;
    return pid;
}

std::optional<ChildProcess> ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments) {
    const auto pid = spawnProgram(program, arguments);
    if (!pid)
        return std::nullopt;
    return ChildProcess(*pid);
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    // The source is left at -1, so two objects never wait for the same process.
    pid_ = std::exchange(other.pid_, -1);
    return *this;
}

bool ChildProcess::running() {
    if (pid_ < 0)
        return false;
    int status = 0;
    const pid_t result = ::waitpid(pid_, &status, WNOHANG);
    if (result == 0)
        return true;
    // Once reaped, the id may be reused by the system, so it must not be waited for again.
    pid_ = -1; // ended and reaped, or not ours to wait for
    return false;
}

} // namespace platform
