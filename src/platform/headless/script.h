#pragma once
// The script language of scripted runs (see docs/script.md): one command per line.

#include "platform/keys.h"
#include "platform/message_box.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ScriptVerb {
    Menu,
    Key,
    Click,
    Type,
    Select,
    DoubleClick,
    Focus,
    Check,
    Top,
    Close,
    Answer,
    Dump,
    Shot,
    Insert,
    Paint,
};

struct ScriptLine {
    int number = 0; // 1-based line in the script file
    ScriptVerb verb = ScriptVerb::Close;
    int id = 0;               // control or menu id
    bool hasId = false;       // dump [<id>]
    std::string text;         // type, select/dblclick by text, shot file, insert directory
    char drive = 0;           // insert
    std::optional<int> index; // select/dblclick #<n>, top <n>
    bool hasItem = false;     // dblclick with an item given
    bool on = false;          // check on|off
    Key key{};                // key
    BoxResult answer = BoxResult::Ok;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    int errorLine = 0; // 0: no error
    std::string error;
};

ParsedScript parseScript(std::string_view text);

// Resolves \t \r \n \\ and \xHH; nullopt for an unknown or unfinished escape.
std::optional<std::string> unescapeScriptText(std::string_view text);

} // namespace platform
