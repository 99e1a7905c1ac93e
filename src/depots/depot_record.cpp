#include "depots/depot_record.h"

#include "core/file_name_rules.h"
#include "core/fixed_text.h"

#include <algorithm>

namespace depots {
namespace {

template <std::size_t N> void put(std::span<char> out, std::size_t& at, const std::array<char, N>& field) {
    std::ranges::copy(field, out.begin() + static_cast<std::ptrdiff_t>(at));
    at += N;
}

template <std::size_t N> void get(std::span<const char> in, std::size_t& at, std::array<char, N>& field) {
    std::copy_n(in.begin() + static_cast<std::ptrdiff_t>(at), N, field.begin());
    at += N;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void encodeDepot(const DepotRecord& record, std::span<char, kDepotRecordSize> out) {
    std::size_t at = 0;
    put(out, at, record.number);
    put(out, at, record.bankNumber);
    put(out, at, record.remark);
    put(out, at, record.holderName);
    put(out, at, record.holderAddress);
    put(out, at, record.designation);
    put(out, at, record.reserved);
}

DepotRecord decodeDepot(std::span<const char, kDepotRecordSize> in) {
    DepotRecord record;
    std::size_t at = 0;
    get(in, at, record.number);
    get(in, at, record.bankNumber);
    get(in, at, record.remark);
    get(in, at, record.holderName);
    get(in, at, record.holderAddress);
    get(in, at, record.designation);
    get(in, at, record.reserved);
    return record;
}

std::string entryFileName(std::string_view depotNumber) {
    if (const auto end = depotNumber.find('\0'); end != std::string_view::npos)
        depotNumber = depotNumber.substr(0, end);
    std::string name;
    for (std::size_t i = 0; i < kDepotKeyLength; ++i) {
        if (i == 8)
            name += '.';
        name += i < depotNumber.size() ? core::fileNameCharacter(depotNumber[i]) : 'F';
    }
    return name;
}

std::string entryFileName(const DepotRecord& record) {
    return entryFileName(depotNumber(record));
}

std::string_view depotNumber(const DepotRecord& record) {
    return core::fieldText(record.number);
}

bool sameEntryFile(std::string_view a, std::string_view b) {
    return std::ranges::equal(entryFileName(a), entryFileName(b),
                              [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

} // namespace depots
