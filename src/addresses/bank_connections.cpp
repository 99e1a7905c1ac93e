/*
 * Stores the bank slots as consecutive fixed-size records and converts them to and from the lines
 * the dialog lists. Writing replaces the whole file, so a change to one slot needs the other nine
 * as well; reading can also fetch a single slot by its offset. Records hold Windows-1252 and the
 * lines UTF-8, so texts are converted on the way between them. A slot that could not be read has
 * no value, whereas an empty one is a record named kEmptySlotName.
 */
#include "addresses/bank_connections.h"

#include "core/atomic_file.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/list_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace addresses {
namespace {

constexpr std::size_t kSeparatorLength = 200;
constexpr std::size_t kBlankFieldLength = 105;
constexpr std::size_t kBlankAccountLength = 102;

// Having a path does not mean that the file exists: bankFileExists checks that separately, and
// createBankFile writes to the same path.
std::optional<std::filesystem::path> bankPath(const core::DataDir& dir) {
    return dir.find(kBankFileName);
}

std::string utf8(const BankConnection& slot, BankField field) {
    return core::toUtf8(slot.text(field));
}

} // namespace

BankConnection emptyBankConnection() {
    BankConnection slot;
    slot.setText(BankField::bankname, kEmptySlotName);
    return slot;
}

bool bankFileExists(const core::DataDir& dir) {
    const auto path = bankPath(dir);
    return path && core::pathKind(*path) != core::PathKind::missing;
}

// Does not look for an existing file, whose slots it would replace; bankFileExists answers that
// beforehand.
core::FileStatus createBankFile(const core::DataDir& dir) {
    std::array<BankConnection, kBankSlots> slots;
    slots.fill(emptyBankConnection());
    return writeBankSlots(dir, slots);
}

core::FileStatus readBankSlots(const core::DataDir& dir, BankSlots& slots) {
    slots = {};
    const auto path = bankPath(dir);
    if (!path)
        return core::FileStatus::notFound;
    // Counts across blocks, because the records may arrive in several calls: after a block of 3
    // the next one continues at index 3. The bound in the loop keeps surplus records out of the
    // array.
    std::size_t next = 0;
    const core::FileStatus read =
        core::readRecordBlocks(*path, kBankRecordSize, kBankSlots, [&](const char* records, std::size_t count) {
            for (std::size_t i = 0; i < count && next < slots.size(); ++i, ++next)
                slots[next] = BankConnection::fromBytes(
                    std::span<const char, kBankRecordSize>(records + i * kBankRecordSize, kBankRecordSize));
            return true;
        });
    // Blocks may have been delivered before the failure, so the slots filled so far are dropped
    // rather than returned as a partial result.
    if (read != core::FileStatus::ok)
        slots = {};
    return read;
}

std::optional<BankConnection> readBankSlot(const core::DataDir& dir, int number) {
    const auto path = bankPath(dir);
    if (!path || number < 1 || number > kBankSlots)
        return std::nullopt;
    core::FileHandle file(*path, O_RDONLY);
    std::array<char, kBankRecordSize> bytes{};
    // Slot 1 starts at byte 0, slot 3 at 2 * 105 = 210.
    const long offset = static_cast<long>(number - 1) * static_cast<long>(kBankRecordSize);
    // A short read, as for a slot beyond the end of the file, gives nothing instead of a record
    // partly made of zeros.
    if (!file.isOpen() || ::pread(file.fd(), bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
        return std::nullopt;
    return BankConnection::fromBytes(bytes);
}

// The order of the array determines the slot numbers, as the records carry none. The content is 10
// * 105 = 1050 bytes, assembled completely before the file is touched.
core::FileStatus writeBankSlots(const core::DataDir& dir, const std::array<BankConnection, kBankSlots>& slots) {
    const auto path = bankPath(dir);
    if (!path)
        return core::FileStatus::invalid;
    std::vector<char> content;
    content.reserve(kBankSlots * kBankRecordSize);
    for (const BankConnection& slot : slots)
        content.insert(content.end(), slot.bytes().begin(), slot.bytes().end());
    return core::rewriteAtomically(dir, *path, content);
}

std::optional<int> countBankConnections(const core::DataDir& dir) {
    BankSlots slots;
    // Other failures, such as a missing file, leave the slots without values and so count as 0.
    if (readBankSlots(dir, slots) == core::FileStatus::ioError)
        return std::nullopt;
    int filled = 0;
    for (const auto& slot : slots)
        if (slot && !std::string_view(slot->bytes().data(), kBankRecordSize).starts_with(kEmptySlotName))
            ++filled;
    return filled;
}

// A missing slot is shown like a blank record: three empty lines, then the column separator alone.
// The order of the first four lines must match the parameters of connectionOfLines.
SlotLines slotLines(const std::optional<BankConnection>& slot) {
    const BankConnection shown = slot.value_or(BankConnection{});
    return {utf8(shown, BankField::bankname), utf8(shown, BankField::kontoinhaber), utf8(shown, BankField::bezeichnung),
            codeAndAccountLine(utf8(shown, BankField::bankleitzahl), utf8(shown, BankField::kontonummer)),
            std::string(kSeparatorLength, '-')};
}

// The blank lines consist of real spaces, unlike the empty texts slotLines gives for a blank
// record.
SlotLines clearedSlotLines() {
    return {std::string(kEmptySlotName), std::string(kBlankFieldLength, ' '), std::string(kBlankFieldLength, ' '),
            " \t|" + std::string(kBlankAccountLength, ' '), std::string(kSeparatorLength, '-')};
}

std::string codeAndAccountLine(std::string_view bankCode, std::string_view account) {
    std::string line(bankCode);
    line += core::kColumnSeparator;
    line += account;
    return line;
}

// Splits at the first separator; without one the whole line is taken as the bank code and the
// account stays empty. Both parts are views into `line`, whose text must outlive them.
CodeAndAccount splitCodeAndAccount(std::string_view line) {
    const auto separator = line.find(core::kColumnSeparator);
    if (separator == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, separator), line.substr(separator + core::kColumnSeparator.size())};
}

// Reverses slotLines for the four text lines; the dashed line carries no data. The joined line is
// taken apart first, so that code and account go into separate fields.
BankConnection connectionOfLines(std::string_view bankName, std::string_view holder, std::string_view description,
                                 std::string_view codeAndAccount) {
    const CodeAndAccount parts = splitCodeAndAccount(codeAndAccount);
    BankConnection slot;
    slot.setText(BankField::bankname, core::toCp1252(bankName));
    slot.setText(BankField::kontoinhaber, core::toCp1252(holder));
    slot.setText(BankField::bezeichnung, core::toCp1252(description));
    slot.setText(BankField::bankleitzahl, core::toCp1252(parts.bankCode));
    slot.setText(BankField::kontonummer, core::toCp1252(parts.account));
    return slot;
}

} // namespace addresses
