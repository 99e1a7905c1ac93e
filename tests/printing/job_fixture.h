#pragma once
// A started job on the recording printer with the print state set up as a run at 300 pixels per inch
// leaves it, and the shipped print layout.

#include "core/persisted_settings.h"
#include "platform/headless/recording_printer.h"
#include "printing/page_model.h"
#include "printing/print_state.h"
#include "ui/program.h"

#include <gtest/gtest.h>

namespace printing {

class RecordingJob : public ::testing::Test {
public:
    static constexpr int kScale = 3;
    static constexpr int kCentimetre = 117;
    static constexpr int kLeftStart = 24;

protected:
    void SetUp() override {
        ui::program().settings = core::shippedSettings();
        job_ = printer_.open({});
        job_->startDocument("test");
        PrintState& state = printState();
        state = PrintState{};
        state.job = job_.get();
        state.scale = kScale;
        state.inchX = state.inchY = 300;
        state.centimetreX = state.centimetreY = centimetre(300);
        state.leftStart = kLeftStart;
        state.lineHeight = 7;
    }
    void TearDown() override { printState().job = nullptr; }

    platform::RecordingSurface& surface() { return dynamic_cast<platform::RecordingSurface&>(job_->surface()); }
    std::vector<platform::TextRecord> texts() { return surface().only<platform::TextRecord>(); }
    std::vector<platform::LineRecord> lines() { return surface().only<platform::LineRecord>(); }

    // The x where a text at `inches` from the left start lands with the shipped margins.
    static int xAt(double inches) { return kLeftStart + static_cast<int>(inches * 300) + kCentimetre; }

    platform::RecordingPrinter printer_;
    std::unique_ptr<platform::PrintJob> job_;
};

} // namespace printing
