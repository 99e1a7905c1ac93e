/*
 * Builds the surroundings of a fetch: ECB files in memory, a local server that hands them out, and
 * a directory with positions, profile and price files. SetUp() points the ECB address at the
 * server through the environment, and layPositions() writes the server's address into the other
 * sources. A test can then add or replace answers with server.serve() before it fetches.
 */
#pragma once
// A program directory with positions whose quote sources point at a local server, and the server's
// recorded answers: the ECB's daily and 90-day files in their real form and CSV histories of several shapes.

#include "local_server.h"

#include "days.h"
#include "exchange_records.h"
#include "temp_dir.h"

#include <cstdlib>
#include <string>

namespace quotes::test {

using exchange::test::entry;

// `cubes` goes inside the outer Cube element, so it has to be a run of whole day elements as
// ecbDay() forms them.
inline std::string ecbFile(const std::string& cubes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n\t</gesmes:Sender>\n"
           "\t<Cube>\n" + cubes + "\t</Cube>\n</gesmes:Envelope>\n";
}

// The rates are text, so that a test decides their exact digits. GBP is the same on each day and
// is there as a currency nobody asks for.
inline std::string ecbDay(const char* date, const char* usd, const char* jpy) {
    return std::string("\t\t<Cube time='") + date + "'>\n\t\t\t<Cube currency='USD' rate='" + usd +
           "'/>\n\t\t\t<Cube currency='JPY' rate='" + jpy + "'/>\n\t\t\t<Cube currency='GBP' rate='0.8612'/>\n\t\t</Cube>\n";
}

// The daily file holds 17.12. alone and the 90-day file ends with 16.12., so a position that lacks
// both days needs both files.
inline const std::string kDaily = ecbFile(ecbDay("2026-12-17", "1.0462", "163.12"));
inline const std::string kNinetyDays =
    ecbFile(ecbDay("2026-12-16", "1.0500", "160.00") + ecbDay("2026-12-15", "1.0250", "158.40") +
            ecbDay("2026-12-14", "1.0000", "150.00") + ecbDay("2026-12-11", "1.2500", "140.00") +
            ecbDay("2026-12-10", "1.1111", "135.00"));

class FetchFixture : public TempDirTest {
protected:
    // The server is a member and already listens when SetUp() runs, so its port is known here.
    void SetUp() override {
        ::setenv("TICKORA_EZB_URL", server.address("/ezb").c_str(), 1);
        server.serve("/ezb/eurofxref-daily.xml", {.contentType = "text/xml", .body = kDaily});
        server.serve("/ezb/eurofxref-hist-90d.xml", {.contentType = "text/xml", .body = kNinetyDays});
    }
    // The variable belongs to the whole process; left set, it would send later tests to a server
    // that is gone.
    void TearDown() override { ::unsetenv("TICKORA_EZB_URL"); }

    // The positions with their sources; `profile` lines "NAME=SOURCE" where "@" stands for the server.
    void layPositions(std::initializer_list<std::pair<const char*, const char*>> list, const std::string& sources,
                      TempDirTest::Files priceFiles = {}) {
        // aktdef.000 is formed as encoded records of fixed size, one after the other in the order
        // of `list`.
        std::string records;
        for (const auto& [name, type] : list) {
            std::array<char, positions::kPositionRecordSize> raw{};
            positions::encodePosition(position(name, type), raw);
            records.append(raw.data(), raw.size());
        }
        // The [Drucker] section in front lets tests see that other settings survive a rewrite of
        // the sources.
        std::string profile = "[Drucker]\r\nRand=10\r\n[Kursquellen]\r\n";
        // Each "@" is replaced wherever it stands, so a source laid this way cannot contain a
        // literal one.
        for (char c : sources)
            profile += c == '@' ? server.address() : std::string(1, c);
        // `priceFiles` is a copy, so the two files can be added to it and everything is laid in
        // one call.
        priceFiles["aktdef.000"] = records;
        priceFiles["tickora.ini"] = profile;
        lay(priceFiles);
    }

    testing_support::LocalHttpServer server;
};

} // namespace quotes::test
