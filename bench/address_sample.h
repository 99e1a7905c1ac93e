#pragma once
// An address book of the largest size for the benchmarks: German names, towns and streets with umlauts.

#include <cstdint>
#include <filesystem>

namespace bench {

// A directory below /tmp holding an address file of `count` addresses, written when it is not complete yet.
// The same seed gives the same bytes. Empty when it cannot be written.
std::filesystem::path ensureAddressBook(int count, std::uint32_t seed = 1);

} // namespace bench
