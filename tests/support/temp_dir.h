#pragma once

#include "core/atomic_file.h"
#include "core/data_dir.h"
#include "core/file_change.h"
#include "program_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A fresh program directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
public:
    // File names and contents of a directory.
    using Files = std::map<std::string, std::string>;

protected:
    core::DataDir dir() const { return core::DataDir(root_); }
    std::filesystem::path path(const std::string& name) const { return root_ / name; }

    std::string readBytes(const std::string& name) const { return directory_.read(name); }
    void writeBytes(const std::string& name, const std::string& bytes) const { directory_.write(name, bytes); }

    // Scratch files and the journal of a change: what no finished or recovered operation leaves behind.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (core::isScratchFileName(name) || name == core::kChangeJournalName)
                names.push_back(name);
        }
        return names;
    }

    // The data files as they are, without scratch files and journal; "(not a file)" for anything else.
    Files files() const {
        Files found;
        const auto others = leftovers();
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(others.begin(), others.end(), name) == others.end())
                found[name] = entry.is_regular_file() ? readBytes(name) : "(not a file)";
        }
        return found;
    }

    // Empties the directory and writes `content`.
    void lay(const Files& content) const {
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            std::filesystem::remove_all(entry.path());
        for (const auto& [name, bytes] : content)
            writeBytes(name, bytes);
    }

    testing_support::ProgramDirectory directory_;
    std::filesystem::path root_ = directory_.path();
};
