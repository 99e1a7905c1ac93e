// The quote source and fetch dialogs with the widest texts they show (see support/dialog_fit.h).
#include "dialog_fit.h"
#include "script_fixture.h"

#include "platform/qt/qt_http.h"

#include <string>

namespace {

using testing_support::ProgramDirectory;
using testing_support::widePositionNames;

// Every position with a long address; the fetch dialog shows their states before a fetch.
void writeWideSources(const ProgramDirectory& dir) {
    testing_support::writeWidePositions(dir);
    std::string profile = "[Kursquellen]\r\n";
    for (const std::string& name : widePositionNames())
        profile += name + "=https://kurse.beispielbank.example/historie/" + name.substr(0, 8) +
                   ".csv?von={von_iso}&bis={bis_iso}&format=csv\r\n";
    dir.write("tickora.ini", profile);
}

// Sources on a port of this machine where nothing listens: every fetch fails with the reason shown whole.
void writeRefusingSources(const ProgramDirectory& dir) {
    static platform::qt::QtHttpClient client;
    platform::installHttpClient(&client);
    testing_support::writeWidePositions(dir);
    std::string profile = "[Kursquellen]\r\n";
    for (const std::string& name : widePositionNames())
        profile += name + "=http://127.0.0.1:1/" + name.substr(0, 8) + ".csv\r\n";
    dir.write("tickora.ini", profile);
}

const bool registered = testing_support::registerFitCases({
    {"KURSQUEL", writeWideSources,
     std::string(testing_support::kFreshStart) + "menu 6320\nselect 101 #1\ntype 102 ezb:JPY:100\n"},
    {"KURSABRF", writeWideSources, std::string(testing_support::kFreshStart) + "menu 6330\ncheck 102 on\n"},
    {"KURSABRF_failed", writeRefusingSources,
     std::string(testing_support::kFreshStart) + "menu 6330\nclick 1\nselect 101 #1\n"},
});

} // namespace
