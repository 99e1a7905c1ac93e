#pragma once

#include "core/atomic_file.h"
#include "core/data_dir.h"
#include "core/file_change.h"
#include "program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A fresh program directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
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

    testing_support::ProgramDirectory directory_;
    std::filesystem::path root_ = directory_.path();
};
