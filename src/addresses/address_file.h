#pragma once
// The address file "A0000000.000": AddressRecords one after another, no header. An address is known by its
// 1-based place in the file; deleting one renumbers those behind it.

#include "addresses/address_record.h"
#include "core/data_dir.h"
#include "core/file_status.h"

#include <functional>
#include <optional>
#include <vector>

namespace addresses {

inline constexpr char kAddressFileName[] = "A0000000.000";
// The most addresses the book holds: every list and print loop stops there.
inline constexpr int kMaxAddresses = 32767;

// File length / 475 (whole records only); 0 when the file is missing.
int addressCount(const core::DataDir& dir);

// Address `number`; nothing when the file is missing or holds no whole record there.
std::optional<AddressRecord> readAddress(const core::DataDir& dir, int number);

// A number beyond the last address appends the record (creating the file); any other overwrites that
// address in place. tooManyRecords when a new address would pass kMaxAddresses.
core::FileStatus storeAddress(const core::DataDir& dir, int number, const AddressRecord& record);

// Removes address `number`; the rest of the file, however long, is rewritten atomically.
core::FileStatus deleteAddress(const core::DataDir& dir, int number);

// Hands the records from the first on to `visit` with their numbers, at most `limit` of them; `visit`
// returns false to stop. The record pointer is valid during the call only. notFound without a file.
using AddressVisitor = std::function<bool(const char* record, int number)>;
core::FileStatus scanAddresses(const core::DataDir& dir, const AddressVisitor& visit, int limit = kMaxAddresses);

// Every address in file order, at most kMaxAddresses; address n is element n - 1. notFound without a file.
core::FileStatus readAddresses(const core::DataDir& dir, std::vector<AddressRecord>& records);

// Whether a stored address has the same name, postal code, town and street as `record`, byte for byte over
// the full field widths.
bool isStoredAlready(const core::DataDir& dir, const AddressRecord& record);

} // namespace addresses
