// Depot printouts through the whole program to PDF files.
#include "depot_fixture.h"
#include "script_fixture.h"

#include "platform/qt/qt_printer.h"
#include "printing/print_run.h"

#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace depots {
namespace {

using test::depot;
using test::depotBytes;
using testing_support::kFreshStart;
using testing_support::runScript;

std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

class DepotPrint : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TICKORA_PRINTER", ("pdf:" + (dir_.path() / "Druck").string()).c_str(), 1);
        printing::installPrinter(&printer_);
        printer_.fontFaces(); // makes the Qt application that the printer queries need
    }
    void TearDown() override {
        ::unsetenv("TICKORA_PRINTER");
        printing::installPrinter(nullptr);
    }

    // The text of each page of the file that the transcript's print line of `kind` names.
    std::vector<std::string> printedPages(const testing_support::ScriptResult& result, int kind) {
        const std::regex line("print " + std::to_string(kind) + " \"[^\"]*\" pages=([0-9]+) file=\"([^\"]+)\"");
        std::smatch match;
        if (!std::regex_search(result.transcript, match, line))
            return {};
        std::vector<std::string> pages;
        for (int page = 1; page <= std::stoi(match[1].str()); ++page)
            pages.push_back(commandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                          std::to_string(page) + " '" + match[2].str() + "' -"));
        return pages;
    }

    testing_support::ProgramDirectory dir_;
    platform::qt::QtPrinter printer_;
};

TEST_F(DepotPrint, OverviewHoldsThirteenDepotsAPage) {
    std::vector<DepotRecord> records;
    for (int i = 10; i < 24; ++i) {
        DepotRecord record = depot("D" + std::to_string(i), "Depot " + std::to_string(i), "BLZ " + std::to_string(i));
        core::setFieldText(record.holderName, "Name " + std::to_string(i), 1);
        records.push_back(record);
    }
    dir_.write("DEPDEF.000", depotBytes(records));
    const auto result = runScript(dir_, std::string(kFreshStart) + "menu 3010\nclick 146\nclick 110\ndump 111\n");
    const std::vector<std::string> pages = printedPages(result, 320);
    ASSERT_EQ(pages.size(), 2u) << result.transcript;
    for (const char* text : {"Depotübersicht", "Depot-Nummer", "Bank-Nummer", "Depot-Bezeichnung", "Depot-Vermerk",
                             "Anschrift", "D10", "BLZ 10", "Depot 10", "Name 10", "D22"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text << "\n" << pages[0];
    EXPECT_EQ(pages[0].find("D23"), std::string::npos);
    EXPECT_NE(pages[1].find("Depotübersicht"), std::string::npos);
    EXPECT_NE(pages[1].find("Depot 23"), std::string::npos) << pages[1];
    // Printing leaves the depot shown, and current, as it was.
    EXPECT_TRUE(result.contains(test::editLine(111, "D11"))) << result.transcript;
}

} // namespace
} // namespace depots
