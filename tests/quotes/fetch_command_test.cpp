// tickorax --fetch-prices for a daily job: its report and exit status, run as the program itself.

#include "command_output.h"
#include "fetch_fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace quotes {
namespace {

using test::entry;

// Runs the program as a child process with a fixed today and compares its printed report, its exit
// status and the price files it leaves behind. A test lays positions and sources, gives the local
// server its answers and then calls run(), which refills `output` each time. The child reaches the
// same server because it inherits the environment set by the fixture and reads the other addresses
// from the laid profile.
class FetchCommand : public test::FetchFixture {
protected:
    // The program's standard output and error, and its exit status.
    int run(const std::string& switches) {
        // The shell splits this line, so `switches` can hold several switches, but an argument
        // with a space or a shell character would need its own quoting.
        const std::string command = std::string(TICKORAX) + " --dir " + dir().root().string() +
                                    " --today 17.12.2026 " + switches + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        output.clear();
        char buffer[4096];
        // The pipe is read to its end before pclose(), since a child that writes more than the
        // pipe holds would wait for a reader.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        const int status = ::pclose(pipe);
        // pclose() gives a wait status, not the exit code. A child ended by a signal has no exit
        // code and yields -1, which none of the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output;
};

TEST_F(FetchCommand, PrintsALinePerPositionAndExitsWithOneWhenASourceFailed) {
    layPositions({{"USD", "WGS Währungsschein"}, {"ALPHA", "AKT Aktie"}, {"BETA", "AKT Aktie"}},
                 "USD=ezb:USD\r\nALPHA=@/alpha.csv\r\nBETA=@/beta.csv\r\n",
                 {{"USDFFFFF.WGS", entry("161226", "00000095")}, {"ALPHAFFF.AKT", entry("161226", "00001000")}});
    // /beta.csv is left out on purpose here, so the server answers it with 404 in the first run.
    server.serve("/alpha.csv", {.body = "Datum;Kurs\n16.12.2026;10,50\n17.12.2026;11,25\n"});

    // One failed source is enough for status 1, although the other two positions are still stored.
    EXPECT_EQ(run("--fetch-prices"), 1);
    EXPECT_EQ(output, "USD: 1 Kurs neu, zuletzt 17.12.2026: 0.96\n"
                      "ALPHA: 1 Kurs neu, zuletzt 17.12.2026: 11.25\n"
                      "BETA: Fehler: Die Quelle antwortet mit dem Status 404.\n"
                      "3 Positionen abgerufen: 2 gespeichert, 0 ohne neue Kurse, 1 mit Fehler.\n");
    // The answer also has 10,50 for 16.12., but without --replace the stored 10.00 stays and only
    // 17.12. is added.
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), entry("161226", "00001000") + entry("171226", "00001125"));

    server.serve("/beta.csv", {.body = "Datum;Kurs\n17.12.2026;3,00\n"});
    // With --replace the 16.12. goes from 10.00 to 10.50. The 17.12. is answered with the 11.25
    // already stored, so ALPHA counts one replaced price, not two.
    EXPECT_EQ(run("--fetch-prices --replace"), 0);
    EXPECT_EQ(output, "USD: keine neuen Kurse\n"
                      "ALPHA: 1 Kurs ersetzt, zuletzt 17.12.2026: 11.25\n"
                      "BETA: 1 Kurs neu, zuletzt 17.12.2026: 3.00\n"
                      "3 Positionen abgerufen: 2 gespeichert, 1 ohne neue Kurse, 0 mit Fehler.\n");
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), entry("161226", "00001050") + entry("171226", "00001125"));
}

TEST_F(FetchCommand, WrongCallsAndADirectoryWithoutSources) {
    layPositions({{"ALPHA", "AKT Aktie"}}, "");
    EXPECT_EQ(run("--fetch-prices"), 0);
    EXPECT_EQ(output, "Keine Position hat eine Kursquelle (Abschnitt [Kursquellen] der Profildatei tickora.ini).\n");
    // --replace without --fetch-prices is a wrong call, as are two jobs in one call; both give 2,
    // apart from the 1 of a failed source.
    EXPECT_EQ(run("--replace"), 2);
    EXPECT_EQ(run("--fetch-prices --import-prices x.csv"), 2);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace quotes
