// The program as a shell user calls it: help, version, wrong calls and a mistyped directory, with what each
// prints where and the exit status.

#include "program_directory.h"

#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {
// The built program is run through the shell, and its exit status, standard output and standard
// error are checked apart from each other. The ProgramCall fixture keeps two directories for this:
// one receives the captured output, the other is handed to the program, so the captures do not mix
// with the files under test. The usage printed by --help also serves as the list against which the
// manual page and the CSV documentation, loaded as whole files, are compared.
inline std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace testing_support

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class ProgramCall : public ::testing::Test {
protected:
    // The arguments go to the shell unquoted, so one string can hold several options, but a value
    // with blanks or shell characters would be split or interpreted. Input comes from /dev/null,
    // so a program that reads it gets the end of file at once. Each call overwrites the output of
    // the one before.
    Outcome call(const std::string& arguments) const {
        const std::string line = std::string(TICKORAX) + " " + arguments + " >" + scratch_.file("out").string() +
                                 " 2>" + scratch_.file("err").string() + " </dev/null";
        const int status = std::system(line.c_str());
        // std::system returns a wait status, from which the exit code must be taken. A program
        // ended by a signal gives -1, which none of the tests expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch_.read("out"), scratch_.read("err")};
    }
    // A place for the test's own files and directories.
    testing_support::ProgramDirectory work_;

private:
    testing_support::ProgramDirectory scratch_;
};

TEST_F(ProgramCall, HelpAndVersionGoToStandardOutputWithStatusZero) {
    // Help has to win over a directory that does not exist and over an earlier --version.
    for (const std::string help : {"--help", "-h", "--dir /nonexistent --help", "--wide --version --help"}) {
        const Outcome outcome = call(help);
        EXPECT_EQ(outcome.status, 0) << help;
        EXPECT_EQ(outcome.err, "") << help;
        for (const std::string option :
             {"Aufruf: tickorax", "--dir VERZEICHNIS", "--today TT.MM.JJJJ", "--script DATEI", "--qt",
              "--import-prices DATEI", "--keep-good-rows", "--export-prices DATEI", "--position NAME",
              "--day TT.MM.JJJJ", "--wide", "--fetch-prices", "--replace", "--decimal-comma", "--decimal-point",
              "--version", "Rückgabewerte:", "crontab"})
            EXPECT_NE(outcome.out.find(option), std::string::npos) << help << ": " << option;
    }
    const Outcome version = call("--version");
    EXPECT_EQ(version.status, 0);
    // Only the first line is fixed: "TICKORA 2.0" and its line break are 12 characters, and
    // whatever follows is left open.
    EXPECT_EQ(version.out.substr(0, 12), "TICKORA 2.0\n");
    EXPECT_EQ(version.err, "");
}

// The manual page and docs/csv.md describe every option the usage lists.
TEST_F(ProgramCall, TheManualPageAndTheDocsDescribeEveryOption) {
    const std::string usage = call("--help").out;
    const std::string manual = testing_support::fileText(TICKORA_MAN_PAGE);
    const std::string docs = testing_support::fileText(TICKORA_CSV_DOCS);
    ASSERT_FALSE(manual.empty());
    std::size_t options = 0;
    // A line of the usage that starts with two blanks and a hyphen counts as the entry of an
    // option; searching on from at + 1 finds the next one.
    for (std::size_t at = usage.find("\n  -"); at != std::string::npos; at = usage.find("\n  -", at + 1)) {
        // Searching for the double hyphen skips a short form at the start of the line. The name
        // ends at the first blank or line break, so "--dir VERZEICHNIS" gives "--dir".
        const std::size_t start = usage.find("--", at);
        const std::size_t end = usage.find_first_of(" \n", start);
        const std::string option = usage.substr(start, end - start);
        std::string escaped; // the manual page writes each "-" as "\-"
        // For "--dir" this builds "\-\-dir", the spelling to look for in the manual page; the CSV
        // documentation is searched for the plain name.
        for (const char c : option)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(escaped), std::string::npos) << option;
        EXPECT_NE(docs.find(option), std::string::npos) << option;
        ++options;
    }
    // If the usage changed its layout, the loop might find nothing and the test would pass without
    // checking anything. The lower bound prevents that.
    EXPECT_GE(options, 12u) << usage;
    for (const std::string status : {".B 0", ".B 1", ".B 2", ".B 3", ".B 4", "crontab"})
        EXPECT_NE(manual.find(status), std::string::npos) << status;
}

