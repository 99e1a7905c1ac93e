// Fetching prices from a local server over the Qt client: stored to the cent, faults reported and storing
// nothing, the network limits, cancelling, and a kill while the prices are stored.

#include "quotes/price_fetch.h"

#include "core/file_change.h"
#include "crash_points.h"
#include "fetch_fixture.h"
#include "platform/qt/qt_http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace quotes {
namespace {

using test::entry;
using ::testing::HasSubstr;
using State = PositionFetch::State;

// Runs whole fetches against the local server and checks the states, the texts and the bytes of
// the price files. fetch() reads the sources from the laid directory, fetches with today fixed at
// 17.12.2026 and keeps the outcome in `fetched`, where named() finds a position. Most tests take a
// snapshot with files() before the fetch and compare it afterwards, because a fault or a cancel
// must leave the files untouched. The last test swaps the network client for recorded answers, so
// that the storing can be killed at each file operation.
class PriceFetch : public test::FetchFixture {
protected:
    FetchResult fetch(bool replace = false, std::function<bool()> keepGoing = [] { return true; }) {
        core::FileStatus status = core::FileStatus::ok;
        // The sources are read anew for each fetch, so a test can lay other positions in between
        // and call again.
        fetched = positionsWithSources(dir(), status);
        EXPECT_EQ(status, core::FileStatus::ok);
        FetchOptions options;
        options.today = day(17, 12, 2026);
        options.replace = replace;
        options.limits = limits;
        changes.clear();
        // The callback notes the index of each position whose state changed; fetchPrices() gets
        // the list itself and fills in states and reasons there.
        return fetchPrices(dir(), client, fetched, options, [&](std::size_t i) { changes.push_back(i); },
                           std::move(keepGoing));
    }

    // The reference points into `fetched` and ends with the next fetch(). An unknown name throws,
    // so a typing error fails the test instead of passing unnoticed.
    const PositionFetch& named(const std::string& name) const {
        for (const PositionFetch& position : fetched)
            if (position.name == name)
                return position;
        throw std::runtime_error("no position " + name);
    }

    // Currencies from the ECB, ALPHA from a German CSV history, BETA from a file of several positions.
    void layMarket() {
        // The source names differ in case from the positions ("usd", "Alpha"), which must not
        // matter. KEINE has no source and must not appear in the fetch.
        layPositions({{"USD", "WGS Währungsschein"},
                      {"YEN", "WGS Währungsschein"},
                      {"ALPHA", "AKT Aktie"},
                      {"BETA", "AKT Aktie"},
                      {"KEINE", "AKT Aktie"}},
                     "usd=ezb:USD\r\nYEN=ezb:JPY:100\r\nAlpha=@/alpha.csv?von={von}&bis={bis_iso}\r\n"
                     "BETA=@/kurse.csv?ab={von_iso}\r\n",
                     {{"USDFFFFF.WGS", usd}, {"YENFFFFF.WGS", yen}, {"ALPHAFFF.AKT", alpha}});
        // The 14.12. is already stored at 90.00 and the 18.12. lies after today, so a plain fetch
        // may take only the two days between.
        server.serve("/alpha.csv", {.contentType = "text/csv",
                                    .body = "Datum;Kurs\r\n14.12.2026;99,00\r\n15.12.2026;101,25\r\n"
                                            "16.12.2026;1.234,56\r\n18.12.2026;5,00\r\n"});
        // GAMMA's row must be passed over, "Beta" must match BETA, and 43.999 must become 44.00.
        server.serve("/kurse.csv", {.contentType = "text/csv",
                                    .body = "Date,Symbol,Close\n2026-12-16,GAMMA,7.00\n2026-12-16,Beta,42.1\n"
                                            "2026-12-17,BETA,43.999\n"});
    }

