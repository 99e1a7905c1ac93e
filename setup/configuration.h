#pragma once
// What the installer reads from its slots, once at start, and the text rules of slot values.

#include "setup/slot_block.h"

#include <string>
#include <string_view>
#include <vector>

namespace setup {

// A program to enter into the program group.
struct ProgramEntry {
    std::string name;        // upper case, ".EXE" added when it has no '.'; the installed path once found
    std::string description; // the text in parentheses, else the name without its extension
    bool found = false;      // among the copied files
};

struct SetupConfig {
    bool flatCopy = true; // all files into the installation directory
    int diskCount = 1;
    std::string title;
    std::string closingText;
    std::string directoryPrompt;
    std::string groupName;
    std::string groupFileBase; // at most 8 letters and digits
    std::vector<ProgramEntry> programs;
    std::string proposedDirectory;
    std::string diskPrompt;   // "&n": the disk number
    std::string progressText; // "&q": the source path, "&z": the destination path
    std::string labelPattern; // "&n": the disk number; empty: labels are not checked
    std::string followUpProgram;
    std::string followUpParameters;
    std::string preProgram;
};

// Texts are UTF-8 from here on.
SetupConfig readConfiguration(const SlotValues& values);

// Drops the trailing blanks and turns every backslash-n pair into a line break (CR LF).
std::string cleanSlotValue(std::string_view value);

// Entries each ended by ';' (the last one may lack it): a program file name, optionally followed by a
// description in parentheses.
std::vector<ProgramEntry> parseProgramList(std::string_view list);

// The group's letters and digits, at most the first 8 of them.
std::string groupFileBaseName(std::string_view groupName);

// Replaces the first occurrence of `placeholder` only.
std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view value);

// The label a disk must carry: the pattern with "&n" replaced by the disk number, in the 8.3 form the
// system reports labels in (a '.' after the eighth character of a longer one).
std::string expectedLabel(std::string_view pattern, int disk);

// Whether a copied file is the program `name` (upper case, with or without ".EXE"), regardless of case.
bool isProgramFile(std::string_view name, std::string_view fileName);

} // namespace setup
