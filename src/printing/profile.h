#pragma once
// The profile file of the program directory ("tickora.ini"): sections of "key=value" lines.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace printing {

// The value of `key` in `section` (both without regard to case), blanks around it removed, at most 80
// characters; nothing when the file, the section or the key is missing.
std::optional<std::string> profileString(std::string_view content, std::string_view section, std::string_view key);
std::optional<std::string> readProfileString(const std::filesystem::path& file, std::string_view section,
                                             std::string_view key);

// "device,driver,port" of the printer entry; missing parts are empty.
struct DeviceEntry {
    std::string device;
    std::string driver;
    std::string port;
};
DeviceEntry parseDeviceEntry(std::string_view entry);

} // namespace printing
