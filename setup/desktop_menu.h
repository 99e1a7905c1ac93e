#pragma once
// The program group as a desktop menu: a directory entry for the group, one desktop entry per program item
// and a menu file that puts the items, in the order they were added, into a submenu of the group's name.
//
//   $XDG_DATA_HOME/desktop-directories/<base>.directory         Name = group name
//   $XDG_DATA_HOME/applications/<base>-<n>.desktop              Name = description, Exec = program, Path
//   $XDG_CONFIG_HOME/menus/applications-merged/<base>.menu
//
// <base> is the group file base name in lower case ("setup" when the group has none).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

class DesktopMenu {
public:
    // The directories of XDG_DATA_HOME and XDG_CONFIG_HOME (or their defaults below HOME).
    static DesktopMenu fromEnvironment();
    DesktopMenu(std::filesystem::path dataHome, std::filesystem::path configHome);

    // Writes the group's directory entry and menu file; false when they cannot be written.
    bool createGroup(std::string_view groupName, std::string_view baseName);
    // Whether one of the group's items starts `program` already.
    bool hasItem(std::string_view baseName, std::string_view program) const;
    // Writes a new item after the group's others; false when it cannot be written.
    bool addItem(std::string_view baseName, std::string_view program, std::string_view description,
                 const std::filesystem::path& workingDirectory);

    // The desktop entry files of the group, in the order they were added.
    std::vector<std::filesystem::path> items(std::string_view baseName) const;

private:
    bool writeMenu(std::string_view baseName);

    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
};

// The Exec value that starts `program` with no arguments, quoted and escaped as desktop entries want it.
std::string execValue(std::string_view program);

} // namespace setup
