#pragma once
// Assembles the help file from its fragments: one file per topic holding one <section id="topic-NNN"> with
// an <h2> title, and contents.txt giving the order of the table of contents with group headings.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace help_page {

// A line of contents.txt: "# Heading" starts a group, a number names a topic.
struct ContentsEntry {
    int topic = -1; // -1 for a heading
    std::string heading;
};

struct Fragment {
    int topic = 0;
    std::string title; // the text of the <h2>, as HTML
    std::string html;
};

// The lines of contents.txt; empty lines are skipped. False with `error` ("line N: ...") on a line that is
// neither a heading nor a topic number of one to three digits.
bool parseContents(std::string_view text, std::vector<ContentsEntry>& entries, std::string& error);

// Checks that `html` is exactly one <section id="topic-NNN"> of this topic with one <h2> and takes its title.
bool parseFragment(int topic, std::string_view html, Fragment& fragment, std::string& error);

// The whole page: table of contents in the order of `contents`, then the sections. Every listed topic must
// have its fragment, and every fragment must be listed once.
bool assemblePage(const std::vector<ContentsEntry>& contents, const std::map<int, Fragment>& fragments,
                  std::string_view stylesheet, std::string_view version, std::string& page, std::string& error);

} // namespace help_page
