#pragma once
// Scripted runs of the whole program with the recording printer installed, and the texts of printed pages.

#include "platform/headless/recording_printer.h"
#include "printing/print_run.h"
#include "script_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace addresses::test {

using Texts = std::vector<platform::TextRecord>;

inline Texts pageTexts(const std::vector<platform::DrawRecord>& page) {
    Texts out;
    for (const auto& record : page)
        if (const auto* text = std::get_if<platform::TextRecord>(&record))
            out.push_back(*text);
    return out;
}

class RecordingPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("TICKORA_PRINTER");
        printing::installPrinter(&printer_);
    }
    void TearDown() override { printing::installPrinter(nullptr); }

    // Runs `script` past the start-up.
    testing_support::ScriptResult run(const std::string& script) {
        return testing_support::runScript(dir_, std::string(testing_support::kFreshStart) + script);
    }
    // The texts of the first page of the last job; nothing when no page came out.
    Texts lastPage() {
        if (printer_.jobs().empty() || printer_.jobs().back()->pages.empty())
            return {};
        return pageTexts(printer_.jobs().back()->pages.front());
    }

    testing_support::ProgramDirectory dir_;
    platform::RecordingPrinter printer_;
};

} // namespace addresses::test
