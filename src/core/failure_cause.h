#pragma once
// Messages name the real cause of a failed file operation: the error the file layer saw last on this thread,
// worded for the user.

#include <string>

namespace core {

// The error number of the last failed open, read, write, flush, rename or removal of core/file_io on this
// thread; 0 before any failure.
int lastFileError();
// Called by the file layer at each failure.
void noteFileError(int error);

// A short German wording of an error number, to follow a file name in a message ("keine Berechtigung").
std::string failureCause(int error);
// The wording of lastFileError().
std::string lastFailureCause();

} // namespace core
