/*
 * Runs the program through scripts that print addresses and payment forms, then reads the
 * resulting PDF files back. The print number finds each file in the script's result, and its page
 * text or the corner of a single word is compared with what was stored or typed. The text checks
 * show that umlauts survive the way to paper, the corners that form texts land where the layout
 * and the chosen offsets put them. The corner check needs pdftotext to be callable from the shell.
 */
#include "addresses/address_file.h"
#include "pdf_run.h"
#include "records.h"

#include <optional>
#include <regex>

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
    // The click on 102 marks the addresses; without it the print would have no pages. Labels and
    // full information come from the same dialog, so `click 2` leaves it only after both prints,
    // and the overview list follows from menu 3520.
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
    // The pick lists on screen part their columns with a tab and a bar. On paper position alone
    // parts them, so no bar may appear.
    EXPECT_EQ(overview.find('|'), std::string::npos) << overview;
}

// The top left corner of `word` in points, as pdftotext places it; nothing when the page lacks it.
std::optional<std::pair<double, double>> wordCorner(const std::filesystem::path& file, const std::string& word) {
    const std::string boxes = testing_support::commandOutput("pdftotext -bbox '" + file.string() + "' -");
    // The word goes in as pattern text, so the dot of 1.234,56 matches any character. pdftotext
    // boxes each blank-separated word on its own, so `word` must not hold a blank. The first match
    // in the file counts.
    const std::regex line(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>)re" + word + "</word>");
    std::smatch match;
    if (!std::regex_search(boxes, match, line))
        return std::nullopt;
    return std::pair{std::stod(match[1].str()), std::stod(match[2].str())};
}

TEST_F(AddressPdf, PaymentFormsLandAtTheirPlaces) {
    const auto result = runScript(dir_, std::string(kFreshStart) +
                                            "menu 6050\ntype 101 Empfänger\ntype 102 70150000\ntype 105 1.234,56\n"
                                            "type 109 123456789012345\nselect 125 1.5\nselect 127 0.5\nclick 126\n"
                                            "click 116\ndump 101\nclick 2\n"
                                            "menu 6060\ntype 101 Empfänger\ntype 108 Zahler,\ntype 115 80331 Ort, Weg\n"
                                            "click 116\ndump 101\n");
    const auto transfer = printedFile(result, 453, 1);
    const auto cashOnDelivery = printedFile(result, 454, 1);
    ASSERT_FALSE(transfer.empty() || cashOnDelivery.empty()) << result.transcript;
    // A place on paper in points: the printer's unprintable edge (6.35 mm), the margin's centimetre unit, and
    // the form's place and offset in tenths of that unit (a unit is 117 pixels at 300 pixels per inch).
    const auto points = [](int tenths) { return 18.0 + (117 + tenths * 117 / 10) * 72.0 / 300; };
    // The transfer form carries the selected offsets 1.5 and 0.5, hence + 15 and + 5 tenths; the
    // other form got none and keeps its bare places. Column 8 + 15 = 23 gives 23 * 117 / 10 = 269
    // pixels, 386 with the margin, and 18 + 386 * 0.24 = 110.64 points.
    const struct {
        std::filesystem::path file;
        const char* word;
        int column, row;
    } cases[] = {
        {transfer, "Empfänger", 8 + 15, 10 + 5}, {transfer, "70150000", 105 + 15, 19 + 5},
        {transfer, "1.234,56", 84 + 15, 37 + 5}, {transfer, "123456789012345", 8 + 15, 70 + 5},
        {cashOnDelivery, "Empfänger", 8, 10},    {cashOnDelivery, "Zahler,", 8, 62},
    };
    for (const auto& c : cases) {
        const auto corner = wordCorner(c.file, c.word);
        ASSERT_TRUE(corner) << c.word << "\n" << pageText(c.file, 1);
        // One pixel is 0.24 points, so a tolerance of 0.5 leaves room for two pixels of rounding.
        EXPECT_NEAR(corner->first, points(c.column), 0.5) << c.word;
        EXPECT_NEAR(corner->second, points(c.row), 0.5) << c.word;
    }
    EXPECT_NE(pageText(cashOnDelivery, 1).find("Zahler, 80331 Ort, Weg"), std::string::npos);
}

} // namespace
} // namespace addresses
