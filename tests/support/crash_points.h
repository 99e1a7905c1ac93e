#pragma once
// Crashes at a chosen file operation: the operation runs in a child process that is killed (SIGKILL) just
// before its n-th create, write, flush, rename or removal, as a power cut or kill would stop the program.

#include "core/file_io.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>

namespace testing_support {

enum class CrashOutcome { killed, completed };

namespace detail {
inline int operationsLeft = 0;
inline void countDown() {
    if (--operationsLeft == 0)
        ::raise(SIGKILL);
}
} // namespace detail

// Runs `operation` killed before its n-th file operation (n from 1); `completed` when it has fewer.
inline CrashOutcome runKilledAt(int n, const std::function<void()>& operation) {
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        detail::operationsLeft = n;
        core::setFileOperationHook(detail::countDown);
        operation();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        throw std::runtime_error("waitpid failed");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return CrashOutcome::killed;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return CrashOutcome::completed;
    throw std::runtime_error("the operation failed in an unexpected way");
}

// Kills `operation` before each of its file operations in turn, n = 1, 2, ...; after each kill `afterKill(n)`
// looks at what is left (and lays the old state again). Returns the number of file operations.
inline int killAtEveryOperation(const std::function<void()>& operation, const std::function<void(int)>& afterKill) {
    int n = 1;
    for (; runKilledAt(n, operation) == CrashOutcome::killed; ++n)
        afterKill(n);
    return n - 1;
}

} // namespace testing_support
