/*
 * Builds a pseudo-random address file once and keeps it on disk for later runs. The entry point
 * looks for a marker in a directory named after count and seed, and only without one does it
 * generate the records. These are collected in one buffer and written in a single call, and the
 * marker comes last, as proof that the data before it was written.
 */
#include "address_sample.h"

#include "addresses/address_file.h"
#include "core/cp1252.h"

#include <array>
#include <fstream>
#include <random>
#include <string>

namespace bench {
namespace {

constexpr std::array<const char*, 16> kNames{"Müller", "Schmidt", "Schneider", "Fischer",  "Weber",   "Meyer",
                                             "Wagner", "Becker",  "Schulz",    "Hoffmann", "Schäfer", "Koch",
                                             "Bauer",  "Richter", "Klein",     "Wolf"};
constexpr std::array<const char*, 12> kFirstNames{"Anna",   "Bernd", "Clara", "Dieter", "Erika", "Frank",
                                                  "Gisela", "Hans",  "Ilse",  "Jürgen", "Karin", "Lutz"};
constexpr std::array<const char*, 10> kTowns{"München",   "Berlin",     "Hamburg",  "Köln",     "Frankfurt",
                                             "Stuttgart", "Düsseldorf", "Dortmund", "Nürnberg", "Essen"};
constexpr std::array<const char*, 8> kStreets{"Hauptstraße", "Schulstraße", "Gartenweg", "Bahnhofstraße",
                                              "Am Markt",    "Lindenallee", "Mühlweg",   "Kirchplatz"};

template <std::size_t N> const char* pick(const std::array<const char*, N>& list, std::mt19937& random) {
    // Uses up one generator value per call, so adding, dropping or moving a draw changes the
    // records that follow.
    return list[random() % N];
}

// Returns an empty string on success and a message otherwise; the caller tests only for emptiness.
std::string write(const std::filesystem::path& dir, int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(count) * addresses::kAddressRecordSize);
    // The index fixes some fields without a draw: records 0, 7, 14 and so on get the remark, which
    // makes 4,681 of 32,767, and the number after the surname keeps names distinct although the
    // surnames repeat.
    for (int i = 0; i < count; ++i) {
        addresses::AddressRecord record;
        const auto set = [&](addresses::Field field, const std::string& utf8) {
            // The literals are UTF-8 but the record takes Windows-1252, where an umlaut is one
            // byte.
            record.setText(field, core::toCp1252(utf8));
        };
        set(addresses::Field::anrede, i % 3 == 0 ? "Frau" : "Herrn");
        set(addresses::Field::name, std::string(pick(kNames, random)) + " " + std::to_string(i));
        set(addresses::Field::zusatz1, pick(kFirstNames, random));
        set(addresses::Field::strasse, std::string(pick(kStreets, random)) + " " + std::to_string(1 + random() % 120));
        set(addresses::Field::plz, std::to_string(10000 + random() % 89999));
        set(addresses::Field::ort, pick(kTowns, random));
        set(addresses::Field::telefon, "0" + std::to_string(100000 + random() % 899999));
        set(addresses::Field::bemerkung, i % 7 == 0 ? "Kunde seit 1993\r\nRückruf erbeten" : "");
        bytes.append(record.bytes().data(), record.bytes().size());
    }
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / addresses::kAddressFileName, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? std::string{} : "cannot write " + (dir / addresses::kAddressFileName).string();
}

} // namespace

std::filesystem::path ensureAddressBook(int count, std::uint32_t seed) {
    // The name does not reflect the generator's code: after a change to the lists or fields, an
    // existing complete directory is still reused until it is deleted.
    const auto path = std::filesystem::temp_directory_path() /
                      ("tickora-bench-addresses-" + std::to_string(count) + "-" + std::to_string(seed));
    const auto marker = path / "complete";
    if (!std::filesystem::exists(marker)) {
        // Clears what an interrupted run left without a marker.
        std::filesystem::remove_all(path);
        if (!write(path, count, seed).empty())
            return {};
        std::ofstream(marker) << "sample addresses\n";
    }
    return path;
}

} // namespace bench
