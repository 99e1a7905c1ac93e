/*
 * Checks the figures of a single entry, the splitting of a partial sale, the lines and totals of
 * the purchase, sales and stock lists, and the choice of the latest price that values the stock.
 * The first two work on entries in memory. The list tests write entry files, and position and
 * price files where prices matter, and build the lists from them. Amounts and quantities go in as
 * whole hundredths, while the list totals come out as floating-point numbers in full units, so
 * 500000 cents become 5000.
 */
#include "core/fixed_text.h"
#include "depot_fixture.h"
#include "depots/depot_lists.h"
#include "depots/entry_figures.h"
#include "depots/latest_prices.h"
#include "lines_of.h"
#include "positions/position_file.h"
#include "random_price_entries.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <random>

namespace depots {
namespace {

using test::entryBytes;

// The quantity is in hundredths of a unit, so 1250 means 12.5 units. The date needs all six
// digits, day, month and two-digit year, because entryOf copies them by position.
struct Trade {
    std::int64_t quantity; // cents
    std::int64_t price;
    std::int64_t commission;
    const char* date = "050393";
};

// Without a sale the sale side stays as emptyEntry leaves it, and that is what makes the entry
// count as unsold. Only the first fee of a side is filled.
DepotEntry entryOf(const std::string& name, const Trade& bought, std::optional<Trade> sold = std::nullopt) {
    DepotEntry entry = emptyEntry();
    core::setFieldText(entry.position, name, 1);
    core::setFieldText(entry.orderNumber, "A1", 1);
    core::setFieldText(entry.idNumber, "K1", 1);
    const auto fill = [](TradeSide& side, const Trade& trade) {
        side.quantity = amountField(trade.quantity);
        side.price = amountField(trade.price);
        side.fees[0] = amountField(trade.commission);
        std::copy_n(trade.date, 2, side.day.begin());
        std::copy_n(trade.date + 2, 2, side.month.begin());
        std::copy_n(trade.date + 4, 2, side.year.begin());
    };
    fill(entry.purchase, bought);
    if (sold)
        fill(entry.sale, *sold);
    return entry;
}

// 100 units at 50.00 with 50.00 commission.
const Trade kBought{10000, 5000, 5000};

TEST(EntryFigures, TotalsAndGainsOfASale) {
    const struct {
        const char* title;
        DepotEntry entry;
        EntryFigures expected;
    } cases[] = {
        {"sold at 60.00",
         entryOf("ALPHA", kBought, Trade{10000, 6000, 6000}),
         {"5050.00", "5940.00", "+ 10.00", "+ 1000.00", "+ 20.00", "+ 890.00", "+ 17.42"}},
        {"sold at 45.00",
         entryOf("ALPHA", kBought, Trade{10000, 4500, 6000}),
         {"5050.00", "4440.00", "- 5.00", "- 500.00", "- 10.00", "- 610.00", "- 11.94"}},
        {"not sold", entryOf("ALPHA", kBought), {"5050.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"fees above the sale value, no gain before fees",
         entryOf("ALPHA", {100, 100, 0}, Trade{100, 100, 250}),
         {"1.00", "- 1.50", "0.00", "0.00", "0.00", "- 2.50", "- 71.43"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const EntryFigures figures = entryFigures(c.entry);
        EXPECT_EQ(figures.purchaseTotal, c.expected.purchaseTotal);
        EXPECT_EQ(figures.saleTotal, c.expected.saleTotal);
        EXPECT_EQ(figures.gainPerUnit, c.expected.gainPerUnit);
        EXPECT_EQ(figures.gain, c.expected.gain);
        EXPECT_EQ(figures.gainPercent, c.expected.gainPercent);
        EXPECT_EQ(figures.gainAfterFees, c.expected.gainAfterFees);
        EXPECT_EQ(figures.gainAfterFeesPercent, c.expected.gainAfterFeesPercent);
    }
}

// The sold part bears the fee times sold over bought, rounded to a cent, and the remainder bears
// what is left. In the last row 999 * 500 / 1250 is 399.6, so 400 cents go with the sale and 599
// stay. Rounding both shares on their own could gain or lose a cent.
TEST(PartialSale, FeesAreSharedInCentsSoThatNothingIsLost) {
    const struct {
        std::int64_t bought, sold, fee, soldShare;
    } cases[] = {
        {10000, 4000, 1000, 400},  // 100 units with 10.00, 40 sold: 4.00 and 6.00
        {300, 100, 100000, 33333}, // 1000.00 with 1 of 3 sold: 333.33 and 666.67
        {10000, 9900, 1, 1},       // all but 1 of 100 units: the cent goes with the sale
        {10000, 100, 99, 1},       // 1 of 100 units: 0.0099 rounds to 0.01
        {1250, 500, 999, 400},     // quantities with decimals: 12.5 units, 5 sold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fee);
        DepotEntry entry = entryOf("ALPHA", {c.bought, 5000, c.fee}, Trade{c.sold, 6000, 700, "010404"});
        entry.purchase.fees[5] = amountField(c.fee); // the external charges split the same way
        ASSERT_TRUE(isPartialSale(entry));
        const SplitSale split = splitPartialSale(entry);
        for (std::size_t fee : {0u, 5u}) {
            EXPECT_EQ(amountCents(split.sold.purchase.fees[fee]), c.soldShare);
            EXPECT_EQ(amountCents(split.remainder.purchase.fees[fee]), c.fee - c.soldShare);
        }
        EXPECT_EQ(amountCents(split.sold.purchase.quantity), c.sold);
        EXPECT_EQ(amountCents(split.remainder.purchase.quantity), c.bought - c.sold);
        // The sale side is not divided: it moves whole to the sold part, and the remainder is an
        // unsold entry with the rest of the units.
        EXPECT_EQ(split.sold.sale, entry.sale);
        EXPECT_EQ(split.remainder.sale, emptyEntry().sale);
        EXPECT_FALSE(isSold(split.remainder));
        EXPECT_EQ(split.remainder.position, entry.position);
    }
    // Only the quantity decides: all units sold is no partial sale, even at a price of 0.01.
    EXPECT_FALSE(isPartialSale(entryOf("ALPHA", kBought, Trade{10000, 1, 0})));
    EXPECT_FALSE(isPartialSale(entryOf("ALPHA", kBought)));
}

class DepotLists : public TempDirTest {
protected:
    // The list builder takes the name of the entry file directly, so these tests need no depot
    // file.
    static constexpr char kFile[] = "DEP1FFFF.FFF";

    DepotList build(ListKind kind) {
        auto list = buildDepotList(dir(), kFile, kind);
        // A fatal assertion cannot be used in a function that returns a value. A missing list is
        // therefore noted as a failure, and the caller goes on with an empty one.
        EXPECT_TRUE(list.has_value());
        return list.value_or(DepotList{});
    }
};

TEST_F(DepotLists, SalesListLinesAndTotals) {
    // Entry 1 is not sold, so the sales list starts with entry 2.
    writeBytes(kFile, entryBytes({entryOf("BETA", kBought), entryOf("ALPHA", kBought, Trade{10000, 6000, 6000})}));
    const DepotList list = build(ListKind::sales);
    // Tabs part the columns and underscores fill the numbers to a fixed width. Each line but the
    // separator ends in the character 5 and the entry's number in the file, by which a line leads
    // back to its entry.
    const std::vector<std::string> expected{
        "Nr. 2, ALPHA, AuftragsNr: A1, KennNr: K1\t\t\t\t\t\t\t\x05 2",
        "Einkauf\t| 05.03.93\t| __100.00\t| ___50.00\t| _____5000.00\t| ___50.00\t| _____5050.00\t\x05 2",
        "Verkauf\t| 05.03.93\t| __100.00\t| ___60.00\t| _____6000.00\t| ___60.00\t| _____5940.00\t\x05 2",
        "GuV. \t|\t\t\t| _____1000.00 + \t|\t| ______890.00 +\t| \t\x05 2",
        std::string(300, '-'),
    };
    EXPECT_EQ(linesOf(list.lines), expected);
    // The fees of 110.00 are 50.00 and 60.00 together. The result after fees is measured against
    // the purchase total here, 890.00 / 5050.00 = 17.62 %, so it differs from the 17.42 % that
    // entryFigures gives for the same sale.
    const TotalsArea area = totalsArea(ListKind::sales, list.totals);
    EXPECT_EQ((std::vector<std::string>{area.quantity, area.purchaseValue, area.purchaseFees, area.purchaseTotal,
                                        area.saleValue, area.saleFees, area.saleNet, area.gain, area.fees,
                                        area.gainAfterFees, area.result, area.resultAfterFees}),
              (std::vector<std::string>{"100.00", "5000.00", "50.00", "5050.00", "6000.00", "60.00", "5940.00",
                                        "+ 1000.00", "110.00", "+ 890.00", "20.00 % +", "17.62 % +"}));
    EXPECT_EQ(entryNumberOfLine(list.lines[2]), 2);
    // The separator carries no number, which reads as 0. Entry numbers start at 1, so the two
    // cannot be confused.
    EXPECT_EQ(entryNumberOfLine(list.lines[4]), 0);
}

TEST_F(DepotLists, PurchaseListShowsEveryEntryAndNoResult) {
    writeBytes(kFile, entryBytes({entryOf("BETA", kBought), entryOf("ALPHA", kBought, Trade{10000, 6000, 6000})}));
    const DepotList list = build(ListKind::purchases);
    ASSERT_EQ(list.lines.size(), 6u); // heading, purchase and separator of each entry
    EXPECT_TRUE(list.lines[4].starts_with("Einkauf\t| 05.03.93"));
    // Sold entries count as purchases too, so the total is twice 5050.00. Fields that need a sale
    // show a dash instead of a zero.
    const TotalsArea area = totalsArea(ListKind::purchases, list.totals);
    EXPECT_EQ(area.purchaseTotal, "10100.00");
    EXPECT_EQ(area.quantity, "200.00");
    EXPECT_EQ(area.saleValue, " -");
    EXPECT_EQ(area.resultAfterFees, " -");
}

TEST_F(DepotLists, OneUnsoldEntry) {
    writeBytes(kFile, entryBytes({entryOf("BETA", kBought)}));
    const DepotList sales = build(ListKind::sales);
    // A file with nothing sold gives an empty list, while a missing file, checked at the end,
    // gives no list at all. With no purchase value to divide by, the percentages read 0.00 and
    // carry no sign.
    EXPECT_TRUE(sales.lines.empty());
    EXPECT_EQ(totalsArea(ListKind::sales, sales.totals).result, "0.00 % ");
    EXPECT_EQ(totalsArea(ListKind::sales, sales.totals).resultAfterFees, "0.00 %");

    // No position BETA: the stock counts at its purchase value.
    const DepotList stock = build(ListKind::stock);
    ASSERT_EQ(stock.lines.size(), 5u);
    EXPECT_TRUE(stock.lines[1].starts_with("Bestand\t| 05.03.93\t| __100.00"));
    // The first 18 characters are the label, a tab, the bar with its blank and the date. From
    // there on the value line repeats the purchase line, and the date of zeros tells that no price
    // was found.
    EXPECT_EQ(stock.lines[2], "Wert   \t| 00.00.00" + std::string(stock.lines[1].substr(18)));
    EXPECT_EQ(stock.lines[3], "GuV. \t|\t\t\t| ________0.00 + \t|\t| _______50.00 -\t| \t\x05 1");
    EXPECT_EQ(stock.totals.saleValue, 5000);
    EXPECT_FALSE(buildDepotList(dir(), "NONEFFFF.FFF", ListKind::stock));
}

// A price entry is 16 bytes: six digits of date, eight of price in cents, and two more characters.
// The first one for ALPHA is thus 70.00 on 05.01.26. Two-digit years must be put into their
// century before dates are compared, or 99 would beat 26.
TEST_F(DepotLists, StockIsValuedAtThePriceOfTheLatestDate) {
    positions::PositionRecord alpha;
    core::setFieldText(alpha.name, "ALPHA", 1);
    // The first three letters of the type are the extension of the price file, here AKT.
    core::setFieldText(alpha.type, "AKT Aktie", 1);
    positions::PositionRecord gamma = alpha;
    core::setFieldText(gamma.name, "GAMMA", 1);
    std::array<char, positions::kPositionRecordSize> raw{};
    std::string positionFile;
    for (const auto& position : {alpha, gamma}) {
        positions::encodePosition(position, raw);
        positionFile.append(raw.data(), raw.size());
    }
    writeBytes("aktdef.000", positionFile);
    // 2026 beats 1999, although 1999 was stored after it.
    writeBytes("ALPHAFFF.AKT", "05012600007000  "
                               "31129900009900G ");
    writeBytes("GAMMAFFF.AKT", ""); // an empty price file is no price
    writeBytes(kFile, entryBytes({entryOf("ALPHA", kBought), entryOf("GAMMA", kBought)}));

    const DepotList list = build(ListKind::stock);
    ASSERT_EQ(list.lines.size(), 10u);
    // 100 units at 70.00 are worth 7000.00. Unsold stock has no sale fees, so only the purchase
    // commission lowers the gain, from 2000.00 to 1950.00.
    EXPECT_EQ(list.lines[2],
              "Wert\t| 05.01.26\t| __100.00\t| ___70.00\t| _____7000.00\t| ____0.00\t| _____7000.00\t\x05 1");
    EXPECT_EQ(list.lines[3], "GuV. \t|\t\t\t| _____2000.00 + \t|\t| _____1950.00 +\t| \t\x05 1");
    // GAMMA has no price and falls back to its purchase price. Its label is filled with blanks,
    // unlike that of an entry with a price.
    EXPECT_TRUE(list.lines[7].starts_with("Wert   \t| 00.00.00\t| __100.00\t| ___50.00"));
    const TotalsArea area = totalsArea(ListKind::stock, list.totals);
    // 7000.00 for ALPHA and 5000.00 for GAMMA. Both commissions of 50.00 come off the gain of
    // 2000.00.
    EXPECT_EQ(area.saleValue, "12000.00");
    EXPECT_EQ(area.gain, "+ 2000.00");
    EXPECT_EQ(area.gainAfterFees, "+ 1900.00");
}

// A long file is built in pieces side by side: lines in the order of the file, every entry once, totals of all.
TEST_F(DepotLists, LongFilesKeepTheirOrderAndTotals) {
    constexpr int kEntries = 1500;
    std::vector<DepotEntry> entries;
    std::int64_t soldUnits = 0;
    for (int i = 1; i <= kEntries; ++i) {
        // Every third entry is sold. Entry i holds i units, so a lost or doubled entry changes the
        // total: 1125750 units in all, of which 375750 are sold and 750000 are in stock.
        const bool sold = i % 3 == 0;
        entries.push_back(sold ? entryOf("ALPHA", Trade{100 * i, 5000, 0}, Trade{100 * i, 6000, 0})
                               : entryOf("BETA", Trade{100 * i, 5000, 0}));
        soldUnits += sold ? i : 0;
    }
    writeBytes(kFile, entryBytes(entries));
    for (const ListKind kind : {ListKind::purchases, ListKind::sales, ListKind::stock}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const DepotList list = build(kind);
        std::vector<int> numbers;
        int misplaced = 0; // lines after a heading that carry another entry's number
        for (const std::string& line : linesOf(list.lines)) {
            if (line.starts_with("Nr. "))
                numbers.push_back(entryNumberOfLine(line));
            else if (!line.starts_with("-"))
                misplaced += numbers.empty() || entryNumberOfLine(line) != numbers.back();
        }
        EXPECT_EQ(misplaced, 0);
        std::vector<int> expected;
        // The purchase list takes every entry, the sales list the multiples of three, and the
        // stock list the others.
        for (int i = 1; i <= kEntries; ++i)
            if (kind == ListKind::purchases || (kind == ListKind::sales) == (i % 3 == 0))
                expected.push_back(i);
        EXPECT_EQ(numbers, expected);
        // Heading, purchase and separator make three lines; a sale or a stock value adds its own
        // line and one for the gain.
        const std::size_t linesPerEntry = kind == ListKind::purchases ? 3 : 5;
        EXPECT_EQ(list.lines.size(), expected.size() * linesPerEntry);
        const double units = kind == ListKind::purchases ? kEntries * (kEntries + 1) / 2.0
                             : kind == ListKind::sales
                                 ? static_cast<double>(soldUnits)
                                 : kEntries * (kEntries + 1) / 2.0 - static_cast<double>(soldUnits);
        EXPECT_DOUBLE_EQ(list.totals.quantity, units);
        EXPECT_DOUBLE_EQ(list.totals.purchaseValue, units * 50);
        // Sold at 60.00; the stock without prices counts at what it cost.
        const double saleValue = kind == ListKind::purchases ? 0 : kind == ListKind::sales ? units * 60 : units * 50;
        EXPECT_DOUBLE_EQ(list.totals.saleValue, saleValue);
        EXPECT_DOUBLE_EQ(list.totals.saleNet, saleValue);
    }
}

// Long price files, read in runs where their entries are plain: the entry of the latest date, the last of
// them where the day repeats, as reading each entry's date one by one finds it; with damaged entries, days no
// calendar has, repeated days and the turn of the century. Both ways the list reads them: one by one, and all at once.
TEST_F(DepotLists, LatestPriceOfLongFiles) {
    positions::PositionRecord alpha;
    core::setFieldText(alpha.name, "ALPHA", 1);
    core::setFieldText(alpha.type, "AKT Aktie", 1);
    std::array<char, positions::kPositionRecordSize> raw{};
    positions::encodePosition(alpha, raw);
    writeBytes("aktdef.000", std::string(raw.data(), raw.size()));
    // The fixed seed gives the same files on each run, so the round named in a failure can be
    // repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        testing_support::RandomEntryShape shape;
        shape.entries = 1 + random() % 9000;
        // Even rounds start in 1997, so that longer files pass the turn of the century; odd ones
        // start between 1980 and 2074.
        shape.firstYear = round % 2 == 0 ? 1997 : 1980 + static_cast<int>(random() % 95);
        shape.damagedPerMille = round % 4 == 1 ? 2 : 0;
        shape.oddDatePerMille = round % 4 == 2 ? 3 : 0;
        std::string entries = testing_support::randomPriceEntries(random, shape);
        // Copies only the six date digits. The price of the earlier entry stays its own, so
        // picking the wrong one of the two equal days can show in the result.
        if (round % 3 == 0 && entries.size() > 160) // the last day once more, ten entries before the end
            std::copy_n(entries.end() - 16, 6, entries.end() - 160);
        writeBytes("ALPHAFFF.AKT", entries);
        std::size_t latest = 0;
        // The plain search that the fast one is measured against. With >= a later entry wins over
        // an earlier one of the same day.
        for (std::size_t at = 0; at < entries.size(); at += positions::kPriceEntrySize)
            if (positions::rawEntryDate(entries.data() + at) >= positions::rawEntryDate(entries.data() + latest))
                latest = at;
        const positions::PriceEntry expected = positions::decodePriceEntry(
            std::span<const char, positions::kPriceEntrySize>(entries.data() + latest, positions::kPriceEntrySize));
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Each way gets an object of its own, so that neither can answer from what the other has
        // read.
        LatestPrices oneByOne(dir());
        EXPECT_EQ(oneByOne.of(alpha.name), expected);
        LatestPrices atOnce(dir());
        atOnce.fetch(std::vector{alpha.name});
        EXPECT_EQ(atOnce.of(alpha.name), expected);
    }
}

} // namespace
} // namespace depots
