/*
 * Keeps the settings in a file made of the encoded block and a table of field positions. Loading
 * reads the whole file, decodes what is there by the fixed places, and rewrites the file when it
 * is missing, short or has a wrong table. Storing changes single fields in place and takes their
 * positions from the file's own table, checking only that each write stays inside the block.
 * Whole-file writes go through rewriteAtomically.
 */
#include "core/settings_store.h"

#include "core/atomic_file.h"
#include "core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace core {
namespace {

// Starts with the highest byte, so that the first one ends up lowest: 72 00 00 00 gives 0x72 =
// 114.
std::uint32_t getUint32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

void putUint32(char* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// The position of `field` from the file's table, or -1 when the entry would write outside the block.
long tablePosition(const char* table, SettingField field) {
    const std::uint32_t position = getUint32(table + 4 * static_cast<std::size_t>(field));
    // The fonts, 170 bytes wide, fit at position 114 at the latest; 115 would end at 285, beyond
    // the 284 bytes of the block and inside the table.
    return position + placeOf(field).width <= kSettingsBlockSize ? static_cast<long>(position) : -1;
}

// A table is sound when every entry names its own field in the block at the start of the file.
bool tableIsSound(const char* table) {
    for (std::size_t i = 0; i < kSettingFieldCount; ++i) {
        const auto field = static_cast<SettingField>(i);
        if (getUint32(table + 4 * i) != placeOf(field).offset) {
            return false;
        }
    }
    return true;
}

FileStatus writeWholeFile(const DataDir& dir, const std::filesystem::path& path, const PersistedSettings& settings) {
    const auto image = settingsFileImage(settings);
    return rewriteAtomically(dir, path, image);
}

} // namespace

// Entry i of the table lies at 284 + 4 * i, so with 30 fields the file has 404 bytes.
std::array<char, kSettingsFileSize> settingsFileImage(const PersistedSettings& settings) {
    std::array<char, kSettingsFileSize> image{};
    const auto block = encodeSettings(settings);
    std::copy(block.begin(), block.end(), image.begin());
    for (std::size_t i = 0; i < kSettingFieldCount; ++i) {
        putUint32(image.data() + kSettingsBlockSize + 4 * i,
                  static_cast<std::uint32_t>(placeOf(static_cast<SettingField>(i)).offset));
    }
    return image;
}

LoadedSettings loadSettings(const DataDir& dir) {
    const auto path = dir.find(kSettingsFileName);
    std::array<char, kSettingsFileSize> image{};
    // Stays -1 only if the file is missing, as the failing paths below return at once. An empty
    // file is thus not taken for a missing one but goes on to the repair.
    long got = -1;
    {
        // Unreadable is not missing: the file stays as it is.
        FileHandle file(*path, O_RDONLY);
        // errno must be looked at before any other call can change it.
        if (!file.isOpen() && errno != ENOENT) {
            return {shippedSettings(), SettingsSource::unreadable};
        }
        if (file.isOpen()) {
            got = readFully(file.fd(), image);
            if (got < 0) {
                return {shippedSettings(), SettingsSource::unreadable};
            }
        }
    }
    if (got < 0) {
        const PersistedSettings shipped = shippedSettings();
        const bool created = writeWholeFile(dir, *path, shipped) == FileStatus::ok;
        return {shipped, created ? SettingsSource::created : SettingsSource::shipped};
    }
    const auto length = static_cast<std::size_t>(got);
    // Only bytes really read are decoded, not the zeros behind them in `image`. After 100 bytes,
    // purchaseBrokerage (up to 96) is kept and saleCommission (up to 102) is shipped.
    LoadedSettings loaded{decodeSettings(std::span<const char>(image.data(), std::min(length, kSettingsBlockSize))),
                          SettingsSource::file};
    // The table played no part in decoding, so a wrong one costs no settings and only leads to a
    // rewrite.
    if (length < kSettingsFileSize || !tableIsSound(image.data() + kSettingsBlockSize)) {
        loaded.source = writeWholeFile(dir, *path, loaded.settings) == FileStatus::ok ? SettingsSource::repaired
                                                                                      : SettingsSource::damaged;
    }
    return loaded;
}

FileStatus storeSetting(const DataDir& dir, const PersistedSettings& settings,
                        std::initializer_list<SettingField> fields) {
    const auto path = dir.find(kSettingsFileName);
    FileHandle file(*path, O_RDWR);
    if (!file.isOpen() && errno == ENOENT) {
        if (writeWholeFile(dir, *path, shippedSettings()) != FileStatus::ok) {
            return FileStatus::ioError;
        }
        file = FileHandle(*path, O_RDWR);
    }
    std::array<char, 4 * kSettingFieldCount> table{};
    // Reads the table at offset 284. If it is incomplete, the call ends before anything is
    // written.
    if (!file.isOpen() ||
        ::pread(file.fd(), table.data(), table.size(), kSettingsBlockSize) != static_cast<ssize_t>(table.size())) {
        return FileStatus::ioError;
    }
    std::array<char, kSettingsBlockSize> bytes{};
    // A failure ends the loop, but fields written before it stay changed in the file.
    for (const SettingField field : fields) {
        const long position = tablePosition(table.data(), field);
        const std::span<char> out = std::span(bytes).first(placeOf(field).width);
        encodeSettingField(settings, field, out);
        if (position < 0 || !writeFullyAt(file.fd(), out, position)) {
            return FileStatus::ioError;
        }
    }
    // Flushed like a rewrite, so that a stored setting outlasts a power failure.
    return syncFile(file.fd()) && file.close() ? FileStatus::ok : FileStatus::ioError;
}

} // namespace core
