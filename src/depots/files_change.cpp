/*
 * Queues replacing, removing and renaming of files and carries the steps out in the order they
 * were added. Queuing touches no file; commit() looks each name up in the data directory just
 * before its step and stops at the first failure, with the earlier steps already done.
 */
#include "depots/files_change.h"

#include "core/atomic_file.h"

#include <cerrno>
#include <cstdio>

namespace depots {

void FilesChange::replace(std::string_view name, std::span<const char> content) {
    steps_.push_back({Kind::replace, std::string(name), std::string(content.begin(), content.end())});
}

void FilesChange::remove(std::string_view name) {
    steps_.push_back({Kind::remove, std::string(name), {}});
}

void FilesChange::rename(std::string_view from, std::string_view to) {
    steps_.push_back({Kind::rename, std::string(from), std::string(to)});
}

core::FileStatus FilesChange::commit() {
    for (const Step& step : steps_) {
        const auto path = dir_.find(step.name);
        if (!path)
            return core::FileStatus::unsafeName;
        switch (step.kind) {
        case Kind::replace:
            if (const auto status = core::rewriteAtomically(dir_, *path, step.content); status != core::FileStatus::ok)
                return status;
            break;
        case Kind::remove:
            // A file that is already gone counts as removed.
            if (std::remove(path->c_str()) != 0 && errno != ENOENT)
                return core::FileStatus::ioError;
            break;
        case Kind::rename: {
            const auto target = dir_.find(step.content);
            if (!target)
                return core::FileStatus::unsafeName;
            // A missing source is no failure: deleteEntry removes an entry file with its last
            // entry, so a depot may have none.
            if (std::rename(path->c_str(), target->c_str()) != 0 && errno != ENOENT)
                return core::FileStatus::ioError;
            break;
        }
        }
    }
    return core::FileStatus::ok;
}

} // namespace depots
