#pragma once
// Printing through Qt: system printers (CUPS) and PDF files. Works without a window system: when the
// program runs without a Qt application (scripted runs), one for the offscreen platform is made on first use.

#include "platform/printer.h"

namespace platform::qt {

class QtPrinter : public Printer {
public:
    std::unique_ptr<PrintJob> open(const PrintRequest& request) override;
    std::vector<std::string> fontFaces() override;
};

} // namespace platform::qt
