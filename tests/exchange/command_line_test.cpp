// The price import and export from the command line: summary, exit status, the program directory's lock and
// the completion of an interrupted change before anything is read.

#include "exchange/command_line.h"

#include "core/directory_lock.h"
#include "exchange_records.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace exchange {
namespace {

using test::kNoSign;

// Two defined positions, of which only ALPHA gets a price file. OMEGA is left out on purpose and
// serves as the unknown name in the tests.
std::string positionFile() {
    return test::positionFile({position("ALPHA", "AKT Aktie"), position("BETA ST", "AKT Aktie")});
}

// Keeps two directories apart: the program directory of TempDirTest, which the command locks and
// changes, and csvDir for the files going in and out.
class PriceCommandLine : public TempDirTest {
protected:
    void SetUp() override { lay({{"aktdef.000", positionFile()}, {"ALPHAFFF.AKT", alpha}}); }

    // A place for the CSV files, outside the program directory.
    std::filesystem::path outside() const { return csvDir.path(); }

    // The name is the same on each call, so a new text replaces the previous one and a path
    // returned earlier then leads to the new content.
    std::filesystem::path csvFile(const std::string& text) const {
        csvDir.write("kurse.csv", text);
        return csvDir.file("kurse.csv");
    }

    // Both streams are emptied first, so that a text found afterwards comes from this run and not
    // from an earlier one.
    int run(PriceCommand command) {
        out.str({});
        err.str({});
        return runPriceCommand(dir(), command, out, err);
    }

    // Writes the CSV file as soon as the command is built, so build and run one command before
    // building the next.
    PriceCommand importing(const std::string& csv, bool keepGood = false) const {
        PriceCommand command;
        command.file = csvFile(csv);
        command.keepGoodRows = keepGood;
        return command;
    }

    // One 16-byte entry: 05.03.93, 00001000 for 10.00, and the sign "G" with its blank.
    const std::string alpha = "05039300001000G ";
    testing_support::ProgramDirectory csvDir;
    std::ostringstream out;
    std::ostringstream err;
};

// The runs build on each other: the third finds the price that the second wrote, so their order
// matters.
TEST_F(PriceCommandLine, AnImportPrintsTheSummaryAndItsExitStatusTellsWhetherAValueWasRefused) {
    const std::string good = "Datum;Name;Kurs\n08.03.1993;ALPHA;12,50\n";
    const std::string oneBad = good + "08.03.1993;OMEGA;3\n";
    const std::string after = alpha + "08039300001250" + kNoSign;

    EXPECT_EQ(run(importing(oneBad)), kCommandRefusedValues);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha);
    EXPECT_NE(out.str().find("Zeile 3: „OMEGA“: die Position ist nicht definiert\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("--keep-good-rows"), std::string::npos) << out.str();

    // Now the good row is written, yet the status still reports the refusal, so a calling job can
    // notice it.
    EXPECT_EQ(run(importing(oneBad, true)), kCommandRefusedValues);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), after);

    // The price is already stored, so the row counts as unchanged and no file is rewritten.
    EXPECT_EQ(run(importing(good)), kCommandDone);
    EXPECT_NE(out.str().find("Unverändert: 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Keine Kursdatei musste geändert werden.\n"), std::string::npos) << out.str();

    // The row has two fields under a header of three, which is a fault of the file and not a
    // refused value.
    EXPECT_EQ(run(importing("Datum;Name;Kurs\n08.03.1993;ALPHA\n")), kCommandFileFault);
    EXPECT_NE(out.str().find("(Zeile 2)"), std::string::npos) << out.str();
    // This file has no name column; the position comes from the command. An undefined one is
    // therefore a wrong call, reported on err.
    PriceCommand forOmega = importing("Datum;Schluss\n08.03.1993;7\n");
    forOmega.position = "OMEGA";
    EXPECT_EQ(run(forOmega), kCommandWrongCall);
    EXPECT_NE(err.str().find("\"OMEGA\" ist nicht definiert"), std::string::npos);
    PriceCommand missing;
    missing.file = outside() / "fehlt.csv";
    EXPECT_EQ(run(missing), kCommandFileFault);
    EXPECT_NE(err.str().find("ist nicht zu lesen"), std::string::npos);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), after);
}

TEST_F(PriceCommandLine, TakesTheDirectoryAsTheProgramDoes) {
    // Stands for a rewrite that was cut off. While another instance holds the directory the file
    // must stay, and only the run that gets the lock clears it away.
    writeBytes(".tickora-crashed01.tmp", "half a rewrite");
    {
        // The lock lives as long as this block; the import after it succeeds because the
        // destructor has released it.
        const core::DirectoryLock otherInstance(root_);
        ASSERT_EQ(otherInstance.state(), core::DirectoryLock::State::held);
        EXPECT_EQ(run(importing("Datum;Name;Kurs\n08.03.1993;ALPHA;12,50\n")), kCommandDirectoryBusy);
        EXPECT_NE(err.str().find("wird bereits von einem anderen TICKORA-Programm benutzt"), std::string::npos);
        EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha);
        EXPECT_TRUE(std::filesystem::exists(path(".tickora-crashed01.tmp")));
    }
    EXPECT_EQ(run(importing("Datum;Name;Kurs\n08.03.1993;ALPHA;12,50\n")), kCommandDone);
    EXPECT_FALSE(std::filesystem::exists(path(".tickora-crashed01.tmp")));
}

