/*
 * Parses script text into ScriptLine records without carrying anything out. parseScript cuts the
 * text into numbered lines, skips blank ones and comments, and stops at the first error. parseLine
 * looks up the verb, reads an id where the verb takes one, and checks the remaining argument by
 * the verb's own rules. Errors travel as texts, where an empty one means success.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <utility>

namespace platform {
namespace {

struct Verb {
    std::string_view name;
    ScriptVerb verb;
};

// Names match exactly, in lower case. A new verb needs a row here and a case in parseLine, and a
// place in needsId if it takes no id.
constexpr Verb kVerbs[] = {
    {"menu", ScriptVerb::Menu},   {"key", ScriptVerb::Key},       {"click", ScriptVerb::Click},
    {"type", ScriptVerb::Type},   {"select", ScriptVerb::Select}, {"dblclick", ScriptVerb::DoubleClick},
    {"focus", ScriptVerb::Focus}, {"check", ScriptVerb::Check},   {"top", ScriptVerb::Top},
    {"close", ScriptVerb::Close}, {"answer", ScriptVerb::Answer}, {"dump", ScriptVerb::Dump},
    {"shot", ScriptVerb::Shot},   {"insert", ScriptVerb::Insert}, {"paint", ScriptVerb::Paint},
};

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` keeps what follows the single separating blank.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
    auto end = s.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return s;
    }
    // Drops just one blank, so further ones stay at the front of rest; callers that do not want
    // them trim.
    rest = s.substr(end + 1);
    return s.substr(0, end);
}

bool readInt(std::string_view text, int& value) {
    if (text.empty())
        return false;
    // The whole text has to be a number in range: "12a", "+5" and an overflowing value fail, "-5"
    // passes. Callers that need a non-negative value check that themselves.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parses one non-empty, non-comment line; returns an error text, empty on success.
std::string parseLine(std::string_view text, ScriptLine& line) {
    std::string_view rest;
    std::string_view name = firstWord(text, rest);
    const Verb* verb = nullptr;
    for (const auto& candidate : kVerbs)
        if (candidate.name == name)
            verb = &candidate;
    if (!verb)
        return "unknown command '" + std::string(name) + "'";
    line.verb = verb->verb;

    // Verbs not listed here take an id as their first word.
    bool needsId = line.verb != ScriptVerb::Key && line.verb != ScriptVerb::Close && line.verb != ScriptVerb::Answer &&
                   line.verb != ScriptVerb::Shot && line.verb != ScriptVerb::Insert && line.verb != ScriptVerb::Paint;
    if (needsId) {
        std::string_view after;
        std::string_view idText = firstWord(trimLeft(rest), after);
        // dump is the one verb whose id may be missing; hasId then stays false. For the others an
        // empty id fails in readInt.
        if (idText.empty() && line.verb == ScriptVerb::Dump) {
            rest = {};
        } else {
            if (!readInt(idText, line.id))
                return std::string(name) + ": '" + std::string(idText) + "' is not an id";
            line.hasId = true;
            // For "type 12  ab" with two blanks after the id, rest is now " ab": the first blank
            // separates, the second belongs to the text.
            rest = after;
        }
    }

    // Trimmed on both sides for the verbs that use it; type reads rest instead, to keep its
    // blanks.
    std::string_view argument = trim(rest);
    switch (line.verb) {
    case ScriptVerb::Menu:
    case ScriptVerb::Click:
    case ScriptVerb::Focus:
    case ScriptVerb::Close:
    case ScriptVerb::Dump:
    case ScriptVerb::Paint:
        if (!argument.empty())
            return std::string(name) + ": unexpected '" + std::string(argument) + "'";
        return {};
    case ScriptVerb::Key: {
        auto key = parseKey(argument);
        if (!key)
            return "key: unknown key '" + std::string(argument) + "'";
        line.key = *key;
        return {};
    }
    case ScriptVerb::Type: {
        // The text is the rest of the line, blanks included.
        auto typed = unescapeScriptText(rest);
        if (!typed)
            return "type: bad escape in '" + std::string(rest) + "'";
        line.text = std::move(*typed);
        return {};
    }
    case ScriptVerb::Select:
    case ScriptVerb::DoubleClick: {
        // A double click may come without an item, leaving hasItem false, but select has to name
        // one.
        if (argument.empty()) {
            if (line.verb == ScriptVerb::Select)
                return "select: item missing";
            return {};
        }
        line.hasItem = true;
        // "#3" means the item with index 3, and a lone "#" is an error. This is tested before
        // unescaping, so an item whose text starts with that sign can be written with \x23.
        if (argument.front() == '#') {
            int index = 0;
            if (!readInt(argument.substr(1), index) || index < 0)
                return std::string(name) + ": bad item number '" + std::string(argument) + "'";
            line.index = index;
            return {};
        }
        // The argument is already trimmed, so blanks at either end of an item's text have to be
        // written as \x20.
        auto item = unescapeScriptText(argument);
        if (!item)
            return std::string(name) + ": bad escape in '" + std::string(argument) + "'";
        line.text = std::move(*item);
        return {};
    }
    case ScriptVerb::Check:
        if (argument != "on" && argument != "off")
            return "check: expected on or off";
        line.on = argument == "on";
        return {};
    case ScriptVerb::Top: {
        int index = 0;
        // 0 is accepted, negative numbers are not.
        if (!readInt(argument, index) || index < 0)
            return "top: bad line number '" + std::string(argument) + "'";
        line.index = index;
        return {};
    }
    case ScriptVerb::Answer:
        if (argument != "ok" && argument != "cancel")
            return "answer: expected ok or cancel";
        line.answer = argument == "ok" ? BoxResult::Ok : BoxResult::Cancel;
        return {};
    case ScriptVerb::Shot:
        if (argument.empty())
            return "shot: file name missing";
        // Taken literally, without unescaping, so a backslash in the name stays a backslash. The
        // directory of insert is treated the same way.
        line.text = std::string(argument);
        return {};
    case ScriptVerb::Insert: {
        // The directory is the rest of the line, blanks included.
        std::string_view directory;
        const std::string_view letter = firstWord(argument, directory);
        // Allows several blanks between letter and directory; a line with the letter alone ends up
        // empty here and is refused below.
        directory = trim(directory);
        const bool isLetter =
            letter.size() == 1 && ((letter[0] >= 'A' && letter[0] <= 'Z') || (letter[0] >= 'a' && letter[0] <= 'z'));
        if (!isLetter || directory.empty())
            return "insert: expected a drive letter and a directory";
        // The letter keeps its case.
        line.drive = letter[0];
        line.text = std::string(directory);
        return {};
    }
    }
    // Each verb in kVerbs returns from its case above; this covers a value outside the switch.
    return {};
}

} // namespace

std::optional<std::string> unescapeScriptText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case '\\':
            out += '\\';
            break;
        case 'x': {
            // i stands on the 'x', so both digits exist only if i + 2 is still inside the text.
            if (i + 2 >= text.size())
                return std::nullopt;
            int high = hexDigit(text[i + 1]);
            int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // Yields one byte, not one character: \x41 gives 4 * 16 + 1 = 65, an 'A', while a
            // character beyond ASCII needs an escape for each of its UTF-8 bytes.
            out += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop itself steps past the 'x'.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

ParsedScript parseScript(std::string_view text) {
    ParsedScript script;
    int number = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // The last line needs no line break, and a break at the very end does not produce another,
        // empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the numbers agree with the
        // script as an editor shows it.
        ++number;
        // Accepts files with CR LF line ends; otherwise the CR would become part of a typed text.
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        // Only the left side is trimmed, because blanks at the end may belong to the text of type.
        std::string_view content = trimLeft(raw);
        // A comment has to start its line: in "click 5 # ok" the rest counts as an unexpected
        // argument.
        if (trim(content).empty() || content.front() == '#')
            continue;
        ScriptLine line;
        line.number = number;
        if (auto error = parseLine(content, line); !error.empty()) {
            // The lines parsed before the error stay in the result, so callers have to test
            // errorLine before using them.
            script.errorLine = number;
            script.error = std::move(error);
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

} // namespace platform
