// The installer's dialog with the widest texts its slots give it, at each stage (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "platform/clock.h"
#include "setup/installer.h"
#include "setup/setup_template.h"
#include "setup/slot_block.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testing_support::ProgramDirectory;
using testing_support::wideText;

// The widest directory name slot 8 holds: fifty capitals without a blank where a line could break.
std::string wideDirectory() {
    std::string name = wideText(50);
    for (char& c : name)
        if (c == ' ')
            c = '-';
    return name;
}

// A disk with the installer and one file of the product, in the program directory of the case.
void writeDisk(const ProgramDirectory& dir) {
    fs::create_directories(dir.path() / "disk1");
    fs::create_directories(dir.path() / "home");
    std::ofstream(dir.path() / "disk1" / "SETUP.EXE") << "the installer itself";
    std::ofstream(dir.path() / "disk1" / "TICKORAX.HLP") << "help";
}

// Sets environment variables for the length of a run and puts the old values back.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::vector<std::pair<std::string, std::string>> values) {
        for (auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The installer configured with the widest values of its text slots, run from the disk of the case: drive A:
// is the disk, C: the home directory, and the desktop menu goes into the program directory.
auto installer(std::vector<std::pair<char, std::string>> slots) {
    return [slots = std::move(slots)](const ProgramDirectory& dir, std::string_view script) {
        setup::SlotBlock block = setup::shippedSlotBlock();
        for (const auto& [slot, value] : slots)
            setup::writeSlotValue(block, slot, value);
        const ScopedEnvironment environment({
            {"TICKORA_DRIVES", "A=" + (dir.path() / "disk1").string() + ";C=" + (dir.path() / "home").string()},
            {"XDG_DATA_HOME", (dir.path() / "data").string()},
            {"XDG_CONFIG_HOME", (dir.path() / "config").string()},
        });
        setup::Installer program({dir.path() / "disk1" / "SETUP.EXE", true, block});
        const platform::FixedClock clock({17, 12, 2026});
        return testing_support::runOnScreen(program, script, clock);
    };
}

const bool registered = testing_support::registerFitCases({
    {"SETUP_directory", writeDisk, "", {}, {}, installer({{'5', wideText(100)}, {'8', wideDirectory()}})},
    // Two disks: after the first, the prompt for the second over the percentage bar.
    {"SETUP_disk", writeDisk, "click 1\n", {}, {}, installer({{'1', "02"}, {'9', wideText(97) + " &n"}})},
    {"SETUP_finished", writeDisk, "click 1\n", {}, {}, installer({{'4', wideText(100)}})},
    // A file copied into the widest proposed directory, which no script line can wait for: the shipped progress
    // text with its two paths over the bar.
    {"SETUP_copying", nullptr, "", setup::setupTemplate,
     [](platform::Dialog& box) {
         box.setText(setup::kStatusText,
                     "Setup kopiert \r\nvon: A:\\TICKORAX.HLP \r\nnach: C:\\" + wideDirectory() + "\\TICKORAX.HLP");
         box.setText(setup::kDirectoryField, "C:\\" + wideDirectory());
         box.setReadOnly(setup::kDirectoryField, true);
         box.show(platform::kIdOk, false);
         box.show(setup::kPercentageBar, true);
     }},
});

} // namespace
