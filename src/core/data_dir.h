#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace core {

// A name formed from record contents must stay inside the program directory.
bool isSafeFileName(std::string_view name);

// The program directory, where the data files and the settings file live. Data files are found without
// regard to case, since an old directory may spell them AKTDEF.000 or aktdef.000.
class DataDir {
public:
    explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // The existing file whose name matches `name` (Windows-1252 bytes) regardless of ASCII case, else the
    // path under which to create it, spelled as given. Nothing for an unsafe name.
    std::optional<std::filesystem::path> find(std::string_view name) const;

private:
    std::filesystem::path root_;
};

} // namespace core
