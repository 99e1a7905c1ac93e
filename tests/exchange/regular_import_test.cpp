// Regular files are planned in parts side by side; the plan must be the one reading them row by row makes.

#include "exchange/price_import.h"
#include "exchange/regular_import.h"

#include "exchange_records.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace exchange {
namespace {

// Everything a plan holds, one item a line, for a readable difference.
std::string describe(const ImportPlan& plan) {
    // Each optional part gets its lines only when it is present, so a plan that has a shape and
    // one that has none already differ in their text. The file contents go in whole, which makes
    // the comparison cover what would be written and not only the counts.
    std::ostringstream out;
    const ImportReport& r = plan.report;
    out << "encoding " << static_cast<int>(r.encoding) << "\n";
    if (r.shape) {
        out << "separator " << r.shape->separator << " layout " << static_cast<int>(r.shape->layout) << " header line "
            << r.shape->headerLine << " fixed " << r.shape->fixedPosition << "\n";
        for (const Column& column : r.shape->columns)
            out << "column " << column.header << " " << static_cast<int>(column.role) << " " << column.priceColumn
                << "\n";
    }
    if (r.fault)
        out << "fault " << r.fault->line << " " << r.fault->reason << "\n";
    // An unset number form is printed as -1, so that it still takes its place in the line.
    out << "number form " << (r.numberForm ? static_cast<int>(*r.numberForm) : -1) << " mixed " << r.mixedNumberForms
        << " dates " << r.datesDotted << r.datesShortYear << r.datesIso << "\n";
    out << "values " << r.values << " added " << r.added << " replaced " << r.replaced << " unchanged " << r.unchanged
        << " skipped " << r.skipped << " refused " << r.refused << " unlisted " << r.unlistedIssues << "\n";
    for (const RowIssue& issue : r.issues)
        out << "issue " << issue.line << " " << issue.column << " " << issue.text << " "
            << static_cast<int>(issue.reason) << " " << issue.values << "\n";
    for (const PreviewRow& row : r.preview)
        out << "preview " << row.line << " " << row.date << " " << row.position << " " << row.price << " " << row.sign
            << " " << static_cast<int>(row.verdict) << " " << static_cast<int>(row.reason) << "\n";
    for (const std::string& file : r.changedFiles)
        out << "changed " << file << "\n";
    for (const PlannedFile& file : plan.files)
        out << "file " << file.name << " " << file.content << "\n";
    return out.str();
}

// A CSV text of a row per position and day in one of the forms banks and brokers write, sometimes with a row
// the step-by-step reading skips or refuses, or with text it reads differently.
class RandomCsv {
public:
    explicit RandomCsv(std::mt19937& random) : random_(random) {}

    // The round number fixes what must turn up for certain, and the generator draws the rest.
    // Every seventh round has no name column, every fifth has 6000 rows, and only odd rounds may
    // hold spoiled rows. Round 70 is thus a long regular file for one position, round 35 a long
    // one for one position that may be spoiled.
    std::string text(int round) {
        const bool german = chance(2);
        // Tab is drawn one time in six whatever the number form. Otherwise the separator follows
        // the form, which keeps a German decimal comma from splitting its own field.
        separator_ = chance(6) ? '\t' : german ? ';' : ',';
        const char* breakText = chance(5) ? "\r\n" : chance(8) ? "\r" : "\n";
        const bool signs = chance(2);
        const bool named = round % 7 != 0; // else the file is for the position chosen
        std::string csv = chance(6) ? "\xEF\xBB\xBF" : "";
        csv += field("Datum") + (named ? separator_ + field(chance(5) ? "K\xC3\xBCrzel" : "Name") : "") + separator_ +
               (chance(5) ? field("Volumen") + separator_ : "") + field("Kurs") +
               (signs ? separator_ + field("Zeichen") : "") + breakText;
        const int rows = round % 5 == 0 ? 6000 : 1 + static_cast<int>(random_() % 300);
        // Date, name and price make three, the optional columns add one each and a missing name
        // takes one off: two at the least, five at the most. At this point csv holds just the
        // header. The count must match the fields pushed for each row below, since spoil() builds
        // its short and blank rows from it.
        const std::size_t columns = 3 + (csv.find("Volumen") != std::string::npos) + signs - !named;
        const bool regular = round % 2 == 0;
        int day = 1;
        int month = 1 + static_cast<int>(random_() % 12);
        int year = 1995 + static_cast<int>(random_() % 10);
        const int dateForm = static_cast<int>(random_() % 3);
        for (int row = 0; row < rows; ++row) {
            // One row in eight keeps the day before it, so a position can meet the same day twice.
            // Months end at 28, which makes every generated date a real one, in February too.
            if (!chance(8) && ++day > 28) { // else the day again
                day = 1;
                if (++month > 12)
                    month = 1, ++year;
            }
            if (chance(200))
                csv += breakText; // an empty line
            std::vector<std::string> fields;
            fields.push_back(date(day, month, year, dateForm));
            if (named)
                fields.push_back(kNames[random_() % kNames.size()]);
            if (csv.find("Volumen") != std::string::npos)
                fields.push_back(std::to_string(random_() % 10000));
            // The amount is in hundredths and starts at 1, so a price of zero comes only from
            // spoil(). The wider range reaches 20000.00, the usual one 1000.00.
            fields.push_back(price(german, chance(3) ? 1 + random_() % 2000000 : 1 + random_() % 100000));
            if (signs)
                fields.push_back(kSigns[random_() % kSigns.size()]);
            if (!regular && chance(60))
                spoil(fields, columns);
            std::string line;
            // One field in forty gets a blank on either side. The blanks stand outside any quotes
            // that price() has put around the text.
            for (std::size_t i = 0; i < fields.size(); ++i)
                line += (i > 0 ? std::string(1, separator_) : "") + (chance(40) ? " " + fields[i] + " " : fields[i]);
            csv += line;
            // The last row goes without a line break half the time, so the end of the text must
            // close a row as well.
            if (row + 1 < rows || chance(2))
                csv += breakText;
        }
        return csv;
    }

