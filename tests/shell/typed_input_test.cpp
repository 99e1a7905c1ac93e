// Numbers and dates as users type them, through the real fields of the dialogs that take them: every dialog
// reads a typed text the same way and refuses it with its own message.

#include "../depots/depot_fixture.h"
#include "../positions/records.h"
#include "script_fixture.h"

#include "positions/position_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::runScript;
using testing_support::ScriptResult;

// Ends with the quote that opens the message, so whoever uses it appends the message text, the
// closing quote and the answer.
const std::string kWarning = R"(box warning "Meldung an den Benutzer von TICKORA..." ")";
const std::string kInformation = R"(box information "Information an den Benutzer von TICKORA..." ")";
const std::string kBadNumber =
    kInformation + R"(Eingabeformat ist falsch! Eingabeform ist <100.00> oder <100.0> oder <100> !" -> ok)";

// ALPHA with a price of 250.00 on the displayed day (Thursday 17.12.2026), and a depot to book it in.
void writeData(const ProgramDirectory& dir) {
    std::array<char, positions::kPositionRecordSize> raw{};
    positions::encodePosition(position("ALPHA", "AKT Aktie"), raw);
    dir.write("aktdef.000", std::string(raw.data(), raw.size()));
    // The day as 171226, then the price in hundredths on eight digits: 00025000 is 250.00. The two
    // NUL bytes are added by count, because a literal turned into a string would stop at the first
    // one.
    dir.write("ALPHAFFF.AKT", std::string("17122600025000") + std::string(2, '\0'));
    dir.write("DEPDEF.000", depots::test::depotBytes({depots::test::depot("DEP1", "Hauptdepot")}));
}

// A purchase of ALPHA on the given day with the given quantity and price, stored.
std::string purchase(const std::string& day, const std::string& quantity, const std::string& price) {
    std::string parts[3];
    // Splits at the spaces, so "5 3 93" gives 5, 3 and 93. The three controls are not numbered in
    // a row here (107, 111, 112), which is why typeDate cannot do this.
    std::istringstream(day) >> parts[0] >> parts[1] >> parts[2];
    return "menu 3050\nselect 141 ALPHA\ntype 107 " + parts[0] + "\ntype 111 " + parts[1] + "\ntype 112 " + parts[2] +
           "\ntype 115 " + quantity + "\ntype 114 " + price + "\ntype 134 0\nclick 156\n";
}

// Needs day, month and year controls with consecutive numbers: firstId 101 types into 101, 102 and
// 103.
std::string typeDate(int firstId, const std::string& day) {
    std::string parts[3];
    std::istringstream(day) >> parts[0] >> parts[1] >> parts[2];
    std::string script;
    for (int i = 0; i < 3; ++i)
        script += "type " + std::to_string(firstId + i) + " " + parts[i] + "\n";
    return script;
}

// --- numbers ---

struct NumberField {
    const char* dialog;
    // Gets the number exactly as the user would type it and returns the steps that open the
    // dialog, enter it and confirm.
    std::function<std::string(const std::string& typed)> script;
    // Whether the run shows that the field took `shown` (the number with two decimals and a point).
    std::function<bool(const ProgramDirectory&, const ScriptResult&, const std::string& shown)> took;
};

const std::vector<NumberField>& numberFields() {
    static const std::vector<NumberField> fields{
        {"price entry",
         [](const std::string& typed) { return "menu 1110\ntype 113 " + typed + "\nclick 110\nclick 112\n"; },
         [](const ProgramDirectory& dir, const ScriptResult&, const std::string& shown) {
             // Rebuilds the stored form of the price: "12.50" loses its point, becomes "1250" and
             // is padded to "00001250". The text must contain a point and have at most eight
             // digits, or the string calls throw.
             std::string digits = shown;
             digits.erase(digits.find('.'), 1);
             digits.insert(0, 8 - digits.size(), '0');
             // Compares the whole file, so the typed price must have replaced the 250.00 of the
             // same day; a second record added beside it would fail.
             return dir.read("ALPHAFFF.AKT") == "171226" + digits + std::string(2, '\0');
         }},
        {"depot entry price",
         [](const std::string& typed) { return purchase("5 3 93", "100", typed) + "dump 114\n"; },
         [](const ProgramDirectory&, const ScriptResult& result, const std::string& shown) {
             // Both are needed: the box shows that the entry was stored, the dump that the field
             // holds the number as it was understood.
             return result.contains(kInformation + "Die Position wurde gesichert!\" -> ok") &&
                    result.contains("control 114 edit enabled visible \"" + shown + "\"");
         }},
        {"buy calculation quantity",
         [](const std::string& typed) {
             return "menu 1100\nselect 404 #0\nclick 101\ntype 111 " + typed + "\nclick 103\ndump 111\n";
         },
         [](const ProgramDirectory&, const ScriptResult& result, const std::string& shown) {
             return result.contains("control 111 edit enabled visible \"" + shown + "\"");
         }},
    };
    return fields;
}

