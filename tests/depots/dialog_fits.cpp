// The depot dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "core/fixed_text.h"
#include "depots/depot_entry.h"
#include "depots/depot_record.h"

#include <array>
#include <string>
#include <vector>

namespace {

using testing_support::kFreshStart;
using testing_support::ProgramDirectory;
using testing_support::wideText;

constexpr std::int64_t kLargestQuantity = 9'999'900; // five digits, in cents
constexpr std::int64_t kLargestAmount = depots::kLargestAmountCents;
constexpr std::int64_t kSmallestAmount = 1;

// A depot number as wide as numbers get: fifteen capitals without blanks.
std::string wideNumber(char last) {
    std::string number = wideText(14);
    for (char& c : number)
        if (c == ' ')
            c = '-';
    return number + last;
}

depots::DepotRecord wideDepot(char last) {
    depots::DepotRecord record;
    core::setFieldText(record.number, wideNumber(last), 1);
    core::setFieldText(record.bankNumber, wideNumber(last), 1);
    for (auto* field : {&record.remark, &record.holderName, &record.holderAddress, &record.designation})
        core::setFieldText(*field, wideText(39) + last, 1);
    return record;
}

void fillSide(depots::TradeSide& side, std::int64_t quantity, std::int64_t price, std::int64_t fee) {
    side.quantity = depots::amountField(quantity);
    side.price = depots::amountField(price);
    side.day = depots::datePart(28);
    side.month = depots::datePart(12);
    side.year = depots::datePart(26);
    side.fees.fill(depots::amountField(fee));
}

// Entries with the largest figures the fields hold: a sale far above a tiny purchase (the widest gains, in
// money and in per cent), a sale far below a large purchase (the widest losses), and a large purchase not
// sold yet, valued at a price of the position file in the stock list.
std::vector<depots::DepotEntry> wideEntries() {
    std::vector<depots::DepotEntry> entries(3, depots::emptyEntry());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        depots::DepotEntry& entry = entries[i];
        core::setFieldText(entry.position, testing_support::widePositionNames()[i == 0 ? 3 : i], 1);
        core::setFieldText(entry.orderNumber, wideNumber('1'), 1);
        core::setFieldText(entry.idNumber, wideNumber('2'), 1);
        core::setFieldText(entry.remark, wideText(99), 1);
    }
    fillSide(entries[0].purchase, kLargestQuantity, kSmallestAmount, kSmallestAmount);
    fillSide(entries[0].sale, kLargestQuantity, kLargestAmount, kLargestAmount);
    fillSide(entries[1].purchase, kLargestQuantity, kLargestAmount, kLargestAmount);
    fillSide(entries[1].sale, kLargestQuantity, kSmallestAmount, kLargestAmount);
    fillSide(entries[2].purchase, kLargestQuantity, kLargestAmount, kLargestAmount);
    return entries;
}

// Three depots with every text field full, the first (current at start) holding the wide entries.
void writeWideDepots(const ProgramDirectory& dir) {
    testing_support::writeWidePositions(dir);
    std::string depotFile;
    for (const char last : {'1', '2', '3'}) {
        std::array<char, depots::kDepotRecordSize> raw{};
        depots::encodeDepot(wideDepot(last), raw);
        depotFile.append(raw.data(), raw.size());
    }
    dir.write("DEPDEF.000", depotFile);
    std::string entryFile;
    for (const depots::DepotEntry& entry : wideEntries()) {
        std::array<char, depots::kDepotEntrySize> raw{};
        depots::encodeEntry(entry, raw);
        entryFile.append(raw.data(), raw.size());
    }
    dir.write(depots::entryFileName(wideDepot('1')), entryFile);
}

const std::string kStart = std::string(kFreshStart);

const bool registered = testing_support::registerFitCases({
    {"DEPDEF", writeWideDepots, kStart + "menu 3010\n"},
    {"AUSWAHL_depots", writeWideDepots, kStart + "menu 3020\n"},
    // The widest rate in every list.
    {"GEBUEHR", nullptr,
     kStart + "menu 3060\nselect 103 19.95\nselect 101 19.95\nselect 102 19.95\nselect 106 19.95\n" +
         "select 104 19.95\nselect 105 19.95\n"},
    // The largest price of the day, the largest quantity and fees: the widest total.
    {"KAUFEN", testing_support::writeWidePositions,
     kStart + "key F3\nselect 404 #0\nclick 101\ntype 111 99999\n" +
         "type 134 99999.99\ntype 135 99999.99\ntype 136 99999.99\ntype 137 99999.99\ntype 138 99999.99\n" +
         "type 139 99999.99\nclick 103\n"},
    {"AKTDEP_gain", writeWideDepots, kStart + "menu 3050\n"},
    {"AKTDEP_loss", writeWideDepots, kStart + "menu 3050\nclick 121\n"},
    {"AKTDPL_purchases", writeWideDepots, kStart + "menu 3100\n"},
    {"AKTDPL_sales", writeWideDepots, kStart + "menu 3150\n"},
    {"AKTDPL_stock", writeWideDepots, kStart + "menu 3200\n"},
});

} // namespace