TEST_F(PriceCommandLine, AnExportWritesTheFileOrSaysWhatIsWrongWithTheCall) {
    PriceCommand command;
    command.action = PriceCommand::Action::exportPrices;
    command.file = outside() / "export.csv";
    // Lower case finds the position, and the export writes the name as stored. The day is given in
    // German form and comes out as 1993-03-05.
    command.position = "alpha";
    command.day = "05.03.1993";
    EXPECT_EQ(run(command), kCommandDone);
    EXPECT_EQ(csvDir.read("export.csv"), "Datum,Position,Kurs,Zeichen\n1993-03-05,ALPHA,10.00,G\n");
    EXPECT_EQ(out.str(), "1 Kurs von 1 Position ausgegeben nach " + command.file.string() + ".\n");

    // The day needs its full form here, and it must exist in the calendar, which 31 February does
    // not.
    command.day = "5.3.93";
    EXPECT_EQ(run(command), kCommandWrongCall);
    command.day = "31.02.1993";
    EXPECT_EQ(run(command), kCommandWrongCall);
    // Without resetting the day, the next call would fail for the date and prove nothing about the
    // position.
    command.day.reset();
    command.position = "OMEGA";
    EXPECT_EQ(run(command), kCommandWrongCall);
    EXPECT_NE(err.str().find("\"OMEGA\" ist nicht definiert"), std::string::npos);
    // An empty position is valid, so what fails here is the target, whose directory does not
    // exist.
    command.position.clear();
    command.file = outside() / "fehlt" / "export.csv";
    EXPECT_EQ(run(command), kCommandNotWritten);
}

// The program itself: its switches and its exit status, as a daily job sees them.
TEST_F(PriceCommandLine, TheProgramRunsWithoutAWindow) {
    const std::string program = TICKORAX;
    // Runs the program through the shell, discarding its output, and unpacks the exit status from
    // the wait status. An end by signal gives -1. The paths go in unquoted, so they must hold no
    // blanks.
    const auto call = [&](const std::string& arguments) {
        const std::string line = program + " --dir " + root_.string() + " " + arguments + " >/dev/null 2>&1";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string csv = csvFile("Datum;Name;Kurs\n08.03.1993;ALPHA;12,50\n09.03.1993;OMEGA;1\n").string();
    EXPECT_EQ(call("--import-prices " + csv), kCommandRefusedValues);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha);
    EXPECT_EQ(call("--import-prices " + csv + " --keep-good-rows"), kCommandRefusedValues);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha + "08039300001250" + kNoSign);
    // Overwrites the file that csv names as well. "1.234" may mean 1234 or 1.234, so it is refused
    // until a switch decides: with the comma as decimal sign it is stored as 1234.00, with the
    // point as 1.23, which replaces the entry of the same day.
    const std::string thousand = csvFile("Date,Name,Close\n1993-03-09,ALPHA,1.234\n").string();
    EXPECT_EQ(call("--import-prices " + thousand), kCommandRefusedValues);
    EXPECT_EQ(call("--import-prices " + thousand + " --decimal-comma"), kCommandDone);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha + "08039300001250" + kNoSign + "09039300123400" + kNoSign);
    EXPECT_EQ(call("--import-prices " + thousand + " --decimal-point"), kCommandDone);
    EXPECT_EQ(readBytes("ALPHAFFF.AKT"), alpha + "08039300001250" + kNoSign + "09039300000123" + kNoSign);
    csvFile("Datum;Name;Kurs\n08.03.1993;ALPHA;12,50\n");
    EXPECT_EQ(call("--export-prices " + (outside() / "all.csv").string() + " --wide"), kCommandDone);
    // The wide form has one row per day and two columns per position. BETA ST has no prices and
    // gets no columns; a price without a sign leaves its field empty.
    EXPECT_EQ(csvDir.read("all.csv"),
              "Datum,ALPHA,ALPHA Zeichen\n1993-03-05,10.00,G\n1993-03-08,12.50,\n1993-03-09,1.23,\n");
    // Switches that belong to the other action, both actions at once, and a day without an action
    // are all wrong calls.
    for (const std::string& wrong :
         std::vector<std::string>{"--export-prices x.csv --keep-good-rows", "--import-prices " + csv + " --wide",
                                  "--import-prices " + csv + " --export-prices x.csv", "--day 05.03.1993"})
        EXPECT_EQ(call(wrong), kCommandWrongCall) << wrong;
}

} // namespace
} // namespace exchange
