#pragma once
// The user's own bank accounts: exactly ten slots of 105 bytes in "KONTNAM.000", slot 1 first, no header.
// A slot whose bank name is "Kein Eintrag" counts as empty.

#include "addresses/text_record.h"
#include "core/data_dir.h"
#include "core/file_status.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace addresses {

inline constexpr char kBankFileName[] = "KONTNAM.000";
inline constexpr std::size_t kBankRecordSize = 105;
inline constexpr int kBankSlots = 10;
inline constexpr std::string_view kEmptySlotName = "Kein Eintrag";

enum class BankField { bankname, kontoinhaber, bezeichnung, bankleitzahl, kontonummer };

inline constexpr std::array<FieldPlace, 5> kBankFieldPlaces{{{0, 25}, {25, 25}, {50, 25}, {75, 15}, {90, 15}}};
static_assert(kBankFieldPlaces.back().offset + kBankFieldPlaces.back().width == kBankRecordSize);

using BankConnection = TextRecord<BankField, kBankRecordSize, kBankFieldPlaces>;
// A slot that could not be read (a short file) is missing.
using BankSlots = std::array<std::optional<BankConnection>, kBankSlots>;

// A slot of a new file: "Kein Eintrag", every other byte NUL.
BankConnection emptyBankConnection();

bool bankFileExists(const core::DataDir& dir);
// Ten empty slots.
core::FileStatus createBankFile(const core::DataDir& dir);

// The slots into `slots`; notFound without a file, ioError when it cannot be read (the slots stay missing
// then, and the file must not be rewritten from them).
core::FileStatus readBankSlots(const core::DataDir& dir, BankSlots& slots);
// Slot `number` (1 to 10).
std::optional<BankConnection> readBankSlot(const core::DataDir& dir, int number);
// Rewrites the file atomically with the ten slots.
core::FileStatus writeBankSlots(const core::DataDir& dir, const std::array<BankConnection, kBankSlots>& slots);

// The slots whose text does not begin with "Kein Eintrag"; 0 without a file, nothing when it cannot be read.
std::optional<int> countBankConnections(const core::DataDir& dir);

// The dialog's list shows each slot as five lines (UTF-8): bank name, account holder, description, bank code
// and account number joined by the column separator, and a separator line.
inline constexpr int kLinesPerSlot = 5;
using SlotLines = std::array<std::string, kLinesPerSlot>;

SlotLines slotLines(const std::optional<BankConnection>& slot);
// What "&Löschen" puts into a slot's first four lines: "Kein Eintrag" and blank fields.
SlotLines clearedSlotLines();
// The record the first four lines of a slot describe.
BankConnection connectionOfLines(std::string_view bankName, std::string_view holder, std::string_view description,
                                 std::string_view codeAndAccount);

// A slot's fourth line: the bank code and the account number joined by the column separator.
std::string codeAndAccountLine(std::string_view bankCode, std::string_view account);
// The bank code and the account number of a slot's fourth line.
struct CodeAndAccount {
    std::string_view bankCode;
    std::string_view account;
};
CodeAndAccount splitCodeAndAccount(std::string_view line);

} // namespace addresses
