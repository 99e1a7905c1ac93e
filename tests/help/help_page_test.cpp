/*
 * Takes the building of the help page through its three steps: parsing the list of contents,
 * parsing one topic's fragment, and assembling both into a page. The steps report failure by
 * returning false with a text in error, and the tests check both. The assembly tests get their
 * fragments from parseFragment and do not fill them in by hand, so they also depend on that step
 * working.
 */
#include "core/help_file.h"
#include "help_page.h"

#include <gtest/gtest.h>

namespace {

using help_page::ContentsEntry;
using help_page::Fragment;

// The title goes in as HTML, unescaped, and the anchor comes from core::helpAnchor, the same
// function the program's addresses can be checked against.
std::string sectionOf(int topic, const std::string& title) {
    return "<section id=\"" + core::helpAnchor(topic) + "\">\n<h2>" + title + "</h2>\n<p>Text.</p>\n</section>\n";
}

TEST(HelpContents, ReadsHeadingsAndTopicsAndNamesTheBadLine) {
    std::vector<ContentsEntry> entries;
    std::string error;
    // Six lines give five entries: the empty one is dropped, the blanks around 203 and the
    // carriage return go, and 007 is read as the decimal 7. A heading is an entry with topic -1.
    ASSERT_TRUE(help_page::parseContents("# Kursverwaltung\r\n201\n\n  203  \n# Einstellungen\n007\n", entries, error))
        << error;
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].topic, -1);
    EXPECT_EQ(entries[0].heading, "Kursverwaltung");
    EXPECT_EQ(entries[1].topic, 201);
    EXPECT_EQ(entries[2].topic, 203);
    EXPECT_EQ(entries[4].topic, 7);

    // Lines count from 1. Refused are text without "#", a number of four digits, a "#" with no
    // heading, a heading not set off by a blank, and a number with a letter in it.
    const std::pair<const char*, const char*> bad[] = {{"201\nKurse\n", "line 2:"},
                                                       {"1234\n", "line 1:"},
                                                       {"201\n#\n", "line 2:"},
                                                       {"#Kurse\n", "line 1:"},
                                                       {"20x\n", "line 1:"}};
    for (const auto& [text, where] : bad) {
        // Gives each case an empty list, whatever the one before left in it.
        entries.clear();
        EXPECT_FALSE(help_page::parseContents(text, entries, error)) << text;
        EXPECT_TRUE(error.starts_with(where)) << text << ": " << error;
    }
}

TEST(HelpFragment, TakesTheTitleOfAWellFormedSection) {
    Fragment fragment;
    std::string error;
    // The line break before the section is accepted. The title loses its em tags and the line
    // break at its end, and the link to another topic does no harm.
    ASSERT_TRUE(help_page::parseFragment(204,
                                         "\n<section id=\"topic-204\">\n<h2>Kurse <em>erfassen</em>\n</h2><p>Siehe <a "
                                         "href=\"#topic-203\">hier</a>.</p></section>\n",
                                         fragment, error))
        << error;
    EXPECT_EQ(fragment.title, "Kurse erfassen");
}

TEST(HelpFragment, RefusesWhatTheAssemblyCannotPlace) {
    // Each case is parsed as topic 204. The second text only labels a failure; the wording of the
    // error is left open, it just may not be empty.
    const std::pair<const char*, const char*> bad[] = {
        {"<p>Text</p>", "no section"},
        {"<section id=\"topic-203\"><h2>T</h2></section>", "another topic's anchor"},
        {"<section id=\"topic-204\"><h2>T</h2></section><p>after</p>", "text after the section"},
        {"<section id=\"topic-204\"><h2>T</h2><section><h2>U</h2></section></section>", "a nested section"},
        {"<section id=\"topic-204\"><p id=\"topic-205\">x</p><h2>T</h2></section>", "a second topic anchor"},
        {"<section id=\"topic-204\"><p>no title</p></section>", "no title"},
        {"<section id=\"topic-204\"><h2>T</h2><h2>U</h2></section>", "two titles"},
        {"<section id=\"topic-204\"><h2> <b></b> </h2></section>", "an empty title"},
    };
    for (const auto& [html, what] : bad) {
        Fragment fragment;
        std::string error;
        EXPECT_FALSE(help_page::parseFragment(204, html, fragment, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

class HelpAssembly : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, and the fragment is
    // then not stored. Adding a topic again replaces the earlier fragment.
    void add(int topic, const std::string& title) {
        Fragment fragment;
        std::string error;
        ASSERT_TRUE(help_page::parseFragment(topic, sectionOf(topic, title), fragment, error)) << error;
        fragments[topic] = fragment;
    }
    // Sorted by topic number, so an order other than the numeric one on the page can only come
    // from the contents.
    std::map<int, Fragment> fragments;
};

TEST_F(HelpAssembly, PutsTheContentsInTheListedOrderUnderTheirHeadings) {
    add(2, "Einführung");
    add(201, "Position definieren");
    add(204, "Kurse & Preise");
    // 204 stands before 201 on purpose, against the order of the map; a page built by walking the
    // fragments would fail the checks below.
    const std::vector<ContentsEntry> contents{{2, {}}, {-1, "Kursverwaltung & Kurse"}, {204, {}}, {201, {}}};
    std::string page;
    std::string error;
    ASSERT_TRUE(help_page::assemblePage(contents, fragments, "body { color: black; }\n", "2.0", page, error)) << error;

    const auto at = [&](const std::string& what) { return page.find(what); };
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"de\">"));
    EXPECT_NE(at("body { color: black; }"), std::string::npos);
    // The table of contents: the topic before any heading, then the group in the order of contents.txt.
    EXPECT_LT(at("<a href=\"#topic-002\">Einführung</a>"), at("<h3>Kursverwaltung &amp; Kurse</h3>"));
    // The heading is plain text and has its "&" escaped, whereas the title is already HTML from
    // its fragment and is placed as it stands.
    EXPECT_LT(at("<h3>Kursverwaltung &amp; Kurse</h3>"), at("<a href=\"#topic-204\">Kurse & Preise</a>"));
    EXPECT_LT(at("<a href=\"#topic-204\">"), at("<a href=\"#topic-201\">"));
    // The sections follow in the same order, each ending with the way back to the contents.
    EXPECT_LT(at("<section id=\"topic-204\">"), at("<section id=\"topic-201\">"));
    // Both searches start at this section, so a link back in an earlier one cannot satisfy the
    // check.
    const auto section = at("<section id=\"topic-201\">");
    EXPECT_LT(page.find("href=\"#inhalt\"", section), page.find("</section>", section));
}

TEST_F(HelpAssembly, RefusesContentsAndFragmentsThatDisagree) {
    add(201, "Position definieren");
    add(204, "Kurse erfassen");
    // The fragments stay 201 and 204 throughout; only the contents change, each time with one
    // disagreement.
    const std::vector<std::vector<ContentsEntry>> bad{
        {{201, {}}},                       // 204 has a file but no place in the contents
        {{201, {}}, {204, {}}, {212, {}}}, // 212 is listed without a file
        {{201, {}}, {204, {}}, {201, {}}}, // 201 twice
    };
    for (const auto& contents : bad) {
        std::string page;
        std::string error;
        EXPECT_FALSE(help_page::assemblePage(contents, fragments, "", "2.0", page, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
