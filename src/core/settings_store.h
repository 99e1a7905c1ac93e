#pragma once

#include "core/data_dir.h"
#include "core/file_status.h"
#include "core/persisted_settings.h"

#include <initializer_list>

namespace core {

// The settings file: the settings block, then a table of 32-bit little-endian absolute file positions, one
// per field in SettingField order. Writers take the positions from that table.
inline constexpr char kSettingsFileName[] = "TICKORAX.CFG";
inline constexpr std::size_t kSettingsFileSize = kSettingsBlockSize + 4 * kSettingFieldCount;

enum class SettingsSource {
    file,       // read as stored
    created,    // the file was missing and has been created with the shipped values
    repaired,   // short or damaged: the readable fields were kept, the rest shipped, and the file rewritten
    damaged,    // the same, but the file could not be rewritten: the values hold for this run
    shipped,    // the file was missing and could not be created: the shipped values hold for this run
    unreadable, // something is there that cannot be read: the shipped values hold for this run
};

struct [[nodiscard]] LoadedSettings {
    PersistedSettings settings;
    SettingsSource source = SettingsSource::file;
};

LoadedSettings loadSettings(const DataDir& dir);

// Writes the named fields of `settings` in place, in the order given, in one open of the file. A missing
// file is created with the shipped values first. A failure is returned; the caller keeps its in-memory
// values and tells the user that the change will not last.
FileStatus storeSetting(const DataDir& dir, const PersistedSettings& settings,
                        std::initializer_list<SettingField> fields);

// The whole file content for the given settings, with its position table.
std::array<char, kSettingsFileSize> settingsFileImage(const PersistedSettings& settings);

} // namespace core
