/*
 * Translates between drive-letter paths and host paths, and reads volume labels and disk space. A
 * table of letters and directories is filled through map, from an environment variable or from the
 * home directory and mounted media. hostPath walks a drive path part by part and matches each
 * against the disk regardless of case; drivePath goes back by finding the drive whose directory
 * encloses the path most closely. System errors yield empty results or a plain fallback instead of
 * exceptions where error codes are used.
 */
#include "platform/drives.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLabelLength = 11;
constexpr std::size_t kLabelNameLength = 8;

// Changes ASCII letters alone and ignores the locale, so accented letters in file names have to
// match exactly.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return upper(x) == upper(y); });
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // A '\r' is dropped at the end as well, since a line read from a file with CR LF endings keeps
    // it.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The entry of `dir` spelled like `name` regardless of case; `name` itself when there is none.
fs::path component(const fs::path& dir, std::string_view name) {
    if (name == "." || name == "..")
        return dir / std::string(name);
    fs::path exact = dir / std::string(name);
    std::error_code error;
    // The exact spelling wins over other spellings. symlink_status does not follow links, so a
    // link with a missing target still counts as present.
    if (fs::exists(fs::symlink_status(exact, error)))
        return exact;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (sameIgnoringCase(it->path().filename().native(), name))
            return it->path();
    // A name not found is returned as written, so a path to a file yet to be created can be
    // formed.
    return exact;
}

fs::path canonicalOf(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
        return path;
    // weakly_canonical resolves links in the part that exists and accepts a missing rest, so paths
    // of new files work too.
    fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

// The number of leading components `path` shares with `root` when it lies inside it, else -1.
int depthInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    int depth = 0;
    for (auto r = root.begin(); r != root.end(); ++r) {
        if (r->empty())
            continue; // a trailing separator
        if (p == path.end() || *p != *r)
            return -1;
        ++p;
        ++depth;
    }
    return depth;
}

std::string userName() {
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    if (const passwd* entry = ::getpwuid(::getuid()))
        return entry->pw_name;
    return {};
}

