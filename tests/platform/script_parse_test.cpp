/*
 * Feeds script text to parseScript and checks the parsed lines field by field, or the line number
 * and reason of the first error. Which fields of a line count depends on its verb, so each check
 * reads the ones its command fills. The last test calls unescapeScriptText directly, the escape
 * rules that the text of a type line follows.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(ScriptParse, ReadsEveryCommand) {
    auto script = parseScript("# comment\n"
                              "\n"
                              "menu 1050\r\n"
                              "  key Ctrl+F1\n"
                              "type 106 ALPHA AG \\t\\x05x\n"
                              "type 104\n"
                              "select 102 #3\n"
                              "select 102 AKI Aktienindex\n"
                              "dblclick 107\n"
                              "dblclick 107 #0\n"
                              "check 5 off\n"
                              "top 101 20\n"
                              "answer cancel\n"
                              "dump\n"
                              "dump 101\n"
                              "shot out.png\n"
                              "insert a /media/Meine Disk \n");
    // An errorLine of 0 means that the whole script was accepted. Both checks are ASSERTs because
    // the indexing below would run past the vector if lines were missing.
    ASSERT_EQ(script.errorLine, 0) << script.error;
    ASSERT_EQ(script.lines.size(), 15u);
    const auto& l = script.lines;
    EXPECT_EQ(l[0].number, 3);
    EXPECT_EQ(l[0].verb, ScriptVerb::Menu);
    EXPECT_EQ(l[0].id, 1050);
    EXPECT_EQ(l[1].key, *parseKey("Ctrl+F1"));
    EXPECT_EQ(l[2].text, "ALPHA AG \t\x05x"); // the rest of the line, blanks kept
    EXPECT_EQ(l[3].text, "");
    EXPECT_EQ(l[4].index, 3);
    EXPECT_EQ(l[5].text, "AKI Aktienindex");
    EXPECT_FALSE(l[6].hasItem);
    EXPECT_TRUE(l[7].hasItem);
    EXPECT_FALSE(l[8].on);
    EXPECT_EQ(l[9].index, 20);
    EXPECT_EQ(l[10].answer, BoxResult::Cancel);
    EXPECT_FALSE(l[11].hasId);
    EXPECT_TRUE(l[12].hasId);
    EXPECT_EQ(l[13].text, "out.png");
    EXPECT_EQ(l[14].drive, 'a');
    // The blank inside the path stays, the one at the end of the line is dropped.
    EXPECT_EQ(l[14].text, "/media/Meine Disk"); // the rest of the line
}

TEST(ScriptParse, ReportsTheFirstBadLine) {
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"press 5", "unknown command"},  {"click x", "not an id"},       {"click 5 6", "unexpected"},
        {"key F13", "unknown key"},      {"type 5 a\\qb", "bad escape"}, {"type 5 a\\x4", "bad escape"},
        {"select 5", "item missing"},    {"select 5 #x", "bad item"},    {"check 5 yes", "on or off"},
        {"top 5 -1", "bad line number"}, {"answer yes", "ok or cancel"}, {"shot", "file name missing"},
        {"menu", "not an id"},           {"insert A", "drive letter"},   {"insert AB /x", "drive letter"},
    };
    for (const auto& c : cases) {
        // Valid lines surround the bad one, so the expected 2 shows that numbering starts at 1 and
        // that the good third line does not hide the error.
        auto script = parseScript(std::string("close\n") + c.line + "\nclose\n");
        EXPECT_EQ(script.errorLine, 2) << c.line;
        EXPECT_NE(script.error.find(c.reason), std::string::npos) << c.line << ": " << script.error;
    }
}

TEST(ScriptParse, Escapes) {
    // After the C++ escapes the input reads a\tb\r\n\\\x05\x7e, and \x7e becomes a tilde. A lone
    // backslash at the end has nothing to escape and gives nullopt.
    EXPECT_EQ(unescapeScriptText("a\\tb\\r\\n\\\\\\x05\\x7e"), std::optional<std::string>("a\tb\r\n\\\x05~"));
    EXPECT_EQ(unescapeScriptText("end\\"), std::nullopt);
}

} // namespace