    // Besides the names laid out in SetUp there are lower-case spellings and file names such as
    // GAMMAFFF.AKI, so rows written differently may mean one position.
    static inline const std::vector<std::string> kNames = {"ALPHA", "alpha", "BETA ST", "BETAFSTF", "GAMMA",
                                                           "GAMMAFFF.AKI", "DELTA", "delta"};

private:
    // True one time in oneIn on average, at the cost of one draw; oneIn must be above zero.
    bool chance(int oneIn) { return random_() % static_cast<unsigned>(oneIn) == 0; }

    std::string field(const std::string& text) { return chance(8) ? "\"" + text + "\"" : text; }

    // Holds for 0 to 99 only: 7 gives "07", and the year 2004 cut to 4 gives "04".
    static std::string two(int value) { return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)}; }

    static std::string date(int day, int month, int year, int form) {
        switch (form) {
        case 0:
            return two(day) + "." + two(month) + "." + std::to_string(year);
        case 1:
            return two(day) + "." + two(month) + "." + two(year % 100);
        default:
            return std::to_string(year) + "-" + two(month) + "-" + two(day);
        }
    }

    // German 1.234,56 or English 1,234.56 (thousands marks now and then), one or two decimals.
    std::string price(bool german, unsigned long hundredths) {
        std::string whole = std::to_string(hundredths / 100);
        // Marks go in from the right, and the signed index ends the loop at once for three digits
        // or fewer. German 123456 hundredths give "1234", then "1.234", and "1.234,56" once the
        // decimals follow. No marks are set where they would be the separator, as in an English
        // file with commas.
        if (chance(2) && separator_ != (german ? '.' : ','))
            for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
                whole.insert(static_cast<std::size_t>(at), 1, german ? '.' : ',');
        std::string text = whole + (german ? "," : ".") + two(static_cast<int>(hundredths % 100));
        // Takes off one zero at most: "12,50" becomes "12,5" and "12,00" becomes "12,0", so a
        // decimal digit is left in any case.
        if (chance(6) && text.back() == '0')
            text.pop_back();
        if (separator_ == (german ? ',' : '.') || text.find(separator_) != std::string::npos)
            text = "\"" + text + "\"";
        return text;
    }

    // What the step-by-step reading does not take as it stands.
    void spoil(std::vector<std::string>& fields, std::size_t columns) {
        // These go in without regard to the separator. In a comma file "-5,00" therefore also
        // makes the row one field longer, while the quoted "a;b" stays one field in a semicolon
        // file only if the quotes are heeded.
        static const std::vector<std::string> kSpoiled = {"",      "UNKNOWN", "32.13.1999", "0",  "1.234", "-5,00",
                                                          "1234567,00", "ex", "\"a;b\"", "M\xFCnchen", "31.02.2001"};
        // Either one field gets a wrong text, or the row loses its last field, or it keeps its
        // full width with nothing in it.
        switch (random_() % 3) {
        case 0:
            fields[random_() % fields.size()] = kSpoiled[random_() % kSpoiled.size()];
            break;
        case 1:
            fields.resize(columns - 1);
            break;
        default:
            fields.assign(columns, "");
            break;
        }
    }

    static inline const std::vector<std::string> kSigns = {"", "b", "G", "OS", " "};
    // A reference, because the test builds a new RandomCsv each round: a copy would start from the
    // same state every time and draw the same numbers again.
    std::mt19937& random_;
    char separator_ = ';';
};

class RegularImportTest : public TempDirTest {
protected:
    void SetUp() override {
        // BETA ST and DELTA are defined but have no price file, whereas ALPHA and GAMMA have one,
        // so both situations occur among the names drawn.
        lay({{"aktdef.000", test::positionFile({position("ALPHA", "AKT Aktie"), position("BETA ST", "AKT Aktie"),
                                                position("GAMMA", "AKI Aktienindex"), position("DELTA", "FON Fonds")})},
             {"ALPHAFFF.AKT", test::entry("010195", "00001000", "G ") + test::entry("020195", "00001100")},
             // a partial entry at the end, and days the files hold already
             {"GAMMAFFF.AKI", test::entry("030396", "00002000") + "0403"}});
    }
};

TEST_F(RegularImportTest, PlansWhatReadingRowByRowPlans) {
    // The seed is fixed so that a failing round comes back on the next run.
    std::mt19937 random(23);
    int regularPlans = 0;
    for (int round = 0; round < 160; ++round) {
        const std::string csv = RandomCsv(random).text(round);
        // Must use the same modulus as text(): the rounds without a name column are those that
        // need the position from the options.
        const ImportOptions options{round % 7 == 0 ? "GAMMA" : ""};
        // A file can have 6000 rows, so a failure shows only the start of it.
        SCOPED_TRACE(testing::Message() << "round " << round << ":\n" << csv.substr(0, 300));
        // Adds one when a plan comes back. The call is made only for this count; the comparison
        // below goes through planImport.
        regularPlans += planRegularImport(dir(), csv, options).has_value();
        EXPECT_EQ(describe(planImport(dir(), csv, options)), describe(planImportRowByRow(dir(), csv, options)));
    }
    // most files without spoiled rows must have been planned in parts
    EXPECT_GT(regularPlans, 40);
}

} // namespace
} // namespace exchange
