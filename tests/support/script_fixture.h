#pragma once
// Runs the whole program on the headless host against a fresh program directory, for end-to-end tests.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

struct ScriptResult {
    int exitStatus = 0;
    std::string transcript;
    std::vector<std::string> lines() const;
    bool contains(std::string_view line) const; // a whole transcript line
};

// Lines that bring a fresh program directory past the start-up (the password definition), for scripts that
// test something else.
extern const char* const kFreshStart;
// Lines that pass the start-up password prompt of a directory that kFreshStart has been run on.
extern const char* const kRestart;

// Runs `script` (lines separated by '\n') with today's date fixed.
ScriptResult runScript(const ProgramDirectory& dir, std::string_view script, std::string_view today = "17.12.2026");

} // namespace testing_support
