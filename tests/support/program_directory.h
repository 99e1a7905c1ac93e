#pragma once
// A fresh program directory for one test, removed afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class ProgramDirectory {
public:
    ProgramDirectory();
    ~ProgramDirectory();
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(std::string_view name) const { return path_ / name; }

    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const; // empty when missing
    bool exists(std::string_view name) const;

private:
    std::filesystem::path path_;
};

} // namespace testing_support
