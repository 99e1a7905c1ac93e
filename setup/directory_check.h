#pragma once
// The check of the installation directory the user typed, which also creates it (one level).

#include "platform/drives.h"

#include <string>
#include <string_view>

namespace setup {

struct DirectoryCheck {
    std::string directory; // as checked, with the backslash after the colon
    std::string error;     // the message to show; empty when the directory is accepted and exists
};

// `typed` and `sourceDirectory` are drive paths ("C:\TICKORAX", "A:"). Refused are a text without drive
// letter and colon, the source drive unless it is C:, the source directory and any directory inside it, and
// a directory that can neither be created nor exists.
DirectoryCheck checkInstallDirectory(std::string_view typed, std::string_view sourceDirectory,
                                     const platform::Drives& drives);

} // namespace setup
