#pragma once
// Starting the desktop's document viewer (the browser that shows the help file).

#include <chrono>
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

} // namespace platform
