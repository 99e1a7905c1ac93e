/*
 * Converts daily prices between their 16-byte text entries and typed values, and reads and updates
 * the price files built from them. Prices travel as whole hundredths, so no rounding happens
 * between the check and the stored digits. makePriceEntry turns a double into hundredths and hands
 * over to formPriceEntry, which applies the date and range checks. storeDayPrice wraps
 * writeDayPrice, which leaves the file open for callers that want to flush several files together.
 * Entries are appended as they come, so the order in a file need not follow the dates.
 */
#include "positions/price_file.h"

#include "core/ascii_digit.h"
#include "core/century.h"
#include "core/field_cursor.h"
#include "core/file_io.h"
#include "core/file_name_rules.h"
#include "positions/entry_words.h"
#include "positions/number_format.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace positions {
namespace {

constexpr std::array<char, 8> kZeroPrice = {'0', '0', '0', '0', '0', '0', '0', '0'};

// Encoder and decoder share this order, which is the file format: day at offset 0, month at 2,
// year at 4, price at 6, sign at 14.
template <typename Cursor, typename Entry> void entryFields(Cursor& cursor, Entry& entry) {
    cursor(entry.day);
    cursor(entry.month);
    cursor(entry.year);
    cursor(entry.price);
    cursor(entry.sign);
}

// Decimal conversion of a two-character field as the old text-to-number conversion read it: leading digits
// only, 0 when there are none.
std::int16_t twoDigits(const char* text) {
    // Damaged fields still give a number: "7x" reads as 7, while " 7" reads as 0 because its first
    // character is no digit.
    if (!core::isDigit(text[0])) {
        return 0;
    }
    if (!core::isDigit(text[1])) {
        return static_cast<std::int16_t>(text[0] - '0');
    }
    return static_cast<std::int16_t>((text[0] - '0') * 10 + (text[1] - '0'));
}

} // namespace

void encodePriceEntry(const PriceEntry& entry, std::span<char, kPriceEntrySize> out) {
    core::FieldWriter writer(out);
    entryFields(writer, entry);
}

PriceEntry decodePriceEntry(std::span<const char, kPriceEntrySize> in) {
    PriceEntry entry;
    core::FieldReader reader(in);
    entryFields(reader, entry);
    return entry;
}

EntryFault formPriceEntry(core::CalendarDay date, std::int64_t hundredths, std::array<char, 2> sign,
                          std::span<char, kPriceEntrySize> out) {
    // All checks come before the first byte is written, so a refused entry leaves `out` unchanged.
    if (core::isValidDate(date.day, date.month, date.year) != 0) {
        return EntryFault::invalidDate;
    }
    if (hundredths < 0) {
        return EntryFault::negativePrice;
    }
    if (hundredths > kLargestPriceHundredths) {
        return EntryFault::priceTooLarge;
    }
    // two digits at a time: the date's fields, then the price's four pairs from the last on
    const auto pair = [&out](std::size_t at, int value) {
        out[at] = static_cast<char>('0' + value / 10);
        out[at + 1] = static_cast<char>('0' + value % 10);
    };
    pair(0, date.day);
    pair(2, date.month);
    pair(4, core::twoDigitYear(date.year));
    // The limit of 9,999,999 checked above makes the narrowing to int lossless.
    auto rest = static_cast<int>(hundredths);
    // For 123.45 the value is 12345: offset 12 gets "45", 10 gets "23", 8 gets "01" and 6 gets
    // "00", which reads "00012345". The unsigned index ends at 4, so it cannot wrap around.
    for (std::size_t at = 12; at >= 6; at -= 2, rest /= 100) {
        pair(at, rest % 100);
    }
    out[14] = sign[0];
    out[15] = sign[1];
    return EntryFault::none;
}

EntryFault formPriceEntry(core::CalendarDay date, std::int64_t hundredths, std::array<char, 2> sign, PriceEntry& out) {
    std::array<char, kPriceEntrySize> bytes{};
    const EntryFault fault = formPriceEntry(date, hundredths, sign, bytes);
    // The entry is formed in a local buffer and decoded only on success, so a fault leaves the
    // caller's entry as it was.
    if (fault == EntryFault::none) {
        out = decodePriceEntry(bytes);
    }
    return fault;
}

std::optional<PriceEntry> makePriceEntry(core::CalendarDay date, double price, std::string_view sign) {
    // The negated comparison also refuses NaN, which `price < 0` would let through.
    if (!(price >= 0) || (!sign.empty() && sign.size() != 2)) {
        return std::nullopt;
    }
    std::string text = "0";
    formatPrice(price, text, Padding::zeros);
    // Without the point the digits read directly as hundredths, so the value comes from the
    // formatted text and is not rounded a second time from the double.
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), core::isDigit)) {
        return std::nullopt; // 100000 or more
    }
    std::int64_t hundredths = 0;
    for (const char digit : text) {
        hundredths = hundredths * 10 + (digit - '0');
    }
    // An empty sign copies nothing and leaves the two NUL bytes that stand for no choice.
    std::array<char, 2> code{};
    std::copy(sign.begin(), sign.end(), code.begin());
    PriceEntry entry;
    if (formPriceEntry(date, hundredths, code, entry) != EntryFault::none) {
        return std::nullopt;
    }
    return entry;
}

// The caller must supply at least the six date bytes. The fields are not checked as a calendar
// date, so damaged ones can give day or month 0.
core::CalendarDay rawEntryDate(const char* entry) {
    return {twoDigits(entry), twoDigits(entry + 2), static_cast<std::int16_t>(core::fullYear(twoDigits(entry + 4)))};
}

