/*
 * Stands in for a printer by keeping what is drawn in memory. RecordingPrinter::open creates a
 * RecordedJob, which the printer and the RecordingJob share, so its pages and flags stay readable
 * after the job is destroyed. Drawing goes to one surface, and newFrame moves its records into the
 * shared pages.
 */
#include "platform/headless/recording_printer.h"

namespace platform {
namespace {

class RecordingJob : public PrintJob {
public:
    RecordingJob(const RecordingPrinterSettings& settings, std::shared_ptr<RecordedJob> job)
        : settings_(settings), job_(std::move(job)), surface_(settings.pageSize, settings.resolution) {}

    ~RecordingJob() override {
        // A job dropped between start and end counts as aborted and loses its pages; one that
        // never started keeps its flags unset.
        if (job_->started && !job_->ended && !job_->aborted)
            abortDocument();
    }

    std::string deviceName() const override { return settings_.deviceName; }
    std::string port() const override { return settings_.port; }
    Size pageSize() const override { return settings_.pageSize; }
    Size resolution() const override { return settings_.resolution; }
    // Measured on a fresh surface, so a font selected on surface_ has no influence.
    TextMetrics defaultFontMetrics() override { return RecordingSurface(settings_.pageSize).textMetrics(); }

    bool startDocument(std::string_view documentName) override {
        if (settings_.startFails)
            return false;
        job_->documentName = documentName;
        job_->started = true;
        return true;
    }
    Surface& surface() override { return surface_; }
    // A page on which nothing was drawn does not come out, as on paper.
    void newFrame() override {
        if (surface_.records().empty())
            return;
        // The records are copied before clear() empties them. The selected font, pen and colours
        // stay in force on the next page.
        job_->pages.push_back(surface_.records());
        surface_.clear();
    }
    bool endDocument() override {
        // Files the last page, which would otherwise be missing from the job; an empty one adds
        // nothing.
        newFrame();
        job_->ended = true;
        return true;
    }
    void abortDocument() override {
        job_->pages.clear();
        surface_.clear();
        job_->aborted = true;
    }
    int pageCount() const override { return static_cast<int>(job_->pages.size()); }
    std::filesystem::path outputFile() const override { return {}; }

private:
    // A copy: changes made through RecordingPrinter::settings() reach only jobs opened afterwards.
    RecordingPrinterSettings settings_;
    std::shared_ptr<RecordedJob> job_;
    RecordingSurface surface_;
};

} // namespace

std::unique_ptr<PrintJob> RecordingPrinter::open(const PrintRequest& request) {
    if (!settings_.available)
        return nullptr;
    auto job = std::make_shared<RecordedJob>();
    job->request = request;
    // Listed before any start, so a job whose startDocument fails still appears in jobs().
    jobs_.push_back(job);
    return std::make_unique<RecordingJob>(settings_, job);
}

} // namespace platform
