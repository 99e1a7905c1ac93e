#pragma once
// A change to the depot file and an entry file that belongs together: deleting a depot with its entries,
// renaming a depot with its entry file. The steps are collected first and carried out by commit().

#include "core/data_dir.h"
#include "core/file_status.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace depots {

class FilesChange {
public:
    explicit FilesChange(const core::DataDir& dir) : dir_(dir) {}

    void replace(std::string_view name, std::span<const char> content);
    void remove(std::string_view name);
    void rename(std::string_view from, std::string_view to);

    // ok when every step is done; the first failure stops the rest.
    core::FileStatus commit();

private:
    enum class Kind { replace, remove, rename };
    struct Step {
        Kind kind;
        std::string name;
        std::string content; // replace: the new content; rename: the new name
    };
    core::DataDir dir_;
    std::vector<Step> steps_;
};

} // namespace depots
