#pragma once
// The command line of tickorax: one table of options serves the reading and the usage text, so that every
// option the program takes is also described.

#include "exchange/command_line.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell {

struct Arguments {
    std::optional<std::filesystem::path> dir;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> today;
    bool qt = false;
    std::optional<exchange::PriceCommand> prices; // a price import or export without a window
    // Fetching prices from their quote sources without a window; tickorax-qt runs it, for Qt Network.
    bool fetchPrices = false;
    bool replace = false;
};

struct ParsedArguments {
    enum class Request { run, help, version, wrongCall };
    Request request = Request::run;
    Arguments arguments;
    std::string error; // wrongCall: what is wrong, in German, naming the option
};

// The words after the program's name.
ParsedArguments parseArguments(std::span<const std::string_view> words);
ParsedArguments parseArguments(int argc, char** argv);

// The German usage: every option, the exit statuses and an example.
std::string usageText();
// "TICKORA 2.0", and the build's version when it differs.
std::string versionText();

inline constexpr int kExitWrongCall = 2;

} // namespace shell
