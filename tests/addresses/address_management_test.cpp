/*
 * Drives the address dialog through scripted user input and compares the message boxes, the
 * recorded form states and the bytes of the address file. A test first writes the book to disk,
 * then queues steps with type(), click(), fill() and look(). Nothing queued happens until run()
 * opens the dialog, so results may be checked only after it returns. look() saves the form under a
 * label in maps that the checks read once the dialog is gone.
 */
#include "addresses/address_file.h"
#include "addresses/address_state.h"
#include "addresses/adress.h"
#include "dialog_run.h"
#include "records.h"
#include "resources/string_table.h"
#include "ui/program.h"

#include <map>

namespace addresses {
namespace {

using platform::Dialog;
using test::address;
using test::fileOf;

constexpr int kSalutation = 112, kName = 103, kZusatz1 = 102, kStreet = 105, kPlz = 106, kTown = 107;
constexpr int kNameList = 148, kStore = 125, kDelete = 126, kPrint = 159, kLabel = 121, kLetter = 155;
constexpr int kNext = 128, kPrevious = 129, kLast = 130, kFirst = 131, kNew = 132, kClearInput = 133;
constexpr int kSearch = 140, kPaste = 137, kCopy = 136, kBack = 2;

// The three differ in name, postal code, town and street, the fields that decide a duplicate, so
// they can share a book without message 913.
const AddressRecord kAlpha = address("Alpha", "10115", "Berlin", "Weg 1");
const AddressRecord kBeta = address("Beta", "80331", "München", "Platz 2");
const AddressRecord kGamma = address("Gamma", "20095", "Hamburg", "Allee 3");

class AddressManagement : public testing_support::DialogRun {
protected:
    // Writes at once, unlike the queued steps, so the book is in place before the dialog opens.
    void writeBook(std::initializer_list<AddressRecord> records) { dir.write(kAddressFileName, fileOf(records)); }
    std::string book() const { return dir.read(kAddressFileName); }

    // Records the band line and the dialog's state at this point of the run.
    void look(const std::string& label) {
        // The label is captured by value because the step runs after look() has returned.
        then([this, label](Dialog& dialog) {
            const auto painted = paintedTexts(dialog);
            // The band line is taken to be the text painted last; with nothing painted it is
            // recorded as empty.
            bands[label] = painted.empty() ? "" : painted.back();
            focus[label] = dialog.focus();
            names[label] = dialog.text(kName);
            salutations[label] = dialog.text(kSalutation);
        });
    }
    void type(int id, const std::string& text) {
        then([=](Dialog& dialog) { dialog.userType(id, text); });
    }
    void click(int id) {
        then([=](Dialog& dialog) { dialog.userClick(id); });
    }
    // Leaves the salutation alone: a new entry already holds "Herrn", which the checks on storing
    // require.
    void fill(const std::string& name, const std::string& plz, const std::string& town, const std::string& street) {
        type(kName, name), type(kPlz, plz), type(kTown, town), type(kStreet, street);
    }
    // Back is queued last so that the dialog closes after the test's own steps and
    // openAddressManagement() can return.
    int run() {
        click(kBack);
        ui::program().dialogMode = ui::mode::kAddressManagement;
        return openAddressManagement(nullptr);
    }
    std::vector<std::string> messages(std::initializer_list<int> ids) {
        std::vector<std::string> out;
        for (int id : ids)
            out.emplace_back(resources::loadString(id));
        return out;
    }

