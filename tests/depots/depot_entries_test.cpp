// The depot entries and the depot lists, run end to end through the script host.
#include "../positions/dialog_fixture.h"
#include "depot_fixture.h"
#include "script_cases.h"
#include "script_fixture.h"

#include "depots/aktdep.h"
#include "ui/program.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <optional>

namespace depots {
namespace {

using test::controlLine;
using test::depot;
using test::depotBytes;
using test::editLine;
using test::entryBytes;
using test::informationLine;
using test::warningLine;
using testing_support::kFreshStart;
using testing_support::ScriptCase;

// The number of the depot that the cases define, DEP1, filled up with F to eight characters.
constexpr char kEntryFile[] = "DEP1FFFF.FFF";

// One side of a trade in short form. The quantity has two decimals like the amounts, so 10000
// stands for 100.00 units; the date is six digits, day, month and year. Left at its defaults, a
// side means that no trade took place.
struct Side {
    std::int64_t quantity = 0; // cents
    std::int64_t price = 0;
    const char* date = "000000";
    std::array<std::int64_t, kFeeCount> fees{};
};

// Builds the record the program is expected to store, starting from emptyEntry() so that fields
// not named here have the values of an unused entry. Without a second side the entry is unsold.
DepotEntry makeEntry(const std::string& name, const Side& bought, const Side& sold = {}) {
    DepotEntry entry = emptyEntry();
    core::setFieldText(entry.position, name, 1);
    const auto fill = [](TradeSide& side, const Side& values) {
        side.quantity = amountField(values.quantity);
        side.price = amountField(values.price);
        // The date is copied as three pairs of digits without a terminator, so the text has to be
        // at least six characters long.
        std::copy_n(values.date, 2, side.day.begin());
        std::copy_n(values.date + 2, 2, side.month.begin());
        std::copy_n(values.date + 4, 2, side.year.begin());
        for (std::size_t fee = 0; fee < kFeeCount; ++fee)
            side.fees[fee] = amountField(values.fees[fee]);
    };
    fill(entry.purchase, bought);
    fill(entry.sale, sold);
    return entry;
}

// What a script types for a purchase (and a sale) of ALPHA; fees as given, the rest stays as the form has it.
std::string typed(const char* boughtDate, const char* quantity, const char* price, const char* commission,
                  const char* soldDate = "0 0 0", const char* soldQuantity = "0", const char* soldPrice = "0") {
    std::string script = "select 141 ALPHA\n";
    // Splits a date such as "5 3 05" at its two spaces and types the parts into three fields.
    // `first` tells which side is meant: 107 goes with 111 and 112, and any other value is treated
    // as the sale with 154 and 155. Both spaces have to be there, as a missing one is not checked
    // for.
    const auto date = [&](const char* text, int first) {
        const std::string parts(text);
        const auto a = parts.find(' ');
        const auto b = parts.find(' ', a + 1);
        const int ids[3] = {first, first == 107 ? 111 : 154, first == 107 ? 112 : 155};
        script += "type " + std::to_string(ids[0]) + " " + parts.substr(0, a) + "\n";
        script += "type " + std::to_string(ids[1]) + " " + parts.substr(a + 1, b - a - 1) + "\n";
        script += "type " + std::to_string(ids[2]) + " " + parts.substr(b + 1) + "\n";
    };
    date(boughtDate, 107);
    date(soldDate, 153);
    script += std::string("type 115 ") + quantity + "\ntype 114 " + price + "\ntype 134 " + commission + "\n";
    script += std::string("type 142 ") + soldQuantity + "\ntype 106 " + soldPrice + "\n";
    return script;
}

// One run of the entry dialog. An empty `before` starts without an entry file, while an empty
// optional in `after` demands that there is none at the end.
struct EntryCase {
    const char* title;
    std::vector<DepotEntry> before; // the entry file; empty: none
    std::string script;             // inside the entry dialog
    std::vector<std::string> lines;
    std::optional<std::vector<DepotEntry>> after; // nothing: the file is gone
};

// Turns the entry cases into script cases that share one depot and two positions, and opens the
// entry dialog ahead of each script.
void runCases(const std::vector<EntryCase>& cases) {
    std::string positions;
    for (const char* name : {"ALPHA", "BETA"}) {
        // The records have a fixed length of 190 bytes. Both replacements put in as many
        // characters as they take out, so the length stays right and the next record starts where
        // it should.
        std::string record(190, '\0');
        record.replace(0, std::strlen(name), name);
        record.replace(26, 9, "AKT Aktie");
        positions += record;
    }
    std::vector<ScriptCase> scripts;
    for (const EntryCase& c : cases) {
        ScriptCase& script = scripts.emplace_back(ScriptCase{c.title, {}, c.script, c.lines, {}});
        script.files = {{"DEPDEF.000", depotBytes({depot("DEP1", "Hauptdepot")})}, {"aktdef.000", positions}};
        // No file is written for an empty list, so these cases start from a missing file and not
        // from one of zero length.
        if (!c.before.empty())
            script.files.emplace_back(kEntryFile, entryBytes(c.before));
        script.after = {{kEntryFile, c.after ? std::optional(entryBytes(*c.after)) : std::nullopt}};
    }
    testing_support::runCases(scripts, "menu 3050\n");
}

// 100 units bought at 50.00 on 5 March 1993 with a commission of 10.00, and not sold.
const DepotEntry kHundred = makeEntry("ALPHA", {10000, 5000, "050393", {1000}});

// In the first case button 158 replaces the typed commission of 0 by 50.00 and adds 3.00 and
// 12.50; with the typed 2.50 and the value of 5000.00 this gives 5068.00. In the second, 100 units
// sold at 60.00 gain 1000.00, or 20 %: the figures compare the prices alone and leave out the
// commission of 10.00.
TEST(DepotEntries, PurchasesAreStoredWithTheirFees) {
    runCases({
        {"proposed purchase fees from the shipped rates; a year after 1999",
         {},
         typed("5 3 05", "100", "50", "0") + "click 158\ntype 139 2,5\nclick 156\ndump 108\n",
         {informationLine(1001), editLine(108, "5068.00")},
         std::vector{makeEntry("ALPHA", {10000, 5000, "050305", {5000, 300, 1250, 0, 0, 250}})}},
        {"a complete sale with zero fees; gains shown",
         {kHundred},
         "type 153 6\ntype 154 3\ntype 155 93\ntype 142 100\ntype 106 60\nclick 156\ndump 117\ndump 122\n",
         {editLine(117, "+ 1000.00"), editLine(122, "+ 20.00")},
         std::vector{makeEntry("ALPHA", {10000, 5000, "050393", {1000}}, {10000, 6000, "060393"})}},
    });
}

// A partial sale makes two entries that share the purchase fees by quantity. For 40 of 100 units,
// the commission of 10.00 becomes 4.00 and 6.00. For 2 of 3 units, 1000.00 becomes 666.67 and
// 333.33, so the parts still add up to the whole after rounding. Where the remainder goes depends
// on whether the entry was already in the file.
TEST(DepotEntries, PartialSalesSplitTheEntry) {
    runCases({
        {"a changed entry: the sold part in place, the remainder at the end",
         {kHundred, makeEntry("BETA", {100, 100, "010193"})},
         "type 153 6\ntype 154 3\ntype 155 93\ntype 142 40\ntype 106 60\nclick 156\n",
         {"box information \"Information an den Benutzer von TICKORA...\" \"Die Position wurde gesichert!\" -> ok"},
         std::vector{makeEntry("ALPHA", {4000, 5000, "050393", {400}}, {4000, 6000, "060393"}),
                     makeEntry("BETA", {100, 100, "010193"}), makeEntry("ALPHA", {6000, 5000, "050393", {600}})}},
        {"a new entry: the remainder before the sold part; all but one unit sold",
         {},
         typed("1 2 93", "3", "10", "1000", "2 2 93", "2", "12") + "click 156\n",
         {},
         std::vector{makeEntry("ALPHA", {100, 1000, "010293", {33333}}),
                     makeEntry("ALPHA", {200, 1000, "010293", {66667}}, {200, 1200, "020293"})}},
    });
}

// Saving an entry already sold asks before its sale changes; without an answer the question counts as Cancel,
// so the cases that must not ask would keep the old file if they did.
TEST(DepotEntries, ChangingARecordedSaleAsksFirst) {
    // The sold part of an earlier partial sale: 20 of 100 units sold at 700.00.
    const DepotEntry sold = makeEntry("ALPHA", {2000, 5000, "050393", {200}}, {2000, 70000, "060393"});
    // BETA stands behind the sold entry so that a remainder added at the end can be told from one
    // inserted right after the sold part.
    const DepotEntry beta = makeEntry("BETA", {100, 100, "010193"});
    const std::vector<DepotEntry> before{sold, beta};
    // The recorded box line includes its answer, so this text fits only the runs in which the
    // question was cancelled.
    const std::string question = platform::boxLine(
        platform::BoxIcon::Question, ui::kQuestionCaption,
        "Dieser Eintrag ist bereits verkauft (20.00 Stück zu 700.00). Wollen Sie die Verkaufsdaten wirklich ändern?",
        platform::BoxResult::Cancel);
    DepotEntry remarked = sold;
    core::setFieldText(remarked.remark, "Depotwechsel", 1);
    DepotEntry repriced = sold;
    repriced.sale.price = amountField(71000);
    // Lowering the sale from 20 to 10 units splits the entry again: the commission of 2.00 becomes
    // 1.00 on each part, and the unsold 10 units go behind BETA. The question depends on a
    // recorded sale being changed, which is why a new remark or the first sale of BETA is stored
    // without it.
    runCases({
        {"a lower sale quantity, cancelled: nothing is split or stored",
         before,
         "type 142 10\nclick 156\nanswer cancel\ndump 142\n",
         {question, editLine(142, "10")},
         before},
        {"a lower sale quantity, confirmed: split as any partial sale",
         before,
         "type 142 10\nclick 156\nanswer ok\n",
         {informationLine(1001)},
         std::vector{makeEntry("ALPHA", {1000, 5000, "050393", {100}}, {1000, 70000, "060393"}), beta,
                     makeEntry("ALPHA", {1000, 5000, "050393", {100}})}},
        {"another sale price, confirmed", before, "type 106 710\nclick 156\nanswer ok\n", {}, std::vector{repriced, beta}},
        {"the sale taken back, cancelled", before, "type 142 0\nclick 156\nanswer cancel\n", {question}, before},
        {"only the remark changed: no question",
         before,
         "type 131 Depotwechsel\nclick 156\n",
         {informationLine(1001)},
         std::vector{remarked, beta}},
        {"an entry not yet sold gets its sale: no question",
         {beta},
         "type 153 2\ntype 154 1\ntype 155 93\ntype 142 1\ntype 106 2\nclick 156\n",
         {informationLine(1001)},
         std::vector{makeEntry("BETA", {100, 100, "010193"}, {100, 200, "020193"})}},
    });
}

// Each case starts from the same valid entry and spoils it by what its script types. The sale day
// is checked even though no sale quantity is given; only the zeros of an unsold entry pass as no
// date.
TEST(DepotEntries, RefusalsLeaveTheFileAsItWas) {
    const std::vector<DepotEntry> one{kHundred};
    runCases({
        {"no position", one, "click 118\nclick 156\n", {warningLine(1005)}, one},
        {"31 February", one, "type 107 31\ntype 111 2\nclick 156\n", {warningLine(9505)}, one},
        {"a year that is no number", one, "type 112 -1\nclick 156\n", {warningLine(9505)}, one},
        {"an empty sale day", one, "type 153 \nclick 156\n", {warningLine(9505)}, one},
        {"a sale day without a valid date", one, "type 153 30\ntype 154 2\nclick 156\n", {warningLine(9505)}, one},
        {"quantity 0", one, "type 115 0\nclick 156\n", {informationLine(610)}, one},
        {"price 0", one, "type 114 0,00\nclick 156\n", {informationLine(610)}, one},
        {"more sold than bought", one, "type 142 120\nclick 156\n", {informationLine(609)}, one},
        {"a fee that is no number", one, "type 146 1e3\nclick 156\n", {informationLine(605)}, one},
    });
}

// After the first deletion the form still holds the figures, so saving writes a new file with the
// same bytes. The second case closes the dialog instead, and the file has to stay away.
TEST(DepotEntries, DeletingAsksAndTheLastEntryTakesTheFile) {
    runCases({
        {"the only entry: its figures stay in the form and can be stored again",
         {kHundred},
         "answer ok\nclick 119\ndump 115\nclick 156\n",
         {informationLine(1003), editLine(115, "100.00")},
         std::vector{kHundred}},
        {"the only entry, deleted for good",
         {kHundred},
         "answer ok\nclick 119\nclick 128\nmenu 3100\ndump 101\n",
         {informationLine(1003), controlLine(101, "static", "")},
         std::nullopt},
    });
}

// A line of the list is not numbered like the entries: the only sale belongs to the seventh entry,
// and the jump has to arrive at BETA. The six unsold entries stay out of the sales totals, leaving
// one unit bought at 1.00 and sold at 1.50, a gain of 50 %.
TEST(DepotLists, GoToTakesTheEntryDialogToTheEntryOfTheLine) {
    std::vector<DepotEntry> entries(6, kHundred);
    entries.push_back(makeEntry("BETA", {100, 100, "010193"}, {100, 150, "020193"}));
    runCases({{"the sale line of entry 7, the only one sold",
               entries,
               "click 104\nselect 404 #2\nclick 112\ndump 141\n",
               {"end AKTDPL 1", controlLine(141, "combobox", "BETA")},
               entries},
              {"the totals of the sales list",
               entries,
               "click 104\ndump 110\ndump 113\ndump 114\nclick 119\n",
               {controlLine(110, "static", "1.50"), controlLine(113, "static", "50.00 % +"),
                controlLine(114, "static", "50.00 % +")},
               entries}});
}

// The dialogs run in this process, so that writing can be made to fail.
class EntryWriteFailure : public positions::test::DialogTest {};

TEST_F(EntryWriteFailure, ASplitThatCannotBeWrittenLeavesTheFileAndSaysSo) {
    dir.write("DEPDEF.000", depotBytes({depot("DEP1")}));
    dir.write(kEntryFile, entryBytes({kHundred}));
    shell::initialiseProgram(host, core::DataDir(dir.path()));
    // The dialog is opened directly and not through the menu, so the test sets the mode itself.
    ui::program().dialogMode = ui::mode::kDepotEntry;

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default, writing beyond the size limit raises SIGXFSZ and ends the process. With the
    // signal ignored the write fails with an error instead, which is what the program has to
    // report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard one stays, so that the process may raise the limit
    // again afterwards.
    rlimit small = saved;
    small.rlim_cur = 2 * kDepotEntrySize - 1; // one entry fits, the split's two do not
    then([&](platform::Dialog& d) {
        d.userType(153, "6");
        d.userType(154, "3");
        d.userType(155, "93");
        d.userType(142, "40");
        d.userType(106, "60");
        // The limit holds for the whole process, so it is in force only during the click that
        // saves. Setting it earlier could also stop writes that have nothing to do with this test.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        d.userClick(156);
        ::setrlimit(RLIMIT_FSIZE, &saved);
    });
    then([](platform::Dialog& d) { d.userClick(128); });
    openDepotEntries(nullptr);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(dir.read(kEntryFile), entryBytes({kHundred}));
    // Exactly one box also means that no message of success followed the failure.
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(
        driver.boxes[0],
        "Die Eintragsdatei DEP1FFFF.FFF konnte nicht geschrieben werden (die Grenze der Dateigröße ist erreicht); "
        "sie bleibt, wie sie war.");
}

} // namespace
} // namespace depots
