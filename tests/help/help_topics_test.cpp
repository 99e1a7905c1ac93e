// The assembled help file against the program: every help topic that a dialog or the main window asks for
// has its section, and the page is well-formed. The topics are read from the sources, so that a dialog added
// later is checked without touching this test.

#include "core/help_file.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The source without comments (a comment may quote a call without making it).
std::string withoutComments(const std::string& text) {
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comments, " ");
}

struct Source {
    fs::path path;
    std::string text;
};

std::vector<Source> programSources() {
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TICKORA_SOURCE_DIR) / "src")) {
        const auto extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".h")
            sources.push_back({entry.path(), withoutComments(readText(entry.path()))});
    }
    return sources;
}

// The text from `open` (just after an opening bracket) to its matching `close`.
std::string bracketed(const std::string& text, std::size_t from, char open, char close) {
    int depth = 1;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == open)
            ++depth;
        else if (text[i] == close && --depth == 0)
            return text.substr(from, i - from);
    }
    return text.substr(from);
}

class TopicFinder {
public:
    explicit TopicFinder(const std::vector<Source>& sources) : sources_(sources) {}

    // The numbers an expression stands for: its literals and those of the kName constants it names, followed
    // through their initialisers (`constexpr int kHelpTopic = 201;`, `kTopics[] = {406, 407, 408}`).
    // Of a choice (`condition ? 402 : 206`) only the results count.
    void collect(const std::string& expression, const std::string& ownText, std::set<int>& numbers, int depth = 0) {
        static const std::regex tokens(R"(\bk[A-Z]\w*|\b\d+\b)");
        const auto choice = expression.find('?');
        const std::string results = choice == std::string::npos ? expression : expression.substr(choice + 1);
        for (std::sregex_iterator it(results.begin(), results.end(), tokens), end; it != end; ++it) {
            const std::string token = it->str();
            if (std::isdigit(static_cast<unsigned char>(token[0])))
                numbers.insert(std::stoi(token));
            else if (depth < 4)
                collect(initialiser(token, ownText), ownText, numbers, depth + 1);
        }
    }

private:
    // The initialiser of a constant, looked for in the file that uses it first, then in every source.
    std::string initialiser(const std::string& name, const std::string& ownText) const {
        if (std::string found = initialiserIn(name, ownText); !found.empty())
            return found;
        for (const Source& source : sources_)
            if (std::string found = initialiserIn(name, source.text); !found.empty())
                return found;
        return {};
    }

    static std::string initialiserIn(const std::string& name, const std::string& text) {
        const std::regex definition("\\b" + name + R"(\s*(\[[^\]]*\])?\s*(=\s*\{|=|\{))");
        std::smatch match;
        if (!std::regex_search(text, match, definition))
            return {};
        const std::size_t from = static_cast<std::size_t>(match.position(0) + match.length(0));
        if (match.str(2).back() == '{')
            return bracketed(text, from, '{', '}');
        return text.substr(from, text.find_first_of(";,}", from) - from);
    }

    const std::vector<Source>& sources_;
};

struct HelpCall {
    std::string where; // file:line
    std::string expression;
    std::set<int> topics;
};

// Every place that names a help topic: the calls of ui::showHelpOn and ui::showHelpQuietly, assignments to
// the program's help context, and the main window's helpTopic<N> commands. The services that carry the
// topic on (ui/dialog_services) are where the calls are defined, not made.
std::vector<HelpCall> helpCalls() {
    const std::vector<Source> sources = programSources();
    TopicFinder finder(sources);
    static const std::regex call(
        R"(\b(showHelpOn|showHelpQuietly)\s*\(|\bhelpTopic\s*<|(\.|->)\s*helpContext\s*=(?!=))");
    std::vector<HelpCall> calls;
    for (const Source& source : sources) {
        if (source.path.parent_path().filename() == "ui" && source.path.stem() == "dialog_services")
            continue;
        const std::string& text = source.text;
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::size_t from = static_cast<std::size_t>(it->position(0) + it->length(0));
            const std::string matched = it->str();
            std::string expression;
            if (matched.back() == '(')
                expression = bracketed(text, from, '(', ')');
            else if (matched.back() == '<')
                expression = bracketed(text, from, '<', '>');
            else
                expression = text.substr(from, text.find(';', from) - from);
            const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(from), '\n') + 1;
            HelpCall helpCall{source.path.lexically_relative(TICKORA_SOURCE_DIR).string() + ":" + std::to_string(line),
                              expression,
                              {}};
            finder.collect(expression, text, helpCall.topics);
            calls.push_back(std::move(helpCall));
        }
    }
    return calls;
}

