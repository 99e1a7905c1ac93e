#include "addresses/address_file.h"
#include "pdf_run.h"
#include "records.h"

namespace addresses {
namespace {

using testing_support::kFreshStart;
using testing_support::runScript;

class AddressPdf : public testing_support::PdfPrint {};

TEST_F(AddressPdf, LabelsOverviewAndFullInformation) {
    AddressRecord first = test::address("Müller & Söhne", "80331", "München", "Hauptstraße 5");
    first.setText(Field::zusatz1, core::toCp1252("z. Hd. Frau Weiß"));
    first.setText(Field::land, "Deutschland");
    dir_.write(kAddressFileName, test::fileOf({first, test::address("Schulze", "20095", "Hamburg", "Allee 3")}));
    const auto result =
        runScript(dir_, std::string(kFreshStart) + "menu 3530\nclick 102\nclick 104\ndump 101\nclick 108\ndump 101\n"
                                                   "click 2\nmenu 3520\nclick 105\ndump 106\nclick 2\n");

    const auto labels = printedFile(result, 506, 1);
    ASSERT_FALSE(labels.empty()) << result.transcript;
    const std::string sheet = pageText(labels, 1);
    for (const char* expected : {"Müller & Söhne", "z. Hd. Frau Weiß", "Hauptstraße 5", "80331 München", "Deutschland",
                                 "Schulze", "20095 Hamburg"})
        EXPECT_NE(sheet.find(expected), std::string::npos) << expected << "\n" << sheet;
    EXPECT_LT(sheet.find("Deutschland"), sheet.find("Schulze")) << sheet; // the second label below the first

    const auto pages = printedFile(result, 501, 2);
    ASSERT_FALSE(pages.empty()) << result.transcript;
    const std::string page = pageText(pages, 1);
    for (const char* expected : {"Anschrift", "Name:", "Müller & Söhne", "Land:", "Deutschland", "Bankverbindung"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;

    const auto list = printedFile(result, 502, 1);
    ASSERT_FALSE(list.empty()) << result.transcript;
    const std::string overview = pageText(list, 1);
    for (const char* expected : {"Adressenübersicht", "Name/ Fa.", "Plz/ Ort", "Straße/ Nr.", "Müller & Söhne",
                                 "80331 München", "Hauptstraße 5", "Schulze", "Allee 3"})
        EXPECT_NE(overview.find(expected), std::string::npos) << expected << "\n" << overview;
    EXPECT_EQ(overview.find('|'), std::string::npos) << overview;
}

} // namespace
} // namespace addresses
