#pragma once
// Starting the desktop's document viewer (the browser that shows the help file).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The desktop's opener of documents and addresses.
inline constexpr char kDocumentOpener[] = "xdg-open";

// How long startViewer waits for a launcher that fails: a launcher without a browser gives up at once, one
// that hands the document over returns quickly, and one that runs the browser itself is still running then.
inline constexpr std::chrono::milliseconds kViewerPatience{1500};

// Starts `program` with `arguments` and tells whether the document came up: false when the program cannot be
// started or ends with a failure within `patience`; a program still running then is left to run (and reaped
// later).
bool startViewer(const std::string& program, const std::vector<std::string>& arguments,
                 std::chrono::milliseconds patience = kViewerPatience);

// Desktop openers hand a local file to the browser as a bare path and so lose its anchor (#topic-204). For a
// file:// address with an anchor this writes a small page into `dir` (kept private to the user) that forwards
// the browser to the whole address, and gives that page's path. Nothing when the address has no anchor or the
// page cannot be written safely.
std::optional<std::filesystem::path> forwardingPage(const std::string& url, const std::filesystem::path& dir);

// Where forwarding pages go: $XDG_RUNTIME_DIR/tickora, else tickora-<user id> in the temporary directory.
std::filesystem::path forwardingPageDirectory();

// Opens `url` in the desktop's browser, through a forwarding page when it carries an anchor.
bool showInBrowser(const std::string& url);

} // namespace platform
