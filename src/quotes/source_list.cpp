/*
 * Reads and rewrites one section of an INI-style profile as plain text. forEachLine is the shared
 * scanner: it cuts the text into lines, tracks which section is open and hands both to a callback,
 * which collects entries in sourceLines and copies the text in withSourceLines. storeSourceLines
 * reads the whole profile first, because withSourceLines needs the other sections to carry them
 * over. No state is kept between calls.
 */
#include "quotes/source_list.h"

#include "core/ascii_case.h"
#include "core/atomic_file.h"
#include "core/profile.h"

#include <optional>

namespace quotes {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // A blank line has to leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The name of the section a line opens, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
    if (!line.starts_with('['))
        return std::nullopt;
    const auto close = line.find(']');
    // Text after the bracket is ignored, and a missing bracket makes the line no header.
    return close == std::string_view::npos ? std::nullopt : std::optional(trimmed(line.substr(1, close - 1)));
}

// Calls `take(line, inSection)` for each line of the text (line end removed).
template <typename Take> void forEachLine(std::string_view text, Take take) {
    bool inSection = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A final line end yields no extra empty line: "a\n" leaves an empty rest and the loop
        // stops.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (const auto name = sectionName(trimmed(line)))
            inSection = core::equalIgnoringAsciiCase(*name, kSourcesSection);
        // inSection is already true for the section's own header, so callers need the third
        // argument to tell it from an entry.
        take(line, inSection, sectionName(trimmed(line)).has_value());
    }
}

} // namespace

std::vector<SourceLine> sourceLines(std::string_view profileText) {
    std::vector<SourceLine> lines;
    forEachLine(profileText, [&](std::string_view raw, bool inSection, bool header) {
        const std::string_view line = trimmed(raw);
        // The first equals sign splits: "ABC = x=y" gives the name "ABC" and the source "x=y".
        const auto equals = line.find('=');
        if (!inSection || header || line.starts_with(';') || equals == std::string_view::npos)
            return;
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view source = trimmed(line.substr(equals + 1));
        if (!name.empty() && !source.empty())
            lines.push_back({std::string(name), std::string(source)});
    });
    return lines;
}

std::string sourceOf(const std::vector<SourceLine>& lines, std::string_view position) {
    const std::string_view name = trimmed(position.substr(0, position.find('\0')));
    // When a name occurs twice, the earlier line wins.
    for (const SourceLine& line : lines)
        if (core::equalIgnoringAsciiCase(line.position, name))
            return line.source;
    return {};
}

std::string withSourceLines(std::string_view profileText, const std::vector<SourceLine>& lines) {
    const bool crlf = profileText.empty() || profileText.find("\r\n") != std::string_view::npos;
    const std::string_view lineEnd = crlf ? "\r\n" : "\n";
    std::string section;
    for (const SourceLine& line : lines)
        if (!trimmed(line.source).empty())
            section.append(line.position).append("=").append(trimmed(line.source)).append(lineEnd);
    std::string out;
    bool written = false;
    forEachLine(profileText, [&](std::string_view raw, bool inSection, bool header) {
        // The new entries follow the header directly; the old ones match neither branch and drop
        // out. raw still carries its CR, so CR LF is added only where the header lacks one.
        if (inSection && header) {
            out.append(raw).append(crlf && !raw.ends_with('\r') ? "\r\n" : "\n").append(section);
            written = true;
        } else if (!inSection) {
            out.append(raw).append("\n");
        }
    });
    // With no entries to store, a missing section is not created.
    if (!written && !section.empty()) {
        out.append("[").append(kSourcesSection).append("]").append(lineEnd).append(section);
    }
    return out;
}

core::FileStatus readSourceLines(const core::DataDir& dir, std::vector<SourceLine>& lines) {
    std::string text;
    const core::FileStatus status = core::readProfile(dir, text);
    lines = sourceLines(text);
    return status;
}

core::FileStatus storeSourceLines(const core::DataDir& dir, const std::vector<SourceLine>& lines) {
    std::string text;
    // notFound goes on, so that a first store can form a new profile; other failures return before
    // anything is written.
    if (const core::FileStatus status = core::readProfile(dir, text);
        status != core::FileStatus::ok && status != core::FileStatus::notFound)
        return status;
    // A profile beyond the size that is read would lose its end.
    if (text.size() >= core::kMaxProfileSize)
        return core::FileStatus::invalid;
    const std::string updated = withSourceLines(text, lines);
    return core::rewriteAtomically(dir, *dir.find(core::kProfileFileName), updated);
}

} // namespace quotes
