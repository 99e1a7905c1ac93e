#pragma once
// What the backup and the restore dialog share: the list of drives and the band at the top.

#include "platform/dialog.h"
#include "platform/drives.h"
#include "platform/message.h"

#include <string>
#include <string_view>

namespace backup {

// Fills the list box `id` with the drives, "[-a-]", "[-c-]", ...; the top one selected and focused.
void fillDrives(platform::Dialog& dialog, int id);

// The drive of the selected entry; nothing when none is selected or the drive is gone.
const platform::Drive* selectedDrive(const platform::Dialog& dialog, int id);

// "a:" for drive A.
std::string drivePrefix(const platform::Drive& drive);

// The frame and the band with its one line of text.
void paintBand(const platform::Message& message, std::string_view text);

} // namespace backup
