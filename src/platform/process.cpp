#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

std::optional<ChildProcess> ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // A program name without a slash is looked up on PATH, as a command line would.
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    return ChildProcess(pid);
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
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
    pid_ = -1; // ended and reaped, or not ours to wait for
    return false;
}

} // namespace platform
