#pragma once
// Where the help file lies and the address of one of its topics.

#include "core/data_dir.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace core {

inline constexpr char kHelpFileName[] = "tickorax.html";
// The topic that stands for the whole file, opened at its table of contents.
inline constexpr int kHelpContents = 0;

// The help file of the program directory (found regardless of case, so that a user's own copy wins), else
// the first of `fallbacks` (beside the executable, the installed data directory) that holds it.
std::optional<std::filesystem::path> findHelpFile(const DataDir& programDir,
                                                  const std::vector<std::filesystem::path>& fallbacks);

// The anchor of a topic's section: "topic-" and the number in three digits.
std::string helpAnchor(int topic);

// The file:// address of `file` (made absolute, every byte outside the unreserved set and '/'
// percent-encoded), followed by the topic's anchor unless the topic is kHelpContents.
std::string helpAddress(const std::filesystem::path& file, int topic);

} // namespace core
