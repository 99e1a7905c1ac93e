/*
 * Opens an address in the desktop's browser and reports whether the launcher failed early.
 * showInBrowser first tries to write a forwarding page into a directory private to the user and
 * hands that page to startViewer, or the plain address when there is no page. startViewer polls
 * the child process until it ends or the patience runs out. Children still running then go into a
 * process-wide list, which the next start clears of those that have finished.
 */
#include "platform/viewer.h"

#include "platform/html_text.h"
#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kPollStep{10};

// Viewers that outlived their patience; reaped at the next start so that none stays a zombie for long.
std::vector<pid_t>& runningViewers() {
    static std::vector<pid_t> pids;
    return pids;
}

void reapFinishedViewers() {
    auto& pids = runningViewers();
    // With WNOHANG, waitpid gives 0 only while the child still runs. A reaped child gives its pid
    // and an unknown one -1, and both leave the list.
    std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The directory exists now, is no link, belongs to this user and only this user may enter it.
bool isPrivateDirectory(const std::filesystem::path& dir) {
    std::error_code ignored;
    // The error is ignored because the lstat below decides. lstat does not follow a link, so a
    // link in the directory's place is refused.
    std::filesystem::create_directory(dir, ignored);
    struct stat status {};
    if (::lstat(dir.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
        return false;
    return (status.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0;
}

// The page's name comes from the anchor, so that two quick requests for different topics do not overwrite
// each other's page.
std::string pageNameFor(const std::string& anchor) {
    // Only letters, digits, '-' and '_' pass, so an anchor cannot bring a path separator into the
    // file name. "topic-204" gives "topic-204.html"; other anchors, such as "a/b", share
    // "anchor.html".
    const bool plain = !anchor.empty() && anchor.size() <= 64 && std::all_of(anchor.begin(), anchor.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    return (plain ? anchor : std::string{"anchor"}) + ".html";
}

bool writePrivateFile(const std::filesystem::path& path, const std::string& text) {
    // O_NOFOLLOW makes the open fail when the file name itself is a link, and O_CLOEXEC keeps the
    // descriptor out of started programs.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    // write may take only part of the text, so the loop goes on from what was written. A failed
    // close also counts as failure, since a write error may show up only there.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && written == text.size();
}

} // namespace

std::optional<std::filesystem::path> forwardingPage(const std::string& url, const std::filesystem::path& dir) {
    const auto hash = url.find('#');
    // The directory check stands last because it creates the directory, which is needed only for a
    // file address with an anchor.
    if (!url.starts_with("file://") || hash == std::string::npos || !isPrivateDirectory(dir))
        return std::nullopt;
    const std::string target = htmlText(url);
    const std::string page = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\" />\n"
                             "<meta http-equiv=\"refresh\" content=\"0; url=" +
                             target + "\" />\n<title>TICKORA \u2013 Hilfe</title>\n</head>\n<body>\n<p><a href=\"" +
                             target + "\">Hilfe \u00f6ffnen</a></p>\n</body>\n</html>\n";
    const std::filesystem::path file = dir / pageNameFor(url.substr(hash + 1));
    if (!writePrivateFile(file, page))
        return std::nullopt;
    return file;
}

std::filesystem::path forwardingPageDirectory() {
    // A relative or empty value is passed over. The fallback puts the user id into the name, as
    // the temporary directory is shared between users.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/')
        return std::filesystem::path(runtime) / "tickora";
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : temp) / ("tickora-" + std::to_string(::getuid()));
}

bool showInBrowser(const std::string& url) {
    const auto page = forwardingPage(url, forwardingPageDirectory());
    return startViewer(kDocumentOpener, {page ? page->string() : url});
}

bool startViewer(const std::string& program, const std::vector<std::string>& arguments,
                 std::chrono::milliseconds patience) {
    reapFinishedViewers();
    const auto spawned = spawnProgram(program, arguments, ChildInput::none);
    if (!spawned)
        return false;
    const pid_t pid = *spawned;

    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The child is asked before the clock, so even a patience of zero gets one look. With the
    // default 1500 ms and steps of 10 ms the caller is blocked for about 150 looks at most. An end
    // by signal counts as failure.
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kPollStep);
    }
    runningViewers().push_back(pid);
    return true;
}

} // namespace platform
