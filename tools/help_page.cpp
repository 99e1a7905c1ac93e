/*
 * Turns a contents list and a set of HTML fragments into one HTML page. parseContents and
 * parseFragment check raw text and fill the structures that assemblePage takes, so they have to
 * run first. assemblePage compares the list with the fragments, folds the list into groups and
 * walks these twice, once for the links and once for the sections, so that both come in the same
 * order. The functions share no state; a failure comes back as false with a message in `error`.
 */
#include "help_page.h"

#include "core/help_file.h"
#include "platform/html_text.h"

#include <algorithm>
#include <set>

namespace help_page {
namespace {

// The result is a view into `text`, so the buffer behind it must outlive the result.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The search resumes behind each hit, so `what` must not be empty: the position would never
// advance.
std::size_t occurrences(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The text of an HTML snippet without its tags, blanks collapsed.
std::string withoutTags(std::string_view html) {
    std::string text;
    bool inTag = false;
    bool blank = false;
    for (const char c : html) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            const bool isBlank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
            if (isBlank) {
                // A blank is only remembered here and written before the next visible character,
                // so runs shrink to one space and blanks at both ends vanish. At the start of the
                // text it is not even remembered.
                blank = !text.empty();
            } else {
                if (blank)
                    text += ' ';
                blank = false;
                text += c;
            }
        }
    }
    return text;
}

constexpr std::string_view kBackLink =
    "<p class=\"nach-oben\"><a href=\"#inhalt\">\u2191 Zum Inhaltsverzeichnis</a></p>\n";

// The fragment with the link back to the table of contents as the last thing in its section.
std::string withBackLink(const Fragment& fragment) {
    std::string html{trimmed(fragment.html)};
    // The position is counted back from the end, so the trimmed fragment must end with the closing
    // section tag. parseFragment accepts nothing else.
    html.insert(html.size() - std::string_view("</section>").size(), kBackLink);
    return html + "\n";
}

struct Group {
    std::string heading;
    std::vector<int> topics;
};

std::vector<Group> groupsOf(const std::vector<ContentsEntry>& contents) {
    std::vector<Group> groups;
    for (const ContentsEntry& entry : contents) {
        if (entry.topic < 0 || groups.empty())
            groups.push_back({entry.topic < 0 ? entry.heading : std::string{}, {}});
        if (entry.topic >= 0)
            groups.back().topics.push_back(entry.topic);
    }
    // A heading directly followed by another heading, or by the end of the list, has no topics and
    // would leave an empty list in the page.
    std::erase_if(groups, [](const Group& group) { return group.topics.empty(); });
    return groups;
}

// Compares in both directions and stops at the first mismatch. The set finds duplicates during the
// first loop and then serves the second loop as the list of known topics.
bool checkListing(const std::vector<ContentsEntry>& contents, const std::map<int, Fragment>& fragments,
                  std::string& error) {
    std::set<int> listed;
    for (const ContentsEntry& entry : contents) {
        if (entry.topic < 0)
            continue;
        if (!listed.insert(entry.topic).second) {
            error = "topic " + std::to_string(entry.topic) + " is listed twice in contents.txt";
            return false;
        }
        if (!fragments.contains(entry.topic)) {
            error = "topic " + std::to_string(entry.topic) + " is listed in contents.txt but has no file";
            return false;
        }
    }
    for (const auto& [topic, fragment] : fragments) {
        if (!listed.contains(topic)) {
            error = "topic " + std::to_string(topic) + " has a file but is not listed in contents.txt";
            return false;
        }
    }
    return true;
}

} // namespace

// Entries are appended to what the caller passes in, and those of earlier lines stay there when a
// later line fails.
bool parseContents(std::string_view text, std::vector<ContentsEntry>& entries, std::string& error) {
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Empty lines are counted too, so that the number in a message matches the line in the
        // file.
        ++lineNumber;
        if (line.empty())
            continue;
        if (line.starts_with("# ") && !trimmed(line.substr(2)).empty()) {
            entries.push_back({-1, std::string{trimmed(line.substr(2))}});
        } else if (line.size() <= 3 &&
                   std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // At most three digits have been let through, so stoi can neither fail nor overflow;
            // "007" becomes 7.
            entries.push_back({std::stoi(std::string{line}), {}});
        } else {
            error = "line " + std::to_string(lineNumber) +
                    ": neither \"# heading\" nor a topic number: " + std::string{line};
            return false;
        }
    }
    return true;
}