// A parameter passed on (`showHelpOn(Topic)` inside the helper that takes it) names no topic of its own.
bool passesAParameterOn(const std::string& expression) {
    static const std::regex parameter(R"(\s*[A-Za-z_]\w*\s*)");
    return std::regex_match(expression, parameter) && !std::regex_match(expression, std::regex(R"(\s*k[A-Z]\w*\s*)"));
}

struct Page {
    std::string text;
    std::string error;                                             // the XML reader's, empty when well-formed
    std::map<std::string, int> ids;                                // id -> how often
    std::map<std::string, std::vector<std::string>> sectionTitles; // section id -> its h2 texts
    std::vector<std::string> links;                                // href="#..." targets
    std::set<std::string> contentsLinks;                           // the same inside the table of contents
    std::set<std::string> elements;
    std::string lang;
    bool metaCharset = false;
    bool title = false;
};

Page readPage() {
    Page page;
    page.text = readText(TICKORA_HELP_PAGE);
    QXmlStreamReader reader(QByteArray::fromStdString(page.text));
    std::vector<std::string> open;
    std::string sectionId;
    std::string h2Text;
    bool inH2 = false;
    bool inNav = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const std::string name = reader.name().toString().toStdString();
            const auto attributes = reader.attributes();
            const std::string id = attributes.value("id").toString().toStdString();
            page.elements.insert(name);
            if (!id.empty())
                ++page.ids[id];
            if (name == "html")
                page.lang = attributes.value("lang").toString().toStdString();
            if (name == "meta" && attributes.value("charset").toString().toLower() == "utf-8")
                page.metaCharset = true;
            if (name == "title")
                page.title = true;
            if (name == "nav")
                inNav = true;
            if (name == "section") {
                sectionId = id;
                page.sectionTitles[id];
            }
            if (name == "h2" && !sectionId.empty()) {
                inH2 = true;
                h2Text.clear();
            }
            const std::string href = attributes.value("href").toString().toStdString();
            if (href.starts_with("#")) {
                page.links.push_back(href.substr(1));
                if (inNav)
                    page.contentsLinks.insert(href.substr(1));
            }
            open.push_back(name);
        } else if (reader.isCharacters() && inH2) {
            h2Text += reader.text().toString().toStdString();
        } else if (reader.isEndElement()) {
            const std::string name = open.back();
            open.pop_back();
            if (name == "h2" && inH2) {
                page.sectionTitles[sectionId].push_back(h2Text);
                inH2 = false;
            }
            if (name == "section")
                sectionId.clear();
            if (name == "nav")
                inNav = false;
        }
    }
    if (reader.hasError())
        page.error = reader.errorString().toStdString() + " at line " + std::to_string(reader.lineNumber());
    return page;
}

const Page& page() {
    static const Page assembled = readPage();
    return assembled;
}

