/*
 * Lets a test reach one program directory as a DataDir, by file path or as raw bytes.
 */
#pragma once

#include "program_directory.h"
#include "shell/data_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh program directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    shell::DataDir dir() const { return shell::DataDir(root_); }
    std::filesystem::path path(const std::string& name) const { return root_ / name; }

    std::string readBytes(const std::string& name) const { return directory_.read(name); }
    void writeBytes(const std::string& name, const std::string& bytes) const { directory_.write(name, bytes); }

    testing_support::ProgramDirectory directory_;
    // Must stay declared after directory_: members are initialised in declaration order, and this
    // one reads its path.
    std::filesystem::path root_ = directory_.path();
};
