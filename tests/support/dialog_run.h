#pragma once
// Runs the program's dialogs on the headless host with actions given by the test: each loop point of a
// modal dialog takes the next queued action. Message boxes are answered with OK and their texts kept.

#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/recording_surface.h"
#include "program_directory.h"
#include "shell/application.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class DialogRun : public testing::Test {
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

    ProgramDirectory dir;
    Driver driver;
    platform::FixedClock clock{{17, 12, 2026}};
    platform::HeadlessHost host{driver, clock};
};

} // namespace testing_support
