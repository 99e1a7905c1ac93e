#include "platform/viewer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(Viewer, ReportsALauncherThatCannotShowTheDocument) {
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        bool shown;
    } cases[] = {
        {"true", {}, true},
        {"sh", {"-c", "exit 3"}, false}, // the opener finds no browser
        {"/nonexistent/xdg-open", {}, false},
        {"sh", {"-c", "kill -9 $$"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::startViewer(c.program, c.arguments, 5s), c.shown) << c.program;
}

TEST(Viewer, LeavesABrowserThatKeepsRunningAndReturnsAfterItsPatience) {
    const auto start = std::chrono::steady_clock::now();
    // The browser's output goes elsewhere, so that the test's own output closes when the test ends.
    EXPECT_TRUE(platform::startViewer("sh", {"-c", "exec sleep 2 >/dev/null 2>&1"}, 200ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

} // namespace
