#pragma once
// Print runs through the Qt printer into PDF files, read back with the poppler tools.

#include "command_output.h"
#include "platform/qt/qt_printer.h"
#include "printing/print_run.h"
#include "script_fixture.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace testing_support {

// Without a profile entry, a variable or a system printer, jobs become PDF files in "Druck".
class PdfPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("TICKORA_PRINTER");
        printing::installPrinter(&printer_);
        printer_.fontFaces(); // makes the Qt application that the printer queries need
        // A machine with a default printer must not print on paper: send the jobs to the same place.
        if (!QPrinterInfo::defaultPrinter().isNull())
            ::setenv("TICKORA_PRINTER", ("pdf:" + (dir_.path() / "Druck").string()).c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TICKORA_PRINTER");
        printing::installPrinter(nullptr);
    }

    // The file named by the transcript's print line of `kind` with `pages` pages.
    static std::filesystem::path printedFile(const ScriptResult& result, int kind, int pages) {
        const std::regex line("print " + std::to_string(kind) + " \"[^\"]*\" pages=" + std::to_string(pages) +
                              " file=\"([^\"]+)\"");
        std::smatch match;
        if (!std::regex_search(result.transcript, match, line))
            return {};
        return match[1].str();
    }

    // The text of one page, laid out as printed.
    static std::string pageText(const std::filesystem::path& file, int page) {
        const std::string number = std::to_string(page);
        return commandOutput("pdftotext -f " + number + " -l " + number + " -layout '" + file.string() + "' -");
    }

    ProgramDirectory dir_;
    platform::qt::QtPrinter printer_;
};

} // namespace testing_support