    const std::string usd = entry("161226", "00000095");
    // The last stored day is 10.12., older than the daily file reaches, and the entry carries a
    // mark that a replacement drops.
    const std::string yen = entry("101226", "00007500", "G ");
    const std::string alpha = entry("141226", "00009000");
    // The real Qt client, so the limits and the cancelling are tested over actual connections.
    platform::qt::QtHttpClient client;
    platform::HttpLimits limits;
    std::vector<PositionFetch> fetched;
    std::vector<std::size_t> changes;
};

TEST_F(PriceFetch, StoresTheNewDaysOfEverySourceToTheCent) {
    layMarket();
    const FetchResult result = fetch();
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(result.everySourceAnswered());
    ASSERT_EQ(fetched.size(), 4u); // KEINE has no source
    for (const PositionFetch& position : fetched)
        EXPECT_EQ(position.state, State::stored) << position.name << ": " << position.reason;

    // Only the daily file was needed for USD; YEN lacked older days and took them from the 90-day file,
    // leaving its stored 10.12. alone.
    EXPECT_EQ(readBytes("USDFFFFF.WGS"), usd + entry("171226", "00000096"));
    // 100 / 163.12 = 0.613 gives 0.61 and 100 / 160.00 = 0.625 rounds up to 0.63. New days are
    // appended in the order of the answers, the daily file first and then the 90-day file from its
    // newest day back; they are not sorted.
    EXPECT_EQ(readBytes("YENFFFFF.WGS"), yen + entry("171226", "00000061") + entry("161226", "00000063") +
                                             entry("151226", "00000063") + entry("141226", "00000067") +
                                             entry("111226", "00000071"));
    // The stored 90.00 of 14.12. stays although the answer says 99,00, and the 18.12. is left out
    // as a day after today.
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha + entry("151226", "00010125") + entry("161226", "00123456"));
    EXPECT_EQ(readBytes("BETAFFFF.AKT"), entry("161226", "00004210") + entry("171226", "00004400"));
    EXPECT_EQ(stateText(named("ALPHA")), "2 Kurse neu, zuletzt 16.12.2026: 1234.56");

    // Each file once, and the placeholders filled with the first missing day and today.
    const auto requests = server.requests();
    // USD and YEN both use the daily file, yet it is requested once for the two.
    EXPECT_EQ(std::ranges::count(requests, "/ezb/eurofxref-daily.xml"), 1);
    EXPECT_EQ(std::ranges::count(requests, "/ezb/eurofxref-hist-90d.xml"), 1);
    EXPECT_THAT(requests, ::testing::Contains("/alpha.csv?von=15.12.2026&bis=2026-12-17"));
    // BETA has no stored price, so its first missing day is 90 days before 17.12.2026, that is
    // 18.09.2026.
    EXPECT_THAT(requests, ::testing::Contains("/kurse.csv?ab=2026-09-18"));
    EXPECT_TRUE(leftovers().empty());

    // Fetched again, nothing is new; from the start with replace, the answered days overwrite stored ones.
    const Files before = files();
    // ALPHA's answer still contains five earlier or later days' worth of nothing to add: what is
    // stored is kept, and 18.12. remains out of reach.
    EXPECT_TRUE(fetch().everySourceAnswered());
    EXPECT_EQ(named("ALPHA").state, State::nothingNew);
    EXPECT_EQ(files(), before);
    // Laying the market again puts the price files back to their first content, so the replacing
    // fetch meets the old entries.
    layMarket();
    fetch(true);
    // Only 10.12. was stored and is in the 90-day file, so one price is replaced while the later
    // days are added.
    EXPECT_EQ(named("YEN").replaced, 1u);
    // An entry has 16 bytes, so this is the first one: 100 / 135.00 = 0.7407 is written as 0.74 in
    // the place of the old entry.
    EXPECT_EQ(readBytes("YENFFFFF.WGS").substr(0, 16), entry("101226", "00000074"));
    EXPECT_EQ(readBytes("ALPHAFFF.AKT").substr(0, 16), entry("141226", "00009900"));
}