core::CalendarDay entryDate(const PriceEntry& entry) {
    // Going back through the raw bytes gives a decoded entry the same date rules as one read
    // directly from a file.
    std::array<char, kPriceEntrySize> bytes{};
    encodePriceEntry(entry, bytes);
    return rawEntryDate(bytes.data());
}

double priceOf(const PriceEntry& entry) {
    // Six integer digits and two decimals; reading stops at the first character that is not a digit.
    long hundredths = 0;
    std::size_t i = 0;
    for (; i < entry.price.size() && core::isDigit(entry.price[i]); ++i) {
        hundredths = hundredths * 10 + (entry.price[i] - '0');
    }
    // With fewer than six leading digits the number counts as whole units, not hundredths:
    // "0012xxxx" gives 12.
    if (i < 6) {
        return static_cast<double>(hundredths);
    }
    // Missing decimals count as zeros: "0001234x" stops after seven digits with 1234, grows to
    // 12340 and gives 123.40.
    for (; i < entry.price.size(); ++i) {
        hundredths *= 10;
    }
    return static_cast<double>(hundredths) / 100.0;
}

std::string priceFileName(const PositionRecord& record) {
    // The name has a fixed length of 12 characters, because short names are filled up: "ABC" with
    // the type code "XYZ" gives "ABCFFFFF.XYZ".
    std::string name(record.name.begin(), record.name.begin() + 8);
    name += '.';
    name.append(record.type.begin(), record.type.begin() + 3);
    std::transform(name.begin(), name.end(), name.begin(), core::fileNameCharacter);
    return name;
}

core::FileStatus writeDayPrice(const core::DataDir& dir, std::string_view fileName, const PriceEntry& entry,
                               WrittenPriceFile& written) {
    // Resetting first keeps the handle or the `created` flag of an earlier call from passing for a
    // result of this one.
    written = {};
    const auto path = dir.find(fileName);
    if (!path) {
        return core::FileStatus::unsafeName;
    }
    std::array<char, kPriceEntrySize> bytes{};
    encodePriceEntry(entry, bytes);
    const bool zeroPrice = std::equal(entry.price.begin(), entry.price.end(), kZeroPrice.begin());
    core::FileHandle file(*path, O_RDWR);
    // Only a missing file leads to a new one; other open errors are reported below. errno has to
    // be read right after the failed open, before another call can overwrite it.
    if (!file.isOpen() && errno == ENOENT) {
        // A zero price must not leave an empty new file behind.
        if (zeroPrice) {
            return core::FileStatus::ok;
        }
        file = core::FileHandle(*path, O_RDWR | O_CREAT);
        written.created = file.isOpen();
    }
    if (!file.isOpen()) {
        return core::FileStatus::ioError;
    }
    // dates compared as one word each
    const std::uint64_t date = entryDateWord(bytes.data());
    long match = -1;
    // `seen` runs on across the blocks, so `match` is the entry's index in the whole file. The
    // search ends at the first entry of that date.
    long seen = 0;
    const core::FileStatus read = core::readRecordBlocks(
        file.fd(), kPriceEntrySize, kEveryEntry, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i, ++seen) {
                if (entryDateWord(block + i * kPriceEntrySize) == date) {
                    match = seen;
                    return false;
                }
            }
            return true;
        });
    if (read != core::FileStatus::ok) {
        return core::FileStatus::ioError;
    }
    // A zero price does overwrite an existing entry of its date; it is only kept from being
    // appended.
    if (match >= 0) {
        if (!core::writeFullyAt(file.fd(), bytes, match * static_cast<long>(kPriceEntrySize))) {
            return core::FileStatus::ioError;
        }
        // The handle is handed over only after a write, which is how the caller can tell whether
        // there is anything to flush.
        written.file = std::move(file);
        return core::FileStatus::ok;
    }
    if (zeroPrice) {
        return core::FileStatus::ok;
    }
    const long end = ::lseek(file.fd(), 0, SEEK_END);
    // A partial entry at the end would shift every later entry: the new one starts at a whole-entry boundary.
    const long at = end - end % static_cast<long>(kPriceEntrySize);
    if (end < 0 || !core::appendFullyAt(file.fd(), bytes, at)) {
        return core::FileStatus::ioError;
    }
    written.file = std::move(file);
    return core::FileStatus::ok;
}

core::FileStatus storeDayPrice(const core::DataDir& dir, std::string_view fileName, const PriceEntry& entry) {
    WrittenPriceFile written;
    const core::FileStatus status = writeDayPrice(dir, fileName, entry, written);
    // Closing can report a write error that did not show earlier, so its result counts as part of
    // storing. Without a write the handle is not open and there is nothing to close.
    if (status == core::FileStatus::ok && written.file.isOpen() && !written.file.close()) {
        return core::FileStatus::ioError;
    }
    return status;
}

core::FileStatus readPriceEntries(const core::DataDir& dir, std::string_view fileName, std::vector<PriceEntry>& out) {
    out.clear();
    const auto path = dir.find(fileName);
    if (!path) {
        return core::FileStatus::unsafeName;
    }
    return core::readRecordBlocks(
        *path, kPriceEntrySize, kEveryEntry, [&](const char* block, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                out.push_back(decodePriceEntry(
                    std::span<const char, kPriceEntrySize>(block + i * kPriceEntrySize, kPriceEntrySize)));
            }
            return true;
        });
}

} // namespace positions
