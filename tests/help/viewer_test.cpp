#include "platform/viewer.h"
#include "temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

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

class RunningBrowser : public TempDirTest {};

TEST_F(RunningBrowser, IsLeftRunningWhenThePatienceEnds) {
    // The browser tells its process id and runs on; its output goes elsewhere, so that the test's own output
    // closes when the test ends.
    const std::string pidFile = path("browser.pid").string();
    ASSERT_TRUE(
        platform::startViewer("sh", {"-c", "echo $$ > '" + pidFile + "'; exec sleep 60 >/dev/null 2>&1"}, 200ms));
    std::string pid;
    while ((pid = readBytes("browser.pid")).empty() || pid.back() != '\n')
        std::this_thread::sleep_for(10ms);
    const pid_t browser = std::stoi(pid);
    EXPECT_EQ(::kill(browser, 0), 0) << "startViewer came back only when the browser had ended";
    ::kill(browser, SIGKILL);
}

class ForwardingPage : public TempDirTest {};

TEST_F(ForwardingPage, LeadsTheBrowserToTheAnchorThatAnOpenerWouldDrop) {
    const std::string url = "file:///opt/Mein%20Programm/tickorax.html#topic-204";
    const auto page = platform::forwardingPage(url, path("pages"));
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, path("pages") / "topic-204.html");
    const std::string text = readBytes("pages/topic-204.html");
    EXPECT_NE(text.find("<meta http-equiv=\"refresh\" content=\"0; url=" + url + "\" />"), std::string::npos) << text;
    EXPECT_NE(text.find("<a href=\"" + url + "\">"), std::string::npos) << text;
    struct stat status {};
    ASSERT_EQ(::stat(path("pages").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << "other users must not read or plant pages there";
}

TEST_F(ForwardingPage, IsLeftOutWhereItWouldNotHelpOrNotBeSafe) {
    // Without an anchor, or for an address on the net, the address is opened as it is.
    EXPECT_FALSE(platform::forwardingPage("file:///opt/tickorax.html", path("pages")));
    EXPECT_FALSE(platform::forwardingPage("https://example.invalid/a#b", path("pages")));
    // A directory that is a link (someone else's place) is not written into.
    std::filesystem::create_directories(path("elsewhere"));
    std::filesystem::create_directory_symlink(path("elsewhere"), path("link"));
    EXPECT_FALSE(platform::forwardingPage("file:///opt/tickorax.html#topic-204", path("link")));
    EXPECT_TRUE(std::filesystem::is_empty(path("elsewhere")));
    // An anchor that is no plain name does not become part of a file name.
    const auto odd = platform::forwardingPage("file:///opt/tickorax.html#../../x\"<", path("pages"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->parent_path(), path("pages"));
    EXPECT_EQ(readBytes("pages/anchor.html").find("\"<"), std::string::npos);
}

} // namespace
