// The buy calculation, opened from the price overview for the selected position.
#include "../positions/dialog_fixture.h"
#include "../positions/records.h"
#include "depot_fixture.h"

#include "positions/aktueb.h"
#include "ui/program.h"

#include <gtest/gtest.h>

namespace depots {
namespace {

using platform::Dialog;

// Thursday 17.12.2026: the overview shows that day.
class BuyCalculation : public positions::test::DialogTest {
protected:
    void SetUp() override {
        positions::test::DialogTest::SetUp();
        // A name and a dividend starting with '_' must not be taken for the price column.
        positions::PositionRecord first = position("_ALPHA", "AKT Aktie");
        core::setFieldText(first.dividend, "_5", 1);
        dir.write("aktdef.000", positions::test::positionBytes(
                                    {first, position("BETA", "AKT Aktie"), position("GAMMA", "AKT Aktie")}));
        // A price file is named after its position, filled up with F to eight characters, and
        // holds the day and the price in cents: 00025000 is 250.00. BETA gets no such file.
        dir.write("_ALPHAFF.AKT", positions::test::entry("171226", "00025000"));
        dir.write("GAMMAFFF.AKT", positions::test::entry("171226", "00099999"));
        // Has to match the day in the price files, 171226, for their prices to be found.
        ui::program().displayedDay = {17, 12, 2026};
        ui::program().previousTradingDay = {16, 12, 2026};
    }

    // Opens the overview, selects `line`, opens the buy calculation and runs `actions` in it.
    void buy(int line, std::vector<std::function<void(Dialog&)>> actions) {
        // The steps are queued before the overview opens and are used up in this order: the
        // selection in the overview, the actions, then the clicks that leave the calculation and
        // the overview. The actions may capture a test's locals by reference, since the tests read
        // them only after buy() has returned.
        then([line](Dialog& d) {
            d.userSelect(404, line);
            d.userClick(101);
        });
        for (auto& action : actions)
            then(std::move(action));
        then([](Dialog& d) { d.userClick(108); });
        then([](Dialog& d) { d.userClick(117); });
        positions::openPriceOverview(nullptr);
    }
};

// 100 units at 250.00 make 25000.00. The shipped rates give 250.00 (1 %), 15.00 (0.6 per mille)
// and 62.50 (2.5 per mille); with the typed 1.50 the fees are 329.00 and the total 25329.00. The
// typed "1,5" also shows that a decimal comma is accepted and comes back as a point.
TEST_F(BuyCalculation, FeesAndTotalAtTheDisplayedDaysPrice) {
    std::vector<std::string> header;
    std::vector<std::string> shown;
    buy(0, {[&](Dialog& d) {
            header = paintedTexts(d);
            d.userType(111, "100");
            d.userClick(101); // purchase fees from the shipped rates
            d.userType(137, "1,5");
            d.userClick(103);
            for (int id : {111, 134, 135, 136, 137, 138, 139, 112})
                shown.push_back(d.text(id));
        }});
    EXPECT_EQ(header, (std::vector<std::string>{"Position: _ALPHA", "Kurswert am: 17.12.2026", "Tageskurs: 250.00"}));
    EXPECT_EQ(shown,
              (std::vector<std::string>{"100.00", "250.00", "15.00", "62.50", "1.50", "0.00", "0.00", "25329.00"}));
}

TEST_F(BuyCalculation, WithoutAPriceOnlyTheTypedFeesCount) {
    std::vector<std::string> header;
    std::string total;
    buy(1, {[&](Dialog& d) {
            header = paintedTexts(d);
            d.userType(111, "10");
            d.userType(139, "4.95");
            d.userClick(103);
            total = d.text(112);
        }});
    EXPECT_EQ(header.back(), "Tageskurs: 0.00");
    EXPECT_EQ(total, "4.95");
}

// In cents the total is 9999800001, more than 32 bits can hold.
TEST_F(BuyCalculation, LargeTotalsAreShownInFull) {
    std::string total;
    buy(2, {[&](Dialog& d) {
            d.userType(111, "99999");
            d.userClick(103);
            total = d.text(112);
        }});
    EXPECT_EQ(total, "99998000.01"); // 99999 x 999.99, which the price form would show as 99998000.00
}

TEST_F(BuyCalculation, RefusedAmountsStopTheCalculationAtTheirField) {
    // Each row spoils one field. The quantity is 2 beforehand, so in the fee rows only the fee can
    // be refused; the last row overwrites that quantity itself.
    const struct {
        int field;
        const char* typed;
        int message;
    } cases[] = {{135, "1e3", 605}, {138, "", 608}, {139, "100000", 606}, {111, "12 5", 605}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The driver lives through all rows, so boxes left from the previous row would spoil the
        // comparison below.
        driver.boxes.clear();
        int focus = 0;
        std::string total;
        buy(0, {[&](Dialog& d) {
                d.userType(111, "2");
                d.userType(c.field, c.typed);
                d.userClick(103);
                focus = d.focus();
                total = d.text(112);
            }});
        EXPECT_EQ(driver.boxes, std::vector<std::string>{std::string(resources::loadString(c.message))});
        EXPECT_EQ(focus, c.field);
        // At 250.00 a price, two units would give at least 500.00, so 0.00 shows that no partial
        // sum was written before the refusal.
        EXPECT_EQ(total, "0.00");
    }
}

} // namespace
} // namespace depots