TEST_F(ProgramCall, AWrongCallNamesWhatIsWrongInGerman) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    const std::vector<Case> cases{
        {"--frobnicate", "Unbekannte Option: --frobnicate"},
        {"--dir", "Die Option --dir verlangt einen Wert"},
        {"kurse.csv", "Unerwartetes Argument: kurse.csv"},
        {"--today 31.02.2026", "„31.02.2026“ ist kein gültiges Datum der Form TT.MM.JJJJ"},
        {"--today tomorrow --script x", "„tomorrow“ ist kein gültiges Datum"},
        {"--export-prices x.csv --keep-good-rows", "--export-prices und --keep-good-rows passen nicht zusammen"},
        {"--import-prices x.csv --wide", "--import-prices und --wide passen nicht zusammen"},
        {"--day 05.03.1993", "Die Option --day gilt nur mit --import-prices oder --export-prices"},
        {"--replace", "Die Option --replace gilt nur mit --fetch-prices"},
        {"--fetch-prices --script x", "--fetch-prices und --script passen nicht zusammen"},
        {"--export-prices x.csv --fetch-prices", "--fetch-prices und --export-prices passen nicht zusammen"},
        {"--export-prices x.csv --decimal-comma", "--export-prices und --decimal-comma passen nicht zusammen"},
    };
    for (const Case& c : cases) {
        // A valid --dir comes first, so the case is the only fault in the call. For the case
        // "--dir" the option stands there a second time, now without a value.
        const Outcome outcome = call("--dir " + work_.path().string() + " " + c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments;
        EXPECT_EQ(outcome.out, "") << c.arguments;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.arguments << ": " << outcome.err;
        // A bad date is a wrong value and not a wrong option, so its message must not point to
        // --help, while all the other messages must.
        const bool optionFault = !c.arguments.starts_with("--today");
        EXPECT_EQ(outcome.err.find("tickorax --help") != std::string::npos, optionFault) << c.arguments;
    }
}

// A mistyped --dir is no new, empty program directory for a job without a window.
TEST_F(ProgramCall, AnImportOrExportIntoAMissingDirectoryFailsAndCreatesNothing) {
    const std::filesystem::path missing = work_.path() / "tickora-daten";
    const std::filesystem::path csv = work_.path() / "kurse.csv";
    // The file to import exists and holds a price row, so the missing directory is what the job
    // has to fail on.
    work_.write("kurse.csv", "Datum;Name;Kurs\n08.03.1993;ALPHA;12,50\n");
    // An export to "-" writes to standard output, so the check for empty output matters most
    // there.
    for (const std::string& job : std::vector<std::string>{"--import-prices " + csv.string(),
                                  "--export-prices " + (work_.path() / "aus.csv").string(),
                                                             "--export-prices -", "--fetch-prices"}) {
        const Outcome outcome = call("--dir " + missing.string() + " " + job);
        EXPECT_EQ(outcome.status, 1) << job;
        EXPECT_EQ(outcome.out, "") << job;
        EXPECT_NE(outcome.err.find("Das Programmverzeichnis " + missing.string() + " gibt es nicht"),
                  std::string::npos)
            << job << ": " << outcome.err;
        // Neither the mistyped directory nor the export file may exist afterwards; the program has
        // to stop before it creates either.
        EXPECT_FALSE(std::filesystem::exists(missing)) << job;
        EXPECT_FALSE(std::filesystem::exists(work_.path() / "aus.csv")) << job;
    }
}

} // namespace
