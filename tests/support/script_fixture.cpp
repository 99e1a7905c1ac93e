#include "script_fixture.h"

#include "platform/clock.h"
#include "platform/headless/run_script.h"
#include "shell/application.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace testing_support {

const char* const kFreshStart = "type 104 Tickora-1\nclick 1\n";
const char* const kRestart = "type 402 Tickora-1\nclick 1\n";

ProgramDirectory::ProgramDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tickora-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary program directory");
    path_ = pattern;
}

ProgramDirectory::~ProgramDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ProgramDirectory::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ProgramDirectory::read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ProgramDirectory::exists(std::string_view name) const {
    return std::filesystem::exists(file(name));
}

std::vector<std::string> ScriptResult::lines() const {
    std::vector<std::string> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

bool ScriptResult::contains(std::string_view line) const {
    for (const std::string& candidate : lines())
        if (candidate == line)
            return true;
    return false;
}

ScriptResult runScript(const ProgramDirectory& dir, std::string_view script, std::string_view today) {
    std::string error;
    const auto clock = platform::makeClock(today, &error);
    if (!clock)
        throw std::runtime_error("bad date for the test clock: " + error);
    shell::TickoraApplication app{shell::DataDir(dir.path())};
    platform::ScriptRunOptions options;
    options.clock = clock.get();
    std::ostringstream transcript;
    ScriptResult result;
    result.exitStatus = platform::runScriptText(script, transcript, app, options);
    result.transcript = transcript.str();
    return result;
}

} // namespace testing_support
