#pragma once

#include "core/data_dir.h"
#include "program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh program directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    core::DataDir dir() const { return core::DataDir(root_); }
    std::filesystem::path path(const std::string& name) const { return root_ / name; }

    std::string readBytes(const std::string& name) const { return directory_.read(name); }
    void writeBytes(const std::string& name, const std::string& bytes) const { directory_.write(name, bytes); }

    testing_support::ProgramDirectory directory_;
    std::filesystem::path root_ = directory_.path();
};
