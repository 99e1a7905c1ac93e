// The program started without a display (over ssh, from cron): it says so in one German line and ends at once
// with status 1, without touching the program directory; the command-line jobs still run.
#include "program_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Outcome {
    int status = -1; // -1: killed after the time limit
    std::string err;
};

// Runs tickorax with the given arguments and no display, nor any Qt platform asked for.
Outcome runWithoutDisplay(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            unsetenv(name);
        std::vector<char*> argv{const_cast<char*>(TICKORAX)};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TICKORAX, argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    pollfd readable{pipeEnds[0], POLLIN, 0};
    char buffer[512];
    while (std::chrono::steady_clock::now() < deadline && poll(&readable, 1, 100) >= 0) {
        if (readable.revents == 0)
            continue;
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        outcome.err.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0) {
        // Still running: it would wait for a password nobody can type.
        const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > waitUntil) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return outcome;
            }
            usleep(10000);
        }
    }
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(NoDisplay, TheProgramSaysItNeedsADisplayAndEndsAtOnce) {
    testing_support::ProgramDirectory dir;
    const auto started = std::chrono::steady_clock::now();
    const Outcome outcome = runWithoutDisplay({"--dir", dir.path().string()});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(outcome.status, 1) << outcome.err;
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "one line: " << outcome.err;
    EXPECT_NE(outcome.err.find("grafische Anzeige"), std::string::npos) << outcome.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "the program directory was touched";
}

// A daily export needs no display: it runs as before.
TEST(NoDisplay, ThePriceExportRunsWithoutADisplay) {
    testing_support::ProgramDirectory dir;
    const Outcome outcome = runWithoutDisplay({"--dir", dir.path().string(), "--export-prices",
                                               dir.file("kurse.csv").string()});
    EXPECT_NE(outcome.status, -1);
    EXPECT_NE(outcome.status, 1) << outcome.err;
    EXPECT_EQ(outcome.err.find("grafische Anzeige"), std::string::npos) << outcome.err;
}

} // namespace
