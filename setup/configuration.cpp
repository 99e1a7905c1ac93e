/*
 * Turns the raw slot values of the installer into a SetupConfig. readConfiguration fetches each
 * slot by its one-character id; most texts go through cleanSlotValue, which works on the
 * single-byte text, and are then converted to UTF-8. Lists, labels and command lines are taken
 * apart by small functions without shared state. Nothing here reports an error: a missing piece
 * gets a default or is dropped.
 */
#include "setup/configuration.h"

#include "core/cp1252.h"
#include "core/ascii_case.h"

#include <charconv>

namespace setup {
namespace {

constexpr std::string_view kLineBreakMarker = "\\n";
constexpr std::string_view kProgramSuffix = ".EXE";
constexpr std::size_t kGroupNameWithBlank = 17;
constexpr std::size_t kGroupFileBaseLength = 8;
constexpr std::size_t kLabelNameLength = 8;

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// A decimal number after leading blanks; 0 and unreadable values count as one disk.
int diskCountOf(std::string_view value) {
    value = withoutLeadingBlanks(value);
    int count = 0;
    // from_chars leaves count at 0 when it finds no digits or the number is too large, and it
    // stops at the first other character, so "3  " gives 3 while "x" and "-2" end as 1.
    std::from_chars(value.data(), value.data() + value.size(), count);
    return count > 0 ? count : 1;
}

ProgramEntry programEntry(std::string_view entry) {
    ProgramEntry program;
    // "kurse (Kurse pflegen)" becomes KURSE.EXE with the description "Kurse pflegen". A missing
    // closing bracket lets the description run to the end of the entry; a missing or empty one is
    // replaced by the name up to its dot.
    const auto open = entry.find('(');
    program.name = core::upperAscii(trimBlanks(entry.substr(0, open)));
    if (program.name.find('.') == std::string::npos)
        program.name += kProgramSuffix;
    if (open != std::string_view::npos) {
        const std::string_view rest = entry.substr(open + 1);
        program.description = std::string(rest.substr(0, rest.find(')')));
    }
    if (program.description.empty())
        program.description = program.name.substr(0, program.name.find('.'));
    return program;
}

} // namespace

// Only trailing blanks go, and they go before the markers are expanded, so blanks in front of a
// line break survive. Leading blanks stay too; callers that mind them strip them.
std::string cleanSlotValue(std::string_view value) {
    while (!value.empty() && value.back() == ' ')
        value.remove_suffix(1);
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value.substr(i, kLineBreakMarker.size()) == kLineBreakMarker) {
            out += "\r\n";
            // The marker is two characters, a backslash and an n; this skips the second one.
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::vector<ProgramEntry> parseProgramList(std::string_view list) {
    std::vector<ProgramEntry> programs;
    while (!list.empty()) {
        const auto end = list.find(';');
        const std::string_view entry = trimBlanks(list.substr(0, end));
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
        // An entry that opens with a bracket has no name and would turn into a bare ".EXE". Empty
        // entries, as from ";;", are dropped as well.
        if (!entry.empty() && entry.front() != '(')
            programs.push_back(programEntry(entry));
    }
    return programs;
}

// Keeps the first eight ASCII letters and digits: "Meine Kurse 2" gives "MeineKur". The result is
// empty when the name has none.
std::string groupFileBaseName(std::string_view groupName) {
    std::string base;
    for (char c : groupName) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (kept && base.size() < kGroupFileBaseLength)
            base += c;
    }
    return base;
}

std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view value) {
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string expectedLabel(std::string_view pattern, int disk) {
    std::string label = replaceFirst(std::string(pattern), "&n", std::to_string(disk));
    // Labels are compared in the form of a file name with eight characters before the dot:
    // "DISKETTE&n" for disk 2 becomes "DISKETTE.2", while "DISK&n" stays "DISK2".
    if (label.size() > kLabelNameLength)
        label.insert(kLabelNameLength, ".");
    return label;
}

// The suffix is optional on one side only: the name "SETUP.EXE" matches the file name "setup", but
// the name "SETUP" does not match "setup.exe".
bool isProgramFile(std::string_view name, std::string_view fileName) {
    if (core::equalIgnoringAsciiCase(name, fileName))
        return true;
    const bool hasSuffix = name.size() > kProgramSuffix.size() &&
                           core::equalIgnoringAsciiCase(name.substr(name.size() - kProgramSuffix.size()), kProgramSuffix);
    return hasSuffix && core::equalIgnoringAsciiCase(name.substr(0, name.size() - kProgramSuffix.size()), fileName);
}

SetupConfig readConfiguration(const SlotValues& values) {
    const auto value = [&](char id) { return cleanSlotValue(values[*slotIndex(id)]); };
    const auto text = [&](char id) { return core::toUtf8(value(id)); };
    SetupConfig config;
    // Reads the raw slot, which must hold at least one character; only a lower-case f selects the
    // flat copy.
    config.flatCopy = values[*slotIndex('2')].front() == 'f';
    config.diskCount = diskCountOf(values[*slotIndex('1')]);
    config.title = text('3');
    config.closingText = text('4');
    config.directoryPrompt = text('5');
    std::string group = value('6');
    // cleanSlotValue has cut the trailing blanks, so a name of 17 bytes gets one back. The length
    // must be taken before the conversion to UTF-8, where an umlaut counts as two bytes.
    if (group.size() == kGroupNameWithBlank)
        group += ' ';
    config.groupName = core::toUtf8(group);
    config.groupFileBase = groupFileBaseName(group);
    config.programs = parseProgramList(text('7'));
    config.proposedDirectory = core::toUtf8(withoutLeadingBlanks(value('8')));
    config.diskPrompt = text('9');
    config.progressText = text('A');
    config.labelPattern = text('B');
    // Leading blanks must go first, or the split at the first blank would give an empty program
    // name. "notepad Liesmich.txt" becomes NOTEPAD with the parameter "Liesmich.txt", whose case
    // is kept.
    const std::string followUp = core::toUtf8(withoutLeadingBlanks(value('C')));
    const auto blank = followUp.find(' ');
    config.followUpProgram = core::upperAscii(followUp.substr(0, blank));
    if (blank != std::string::npos)
        config.followUpParameters = followUp.substr(blank + 1);
    config.preProgram = core::toUtf8(withoutLeadingBlanks(value('D')));
    return config;
}

} // namespace setup