// udev writes a blank in a label as "\x20".
std::string decodeLabel(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned value = 0;
        // Decodes only when both characters after "\x" are hex digits, which from_chars shows by
        // stopping exactly behind them. "MY\x20DISK" becomes "MY DISK"; anything else is copied
        // unchanged.
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            std::from_chars(name.data() + i + 2, name.data() + i + 4, value, 16).ptr == name.data() + i + 4) {
            out += static_cast<char>(value);
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

// The label of the file system whose root `root` is, from the links udev keeps for labelled devices.
std::optional<std::string> fileSystemLabel(const fs::path& root) {
    struct stat self {};
    struct stat parent {};
    if (::stat(root.c_str(), &self) != 0 || ::stat((root / "..").c_str(), &parent) != 0)
        return std::nullopt;
    // A directory is a mount root when its parent lies on another device. The inode test covers
    // "/", whose ".." is itself.
    const bool mountRoot = self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
    if (!mountRoot)
        return std::nullopt;
    std::error_code error;
    for (fs::directory_iterator it("/dev/disk/by-label", error), end; !error && it != end; it.increment(error)) {
        struct stat device {};
        // stat follows the link to the device node; the node's st_rdev is the number that files on
        // that device carry as st_dev.
        if (::stat(it->path().c_str(), &device) == 0 && S_ISBLK(device.st_mode) && device.st_rdev == self.st_dev)
            return decodeLabel(it->path().filename().native());
    }
    return std::nullopt;
}

std::optional<std::string> labelFile(const fs::path& root) {
    std::ifstream in(root / kVolumeLabelFile, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    return std::string(trim(line));
}

// Cuts before inserting the dot, so the dot is not one of the 11 characters: "BACKUPDISK01"
// becomes "BACKUPDISK0" and then "BACKUPDI.SK0". Labels of up to 8 bytes get no dot.
std::string eightDotThree(std::string label) {
    if (label.size() > kLabelLength)
        label.resize(kLabelLength);
    if (label.size() > kLabelNameLength)
        label.insert(kLabelNameLength, ".");
    return label;
}

} // namespace

Drives Drives::parse(std::string_view table) {
    Drives drives;
    while (!table.empty()) {
        const auto end = table.find(';');
        const std::string_view entry = trim(table.substr(0, end));
        table = end == std::string_view::npos ? std::string_view{} : table.substr(end + 1);
        // The entry is already trimmed, so more than two characters mean that a directory follows
        // the '='. A letter named twice keeps its last directory.
        if (entry.size() > 2 && isLetter(entry[0]) && entry[1] == '=')
            drives.map(entry[0], fs::path(std::string(trim(entry.substr(2)))));
    }
    return drives;
}

Drives Drives::fromEnvironment() {
    // A variable that is set but empty counts as unset. A filled one replaces the defaults
    // completely, C: included.
    if (const char* table = std::getenv("TICKORA_DRIVES"); table && *table)
        return parse(table);
    Drives drives;
    if (const char* home = std::getenv("HOME"); home && *home)
        drives.map('C', home);
    std::vector<fs::path> media;
    const std::string user = userName();
    for (const fs::path& base : {fs::path("/media") / user, fs::path("/run/media") / user}) {
        std::error_code error;
        // Without a user name the base would be /media/ itself, and its subdirectories would be
        // taken for media; the check on user prevents that.
        for (fs::directory_iterator it(base, error), end; !user.empty() && !error && it != end; it.increment(error))
            if (it->is_directory(error))
                media.push_back(it->path());
    }
    // Directory iteration has no fixed order; sorting by name across both places keeps the letters
    // the same for the same set of media.
    std::sort(media.begin(), media.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    char letter = 'A';
    for (const fs::path& mount : media) {
        // C is passed over even when no home directory was mapped, which leaves 25 letters for
        // media.
        if (letter == 'C')
            ++letter;
        if (letter > 'Z')
            break;
        drives.map(letter++, mount);
    }
    return drives;
}

const Drive* Drives::find(char letter) const {
    for (const Drive& drive : drives_)
        if (drive.letter == upper(letter))
            return &drive;
    return nullptr;
}

// Keeps one entry per letter and the list in letter order. Adding a letter may move the entries,
// so a pointer from find must not be kept across this call.
void Drives::map(char letter, fs::path root) {
    letter = upper(letter);
    for (Drive& drive : drives_)
        if (drive.letter == letter) {
            drive.root = std::move(root);
            return;
        }
    drives_.push_back({letter, std::move(root)});
    std::sort(drives_.begin(), drives_.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
}

std::optional<fs::path> Drives::hostPath(std::string_view drivePath) const {
    if (drivePath.size() < 2 || !isLetter(drivePath[0]) || drivePath[1] != ':')
        return std::nullopt;
    const Drive* drive = find(drivePath[0]);
    if (!drive)
        return std::nullopt;
    fs::path path = drive->root;
    std::string_view rest = drivePath.substr(2);
    // Both separators count and empty parts are skipped, so "A:FILE", "A:\FILE" and "A:\\FILE"
    // name the same file. With C at /home/me holding Docs, "C:\DOCS\a" leads to /home/me/Docs/a.
    while (!rest.empty()) {
        const auto end = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!part.empty())
            path = component(path, part);
    }
    return path;
}

std::optional<std::string> Drives::drivePath(const fs::path& path) const {
    const fs::path target = canonicalOf(path);
    const Drive* best = nullptr;
    int bestDepth = -1;
    for (const Drive& drive : drives_) {
        const int depth = depthInside(target, canonicalOf(drive.root));
        // With C at /home/me and D at /home/me/data, the path /home/me/data/x has depths 3 and 4,
        // so D wins and the result is "D:\x". On a tie the lower letter stays, as the list is in
        // letter order.
        if (depth > bestDepth) {
            best = &drive;
            bestDepth = depth;
        }
    }
    if (!best)
        return std::nullopt;
    // The braces matter: with parentheses the letter would be taken as a repeat count for ':'.
    std::string out{best->letter, ':'};
    auto it = target.begin();
    for (int i = 0; i < bestDepth; ++i)
        ++it;
    for (; it != target.end(); ++it)
        if (!it->empty())
            out += "\\" + it->string();
    return out;
}

std::optional<std::string> Drives::volumeLabel(char letter) const {
    const Drive* drive = find(letter);
    if (!drive)
        return std::nullopt;
    auto label = fileSystemLabel(drive->root);
    if (!label)
        label = labelFile(drive->root);
    if (!label)
        return std::nullopt;
    return eightDotThree(std::move(*label));
}

std::optional<DiskSpace> diskSpace(const fs::path& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0)
        return std::nullopt;
    // Blocks are counted in units of f_frsize, and widening first keeps the product in 64 bits.
    // f_bavail leaves out the blocks reserved for privileged users.
    return DiskSpace{static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize,
                     static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize};
}

} // namespace platform
