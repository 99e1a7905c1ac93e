// The dialogs "Kursquellen" and "Kurse abrufen", run end to end through the script host against the local
// server.

#include "fetch_fixture.h"
#include "script_fixture.h"

#include "platform/qt/qt_http.h"

#include <gtest/gtest.h>

namespace quotes {
namespace {

using test::entry;
using testing_support::ScriptResult;

// Drives both dialogs by scripts and checks the transcript as well as the files left behind.
// SetUp() installs the Qt client and lays two positions, a test passes its menu choices, input and
// clicks to run(), and the dumps in the transcript show what the controls held at that moment. The
// order of the script lines matters, since a dump shows the state between two clicks.
const std::string kWarning = "box warning \"Meldung an den Benutzer von TICKORA...\" ";

class QuoteDialogs : public test::FetchFixture {
protected:
    // The base comes first because it sets the ECB address. ALPHA has a source but no price file,
    // USD a price but no source, and OHNE a source but no position.
    void SetUp() override {
        FetchFixture::SetUp();
        platform::installHttpClient(&client);
        layPositions({{"ALPHA", "AKT Aktie"}, {"USD", "WGS Währungsschein"}},
                     "alpha=@/alpha.csv?bis={bis}\r\nOHNE=ezb:CHF\r\n",
                     {{"USDFFFFF.WGS", entry("161226", "00000095")}});
        server.serve("/alpha.csv", {.body = "Datum;Kurs\n16.12.2026;10,50\n17.12.2026;11,25\n"});
    }
    // The program's client is taken out before the fixture destroys `client`, so no pointer to a
    // dead object stays installed.
    void TearDown() override {
        platform::installHttpClient(nullptr);
        FetchFixture::TearDown();
    }

    // The script is put behind a common beginning, so a test writes only the steps that concern
    // its dialog.
    ScriptResult run(const std::string& script) {
        return testing_support::runScript(directory_, std::string(testing_support::kFreshStart) + script);
    }

    platform::qt::QtHttpClient client;
};

TEST_F(QuoteDialogs, SourcesAreListedTriedAndStoredInTheProfile) {
    // The wrong code for USD is confirmed first and brings the warning, and the dialog stays open
    // for the correction. Button 104 then tries the source of the selected position and writes the
    // result to control 103, once for USD and once for ALPHA, before button 1 closes the dialog.
    const ScriptResult result = run("menu 6320\ndump 101\nselect 101 #1\ntype 102 ezb:XYZ1\nclick 1\n"
                                    "type 102 ezb:usd\nclick 104\ndump 103\nselect 101 #0\nclick 104\ndump 103\n"
                                    "dump 101\nclick 1\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("  item 0 selected \"ALPHA\\t" + server.address("/alpha.csv?bis={bis}") + "\""))
        << result.transcript;
    // USD is listed with an empty source, so a position without one can be given one here.
    EXPECT_TRUE(result.contains("  item 1 \"USD\\t\"")) << result.transcript;
    // "XYZ1" has four characters, and an ECB code needs three letters.
    EXPECT_TRUE(result.transcript.find(kWarning + "\"Die Kursquelle von USD ist ungültig.") != std::string::npos)
        << result.transcript;
    // 1 / 1.0462 = 0.9558 is shown as 0.96, the same rounding as in a stored price.
    EXPECT_TRUE(result.contains("control 103 static enabled visible \"Letzter Kurs am 17.12.2026: 0.96\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("control 103 static enabled visible \"Letzter Kurs am 17.12.2026: 11.25\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("end KURSQUEL 1")) << result.transcript;
    // Trying stores nothing; the profile keeps its other sections and the source of a name without position.
    EXPECT_EQ(readBytes("USDFFFFF.WGS"), entry("161226", "00000095"));
    EXPECT_TRUE(readBytes("tickora.ini").starts_with("[Drucker]\r\nRand=10\r\n[Kursquellen]\r\n"))
        << readBytes("tickora.ini");
    // The source is written as it was typed, in small letters, and OHNE follows after the
    // positions.
    EXPECT_NE(readBytes("tickora.ini").find("\r\nUSD=ezb:usd\r\nOHNE=ezb:CHF\r\n"), std::string::npos)
        << readBytes("tickora.ini");
}

TEST_F(QuoteDialogs, TheFetchShowsEachPositionsStateAndStoresThePrices) {
    // Replaces the profile from SetUp(), so that both positions have a source.
    writeBytes("tickora.ini", "[Kursquellen]\r\nALPHA=" + server.address("/alpha.csv") + "\r\nUSD=ezb:USD\r\n");
    // The first dump comes before the fetch and must show the waiting state; the second one, after
    // button 1, shows the results in the same list.
    const ScriptResult result = run("menu 6330\ndump 101\nclick 1\ndump 101\ndump 103\nclick 105\n");
    ASSERT_EQ(result.exitStatus, 0) << result.transcript;
    EXPECT_TRUE(result.contains("  item 0 \"ALPHA\\twartet\"")) << result.transcript;
    // ALPHA has no stored prices, so both answered days are new, while USD already has 16.12. and
    // gains one.
    EXPECT_TRUE(result.contains("  item 0 \"ALPHA\\t2 Kurse neu, zuletzt 17.12.2026: 11.25\"")) << result.transcript;
    EXPECT_TRUE(result.contains("  item 1 \"USD\\t1 Kurs neu, zuletzt 17.12.2026: 0.96\"")) << result.transcript;
    EXPECT_TRUE(result.contains("control 103 static enabled visible \"2 Positionen abgerufen: 2 gespeichert, 0 ohne "
                                "neue Kurse, 0 mit Fehler.\""))
        << result.transcript;
    EXPECT_TRUE(result.contains("end KURSABRF 1")) << result.transcript;
    // The files confirm what the list claims, down to the order and the untouched old entry of
    // USD.
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), entry("161226", "00001050") + entry("171226", "00001125"));
    EXPECT_EQ(readBytes("USDFFFFF.WGS"), entry("161226", "00000095") + entry("171226", "00000096"));
}

} // namespace
} // namespace quotes
