/*
 * Builds the text of transcript lines from dialogs, controls, message boxes, started programs and
 * print jobs. The functions keep no state and write nothing themselves; the caller passes the
 * strings on. Captions, item texts, arguments and file names go through quoteText(), so a line
 * break inside them cannot split a transcript line, while dialog names and error reasons go in as
 * they are.
 */
#include "platform/headless/transcript.h"

#include "platform/text_utf8.h"

#include <cstdio>

namespace platform {

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            // Where char is signed, bytes from 0x80 up are negative and would pass as control
            // characters without the cast; with it, UTF-8 text is copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                // Room for the four characters of an escape such as \x05 and the terminating zero.
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string openLine(const Dialog& dialog) {
    return "open " + dialog.name() + " " + quoteText(dialog.caption());
}

std::string endLine(const Dialog& dialog, int result) {
    return "end " + dialog.name() + " " + std::to_string(result);
}

std::string boxLine(BoxIcon icon, std::string_view caption, std::string_view text, BoxResult result) {
    return std::string("box ") + boxIconName(icon) + " " + quoteText(caption) + " " + quoteText(text) + " -> " +
           boxResultName(result);
}

std::string programLine(std::string_view verb, std::string_view program, const std::vector<std::string>& arguments) {
    std::string line = std::string(verb) + " " + quoteText(program);
    for (const auto& argument : arguments)
        line += " " + quoteText(argument);
    return line;
}

std::string errorLine(int lineNumber, std::string_view reason) {
    return "error " + std::to_string(lineNumber) + ": " + std::string(reason);
}

std::string printLine(int kind, std::string_view title, int pages, std::string_view file) {
    return "print " + std::to_string(kind) + " " + quoteText(title) + " pages=" + std::to_string(pages) +
           " file=" + quoteText(file);
}

std::vector<std::string> dumpControl(const ControlState& control) {
    // Counts characters, not bytes, so a letter of two UTF-8 bytes gives one star.
    std::string text = control.templ.style.password ? std::string(characterCount(control.text), '*') : control.text;
    std::string line = "control " + std::to_string(control.id()) + " " + controlKindName(control.kind()) +
                       (control.enabled ? " enabled" : " disabled") + (control.visible ? " visible" : " hidden");
    if (control.checked)
        line += " checked";
    std::vector<std::string> lines{line + " " + quoteText(text)};
    for (std::size_t i = 0; i < control.items.size(); ++i) {
        // With multiple selection each item has its own flag; otherwise the one at `current` is
        // selected, and a negative `current` marks none. The cast to int keeps that comparison
        // signed.
        bool selected =
            control.templ.style.multipleSelection ? control.items[i].selected : static_cast<int>(i) == control.current;
        lines.push_back("  item " + std::to_string(i) + (selected ? " selected " : " ") +
                        quoteText(control.items[i].text));
    }
    return lines;
}

// Lines follow the order of the dialog's controls, each control directly followed by its items.
std::vector<std::string> dumpDialog(const Dialog& dialog) {
    std::vector<std::string> lines;
    for (const auto& control : dialog.controls()) {
        auto more = dumpControl(control);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

} // namespace platform
