/*
 * Keeps a program group as freedesktop menu files. Creating a group or adding an item first writes
 * that one entry and then rebuilds the whole menu file from the item files found on disk. The
 * object holds no list of its own, just two base directories, so a later run sees the items of an
 * earlier one. The number in an item's file name carries its place in the order.
 */
#include "setup/desktop_menu.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace setup {
namespace {

namespace fs = std::filesystem;

// Shared by addItem and hasItem: the search compares whole lines, so both must build them alike.
constexpr std::string_view kExecKey = "Exec=";
// One of these characters makes execValue quote the program. The percent sign is not among them,
// because it is doubled whether quoted or not.
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";

// Changes A to Z only and leaves UTF-8 bytes alone, whatever the locale. Every method derives its
// file names through this, so "TICKORAX" and "tickorax" mean the same group.
std::string lowerBase(std::string_view baseName) {
    std::string base(baseName.empty() ? "setup" : baseName);
    for (char& c : base)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return base;
}

// An empty or relative value of the variable is ignored, as the XDG rules ask, and the default
// below HOME is used. Without HOME the default lies below the current directory.
fs::path environmentDirectory(const char* variable, const char* belowHome) {
    if (const char* value = std::getenv(variable); value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome;
}

// A string value of a desktop entry.
std::string escapeValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    // A reader drops blanks after the '=', so a leading one is written as \s. Only the first needs
    // it: the blanks after it are no longer leading.
    if (!out.empty() && out.front() == ' ')
        out.replace(0, 1, "\\s");
    return out;
}

// Written beside the file and renamed over it, so that a menu never reads half an entry.
bool writeTextFile(const fs::path& path, const std::string& text) {
    std::error_code error;
    // The error is not looked at here: if the directory is missing, opening the scratch file fails
    // and is reported below.
    fs::create_directories(path.parent_path(), error);
    const fs::path scratch = path.string() + ".new";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, so that a failure while flushing the last bytes, such as a full
        // disk, counts too.
        out.close();
        if (!out) {
            std::remove(scratch.c_str());
            return false;
        }
    }
    return std::rename(scratch.c_str(), path.c_str()) == 0;
}

// The number n of "<base>-<n>.desktop", 0 for another name.
int itemNumber(const fs::path& file, const std::string& base) {
    const std::string name = file.filename().string();
    const std::string prefix = base + "-";
    const std::string suffix = ".desktop";
    // The length test demands at least one character between prefix and suffix, so
    // "setup-.desktop" gives 0 and the subtraction below cannot wrap around.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - suffix.size());
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole middle part must be a positive number that fits an int: "setup-12.desktop" gives
    // 12, while "setup-1a.desktop" and "setup--3.desktop" give 0.
    return ec == std::errc{} && end == digits.data() + digits.size() && number > 0 ? number : 0;
}

} // namespace

// Applies three layers, innermost first: quoting, the doubling of percent signs and the escaping
// of a string value. A reader undoes them in reverse, so the order matters. For /a$b, quoting
// gives "/a\$b" and the last step doubles the backslash to "/a\\$b".
std::string execValue(std::string_view program) {
    std::string argument(program);
    if (argument.find_first_of(kReservedInExec) != std::string::npos) {
        std::string quoted = "\"";
        for (char c : argument) {
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        argument = quoted + "\"";
    }
    std::string out;
    // A single percent sign starts a field code in an Exec value, so a literal one must be
    // doubled.
    for (char c : argument)
        out += c == '%' ? std::string("%%") : std::string(1, c);
    return escapeValue(out);
}

DesktopMenu DesktopMenu::fromEnvironment() {
    return {environmentDirectory("XDG_DATA_HOME", ".local/share"), environmentDirectory("XDG_CONFIG_HOME", ".config")};
}

DesktopMenu::DesktopMenu(fs::path dataHome, fs::path configHome)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)) {}

// A missing or unreadable directory gives an empty list, which callers take as a group without
// items.
std::vector<fs::path> DesktopMenu::items(std::string_view baseName) const {
    const std::string base = lowerBase(baseName);
    std::vector<std::pair<int, fs::path>> numbered;
    std::error_code error;
    for (fs::directory_iterator it(dataHome_ / "applications", error), end; !error && it != end; it.increment(error))
        if (const int number = itemNumber(it->path(), base); number > 0)
            numbered.emplace_back(number, it->path());
    // Sorted by number, not by name, so item 10 follows item 9 instead of item 1.
    std::sort(numbered.begin(), numbered.end());
    std::vector<fs::path> files;
    for (auto& [number, path] : numbered)
        files.push_back(std::move(path));
    return files;
}

// Items left from an earlier installation stay in the group, since writeMenu lists whatever item
// files exist. The menu is not written when the directory entry fails.
bool DesktopMenu::createGroup(std::string_view groupName, std::string_view baseName) {
    const std::string base = lowerBase(baseName);
    const std::string entry =
        "[Desktop Entry]\nType=Directory\nName=" + escapeValue(groupName.empty() ? base : groupName) + "\n";
    return writeTextFile(dataHome_ / "desktop-directories" / (base + ".directory"), entry) && writeMenu(baseName);
}

bool DesktopMenu::writeMenu(std::string_view baseName) {
    const std::string base = lowerBase(baseName);
    std::string files;
    for (const fs::path& item : items(baseName))
        files += "      <Filename>" + item.filename().string() + "</Filename>\n";
    // The same list appears twice: Include admits the items to the submenu, Layout fixes their
    // order. The submenu's Name is the base name; the name the user sees comes from the .directory
    // file.
    const std::string menu = "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                             "<Menu>\n"
                             "  <Name>Applications</Name>\n"
                             "  <Menu>\n"
                             "    <Name>" +
                             base + "</Name>\n    <Directory>" + base + ".directory</Directory>\n    <Include>\n" +
                             files + "    </Include>\n    <Layout>\n" + files + "    </Layout>\n  </Menu>\n</Menu>\n";
    return writeTextFile(configHome_ / "menus" / "applications-merged" / (base + ".menu"), menu);
}

// Compares with the exact line addItem would write, so the same program under another spelling of
// its path counts as a different one. An unreadable item file counts as no match.
bool DesktopMenu::hasItem(std::string_view baseName, std::string_view program) const {
    const std::string wanted = std::string(kExecKey) + execValue(program);
    for (const fs::path& item : items(baseName)) {
        std::ifstream in(item);
        for (std::string line; std::getline(in, line);)
            if (line == wanted)
                return true;
    }
    return false;
}

bool DesktopMenu::addItem(std::string_view baseName, std::string_view program, std::string_view description,
                          const fs::path& workingDirectory) {
    const std::string base = lowerBase(baseName);
    const auto existing = items(baseName);
    // One more than the highest number, not the number of items: with items 1 and 3 the next is 4,
    // so a gap left by a removed item is not filled and the new one comes last.
    const int number = existing.empty() ? 1 : itemNumber(existing.back(), base) + 1;
    const std::string entry = "[Desktop Entry]\nType=Application\nName=" + escapeValue(description) + "\n" +
                              std::string(kExecKey) + execValue(program) +
                              "\nPath=" + escapeValue(workingDirectory.string()) + "\nTerminal=false\n";
    const fs::path file = dataHome_ / "applications" / (base + "-" + std::to_string(number) + ".desktop");
    // The item file must exist before the menu is rebuilt, because writeMenu finds it by listing
    // the directory.
    return writeTextFile(file, entry) && writeMenu(baseName);
}

} // namespace setup
