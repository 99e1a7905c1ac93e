#pragma once
// Drive letters for the backup and the installer. A table maps letters to directories: the environment
// variable TICKORA_DRIVES ("A=/media/usb;C=/home/me") sets it; without it, C: is the home directory and A:,
// B:, D:, ... are the mounted removable media below /media/$USER and /run/media/$USER in name order. Paths
// written with a drive letter and backslashes ("A:\SUB\FILE", "a:kontnam.000") are translated here only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Drive {
    char letter = 'A'; // upper case
    std::filesystem::path root;
};

struct DiskSpace {
    std::uint64_t total = 0; // bytes
    std::uint64_t free = 0;  // bytes the user may still write
};

class Drives {
public:
    Drives() = default;

    // Reads "A=/dir;C=/other"; entries without a letter, '=' and a directory are skipped.
    static Drives parse(std::string_view table);
    // TICKORA_DRIVES when it is set, else the home directory and the removable media.
    static Drives fromEnvironment();

    // In letter order.
    const std::vector<Drive>& list() const { return drives_; }
    // Either case; nullptr when the letter is not mapped.
    const Drive* find(char letter) const;
    // Maps the letter to the directory, replacing an earlier mapping (a disk put into the drive).
    void map(char letter, std::filesystem::path root);

    // "A:\SUB\FILE" or "a:FILE" to the file under the drive's directory; each part that exists there in
    // another case is taken as it is spelled on the disk. Nothing when the text has no drive letter and
    // colon or the drive is not mapped.
    std::optional<std::filesystem::path> hostPath(std::string_view drivePath) const;
    // The other way: "A:" for a drive's directory itself, "A:\SUB\FILE" below it; the drive whose directory
    // holds the path most closely wins. Nothing when no drive holds it.
    std::optional<std::string> drivePath(const std::filesystem::path& path) const;

    // The volume label in the 8.3 form the old system reported (a '.' after the eighth character): the file
    // system's own label when the drive's directory is the root of a labelled file system, else the first
    // line of a file ".label" in it. Nothing when neither exists.
    std::optional<std::string> volumeLabel(char letter) const;

private:
    std::vector<Drive> drives_;
};

// Size and free space of the file system holding the path; nothing when it cannot be examined.
std::optional<DiskSpace> diskSpace(const std::filesystem::path& path);

// The file that holds a drive's volume label when its file system has none.
inline constexpr char kVolumeLabelFile[] = ".label";

} // namespace platform