    // Reusing a label overwrites its entry. An unknown label reads as "" or 0, so a check for
    // empty text means something only if the label matches the one given to look().
    std::map<std::string, std::string> bands, names, salutations;
    std::map<std::string, int> focus;
};

TEST_F(AddressManagement, TheFirstSaveOnAnEmptyBookCreatesTheFile) {
    std::map<int, bool> enabled;
    then([&](Dialog& dialog) {
        for (int id : {kDelete, kNext, kPrevious, kLast, kFirst, kSearch, kNew, kPrint, kLabel, kLetter, kStore})
            enabled[id] = dialog.isEnabled(id);
    });
    look("empty");
    // 25 characters fill the name field to its width, so the stored name must survive without a
    // terminating NUL.
    const std::string fullName(25, 'N');
    fill(fullName, "80331", "München", "Hauptstraße 5");
    type(kZusatz1, "z. Hd.");
    click(kStore);
    look("saved");
    EXPECT_EQ(run(), 0);

    EXPECT_EQ(bands["empty"], "Nr. 1 von 0 - Neueintrag");
    // With no address in the book, Store is the only one of the probed buttons that is enabled.
    for (const auto& [id, on] : enabled)
        EXPECT_EQ(on, id == kStore) << id;
    AddressRecord expected = address(fullName, "80331", "München", "Hauptstraße 5");
    expected.setText(Field::zusatz1, "z. Hd.");
    EXPECT_EQ(book(), fileOf({expected}));
    EXPECT_EQ(driver.boxes, messages({909}));
    // On to the next new entry: an empty form with "Herrn".
    EXPECT_EQ(bands["saved"], "Nr. 2 von 1 - Neueintrag");
    EXPECT_EQ(names["saved"], "");
    EXPECT_EQ(salutations["saved"], "Herrn");
    EXPECT_EQ(focus["saved"], kSalutation);
}

// An empty field gives 916, a non-digit in the postal code 917. With "80a31" and an empty street
// together, 916 on the street must win, since the street is checked first.
TEST_F(AddressManagement, ChecksStopAtTheFirstFaultyFieldInFormOrder) {
    const struct {
        const char* title;
        std::vector<std::pair<int, std::string>> typed; // over a complete form
        bool clearSalutation;
        int message;
        int focused;
    } cases[] = {
        {"no salutation", {}, true, 916, kSalutation},
        {"no name", {{kName, ""}}, false, 916, kName},
        {"no street", {{kStreet, ""}}, false, 916, kStreet},
        {"a letter in the postal code", {{kPlz, "80a31"}}, false, 917, kPlz},
        {"the postal code is checked only after the street", {{kPlz, "80a31"}, {kStreet, ""}}, false, 916, kStreet},
        {"no postal code", {{kPlz, ""}}, false, 916, kPlz},
        {"no town", {{kTown, ""}}, false, 916, kTown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // One fixture serves all cases, so the boxes of the previous case have to go. The book
        // needs no reset: a refused entry creates no file, and each case starts on an empty book
        // again.
        driver.boxes.clear();
        if (c.clearSalutation)
            click(kClearInput);
        fill("Alpha", "10115", "Berlin", "Weg 1");
        // Typed after the complete form, so these texts replace the good values.
        for (const auto& [id, text] : c.typed)
            type(id, text);
        click(kStore);
        look("refused");
        run();
        EXPECT_EQ(driver.boxes, messages({c.message}));
        EXPECT_EQ(focus["refused"], c.focused);
        EXPECT_FALSE(dir.exists(kAddressFileName));
    }
}

TEST_F(AddressManagement, OnlyANewEntryIsCheckedForDuplicates) {
    writeBook({kAlpha, kBeta});
    fill("Alpha", "10115", "Berlin", "Weg 1");
    type(kZusatz1, "GmbH"); // Zusatz does not make it another address
    click(kStore);
    click(kFirst);
    fill("Beta", "80331", "München", "Platz 2"); // saving over address 1 makes it equal to address 2
    click(kStore);
    run();
    EXPECT_EQ(driver.boxes, messages({913, 909}));
    // Still two records: the refused entry was not appended, and the second save replaced Alpha in
    // place.
    EXPECT_EQ(book(), fileOf({kBeta, kBeta}));
}

// Deleting number 1 of 3 moves Beta up to number 1. Deleting Gamma as number 2 of 2 leaves no
// number 2, so the dialog falls back to Beta, 1 of 1. Deleting that one leads to a new entry.
TEST_F(AddressManagement, DeletingShowsTheAddressThatNowHasTheNumber) {
    writeBook({kAlpha, kBeta, kGamma});
    click(kFirst);
    click(kDelete);
    look("first deleted");
    click(kLast);
    click(kDelete);
    look("last deleted");
    click(kDelete);
    look("all deleted");
    run();
    EXPECT_EQ(bands["first deleted"], "Nr. 1 von 2");
    EXPECT_EQ(names["first deleted"], "Beta");
    EXPECT_EQ(bands["last deleted"], "Nr. 1 von 1");
    EXPECT_EQ(names["last deleted"], "Beta");
    EXPECT_EQ(bands["all deleted"], "Nr. 1 von 0 - Neueintrag");
    EXPECT_EQ(names["all deleted"], "");
    // Each of the three deletions shows 919 first and then 912.
    EXPECT_EQ(driver.boxes, messages({919, 912, 919, 912, 919, 912}));
    EXPECT_EQ(book(), "");
}

TEST_F(AddressManagement, TheClipboardCopiesAnAddressIntoANewEntry) {
    writeBook({kAlpha});
    click(kPaste); // nothing copied yet
    click(kNew);
    type(kStreet, "Weg 9");
    click(kCopy); // without a name: refused, the clipboard stays empty
    click(kPaste);
    click(kFirst);
    click(kCopy);
    click(kNew);
    look("new");
    click(kPaste);
    // An unchanged copy would match Alpha in all four compared fields and be refused as a
    // duplicate; the new name lets it be stored.
    type(kName, "Alpha Zwei");
    click(kStore);
    run();
    EXPECT_EQ(names["new"], "");
    // In order: paste with nothing copied, copy without a name, paste again, the successful copy,
    // the save. The paste that works shows no box.
    EXPECT_EQ(driver.boxes, messages({914, 916, 914, 915, 909}));
    AddressRecord copy = kAlpha;
    copy.setText(Field::name, "Alpha Zwei");
    EXPECT_EQ(book(), fileOf({kAlpha, copy}));
}

// The book is not in name order, so a list position mistaken for a record number would show Gamma,
// address 1, instead of Alpha, address 2.
TEST_F(AddressManagement, BrowsingByButtonsAndTheNameList) {
    writeBook({kGamma, kAlpha, kBeta});
    look("new");
    click(kPrevious); // from a new entry: the last address
    look("previous");
    type(kName, "typed");
    then([](Dialog& dialog) { dialog.userClick(kNext); }); // already the last: the number stays, so does the typing
    look("next");
    then([](Dialog& dialog) {
        dialog.userSelect(kNameList, 0); // the list sorts by name: Alpha is address 2
        dialog.userDoubleClick(kNameList);
    });
    look("picked");
    run();
    EXPECT_EQ(bands["new"], "Nr. 4 von 3 - Neueintrag");
    EXPECT_EQ(bands["previous"], "Nr. 3 von 3");
    EXPECT_EQ(names["previous"], "Beta");
    EXPECT_EQ(names["next"], "typed");
    EXPECT_EQ(bands["picked"], "Nr. 2 von 3");
    EXPECT_EQ(names["picked"], "Alpha");
}

TEST_F(AddressManagement, AFullBookRefusesANewAddress) {
    test::writeFullBook(dir.file(kAddressFileName));
    look("new");
    fill("Alpha", "10115", "Berlin", "Weg 1");
    click(kStore);
    run();
    // A new entry is numbered one past the count, here 32768, which a signed 16-bit number could
    // not hold.
    EXPECT_EQ(bands["new"], "Nr. 32768 von 32767 - Neueintrag");
    EXPECT_EQ(driver.boxes, std::vector<std::string>{"Das Adressbuch ist voll: es fasst höchstens 32767 Adressen!"});
    // The size is unchanged, so nothing was appended. The cast makes the product unsigned like
    // size().
    EXPECT_EQ(book().size(), static_cast<std::size_t>(kMaxAddresses) * kAddressRecordSize);
}

} // namespace
} // namespace addresses