TEST(HelpTopics, EveryTopicTheProgramAsksForHasItsSection) {
    const std::vector<HelpCall> calls = helpCalls();
    ASSERT_GE(calls.size(), 10u) << "the help calls of the dialogs were not found in the sources";
    std::set<int> asked;
    for (const HelpCall& call : calls) {
        if (call.topics.empty()) {
            EXPECT_TRUE(passesAParameterOn(call.expression))
                << call.where << ": the help topic of \"" << call.expression
                << "\" cannot be read from the sources; name it with a number or a kName constant";
            continue;
        }
        EXPECT_FALSE(std::regex_search(call.expression, std::regex(R"([+*/]|-(?!>))")))
            << call.where << ": a computed help topic \"" << call.expression
            << "\" cannot be checked; list the topics in a constant array instead";
        asked.insert(call.topics.begin(), call.topics.end());
    }
    asked.erase(0); // the whole file, opened at its table of contents
    for (const int topic : asked) {
        const auto section = page().sectionTitles.find(core::helpAnchor(topic));
        EXPECT_NE(section, page().sectionTitles.end())
            << "help topic " << topic << " is used by the program but " << TICKORA_HELP_PAGE << " has no section "
            << core::helpAnchor(topic);
    }
    // The topics every part of the program shares must be among those found, or the scan has gone blind.
    for (const int topic : {2, 7, 101, 106, 201, 204, 212, 504})
        EXPECT_TRUE(asked.contains(topic)) << topic;
}

TEST(HelpPage, IsAWellFormedGermanHtml5Page) {
    ASSERT_FALSE(page().text.empty()) << TICKORA_HELP_PAGE << " is missing or empty";
    EXPECT_TRUE(page().text.starts_with("<!DOCTYPE html>\n")) << "the page must start with the HTML5 doctype";
    EXPECT_EQ(page().error, "");
    EXPECT_EQ(page().lang, "de");
    EXPECT_TRUE(page().metaCharset) << "the page must declare <meta charset=\"utf-8\" />";
    EXPECT_TRUE(page().title);
    for (const auto& [id, count] : page().ids)
        EXPECT_EQ(count, 1) << "the id \"" << id << "\" occurs more than once";
}

TEST(HelpPage, UsesOnlyHtmlElementsAndClosesNoOtherElementByItself) {
    static const std::set<std::string> known{
        "html",    "head",   "meta",       "title", "style",  "body",  "header", "footer", "nav",        "main",
        "section", "div",    "h1",         "h2",    "h3",     "h4",    "p",      "ul",     "ol",         "li",
        "dl",      "dt",     "dd",         "a",     "strong", "em",    "b",      "i",      "u",          "span",
        "kbd",     "code",   "q",          "br",    "table",  "thead", "tbody",  "tr",     "th",         "td",
        "caption", "figure", "figcaption", "aside", "abbr",   "small", "sub",    "sup",    "blockquote", "pre",
        "hr",      "img",    "samp",       "var",   "mark"};
    for (const std::string& element : page().elements)
        EXPECT_TRUE(known.contains(element)) << "<" << element << "> is no HTML element (or a stray '<' in the text)";
    // In HTML "<p/>" opens a paragraph that is never closed; only void elements may be written that way.
    static const std::regex selfClosed(R"(<(?!(?:br|hr|img|meta|wbr)\b)([A-Za-z][\w-]*)\b[^<>]*/>)");
    std::smatch match;
    EXPECT_FALSE(std::regex_search(page().text, match, selfClosed)) << match.str();
}

TEST(HelpPage, EverySectionHasOneTitleAndEveryLinkATarget) {
    ASSERT_FALSE(page().sectionTitles.empty());
    for (const auto& [id, titles] : page().sectionTitles) {
        EXPECT_TRUE(std::regex_match(id, std::regex("topic-\\d{3}"))) << "section id \"" << id << "\"";
        ASSERT_EQ(titles.size(), 1u) << id;
        EXPECT_FALSE(titles.front().empty()) << id;
        EXPECT_TRUE(page().contentsLinks.contains(id)) << id << " is missing from the table of contents";
    }
    for (const std::string& target : page().links)
        EXPECT_TRUE(page().ids.contains(target)) << "the link #" << target << " leads nowhere";
}

} // namespace