TEST(TypedNumbers, ACommaOrAPointSeparatesTheDecimalsAndOnlyOneIsTaken) {
    // A third decimal is cut off, not rounded up: "12,345" gives 12.34. Points and commas count
    // together as separators, so "1.2,5" is refused just as "1.2.3" is.
    const struct {
        const char* typed;
        const char* shown; // nullptr: refused with the field's number message
    } cases[] = {
        {"12,5", "12.50"}, {"12.5", "12.50"},   {"0,75", "0.75"}, {"12,345", "12.34"}, {"1234", "1234.00"},
        {"1.2.3", nullptr}, {"1..5", nullptr}, {"1,2,3", nullptr}, {"1.2,5", nullptr}, {"12a", nullptr},
    };
    for (const NumberField& field : numberFields()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(field.dialog) + ": " + c.typed);
            // A new directory for each case, since a price taken by one run rewrites ALPHAFFF.AKT
            // and would change what the next one starts from.
            ProgramDirectory dir;
            writeData(dir);
            const ScriptResult result = runScript(dir, std::string(kFreshStart) + field.script(c.typed));
            EXPECT_EQ(result.exitStatus, 0) << result.transcript;
            // Checks both directions: the message must appear for a refused text and must be
            // absent for a valid one. What the field holds is looked at only when the text is
            // valid.
            EXPECT_EQ(result.contains(kBadNumber), c.shown == nullptr) << result.transcript;
            if (c.shown) {
                EXPECT_TRUE(field.took(dir, result, c.shown)) << result.transcript;
            }
        }
    }
}

// --- dates ---

struct DateField {
    const char* dialog;
    // The script types `day` into the field; a day that exists goes on to what the dialog does next.
    std::function<std::string(const std::string& day, bool exists)> script;
    // Tells a refused date from other failures. The evaluation period and the deletion share one
    // wording, so the script decides which dialog is tested.
    std::string refusal;  // the field's date message, a whole transcript line
    std::string accepted; // a transcript line that shows the date was taken
};

const std::vector<DateField>& dateFields() {
    static const std::vector<DateField> fields{
        {"current day",
         [](const std::string& day, bool) { return "menu 4060\n" + typeDate(101, day) + "click 1\n"; },
         kWarning + R"(Das eingegebene Datum ist nicht korrekt!" -> ok)",
         kInformation + R"(Der Aktuelle Tag wurde neu eingestellt!" -> ok)"},
        {"evaluation period end",
         [](const std::string& day, bool) {
             // The start is always 1 1 80, a valid day, so a refusal can only concern the end. The
             // case 31 12 79 must be accepted here too.
             return "menu 4050\n" + typeDate(101, "1 1 80") + typeDate(104, day) + "click 1\n";
         },
         kWarning + R"(Der Auswertungszeitraum <BIS> ist fehlerhaft!" -> ok)", "end ZEITRAUM 1"},
        {"deletion by date",
         [](const std::string& day, bool exists) {
             // A valid day brings up the question whether to delete, which needs an answer; cancel
             // leaves the data alone. A refused day never gets that far, so the script then has no
             // answer step.
             return "menu 1170\n" + typeDate(111, day) + "click 1\n" + (exists ? "answer cancel\n" : "");
         },
         kWarning + R"(Der Auswertungszeitraum <BIS> ist fehlerhaft!" -> ok)",
         R"(box question "Abfrage an den Benutzer von TICKORA..." "Wollen Sie den Löschvorgang wirklich ausführen?" -> cancel)"},
        {"depot entry purchase day", [](const std::string& day, bool) { return purchase(day, "100", "50"); },
         kWarning + R"(Das eingegebene Datum ist nicht korrekt!" -> ok)",
         kInformation + R"(Die Position wurde gesichert!" -> ok)"},
    };
    return fields;
}

TEST(TypedDates, OnlyDaysThatExistAreTaken) {
    // Covers both ends of the day and month ranges and the leap years: 29 2 96 exists and 29 2 93
    // does not. 29 2 00 passes only if 00 is read as 2000, because 1900 had no 29 February.
    const struct {
        const char* day; // day, month, two-digit year
        bool exists;
    } cases[] = {
        {"29 2 93", false}, {"29 2 96", true}, {"29 2 00", true}, {"28 2 93", true}, {"31 4 95", false},
        {"30 4 95", true},  {"0 1 95", false}, {"1 13 95", false}, {"31 12 79", true}, {"32 1 95", false},
    };
    for (const DateField& field : dateFields()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(field.dialog) + ": " + c.day);
            ProgramDirectory dir;
            writeData(dir);
            const ScriptResult result = runScript(dir, std::string(kFreshStart) + field.script(c.day, c.exists));
            EXPECT_EQ(result.exitStatus, 0) << result.transcript;
            // Together with the next check this demands exactly one of the two lines: a bad day
            // must be refused and not taken, a good one taken without the refusal.
            EXPECT_EQ(result.contains(field.refusal), !c.exists) << result.transcript;
            EXPECT_EQ(result.contains(field.accepted), c.exists) << result.transcript;
        }
    }
}

} // namespace
