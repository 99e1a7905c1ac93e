#pragma once
// Importing daily prices from a CSV file. Every value is read and checked with the rules of the price entry
// first (the century window, the largest price, a zero price is no price, the sign codes); then the new
// content of every price file it touches is formed in memory from the file's current content, each day's
// entry replaced in place or appended as storeDayPrice does; and only then are the files changed, together.

#include "core/data_dir.h"
#include "exchange/csv_shape.h"
#include "exchange/csv_text.h"
#include "exchange/csv_values.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

struct ImportOptions {
    // The position (Windows-1252) every row is for, in a file without a position column; empty: the file
    // names the positions.
    std::string position;
    // How numbers with one mark and three digits after it ("1.234") are read, when the user settled it.
    std::optional<NumberForm> numberForm = std::nullopt;
};

// Why a value is not stored. noPrice skips it; every other reason refuses it.
enum class IssueReason : std::uint8_t {
    noPrice,
    missingPosition,
    unknownPosition,
    ambiguousPosition,
    badDate,
    ambiguousDate,
    dateOutOfRange,
    badNumber,
    ambiguousNumber,
    negativePrice,
    priceTooLarge,
    unknownSign,
    unsafePriceFileName,
    unreadablePriceFile,
    priceFileFull,
};

constexpr bool refuses(IssueReason reason) {
    return reason != IssueReason::noPrice;
}

struct RowIssue {
    int line = 0;
    std::string column; // UTF-8; a file with a row per day: the header of the position's column
    std::string text;   // UTF-8; the text that is wrong (a name, a date, a number, a sign, a file name)
    IssueReason reason = IssueReason::noPrice;
    std::size_t values = 1; // values this line of the report stands for (an undefined position's rows)
};

enum class Verdict : std::uint8_t { pending, added, replaced, unchanged, skipped, refused };

// One of the first values of the file as the import reads it, for the preview.
struct PreviewRow {
    int line = 0;
    std::string date; // UTF-8: DD.MM.YYYY when it is a date, else the text
    std::string position;
    std::string price; // 123.45 when it is a price, else the text
    std::string sign;
    Verdict verdict = Verdict::pending;
    IssueReason reason = IssueReason::noPrice; // skipped and refused
};

struct ImportReport {
    Encoding encoding = Encoding::utf8;
    std::optional<CsvShape> shape;
    // A file that cannot be read at all (line 0: not a fault of a line, an undefined fixed position say);
    // nothing is stored then.
    std::optional<Malformed> fault;

    std::optional<NumberForm> numberForm; // how decimal marks were read; nothing when no number showed one
    bool mixedNumberForms = false;
    bool datesDotted = false;
    bool datesShortYear = false;
    bool datesIso = false;
    bool datesMonthFirst = false;
    bool datesDayFirstSlashed = false;

    std::size_t values = 0; // price values read (empty cells of a file with a row per day are none)
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t unchanged = 0; // the entry held that price and sign already
    std::size_t skipped = 0;
    std::size_t refused = 0;
    std::size_t rounded = 0; // good values whose price had decimals beyond the second
    std::vector<RowIssue> issues; // in line order; the first kListedIssues
    std::size_t unlistedIssues = 0;
    std::vector<PreviewRow> preview; // the first kPreviewRows values
    std::vector<std::string> changedFiles;
};

inline constexpr std::size_t kListedIssues = 100;
inline constexpr std::size_t kPreviewRows = 12;

struct PlannedFile {
    std::string name; // Windows-1252, as the position forms it
    std::string content;
};

struct ImportPlan {
    ImportReport report;
    std::vector<PlannedFile> files; // the price files whose content changes, with the good values applied
};

// Reads and checks the whole file and forms the new price files; changes nothing.
ImportPlan planImport(const core::DataDir& dir, std::string_view csvBytes, const ImportOptions& options);
// The same, reading the file row by row on one thread; planImport reads regular files in parts side by side
// (regular_import.h) and others so. For tests that compare the two ways.
ImportPlan planImportRowByRow(const core::DataDir& dir, std::string_view csvBytes, const ImportOptions& options);

enum class ImportOutcome {
    stored,              // every changed price file was written
    nothingToStore,      // no value changes a price file
    refusedValues,       // values were refused and the good ones were not to be stored alone: nothing changed
    notRead,             // the file could not be read (ImportReport::fault): nothing changed
    writeFailed,         // the price files could not be written: nothing changed
    completesAtNextStart // the write was interrupted after it was recorded; the next start completes it
};

// Writes the planned files in one change to several files: all of them or none, also across a crash.
// Without `keepGoodValues` nothing is written when a value was refused.
ImportOutcome commitImport(const core::DataDir& dir, const ImportPlan& plan, bool keepGoodValues);

} // namespace exchange
