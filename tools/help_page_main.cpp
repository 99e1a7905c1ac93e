// tickora-help-page HELP_DIR OUTPUT VERSION: writes the help file from HELP_DIR/contents.txt,
// HELP_DIR/topics/NNN.html and HELP_DIR/style.css.

#include "help_page.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// `text` keeps its old content when the file cannot be opened.
bool readFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream out;
    // An empty file sets the fail bit of `out`, but str() still works, so it counts as read and
    // gives an empty text.
    out << in.rdbuf();
    text = out.str();
    return true;
}

// The result is the exit status for main to return; wrong usage gives 2 instead.
int fail(const std::filesystem::path& where, const std::string& error) {
    std::cerr << where.string() << ": " << error << '\n';
    return 1;
}

// A topic file's number: three digits and ".html"; -1 for any other name.
int topicOfFileName(const std::string& name) {
    // Eight characters are three digits plus the five of ".html", so the loop below stays inside
    // the name. "007.html" gives 7.
    if (name.size() != 8 || !name.ends_with(".html"))
        return -1;
    for (int i = 0; i < 3; ++i)
        if (name[i] < '0' || name[i] > '9')
            return -1;
    return std::stoi(name.substr(0, 3));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tickora-help-page HELP_DIR OUTPUT VERSION\n";
        return 2;
    }
    const std::filesystem::path helpDir = argv[1];
    const std::filesystem::path output = argv[2];

    std::string text;
    std::vector<help_page::ContentsEntry> contents;
    std::string error;
    if (!readFile(helpDir / "contents.txt", text))
        return fail(helpDir / "contents.txt", "cannot be read");
    if (!help_page::parseContents(text, contents, error))
        return fail(helpDir / "contents.txt", error);

    std::map<int, help_page::Fragment> fragments;
    // The order in which the directory is listed does not matter, since contents.txt decides the
    // order of the page. A stray entry ends the run instead of being skipped.
    for (const auto& entry : std::filesystem::directory_iterator(helpDir / "topics")) {
        const std::string name = entry.path().filename().string();
        const int topic = topicOfFileName(name);
        if (topic < 0)
            return fail(entry.path(), "a topic file is named NNN.html");
        help_page::Fragment fragment;
        if (!readFile(entry.path(), text))
            return fail(entry.path(), "cannot be read");
        if (!help_page::parseFragment(topic, text, fragment, error))
            return fail(entry.path(), error);
        // Names have exactly three digits, so no two files share a number and emplace does not
        // drop one.
        fragments.emplace(topic, std::move(fragment));
    }

    std::string stylesheet;
    if (!readFile(helpDir / "style.css", stylesheet))
        return fail(helpDir / "style.css", "cannot be read");
    std::string page;
    if (!help_page::assemblePage(contents, fragments, stylesheet, argv[3], page, error))
        return fail(helpDir, error);

    // The scratch file lies beside the output, so the rename replaces the old page in one step and
    // a failed write leaves that page alone.
    const std::filesystem::path scratch = output.string() + ".tmp";
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << page;
        // Flushing here brings write errors to light, which the destructor would swallow. The
        // block then closes the file before it is renamed.
        if (!out.flush())
            return fail(scratch, "cannot be written");
    }
    std::error_code renameError;
    std::filesystem::rename(scratch, output, renameError);
    if (renameError)
        return fail(output, renameError.message());
    return 0;
}
