/*
 * Drives a main window through the actions a user can take: keys, menu choices and closing. Each
 * test builds the same window, whose command procedure records the ids it receives. Results are
 * checked twice, by the returned status and by that record, so a refused action must also leave no
 * command behind.
 */
#include "platform/main_window.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The procedure keeps a reference to commands, so the caller's vector must outlive the window.
MainWindow makeWindow(std::vector<int>& commands) {
    std::vector<MenuPopup> menu{
        {"&Kursverwaltung ",
         {MenuItem::separatorItem(), {1050, "&Position definieren\tF2"}, {1200, "Programm&ende\tALT+F4"}}},
        {"&Einstellungen ",
         {{3060, "&Gebühren definieren\tALT+F4"}, {4240, "Hintergrund", true}, {4300, "Gesperrt", false, false}}},
    };
    // Alt+F4 is listed twice on purpose: 1200 comes before 3060, so the key must give 1200.
    std::vector<Accelerator> keys{
        {*parseKey("F2"), 1050}, {*parseKey("Alt+F4"), 1200}, {*parseKey("Alt+F4"), 3060}, {*parseKey("Ctrl+Z"), 4300}};
    MainWindow window("TICKORA", menu, keys);
    window.setCommandProc([&commands](MainWindow&, int id) { commands.push_back(id); });
    return window;
}

TEST(MainWindow, KeysAndMenuReachTheCommandProcedure) {
    std::vector<int> commands;
    MainWindow window = makeWindow(commands);
    struct Case {
        const char* key;
        int command; // 0: refused
    } cases[] = {{"F2", 1050},
                 {"Alt+F4", 1200} /* the first entry wins */,
                 {"F3", 0},
                 {"Ctrl+F2", 0},
                 {"Ctrl+Z", 0} /* its menu item is disabled */};
    for (const auto& c : cases) {
        commands.clear();
        auto result = window.userKey(*parseKey(c.key));
        EXPECT_EQ(result.ok(), c.command != 0) << c.key;
        EXPECT_EQ(commands, c.command ? std::vector<int>{c.command} : std::vector<int>{}) << c.key;
    }
    commands.clear();
    EXPECT_TRUE(window.userMenu(3060).ok());
    EXPECT_FALSE(window.userMenu(4300).ok()); // disabled
    EXPECT_FALSE(window.userMenu(0).ok());    // separators are no items
    EXPECT_FALSE(window.userMenu(9999).ok());
    // A single entry proves that the three refused choices never reached the procedure.
    EXPECT_EQ(commands, std::vector<int>{3060});
}

TEST(MainWindow, CheckMarksChangeByIdAndCloseEndsTheLoop) {
    std::vector<int> commands;
    MainWindow window = makeWindow(commands);
    EXPECT_TRUE(window.isChecked(4240));
    EXPECT_TRUE(window.setChecked(4240, false));
    EXPECT_FALSE(window.isChecked(4240));
    // No item has the id 7777, so the call reports failure.
    EXPECT_FALSE(window.setChecked(7777, true));
    EXPECT_FALSE(window.quitRequested());
    ASSERT_TRUE(window.userClose().ok());
    EXPECT_TRUE(window.closed());
    EXPECT_TRUE(window.quitRequested());
    EXPECT_EQ(window.exitCode(), 0);
    EXPECT_TRUE(commands.empty()); // no question, no command
    // Item 1050 is enabled, so only the closed window can be the reason for the refusal.
    EXPECT_FALSE(window.userMenu(1050).ok());
}

} // namespace