bool parseFragment(int topic, std::string_view html, Fragment& fragment, std::string& error) {
    const std::string_view body = trimmed(html);
    // The tag is left open after the quote: the section may carry more attributes, yet its id must
    // match in full.
    const std::string opening = "<section id=\"" + core::helpAnchor(topic) + "\"";
    if (!body.starts_with(opening) || !body.ends_with("</section>")) {
        error = "the file must be one " + opening + "> ... </section> and nothing around it";
        return false;
    }
    // These are plain text searches, so a section tag inside an HTML comment counts as well. With
    // a single closing tag, the back link is sure to land in the topic's own section.
    if (occurrences(body, "<section") != 1 || occurrences(body, "</section>") != 1) {
        error = "the file must hold exactly one section";
        return false;
    }
    if (occurrences(body, "id=\"topic-") != 1) {
        error = "only the section itself may carry a topic anchor";
        return false;
    }
    const auto h2 = body.find("<h2");
    const auto h2End = body.find("</h2>");
    // The last condition refuses a closing tag that stands before the opening one, which would
    // make the length of the title wrap around.
    if (occurrences(body, "<h2") != 1 || h2End == std::string_view::npos || h2End < h2) {
        error = "the section must have exactly one <h2> title";
        return false;
    }
    // Looking for the end of the tag allows attributes on the h2.
    const auto titleStart = body.find('>', h2) + 1;
    std::string title = withoutTags(body.substr(titleStart, h2End - titleStart));
    if (title.empty()) {
        error = "the <h2> title is empty";
        return false;
    }
    // `fragment` is assigned only after all checks, so a failure leaves it as it was. The body is
    // copied because the view ends with the caller's buffer.
    fragment = {topic, std::move(title), std::string{body}};
    return true;
}

bool assemblePage(const std::vector<ContentsEntry>& contents, const std::map<int, Fragment>& fragments,
                  std::string_view stylesheet, std::string_view version, std::string& page, std::string& error) {
    // This comes before anything is written, so a failure leaves `page` unchanged, and the lookups
    // with fragments.at below cannot throw.
    if (!checkListing(contents, fragments, error))
        return false;
    const std::vector<Group> groups = groupsOf(contents);

    page = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\" />\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
           "<title>TICKORA \u2013 Hilfe</title>\n<style>\n";
    // The stylesheet goes in as it is, while the version and the headings are plain text and pass
    // through htmlText.
    page += stylesheet;
    page += "</style>\n</head>\n<body>\n<header class=\"kopf\">\n<p class=\"programm\">TICKORA <span>Version ";
    page += platform::htmlText(version);
    page += "</span></p>\n<h1>Hilfe</h1>\n"
            "<p class=\"untertitel\">Elektronisches B\u00f6rsen-Verwaltungsprogramm f\u00fcr Privatanleger</p>\n"
            "</header>\n<nav id=\"inhalt\" class=\"inhalt\" aria-labelledby=\"inhalt-titel\">\n"
            "<h2 id=\"inhalt-titel\">Inhaltsverzeichnis</h2>\n<div class=\"gruppen\">\n";
    for (const Group& group : groups) {
        page += "<div class=\"gruppe\">\n";
        if (!group.heading.empty())
            page += "<h3>" + platform::htmlText(group.heading) + "</h3>\n";
        page += "<ul>\n";
        // The title is already HTML, with its entities kept by withoutTags; escaping it here would
        // escape them twice.
        for (const int topic : group.topics)
            page += "<li><a href=\"#" + core::helpAnchor(topic) + "\">" + fragments.at(topic).title + "</a></li>\n";
        page += "</ul>\n</div>\n";
    }
    page += "</div>\n</nav>\n<main>\n";
    for (const Group& group : groups) {
        if (!group.heading.empty())
            page += "<p class=\"gruppen-titel\">" + platform::htmlText(group.heading) + "</p>\n";
        for (const int topic : group.topics)
            page += withBackLink(fragments.at(topic));
    }
    page += "</main>\n<footer class=\"fuss\">TICKORA Version ";
    page += platform::htmlText(version);
    page += " \u00b7 Hilfe zum Programm</footer>\n</body>\n</html>\n";
    return true;
}

} // namespace help_page
