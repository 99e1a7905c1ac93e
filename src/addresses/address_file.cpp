/*
 * Reads and changes a flat file of 475-byte records by turning an address number into a byte
 * offset. Each call looks the path up anew, so nothing is kept between calls, and a number is only
 * good until the next delete. Single records are read and written in place, while a delete goes
 * through memory and a full rewrite. readAddresses and isStoredAlready are both built on
 * scanAddresses. Failures come back as a FileStatus or an empty result.
 */
#include "addresses/address_file.h"

#include "core/atomic_file.h"
#include "core/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace addresses {
namespace {

constexpr std::array<Field, 4> kIdentity{Field::name, Field::plz, Field::ort, Field::strasse};

std::optional<std::filesystem::path> addressPath(const core::DataDir& dir) {
    return dir.find(kAddressFileName);
}

// Numbers start at 1, so address 1 lies at byte 0 and address 3 at byte 950. Callers rule out
// numbers below 1 first, which would give a negative offset.
long offsetOf(int number) {
    return static_cast<long>(number - 1) * static_cast<long>(kAddressRecordSize);
}

// Compares the padding too: two names that look alike but differ behind the first NUL count as
// different.
bool sameIdentity(const char* stored, const AddressRecord& record) {
    return std::ranges::all_of(kIdentity, [&](Field field) {
        const FieldPlace place = placeOf(field);
        return std::memcmp(stored + place.offset, record.bytes().data() + place.offset, place.width) == 0;
    });
}

} // namespace

int addressCount(const core::DataDir& dir) {
    const auto path = addressPath(dir);
    const long size = path ? core::fileSize(*path) : -1;
    // Integer division drops a torn tail: 1000 bytes count as 2 addresses, and the last 50 bytes
    // are ignored.
    return size > 0 ? static_cast<int>(size / static_cast<long>(kAddressRecordSize)) : 0;
}

std::optional<AddressRecord> readAddress(const core::DataDir& dir, int number) {
    const auto path = addressPath(dir);
    if (!path || number < 1)
        return std::nullopt;
    core::FileHandle file(*path, O_RDONLY);
    std::array<char, kAddressRecordSize> bytes{};
    // A number past the end shows up here as a short read, so no count is needed beforehand.
    if (!file.isOpen() ||
        ::pread(file.fd(), bytes.data(), bytes.size(), offsetOf(number)) != static_cast<ssize_t>(bytes.size()))
        return std::nullopt;
    return AddressRecord::fromBytes(bytes);
}

core::FileStatus storeAddress(const core::DataDir& dir, int number, const AddressRecord& record) {
    const auto path = addressPath(dir);
    if (!path || number < 1)
        return core::FileStatus::invalid;
    const int count = addressCount(dir);
    // With 3 addresses in the file, number 99 becomes 4 and is written at byte 1425.
    if (number > count) {
        if (count >= kMaxAddresses)
            return core::FileStatus::tooManyRecords;
        // Behind the last whole record, so that a torn tail is overwritten rather than shifting every record.
        number = count + 1;
    }
    // Read and write: a file the user may not read is not written either.
    core::FileHandle file(*path, O_RDWR | O_CREAT);
    if (!file.isOpen())
        return core::FileStatus::ioError;
    const bool written = number > count ? core::appendFullyAt(file.fd(), record.bytes(), offsetOf(number))
                                        : core::writeFullyAt(file.fd(), record.bytes(), offsetOf(number));
    // Flushed like a rewrite: a stored address outlasts a power failure.
    if (!written || !core::syncFile(file.fd()) || !file.close())
        return core::FileStatus::ioError;
    return core::FileStatus::ok;
}

core::FileStatus deleteAddress(const core::DataDir& dir, int number) {
    const auto path = addressPath(dir);
    if (!path)
        return core::FileStatus::invalid;
    const int count = addressCount(dir);
    if (number < 1 || number > count)
        return core::FileStatus::notFound;
    std::vector<char> raw;
    raw.reserve(static_cast<std::size_t>(count) * kAddressRecordSize);
    const core::FileStatus read = core::readRecordBlocks(
        *path, kAddressRecordSize, static_cast<std::size_t>(count), [&](const char* records, std::size_t n) {
            raw.insert(raw.end(), records, records + n * kAddressRecordSize);
            return true;
        });
    if (read != core::FileStatus::ok)
        return read;
    // A file that shrank since it was counted gives fewer bytes; going on could erase past the end
    // of raw or write back a shortened book.
    if (raw.size() != static_cast<std::size_t>(count) * kAddressRecordSize)
        return core::FileStatus::ioError;
    // Deleting address 2 of 3 takes out bytes 475 to 949, and the old address 3 becomes 2.
    const auto first = raw.begin() + offsetOf(number);
    raw.erase(first, first + kAddressRecordSize);
    return core::rewriteAtomically(dir, *path, raw);
}

core::FileStatus scanAddresses(const core::DataDir& dir, const AddressVisitor& visit, int limit) {
    const auto path = addressPath(dir);
    if (!path || limit <= 0)
        return core::FileStatus::notFound;
    // Kept outside the lambda because records arrive in blocks and the numbering must run on from
    // one block to the next.
    int number = 0;
    return core::readRecordBlocks(*path, kAddressRecordSize, static_cast<std::size_t>(limit),
                                  [&](const char* records, std::size_t count) {
                                      for (std::size_t i = 0; i < count; ++i)
                                          if (!visit(records + i * kAddressRecordSize, ++number))
                                              return false;
                                      return true;
                                  });
}

core::FileStatus readAddresses(const core::DataDir& dir, std::vector<AddressRecord>& records) {
    // Cleared first, so a missing file leaves an empty list rather than the caller's earlier one.
    records.clear();
    records.reserve(static_cast<std::size_t>(std::min(addressCount(dir), kMaxAddresses)));
    return scanAddresses(dir, [&](const char* record, int) {
        records.push_back(
            AddressRecord::fromBytes(std::span<const char, kAddressRecordSize>(record, kAddressRecordSize)));
        return true;
    });
}

bool isStoredAlready(const core::DataDir& dir, const AddressRecord& record) {
    bool found = false;
    // A file that cannot be read finds no twin: storing into it then fails, and that failure is told.
    (void)scanAddresses(
        dir,
        [&](const char* stored, int) {
            found = sameIdentity(stored, record);
            // Stops at the first twin; going on would let the next record overwrite found.
            return !found;
        },
        kMaxAddresses - 1);
    return found;
}

} // namespace addresses
