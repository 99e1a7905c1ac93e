#pragma once
// What the program needs of a printer: jobs of pages drawn on a Surface, the printer's name and
// resolution for the print run, and the installed font faces for the print layout dialog.

#include "platform/surface.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where a job goes, as the program chose it from its profile and environment.
struct PrinterTarget {
    enum class Kind {
        named,         // the system printer `name`
        pdfDirectory,  // PDF files in `directory`
        systemDefault, // the system's default printer; PDF files in the fallback directory without one
    };
    Kind kind = Kind::systemDefault;
    std::string name;
    std::filesystem::path directory;
    std::string port; // shown in the abort box; empty: the printer service names one
};

struct PrintRequest {
    PrinterTarget target;
    std::filesystem::path fallbackDirectory; // PDF files when the system has no default printer
    std::string fileStem;                    // name of a PDF file without ".pdf"
};

// One print job. Pages are drawn on surface() between startDocument and endDocument; newFrame ends the
// current page. Destroying a job that was started but neither ended nor aborted aborts it.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    virtual std::string deviceName() const = 0;
    virtual std::string port() const = 0;
    virtual Size pageSize() const = 0;   // printable area in printer pixels
    virtual Size resolution() const = 0; // printer pixels per inch
    // Metrics of the printer's default font, before the document starts.
    virtual TextMetrics defaultFontMetrics() = 0;

    virtual bool startDocument(std::string_view documentName) = 0;
    virtual Surface& surface() = 0;
    virtual void newFrame() = 0;
    // False when the output could not be completed (then nothing is left behind).
    virtual bool endDocument() = 0;
    // Drops everything: no page of the job is printed and no file remains.
    virtual void abortDocument() = 0;

    virtual int pageCount() const = 0;
    // The file written (PDF jobs), empty for a printer.
    virtual std::filesystem::path outputFile() const = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // nullptr when the target printer does not exist or cannot be used.
    virtual std::unique_ptr<PrintJob> open(const PrintRequest& request) = 0;
    // The installed font faces, each once.
    virtual std::vector<std::string> fontFaces() = 0;
};

} // namespace platform
