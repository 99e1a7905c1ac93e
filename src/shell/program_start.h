#pragma once
// What every start of the program settles before its first window or job: the clock and the program
// directory. The command-line program and the window program settle them alike, so that a call fails the same
// way whichever of the two reports it.

#include "platform/clock.h"
#include "shell/arguments.h"
#include "shell/program_directory.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace shell {

struct ProgramStart {
    std::unique_ptr<platform::Clock> clock;
    DirectoryChoice choice;
    std::filesystem::path dir;
};

// Nothing, after writing the reason to `err` and setting `exitCode`, when the start must end here.
std::optional<ProgramStart> settleStart(const Arguments& args, std::ostream& err, int& exitCode);

} // namespace shell
