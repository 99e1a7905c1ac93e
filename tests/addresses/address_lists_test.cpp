#include "addresses/address_file.h"
#include "addresses/serial_letter.h"
#include "records.h"
#include "script_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace addresses {
namespace {

using test::address;
using test::dumpedItems;
using test::fileOf;
using test::shown;
using test::warningLine;
using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;
using Items = std::vector<std::string>;

// Names with umlauts and names equal but for case: the lists order them without regard to case, an umlaut
// beside its plain letter, equal lines by their record number.
const AddressRecord kMuellerBerlin = address("Müller", "10115", "Berlin", "Weg 1");
const AddressRecord kMullerMuenchen = address("Muller", "80331", "München", "Am Platz 2");
const AddressRecord kMuellerHamburg = address("müller", "20095", "Hamburg", "Weg 1");
const AddressRecord kMz = address("Mz", "10115", "Berlin", "Zeile 9");

testing_support::ScriptResult run(ProgramDirectory& dir, std::initializer_list<AddressRecord> book,
                                  const std::string& script) {
    dir.write(kAddressFileName, fileOf(book));
    return runScript(dir, std::string(kFreshStart) + script);
}

TEST(AddressOverview, ThreeSortOrdersKeepTheSelectedAddress) {
    // The whole line decides: names equal but for case or an umlaut go by the next column; equal lines by their
    // record number.
    ProgramDirectory dir;
    const auto result = run(dir, {kMuellerBerlin, kMullerMuenchen, kMuellerHamburg, kMz, kMz},
                            "menu 3520\ndump 106\nselect 106 #2\nclick 114\ndump 106\ndump 109\nclick 115\n"
                            "dump 106\nclick 2\n");
    EXPECT_EQ(
        dumpedItems(result, 106, 0),
        (Items{"> " + shown("Müller\t| 10115 Berlin\t| Weg 1\t| ", 1), shown("müller\t| 20095 Hamburg\t| Weg 1\t| ", 3),
               shown("Muller\t| 80331 München\t| Am Platz 2\t| ", 2), shown("Mz\t| 10115 Berlin\t| Zeile 9\t| ", 4),
               shown("Mz\t| 10115 Berlin\t| Zeile 9\t| ", 5)}));
    // By postal code and town the address selected before (Muller, number 2) stays selected.
    EXPECT_EQ(dumpedItems(result, 106, 1),
              (Items{shown("10115 Berlin\t| Müller\t| Weg 1\t| ", 1), shown("10115 Berlin\t| Mz\t| Zeile 9\t| ", 4),
                     shown("10115 Berlin\t| Mz\t| Zeile 9\t| ", 5), shown("20095 Hamburg\t| müller\t| Weg 1\t| ", 3),
                     "> " + shown("80331 München\t| Muller\t| Am Platz 2\t| ", 2)}));
    // The headings are read-only fields with normal text, not disabled ones.
    EXPECT_TRUE(result.contains("control 109 edit enabled visible \"Name/ Fa.\"")) << result.transcript;
    EXPECT_EQ(dumpedItems(result, 106, 2),
              (Items{"> " + shown("Am Platz 2\t| 80331 München\t| Muller\t| ", 2),
                     shown("Weg 1\t| 10115 Berlin\t| Müller\t| ", 1), shown("Weg 1\t| 20095 Hamburg\t| müller\t| ", 3),
                     shown("Zeile 9\t| 10115 Berlin\t| Mz\t| ", 4), shown("Zeile 9\t| 10115 Berlin\t| Mz\t| ", 5)}));
    EXPECT_TRUE(result.contains("end ADRUEB 1"));
}

TEST(AddressOverview, EditingFromTheOverviewAndBack) {
    ProgramDirectory dir;
    const auto result = run(dir, {kMuellerBerlin, kMz},
                            "menu 3520\nselect 106 #1\nclick 122\ndump 103\ntype 103 Anders\nclick 125\nclick 2\n"
                            "dump 106\nclick 2\n"
                            // an empty book: the overview does not open
                            "menu 3510\nclick 131\nclick 126\nanswer ok\nclick 126\nanswer ok\nclick 2\nmenu 3520\n");
    EXPECT_TRUE(result.contains("control 103 edit enabled visible \"Mz\"")) << result.transcript;
    EXPECT_EQ(dumpedItems(result, 106, 0), (Items{"> " + shown("Anders\t| 10115 Berlin\t| Zeile 9\t| ", 2),
                                                  shown("Müller\t| 10115 Berlin\t| Weg 1\t| ", 1)}));
    EXPECT_TRUE(result.contains("end ADRUEB 0"));
    EXPECT_EQ(result.lines().back(), warningLine(911));
}

// "MÜLLER" finds "Müller": the search folds Ä, Ö and Ü as it folds A to Z.
TEST(AddressPickList, TheTextSearchFoldsUmlauts) {
    const AddressRecord upper = address("MÜLLER GmbH", "20095", "Hamburg", "Allee 3");
    const AddressRecord turk = address("Öztürk", "80331", "München", "Platz 2");
    const struct {
        const char* typed;
        Items listed; // empty: nothing found
    } cases[] = {
        {"MÜLLER", {"> " + shown("Müller\t| 10115 Berlin", 1), shown("MÜLLER GmbH\t| 20095 Hamburg", 2)}},
        {"müller", {"> " + shown("Müller\t| 10115 Berlin", 1), shown("MÜLLER GmbH\t| 20095 Hamburg", 2)}},
        {"öZTÜRK", {"> " + shown("Öztürk\t| 80331 München", 3)}},
        {"mÜnchen", {"> " + shown("Öztürk\t| 80331 München", 3)}},
        {"ÄRGER", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ProgramDirectory dir;
        const auto result = run(dir, {kMuellerBerlin, upper, turk},
                                std::string("menu 3510\nclick 140\ntype 103 ") + c.typed + "\nclick 1\ndump 101\nclick 2\n");
        if (c.listed.empty())
            EXPECT_TRUE(result.contains(warningLine(911))) << result.transcript;
        else
            EXPECT_EQ(dumpedItems(result, 101, 0), c.listed) << result.transcript;
    }
}

TEST(AddressPickList, ByInitialLetterAndByText) {
    ProgramDirectory dir;
    AddressRecord upper = address("MEIER GmbH", "10115", "Berlin", "Weg 1");
    upper.setText(Field::zusatz2, "Hinterhaus");
    const AddressRecord lower = address("mayer", "80331", "München", "Platz 2");
    const AddressRecord umlaut = address("Ärger", "20095", "Hamburg", "Allee 3");
    const auto result = run(dir, {upper, lower, umlaut},
                            // letter M in the address dialog: upper and lower case, never Ä; a pick shows it
                            "menu 3510\nclick 170\ndump 101\nselect 101 #1\nclick 102\ndump 103\n"
                            // a text: "GMBH" finds the stored upper case; Zusatz 2 is not searched
                            "click 140\ntype 103 GMBH\nclick 1\ndump 101\nclick 2\n"
                            "click 140\ntype 103 hinterhaus\nclick 1\n"
                            // 25 characters typed: the search text is the first 19, in lower case
                            "click 140\ntype 103 ABCDEFGHIJKLMNOPQRSTUVWXY\nclick 1\nclick 140\ndump 103\nclick 2\n"
                            // nothing begins with Q
                            "click 184\nclick 2\n");
    EXPECT_EQ(dumpedItems(result, 101, 0),
              (Items{"> " + shown("mayer\t| 80331 München", 2), shown("MEIER GmbH\t| 10115 Berlin", 1)}));
    EXPECT_TRUE(result.contains("control 103 edit enabled visible \"MEIER GmbH\"")) << result.transcript;
    EXPECT_EQ(dumpedItems(result, 101, 1), (Items{"> " + shown("MEIER GmbH\t| 10115 Berlin", 1)}));
    EXPECT_TRUE(result.contains("control 103 edit enabled visible \"abcdefghijklmnopqrs\"")) << result.transcript;
    int notFound = 0;
    for (const std::string& line : result.lines())
        notFound += line == warningLine(911);
    EXPECT_EQ(notFound, 2) << result.transcript; // Zusatz 2, the 19 letters
    // Addresses exist; only none begins with Q.
    EXPECT_TRUE(result.contains(warningLine("Es gibt keine Adresse, deren Name mit <Q> beginnt!")))
        << result.transcript;
}

TEST(SerialLetterCommand, TellsWhetherThereWereAddresses) {
    ProgramDirectory dir;
    const auto empty = runScript(dir, std::string(kFreshStart) + "menu 3540\n");
    EXPECT_TRUE(empty.contains(warningLine(911))) << empty.transcript;
    EXPECT_EQ(dir.read(kSerialLetterFileName), "anrede;name;vorname;zusatz;plz;ort;strasse\r\n");

    ProgramDirectory filled;
    const auto result = run(filled, {kMz}, "menu 3540\n");
    EXPECT_TRUE(result.contains(warningLine("Steuerdatei Serienbriefdatei A0000000.STE wurde erstellt")));
    EXPECT_EQ(filled.read(kSerialLetterFileName),
              "anrede;name;vorname;zusatz;plz;ort;strasse\r\nHerrn;Mz;;;10115;Berlin;Zeile 9\r\n");
}

// An address with a ';' in its street and quotes in its name keeps its seven columns.
TEST(SerialLetterCommand, QuotesFieldsThatHoldTheSeparator) {
    ProgramDirectory dir;
    const auto result = run(
        dir, {address("Semi;kolon", "10115", "Berlin", "Weg 1"), address("\"Eck\" KG", "20095", "Hamburg", "Hof;2")},
        "menu 3540\n");
    EXPECT_TRUE(result.contains(warningLine("Steuerdatei Serienbriefdatei A0000000.STE wurde erstellt")))
        << result.transcript;
    EXPECT_EQ(dir.read(kSerialLetterFileName), "anrede;name;vorname;zusatz;plz;ort;strasse\r\n"
                                               "Herrn;\"Semi;kolon\";;;10115;Berlin;Weg 1\r\n"
                                               "Herrn;\"\"\"Eck\"\" KG\";;;20095;Hamburg;\"Hof;2\"\r\n");
}

TEST(AddressFileUnreadable, ListsAndTheControlFileSaySo) {
    ProgramDirectory dir;
    std::filesystem::create_directories(dir.file(kAddressFileName) / "in the way");
    dir.write(kSerialLetterFileName, "old");
    const auto result = runScript(dir, std::string(kFreshStart) + "menu 3520\nmenu 3540\n");
    const std::string unreadable =
        warningLine("Die Datei A0000000.000 kann nicht gelesen werden; ihre Einträge fehlen!");
    int reported = 0;
    for (const std::string& line : result.lines())
        reported += line == unreadable;
    EXPECT_EQ(reported, 2) << result.transcript;
    EXPECT_TRUE(result.contains(warningLine(911)));
    EXPECT_EQ(dir.read(kSerialLetterFileName), "old");
}

} // namespace
} // namespace addresses