TEST_F(PriceFetch, AnswersThatAreNotWhatTheSourcePromisesStoreNothingAndSayWhy) {
    // One good source among six faulty ones: a missing path, a web page, a broken row, an empty
    // body, a currency the ECB files lack and an address form that is refused. KAPUTT has a stored
    // price, so that damage to an existing file would show.
    layPositions({{"GUT", "AKT Aktie"},
                  {"FEHLT", "AKT Aktie"},
                  {"SEITE", "AKT Aktie"},
                  {"KAPUTT", "AKT Aktie"},
                  {"LEER", "AKT Aktie"},
                  {"GOLD", "WGS Währungsschein"},
                  {"QUELLE", "AKT Aktie"}},
                 "GUT=@/gut.csv\r\nFEHLT=@/fehlt.csv\r\nSEITE=@/seite.csv\r\nKAPUTT=@/kaputt.csv\r\n"
                 "LEER=@/leer.csv\r\nGOLD=ezb:XAU\r\nQUELLE=ftp://kurse.example/q.csv\r\n",
                 {{"KAPUTTFF.AKT", alpha}});
    server.serve("/gut.csv", {.body = "Datum;Kurs\n17.12.2026;12,34\n"});
    server.serve("/seite.csv", {.contentType = "text/html", .body = "<!DOCTYPE html><p>Bitte anmelden</p>"});
    // The row of 16.12. is fine, but the word in the third line refuses the whole answer; taking
    // the good rows alone would leave a gap unnoticed.
    server.serve("/kaputt.csv", {.body = "Datum;Kurs\n16.12.2026;12,50\n17.12.2026;zwölf\n"});
    server.serve("/leer.csv", {.body = ""});
    const Files before = files();

    const FetchResult result = fetch();
    EXPECT_FALSE(result.everySourceAnswered());
    struct Expected {
        const char* name;
        const char* reason;
    };
    // Each reason is matched by a part of its text that names the particular fault, so a position
    // failing for another cause does not pass.
    for (const Expected e : {Expected{"FEHLT", "Status 404"}, Expected{"SEITE", "HTML-Seite"},
                             Expected{"KAPUTT", "Zeile 3"}, Expected{"LEER", "leer"},
                             Expected{"GOLD", "keinen Kurs für XAU"}, Expected{"QUELLE", "ungültig"}}) {
        EXPECT_EQ(named(e.name).state, State::failed) << e.name;
        EXPECT_THAT(stateText(named(e.name)), HasSubstr(e.reason)) << e.name;
    }
    // The position that answered well is stored; the others' files are as they were.
    EXPECT_EQ(named("GUT").state, State::stored);
    // GUT's new file is checked and then taken out of the copy; what remains must equal the state
    // before the fetch, which also shows that no file was created for a failed position.
    Files after = files();
    EXPECT_EQ(after["GUTFFFFF.AKT"], entry("171226", "00001234"));
    after.erase("GUTFFFFF.AKT");
    EXPECT_EQ(after, before);
    // The refused ftp address counts among the seven as well, although it cannot be requested.
    EXPECT_EQ(summaryText(fetched, result), "7 Positionen abgerufen: 1 gespeichert, 0 ohne neue Kurse, 6 mit Fehler.");
}

TEST_F(PriceFetch, AnEndlessAnswerIsCutByTheTimeOutAndAHugeOneByTheSizeLimit) {
    // The endless answer sends a byte every 20 ms, so a limit on silence alone would never end it;
    // the time-out has to cover the whole request. The text gives the 700 ms as 1 second.
    struct Case {
        testing_support::ServedAnswer::Kind kind;
        std::chrono::milliseconds timeout;
        const char* reason;
    };
    // The huge answer keeps the usual time-out, so that only its size can stop it on a slow machine.
    for (const Case c : {Case{testing_support::ServedAnswer::Kind::endless, std::chrono::milliseconds(700),
                              "nicht innerhalb von 1 Sekunden"},
                         Case{testing_support::ServedAnswer::Kind::huge, platform::HttpLimits{}.timeout,
                              "größer als 5 MB"}}) {
        layPositions({{"QUELLE", "AKT Aktie"}}, "QUELLE=@/quelle.csv\r\n");
        server.serve("/quelle.csv", {.kind = c.kind});
        // Set in each round, since `limits` is a member and the short time-out would otherwise
        // carry over to the huge answer.
        limits.timeout = c.timeout;
        const Files before = files();
        const auto start = std::chrono::steady_clock::now();
        const FetchResult result = fetch();
        // A wide bound that only shows that the fetch ends by itself, not how fast it is.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.reason;
        EXPECT_FALSE(result.everySourceAnswered()) << c.reason;
        EXPECT_THAT(named("QUELLE").reason, HasSubstr(c.reason));
        EXPECT_EQ(files(), before) << c.reason;
    }
}

