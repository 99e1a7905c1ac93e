#pragma once
// A printer for tests: every job keeps its pages as recording surfaces.

#include "platform/headless/recording_surface.h"
#include "platform/printer.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct RecordedJob {
    PrintRequest request;
    std::string documentName;
    std::vector<std::vector<DrawRecord>> pages; // finished pages, then the page being drawn
    bool started = false;
    bool ended = false;
    bool aborted = false;
};

struct RecordingPrinterSettings {
    bool available = true;     // false: open() finds no printer
    bool startFails = false;   // startDocument fails
    Size pageSize{2400, 3300}; // a letter page at 300 pixels per inch
    Size resolution{300, 300};
    std::string deviceName = "Testdrucker";
    std::string port = "LPT1:";
    std::vector<std::string> faces{"Helv", "Roman", "Terminal"};
};

class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(RecordingPrinterSettings settings = {}) : settings_(std::move(settings)) {}

    std::unique_ptr<PrintJob> open(const PrintRequest& request) override;
    std::vector<std::string> fontFaces() override { return settings_.faces; }

    RecordingPrinterSettings& settings() { return settings_; }
    // Every job opened so far, oldest first.
    const std::vector<std::shared_ptr<RecordedJob>>& jobs() const { return jobs_; }

private:
    RecordingPrinterSettings settings_;
    std::vector<std::shared_ptr<RecordedJob>> jobs_;
};

} // namespace platform
