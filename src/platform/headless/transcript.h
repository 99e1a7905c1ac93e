#pragma once
// Spelling of transcript lines.

#include "platform/dialog.h"
#include "platform/message_box.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text in double quotes with \t, \r, \n, \", \\ and other control characters (\x05) escaped.
std::string quoteText(std::string_view text);

std::string openLine(const Dialog& dialog);            // open AKTDEF "Position definieren..."
std::string endLine(const Dialog& dialog, int result); // end AKTDEF 0
std::string boxLine(BoxIcon icon, std::string_view caption, std::string_view text, BoxResult result);
std::string errorLine(int lineNumber, std::string_view reason);
// launch|start "<program>" "<argument>" ...  (verb "launch": a program a headless run does not start)
std::string programLine(std::string_view verb, std::string_view program, const std::vector<std::string>& arguments);
// print <kind> "<title>" pages=<n> file="<path>"  (the file is empty when the job went to a printer)
std::string printLine(int kind, std::string_view title, int pages, std::string_view file);

// "control <id> <kind> enabled|disabled visible|hidden [checked] "<text>"" and, for lists and combos,
// "  item <n> [selected] "<text>"" lines. Password edits show one '*' per character.
std::vector<std::string> dumpControl(const ControlState& control);
std::vector<std::string> dumpDialog(const Dialog& dialog);

} // namespace platform