// Six sources wait 400 ms each, long enough for requests to overlap. The peak must be exactly 4:
// more would break the limit, and fewer would mean the requests hardly run side by side.
TEST_F(PriceFetch, AtMostFourRequestsAreUnderWayAtOnce) {
    std::string sources;
    for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6"}) {
        sources += std::string(name) + "=@/" + name + ".csv\r\n";
        server.serve(std::string("/") + name + ".csv",
                     {.body = "Datum;Kurs\n17.12.2026;1,00\n", .delay = std::chrono::milliseconds(400)});
    }
    layPositions({{"A1", "AKT Aktie"}, {"A2", "AKT Aktie"}, {"A3", "AKT Aktie"}, {"A4", "AKT Aktie"},
                  {"A5", "AKT Aktie"}, {"A6", "AKT Aktie"}},
                 sources);
    EXPECT_TRUE(fetch().everySourceAnswered());
    EXPECT_EQ(server.requests().size(), 6u);
    EXPECT_EQ(server.peakConnections(), 4);
}

TEST_F(PriceFetch, ACancelledFetchStoresNothing) {
    layMarket();
    // BETA's answer never ends, so the fetch is still under way when the cancel comes.
    server.serve("/kurse.csv", {.kind = testing_support::ServedAnswer::Kind::endless});
    const Files before = files();
    int calls = 0;
    // The function says yes twice and no from the third call on.
    const FetchResult result = fetch(false, [&] { return ++calls < 3; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(named("BETA").state, State::cancelled);
    // Sources that had answered by then are not stored either, because storing waits until the
    // fetch is over.
    EXPECT_EQ(files(), before);
    EXPECT_EQ(summaryText(fetched, result), "Der Abruf wurde abgebrochen; es wurden keine Kurse gespeichert.");
}

// Recorded answers without a network, so that the fetch can run in a child process that is killed.
class RecordedClient final : public platform::HttpClient {
public:
    explicit RecordedClient(std::map<std::string, std::string> bodies) : bodies_(std::move(bodies)) {}
    // Answers at once and in order, ignoring limits and cancelling. at() throws for an address
    // that was not recorded, so a wrongly filled placeholder shows up here.
    void fetch(std::span<const std::string> addresses, const platform::HttpLimits&,
               const std::function<void(std::size_t, platform::HttpAnswer)>& finished,
               const std::function<bool()>&) override {
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            platform::HttpAnswer answer;
            answer.outcome = platform::HttpAnswer::Outcome::ok;
            answer.status = 200;
            answer.body = bodies_.at(addresses[i]);
            finished(i, std::move(answer));
        }
    }

private:
    std::map<std::string, std::string> bodies_;
};

TEST_F(PriceFetch, AKillWhileStoringLeavesEveryPriceFileOldOrEveryOneNew) {
    layMarket();
    const Files before = files();
    // The keys are the full addresses after the placeholders are filled: ALPHA starts on 15.12.,
    // the day after its stored price, and BETA 90 days back.
    RecordedClient recorded({{server.address("/ezb/eurofxref-daily.xml"), test::kDaily},
                             {server.address("/ezb/eurofxref-hist-90d.xml"), test::kNinetyDays},
                             {server.address("/alpha.csv?von=15.12.2026&bis=2026-12-17"), "Datum;Kurs\n15.12.2026;1\n"},
                             {server.address("/kurse.csv?ab=2026-09-18"), "Datum;Name;Kurs\n17.12.2026;BETA;2\n"}});
    // Reads the sources again on each call, so every killed run starts from the directory as it is
    // then and shares no list with the one before.
    const auto run = [&] {
        core::FileStatus status = core::FileStatus::ok;
        auto list = positionsWithSources(dir(), status);
        FetchOptions options;
        options.today = day(17, 12, 2026);
        fetchPrices(dir(), recorded, list, options, [](std::size_t) {}, [] { return true; });
    };
    // One undisturbed run gives the state that a completed change must have; the check below makes
    // sure that it differs from the old one, or the comparison would prove nothing.
    run();
    const Files after = files();
    ASSERT_NE(after, before);
    lay(before);
    const int operations = testing_support::killAtEveryOperation(run, [&](int n) {
        // Recovery runs as it would at the next start and may finish the change or undo it, but
        // must not fail on a file error.
        ASSERT_NE(core::recoverFileChanges(dir()), core::FileStatus::ioError) << n;
        const Files now = files();
        // The whole set of files is compared at once, so a mixture of old and new price files
        // fails even if each file is intact.
        EXPECT_TRUE(now == before || now == after) << "killed before file operation " << n;
        EXPECT_TRUE(leftovers().empty()) << n;
        // The next kill needs the old state again, whichever way the recovery went.
        lay(before);
    });
    // Guards against a run in which hardly any kill took place and the checks above were skipped.
    EXPECT_GT(operations, 4);
}

} // namespace
} // namespace quotes
