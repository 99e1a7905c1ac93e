#pragma once
// A change to several files of the program directory that a crash cannot leave half done: after a crash at
// any moment the next start finds all of it or none of it.
//
//     core::FileChange change(dir);
//     change.replace("DEPDEF.000", depots);     // the whole new content; the file is created when missing
//     change.rename(oldEntryFile, newEntryFile); // nothing when oldEntryFile is missing; never over a file
//     change.remove(goneEntryFile);              // a missing file is no error
//     const core::FileStatus status = change.commit();
//
// Files are named as DataDir::find takes them (Windows-1252, found without regard to case). Each file may
// appear in one step only. replace() writes the new content to a scratch file at once; commit() flushes the
// scratch files, writes and flushes a journal that names every step, and only then renames and removes. A
// crash before the journal is complete leaves every file as it was and its scratch files are removed at the
// next start; a crash after it is completed at the next start by recoverFileChanges().

#include "core/atomic_file.h"
#include "core/data_dir.h"
#include "core/file_status.h"

#include <span>
#include <string_view>
#include <vector>

namespace core {

class FileChange {
public:
    explicit FileChange(const DataDir& dir);
    ~FileChange();
    FileChange(const FileChange&) = delete;
    FileChange& operator=(const FileChange&) = delete;

    void replace(std::string_view name, std::span<const char> content);
    void remove(std::string_view name);
    // Never over another file: a change whose `to` exists (and is not `from` spelled otherwise) is refused.
    void rename(std::string_view from, std::string_view to);

    // ok when every step is done. Before any file is touched: unsafeName (a name would leave the directory),
    // invalid (a file appears in two steps, or a rename would replace a file), ioError (a scratch file or the journal
    // could not be written, or a file of the change is not a regular file). ioError once the journal is written means
    // the rest of the change is completed at the next start; until then rewrites are refused.
    FileStatus commit();

private:
    struct Step;
    DataDir dir_;
    std::vector<Step> steps_;
    FileStatus refused_ = FileStatus::ok;
};

// The journal of a change in progress.
inline constexpr char kChangeJournalName[] = ".tickora-change";

// Completes a change that a crash interrupted, then removes stale scratch files. Runs at start while this
// instance alone holds the directory, before any data file is read. ok also when there was nothing to do;
// invalid when a damaged journal was dropped; ioError when the change could not be completed (the journal
// stays).
FileStatus recoverFileChanges(const DataDir& dir);

// Completes a change left by a failed commit, if there is one; ok when none is pending. Rewrites call it first,
// so that completing a change later cannot undo them.
FileStatus completePendingChange(const DataDir& dir);

} // namespace core
