#pragma once
// A CSV file mapped into memory whole, and the path a user types for one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

enum class [[nodiscard]] CsvFileStatus { ok, unreadable, tooLarge };

// Larger files are no price lists: a million rows take some 30 MB.
inline constexpr long kLargestCsvFile = 1L << 30;

// The bytes of a file (a CSV file, a price file), mapped read-only: the pages come from the file cache without
// a copy.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    CsvFileStatus open(const std::filesystem::path& path);
    std::string_view bytes() const { return {data_, size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

// A typed path (UTF-8): "~/" stands for `home`, a relative path lies in the program directory.
std::filesystem::path typedPath(std::string_view typed, const std::filesystem::path& programDir,
                                const std::optional<std::filesystem::path>& home);

} // namespace exchange
