#pragma once
// Shared pieces of the position dialog tests: file bytes, transcript lines and a host that runs one dialog
// with actions given by the test.

#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/transcript.h"
#include "positions/position_file.h"
#include "resources/string_table.h"
#include "script_fixture.h"
#include "shell/application.h"
#include "ui/dialog_services.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace positions::test {

// A price entry: six-character date, eight-digit price, two-character sign.
inline std::string entry(const char* date, const char* price = "00001000", const char* sign = "  ") {
    return std::string(date) + price + sign;
}

inline std::string positionBytes(const std::vector<PositionRecord>& records) {
    std::string bytes;
    for (const PositionRecord& record : records) {
        std::array<char, kPositionRecordSize> raw{};
        encodePosition(record, raw);
        bytes.append(raw.data(), raw.size());
    }
    return bytes;
}

inline std::string warningLine(std::string_view text) {
    return platform::boxLine(platform::BoxIcon::Warning, ui::kWarningCaption, text, platform::BoxResult::Ok);
}
inline std::string warningLine(int id) {
    return warningLine(resources::loadString(id));
}
inline std::string informationLine(std::string_view text) {
    return platform::boxLine(platform::BoxIcon::Information, ui::kInformationCaption, text, platform::BoxResult::Ok);
}
inline std::string informationLine(int id) {
    return informationLine(resources::loadString(id));
}
inline std::string questionLine(bool ok) {
    return platform::boxLine(platform::BoxIcon::Question, ui::kQuestionCaption, resources::loadString(501),
                             ok ? platform::BoxResult::Ok : platform::BoxResult::Cancel);
}

// Runs dialogs on the headless host; each loop point of a dialog takes the next queued action.
class DialogTest : public testing::Test {
protected:
    struct Driver : platform::InputDriver {
        std::deque<std::function<void(platform::Dialog&)>> actions;
        std::vector<std::string> boxes;
        bool step(platform::Dialog* active, platform::MainWindow*) override {
            if (!active || actions.empty())
                return false;
            auto action = std::move(actions.front());
            actions.pop_front();
            action(*active);
            return true;
        }
        void pump(platform::Dialog&) override {}
        platform::BoxResult answer(platform::BoxIcon, std::string_view, std::string_view text,
                                   platform::BoxButtons) override {
            boxes.emplace_back(text);
            return platform::BoxResult::Ok;
        }
        void opened(const platform::Dialog&) override {}
        void ended(const platform::Dialog&, int) override {}
        void transcript(std::string_view) override {}
    };

    void SetUp() override { shell::initialiseProgram(host, core::DataDir(dir.path())); }

    void then(std::function<void(platform::Dialog&)> action) { driver.actions.push_back(std::move(action)); }

    // The texts the dialog paints (frame, header band), in order.
    static std::vector<std::string> paintedTexts(platform::Dialog& dialog) {
        platform::RecordingSurface surface;
        dialog.paint(surface);
        std::vector<std::string> texts;
        for (const auto& text : surface.only<platform::TextRecord>())
            texts.push_back(text.text);
        return texts;
    }

    testing_support::ProgramDirectory dir;
    Driver driver;
    platform::FixedClock clock{{17, 12, 2026}};
    platform::HeadlessHost host{driver, clock};
};

} // namespace positions::test
