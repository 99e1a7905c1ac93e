#pragma once
// Programs started and waited for (the installer's pre-program and follow-up program). The arguments go to
// the program as a list, never through a shell, so blanks in paths are kept.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What a started program reads from: the caller's standard input, or nothing (/dev/null).
enum class ChildInput { inherited, none };

// Starts `program` with `arguments`, a name without a slash looked up on PATH as a command line would; the
// process id, or nothing when it cannot be started. The caller reaps it.
std::optional<int> spawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                                ChildInput input = ChildInput::inherited);

class ChildProcess {
public:
    // Nothing when the program cannot be started (missing, not executable).
    static std::optional<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments);

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    // A program still running is left running.
    ~ChildProcess() = default;

    // False once the process has ended (it is then reaped); never blocks.
    bool running();

private:
    explicit ChildProcess(int pid) : pid_(pid) {}
    int pid_ = -1;
};

} // namespace platform
