/*
 * Turns the bytes of a price CSV into a plan of new price file contents plus a report, and later
 * writes such a plan. Planning hands the file to the regular import first and falls back to
 * reading row by row. There the text is checked and its shape detected, then a Planner walks the
 * rows, sending each value through parsing, entry forming and the draft of its price file. A
 * Planner may give up midway because the reading of ambiguous numbers must be settled first; it is
 * then discarded and a new one starts from the header. Only the commit step changes price files,
 * and it works solely from the finished plan.
 */
#include "exchange/price_import.h"

#include "core/century.h"
#include "core/cp1252.h"
#include "core/file_change.h"
#include "core/file_io.h"
#include "core/file_status.h"
#include "core/fixed_text.h"
#include "exchange/csv_reader.h"
#include "exchange/position_lookup.h"
#include "exchange/price_file_draft.h"
#include "exchange/regular_import.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace exchange {
namespace {

using positions::kPriceEntrySize;
using Entry = std::array<char, kPriceEntrySize>;

// Serves two tables: a position that has no group yet, and a grouped issue that found no room in
// the report's list.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// The most characters of a text the report keeps: the messages show fewer, and a cell may hold megabytes.
constexpr std::size_t kKeptCharacters = 200;

// How ambiguous numbers ("1.234") are read: by the form the file's other numbers show, as found while
// reading; by a form settled beforehand; or not at all.
struct FormChoice {
    // With undecidable, each ambiguous number that gets as far as the choice of form is refused as
    // ambiguousNumber, while numbers that show their own form are still read.
    enum class Kind { fromEvidence, given, undecidable };
    Kind kind = Kind::fromEvidence;
    NumberForm form = NumberForm::german;
};

// A price file the import changes, once it is opened: the reason when it takes no values.
struct Group {
    PriceFileDraft draft;
    // Set at the first value that reaches the file, whether or not opening succeeds, so the file
    // is read at most once per run.
    bool opened = false;
    std::optional<IssueReason> refusal;
};

enum class SlashOrder { monthFirst, dayFirst, unknown };

// The order of the slashed dates in the file's date column.
SlashOrder scanSlashOrder(std::string_view text, const CsvShape& shape) {
    const std::size_t dateColumn = columnOf(shape, ColumnRole::date);
    CsvReader reader(text, shape.separator);
    // Skips the header. The text handed in must therefore begin at the header line, not at lines
    // before it.
    reader.next();
    bool monthFirst = false;
    bool dayFirst = false;
    while (reader.next()) {
        const auto fields = reader.fields();
        // Rows are not checked for width here, so a short row may lack the date column; run
        // reports such a row itself.
        if (dateColumn >= fields.size())
            continue;
        if (const auto date = parseSlashedDate(withoutBlanks(fields[dateColumn]))) {
            // 03/25/2024 speaks for the month first, 25/03/2024 for the day first, and 03/04/2024
            // for neither.
            monthFirst = monthFirst || date->second > 12;
            dayFirst = dayFirst || date->first > 12;
        }
    }
    // Equal flags mean that no date settled the order or that dates contradict each other; both
    // leave it unknown.
    if (monthFirst != dayFirst)
        return monthFirst ? SlashOrder::monthFirst : SlashOrder::dayFirst;
    return SlashOrder::unknown;
}

// Why a run is started again: an ambiguous number met before any number showed the file's form, or one
// read in a file that turned out to mix both forms.
enum class Restart { none, formNeeded, mixedForms };

// One attempt at the whole file, good for a single call of run, which moves the plan out. It keeps
// references and views to the directory, the text and the records, so these must outlive it.
class Planner {
public:
    // `read` holds what is known of the file before its rows: its character set and shape.
    Planner(const core::DataDir& dir, std::string_view text, const ImportReport& read,
            const std::vector<positions::PositionRecord>& records, int fixedPosition, FormChoice choice)
        : dir_(dir), text_(text), shape_(*read.shape), records_(records), fixedPosition_(fixedPosition),
          choice_(choice), lookup_(records), groupOfPosition_(records.size(), kNone) {
        // Counters and lists start from the report as it stood before the rows, so nothing counted
        // in an abandoned attempt carries over.
        plan_.report = read;
    }

    // The plan, or a reason to run again with the number form settled.
    Restart run(ImportPlan& plan);

private:
    void resolveColumns();
    void readPerPositionRow(std::span<const std::string_view> fields, int line);
    void readPerDayRow(std::span<const std::string_view> fields, int line);
    void takeValue(int line, int position, const core::CalendarDay& day, std::string_view dateText,
                   std::string_view priceText, std::string_view signText, std::string_view column);
    // Replaces or appends the entry; the reason when the file refuses it.
    Verdict apply(std::size_t group, const core::CalendarDay& day, const Entry& entry, int line, IssueReason& refusal);
    std::optional<core::CalendarDay> readDate(std::string_view text, IssueReason& reason);
    std::optional<ParsedDate> readSlashedDate(std::string_view text, IssueReason& reason);
    std::size_t groupOf(int position);
    std::string_view positionName(int position) const;
    void issue(int line, IssueReason reason, std::string_view text, std::string_view column, std::size_t values = 1);
    void preview(int line, std::string_view date, std::string_view position, std::string_view price,
                 std::string_view sign, Verdict verdict, IssueReason reason = IssueReason::noPrice);
    void finish();
    ImportReport& report() { return plan_.report; }

    const core::DataDir& dir_;
    std::string_view text_;
    CsvShape shape_;
    const std::vector<positions::PositionRecord>& records_;
    // Used only when the file has no position column; otherwise each row's own name decides.
    int fixedPosition_;
    FormChoice choice_;
    PositionLookup lookup_;
    ImportPlan plan_;
    // Set by takeValue deep inside a row. The row readers and run must stop once it is set, as the
    // value at hand was neither stored nor reported.
    Restart restart_ = Restart::none;

    // These initialisers read shape_, so they must stay declared after it: members are initialised
    // in order of declaration.
    const std::size_t dateColumn_ = columnOf(shape_, ColumnRole::date);
    const std::size_t nameColumn_ = columnOf(shape_, ColumnRole::position);
    const std::size_t priceColumn_ = columnOf(shape_, ColumnRole::price);
    const std::size_t signColumn_ = columnOf(shape_, ColumnRole::sign);
    std::vector<int> columnPosition_; // a row per day: the position of each price column
    std::vector<int> signColumnOf_;   // a row per day: the sign column of each price column, or -1

    // Index into groups_ for each position record, kNone until the position's first good value.
    std::vector<std::size_t> groupOfPosition_;
    std::unordered_map<std::string, std::size_t> groupOfFile_;
    std::vector<Group> groups_;
    // The form shown by the first accepted number that leaves no doubt; ambiguous numbers never
    // set it.
    std::optional<NumberForm> evidence_;
    // Empty until the first slashed date needs it, as finding the order takes a pass over the
    // whole text.
    std::optional<SlashOrder> slashOrder_;
    bool mixedForms_ = false;
    // How many ambiguous numbers were given a reading. Only these make a mix of forms a reason to
    // start again.
    std::size_t ambiguousRead_ = 0;
    // Issues that stand for many values (an undefined position, a price file that takes none): one line each.
    std::map<std::pair<IssueReason, std::string>, std::size_t> groupedIssues_;
};

// Expects a valid record index, not one of the negative lookup results. The group is remembered
// per position, so the file name is formed once for each.
std::size_t Planner::groupOf(int position) {
    std::size_t& group = groupOfPosition_[static_cast<std::size_t>(position)];
    if (group != kNone)
        return group;
    const std::string fileName = positions::priceFileName(records_[static_cast<std::size_t>(position)]);
    // Files are found without regard to case: two positions whose file names differ only so share a file.
    const auto [it, added] = groupOfFile_.emplace(fileKey(fileName), groups_.size());
    if (added)
        groups_.push_back({PriceFileDraft(fileName), false, std::nullopt});
    group = it->second;
    return group;
}

std::string_view Planner::positionName(int position) const {
    return position >= 0 ? core::fieldText(records_[static_cast<std::size_t>(position)].name) : std::string_view{};
}

// Every refused or skipped value is counted here, before any decision about listing, so the totals
// stay complete when the list is full or the issue is merged into an earlier line.
void Planner::issue(int line, IssueReason reason, std::string_view text, std::string_view column, std::size_t values) {
    (refuses(reason) ? report().refused : report().skipped) += values;
    // These reasons concern a name or a file rather than one row, so repeats with the same text
    // are merged into one line that keeps the line number of the first.
    const bool grouped = reason == IssueReason::unknownPosition || reason == IssueReason::ambiguousPosition ||
                         reason == IssueReason::unsafePriceFileName || reason == IssueReason::unreadablePriceFile ||
                         reason == IssueReason::priceFileFull;
    if (grouped) {
        const auto [it, added] = groupedIssues_.emplace(std::make_pair(reason, std::string(text)), kNone);
        if (!added) {
            // If the first occurrence came after the list was full, repeats change only the
            // totals. An undefined name met three times then adds three to refused but one to
            // unlistedIssues.
            if (it->second != kNone)
                report().issues[it->second].values += values;
            return;
        }
        // Records the index the push below will use. It stays valid only while the list keeps its
        // order, which is why sorting waits for finish.
        if (report().issues.size() < kListedIssues)
            it->second = report().issues.size();
    }
    if (report().issues.size() >= kListedIssues) {
        ++report().unlistedIssues;
        return;
    }
    // The cut comes before the conversion to UTF-8, so it cannot split a multi-byte character that
    // the conversion produces.
    report().issues.push_back({line, core::toUtf8(column.substr(0, kKeptCharacters)),
                               core::toUtf8(text.substr(0, kKeptCharacters)), reason, values});
}

void Planner::preview(int line, std::string_view date, std::string_view position, std::string_view price,
                      std::string_view sign, Verdict verdict, IssueReason reason) {
    if (report().preview.size() < kPreviewRows)
        report().preview.push_back({line, core::toUtf8(date.substr(0, kKeptCharacters)),
                                    core::toUtf8(position.substr(0, kKeptCharacters)),
                                    core::toUtf8(price.substr(0, kKeptCharacters)),
                                    core::toUtf8(sign.substr(0, kKeptCharacters)), verdict, reason});
}

// A row per day: each price column names its position once, in the header.
void Planner::resolveColumns() {
    if (shape_.layout != Layout::perDay)
        return;
    // Both tables are indexed by column, so a field's index in the row leads straight to its
    // position and sign column. Columns that hold no prices keep the defaults.
    columnPosition_.assign(shape_.columns.size(), PositionLookup::kUnknown);
    signColumnOf_.assign(shape_.columns.size(), -1);
    for (std::size_t i = 0; i < shape_.columns.size(); ++i) {
        const Column& column = shape_.columns[i];
        if (column.role == ColumnRole::positionPrice)
            columnPosition_[i] = lookup_.find(column.header);
        else if (column.role == ColumnRole::positionSign)
            signColumnOf_[static_cast<std::size_t>(column.priceColumn)] = static_cast<int>(i);
    }
}

// The day of a date field with its full year; the calendar check is the price entry's (formPriceEntry).
std::optional<core::CalendarDay> Planner::readDate(std::string_view text, IssueReason& reason) {
    auto parsed = parseDate(text);
    if (!parsed && text.find('/') != std::string_view::npos)
        parsed = readSlashedDate(text, reason);
    if (!parsed) {
        // Keeps the more precise reason that readSlashedDate may have set.
        if (reason != IssueReason::ambiguousDate)
            reason = IssueReason::badDate;
        return std::nullopt;
    }
    const core::CalendarDay day = parsed->day;
    if (day.year < core::kFirstYear || day.year > core::kLastYear) {
        reason = IssueReason::dateOutOfRange;
        return std::nullopt;
    }
    // Only dates within the range of years mark their form as seen; a day the calendar lacks, such
    // as 31.02., still marks it.
    switch (parsed->form) {
    case DateForm::dotted:
        report().datesDotted = true;
        break;
    case DateForm::dottedShortYear:
        report().datesShortYear = true;
        break;
    case DateForm::iso:
        report().datesIso = true;
        break;
    case DateForm::monthFirst:
        report().datesMonthFirst = true;
        break;
    case DateForm::dayFirstSlashed:
        report().datesDayFirstSlashed = true;
        break;
    }
    return day;
}

// MM/DD/YYYY or DD/MM/YYYY, as the file shows it: a number above 12 in the second place (a day) somewhere in
// its date column gives the American order, one in the first place the other.
std::optional<ParsedDate> Planner::readSlashedDate(std::string_view text, IssueReason& reason) {
    const auto slashed = parseSlashedDate(text);
    if (!slashed)
        return std::nullopt;
    // The order comes from the whole date column, not just the rows read so far, so 04/05/2024 in
    // the first row can be settled by 04/25/2024 in the last.
    if (!slashOrder_)
        slashOrder_ = scanSlashOrder(text_, shape_);
    if (*slashOrder_ == SlashOrder::unknown) {
        reason = IssueReason::ambiguousDate;
        return std::nullopt;
    }
    const bool monthFirst = *slashOrder_ == SlashOrder::monthFirst;
    // With the month first, 04/05/2024 becomes 5 April; with the day first, 4 May.
    const int day = monthFirst ? slashed->second : slashed->first;
    const int month = monthFirst ? slashed->first : slashed->second;
    return ParsedDate{{static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                       static_cast<std::int16_t>(slashed->year)},
                      monthFirst ? DateForm::monthFirst : DateForm::dayFirstSlashed};
}

Verdict Planner::apply(std::size_t index, const core::CalendarDay& day, const Entry& entry, int line,
                       IssueReason& refusal) {
    Group& group = groups_[index];
    if (!group.opened) {
        // Marked before opening, so a file that cannot be opened is not tried again; its stored
        // reason refuses every later value.
        group.opened = true;
        group.refusal = group.draft.open(dir_);
    }
    if (group.refusal)
        refusal = *group.refusal;
    const Verdict verdict = group.refusal ? Verdict::refused : group.draft.apply(day, entry.data(), refusal);
    // The file name is the text of the issue, so all values refused for the same reason by the
    // same file share one line. The caller adds the preview row.
    if (verdict == Verdict::refused)
        issue(line, refusal, group.draft.fileName(), {});
    return verdict;
}

// Takes one value through every check in turn; the first that fails decides the reason. Position
// and day must already be resolved, while the day may still be one the calendar lacks.
void Planner::takeValue(int line, int position, const core::CalendarDay& day, std::string_view dateText,
                        std::string_view priceText, std::string_view signText, std::string_view column) {
    ++report().values;
    priceText = withoutCurrency(priceText);
    const auto drop = [&](IssueReason reason, std::string_view text) {
        issue(line, reason, text, column);
        preview(line, dateText, positionName(position), priceText, signText,
                refuses(reason) ? Verdict::refused : Verdict::skipped, reason);
    };
    if (priceText.empty())
        return drop(IssueReason::noPrice, priceText);
    // Tested before parsing, so that a leading minus is reported as a negative price rather than
    // as whatever parseNumber makes of it.
    if (priceText.front() == '-')
        return drop(IssueReason::negativePrice, priceText);
    const ParsedNumber number = parseNumber(priceText);
    if (number.kind == ParsedNumber::Kind::bad)
        return drop(IssueReason::badNumber, priceText);
    // The sign is settled before the number form, so a number with an unknown sign neither counts
    // as evidence nor starts the run again.
    const auto sign = parseSign(signText);
    if (!sign)
        return drop(IssueReason::unknownSign, signText);
    std::int64_t hundredths = number.hundredths;
    bool rounded = number.rounded;
    if (number.kind == ParsedNumber::Kind::ambiguous) {
        // A given form overrides the evidence, but evidence is still collected below, so a mix is
        // noticed even when the form was settled beforehand.
        std::optional<NumberForm> form = evidence_;
        if (choice_.kind == FormChoice::Kind::given)
            form = choice_.form;
        else if (choice_.kind == FormChoice::Kind::undecidable)
            return drop(IssueReason::ambiguousNumber, priceText);
        if (!form) {
            // The value stays out of the added, skipped and refused counts; the whole attempt is
            // thrown away and the file read again with a form.
            restart_ = Restart::formNeeded;
            return;
        }
        ++ambiguousRead_;
        // number.form is the form under which the mark is a decimal mark. Read as German, "1.234"
        // does not match it and becomes 1234.00, that is 123400 hundredths, with nothing rounded;
        // read the other way it is 1.23.
        if (*form != number.form) {
            hundredths = number.thousandsHundredths;
            rounded = false;
        }
    } else if (number.form) {
        // The first clear number sets the evidence and a later one in the other form only raises
        // the flag. Whether that matters is known at the end of the file, in run.
        if (!evidence_)
            evidence_ = number.form;
        else if (*evidence_ != *number.form)
            mixedForms_ = true;
    }
    // Tested after the form is chosen, since the two readings differ in value. It also catches a
    // price too small to reach one hundredth.
    if (hundredths == 0)
        return drop(IssueReason::noPrice, priceText);
    Entry entry;
    // The calendar check for files with a row per position happens here. The reason concerns the
    // date then, so the date text is reported instead of the price.
    switch (positions::formPriceEntry(day, hundredths, *sign, entry)) {
    case positions::EntryFault::none:
        break;
    case positions::EntryFault::priceTooLarge:
        return drop(IssueReason::priceTooLarge, priceText);
    case positions::EntryFault::negativePrice:
        return drop(IssueReason::negativePrice, priceText);
    case positions::EntryFault::invalidDate:
        return drop(IssueReason::badDate, dateText);
    }
    // Stays noPrice unless the file refuses the value, and is then handed to the preview without
    // meaning.
    IssueReason refusal = IssueReason::noPrice;
    const Verdict verdict = apply(groupOf(position), day, entry, line, refusal);
    // An unchanged entry counts as rounded too, since its price was read with decimals cut to the
    // second place.
    if (rounded && verdict != Verdict::refused)
        ++report().rounded;
    switch (verdict) {
    case Verdict::added:
        ++report().added;
        break;
    case Verdict::replaced:
        ++report().replaced;
        break;
    case Verdict::unchanged:
        ++report().unchanged;
        break;
    default:
        break;
    }
    // preview checks the limit itself; testing it here avoids forming the texts for every later
    // value of a long file.
    if (report().preview.size() < kPreviewRows) {
        // What the import made of the texts: the date with its full year, the price with its decimal point.
        std::string price;
        // The price is taken back out of the formed entry, so the preview shows what would be
        // stored, not what was typed.
        appendPriceText(price, priceField(entry.data()));
        preview(line, dottedDay(day), positionName(position), price, signText, verdict, refusal);
    }
}

void Planner::readPerPositionRow(std::span<const std::string_view> fields, int line) {
    const std::string_view date = withoutBlanks(fields[dateColumn_]);
    const std::string_view name = nameColumn_ == kNoColumn ? std::string_view{} : withoutBlanks(fields[nameColumn_]);
    const std::string_view price = withoutBlanks(fields[priceColumn_]);
    const std::string_view sign = signColumn_ == kNoColumn ? std::string_view{} : fields[signColumn_];
    // For faults found before takeValue is reached, which would otherwise count the value; hence
    // the count here.
    const auto refuse = [&](IssueReason reason, std::string_view text) {
        ++report().values;
        issue(line, reason, text, {});
        preview(line, date, name, price, sign, Verdict::refused, reason);
    };
    int position = fixedPosition_;
    if (nameColumn_ != kNoColumn) {
        // Position, date and price are checked in this order, so a row with several faults is
        // reported for the first of them only.
        if (name.empty())
            return refuse(IssueReason::missingPosition, name);
        position = lookup_.find(name);
        if (position < 0)
            return refuse(position == PositionLookup::kAmbiguous ? IssueReason::ambiguousPosition
                                                                 : IssueReason::unknownPosition,
                          name);
    }
    IssueReason reason = IssueReason::badDate;
    const auto day = readDate(date, reason);
    if (!day)
        return refuse(reason, date);
    takeValue(line, position, *day, date, price, sign, {});
}

// Reads one date and a price for each position column. Faults that concern a column or the whole
// row are gathered, so one bad header or date does not give a line for each cell.
void Planner::readPerDayRow(std::span<const std::string_view> fields, int line) {
    const std::string_view date = withoutBlanks(fields[dateColumn_]);
    IssueReason reason = IssueReason::badDate;
    auto day = readDate(date, reason);
    // isValidDate returns 0 for a valid day. Without this check a date such as 31.02. would pass
    // to takeValue and be refused once per price column.
    if (day && core::isValidDate(day->day, day->month, day->year) != 0)
        day.reset();
    std::size_t undated = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (shape_.columns[i].role != ColumnRole::positionPrice)
            continue;
        const std::string_view price = withoutBlanks(fields[i]);
        // An empty cell is not counted as a value at all, whereas an empty price in a file with a
        // row per position is counted and skipped.
        if (price.empty())
            continue; // no price of that position on that day
        const Column& column = shape_.columns[i];
        const int position = columnPosition_[i];
        if (position < 0) {
            ++report().values;
            const IssueReason refusal =
                position == PositionLookup::kAmbiguous ? IssueReason::ambiguousPosition : IssueReason::unknownPosition;
            // Reported at the header line, where the name stands. The constant text lets issue
            // merge the whole column into one line, while each filled cell still adds to the
            // count.
            issue(shape_.headerLine, refusal, withoutBlanks(column.header), column.header);
            preview(line, date, column.header, price, {}, Verdict::refused, refusal);
            continue;
        }
        if (!day) {
            // Only cells of known positions count here; those under an unresolved header were
            // already refused for that.
            ++undated;
            continue;
        }
        const int signAt = signColumnOf_[i];
        const std::string_view sign = signAt >= 0 ? fields[static_cast<std::size_t>(signAt)] : std::string_view{};
        takeValue(line, position, *day, date, price, sign, column.header);
        // The remaining cells would be read in vain, as the attempt is about to be discarded.
        if (restart_ != Restart::none)
            return;
    }
    // A row with a bad date but no prices under known positions reports no date fault. With five
    // such prices it gives one issue line standing for five values.
    if (undated > 0) {
        // One line for the date of the whole row.
        report().values += undated;
        issue(line, reason, date, {}, undated);
        preview(line, date, {}, {}, {}, Verdict::refused, reason);
    }
}

// Runs only after every row was read without a fault. A plan with a fault therefore carries no
// files.
void Planner::finish() {
    if (choice_.kind == FormChoice::Kind::given)
        report().numberForm = choice_.form;
    else if (!mixedForms_)
        report().numberForm = evidence_;
    report().mixedNumberForms = mixedForms_;
    // Header-line issues are found while reading later rows, so the list needs sorting. This
    // breaks the indices kept in groupedIssues_, so no issue may be added afterwards. Being
    // stable, it keeps the order found within a line.
    std::ranges::stable_sort(report().issues, {}, &RowIssue::line);
    for (Group& group : groups_) {
        // A file that was opened but got only unchanged or refused values is left out.
        if (!group.draft.changed())
            continue;
        report().changedFiles.push_back(core::toUtf8(group.draft.fileName()));
        // Takes the content out of the draft, which is not usable for further values after this.
        plan_.files.push_back({group.draft.fileName(), std::move(group.draft.content())});
    }
}

Restart Planner::run(ImportPlan& plan) {
    resolveColumns();
    CsvReader reader(text_, shape_.separator);
    reader.next(); // the header
    while (reader.next()) {
        const auto fields = reader.fields();
        // The reader counts from the header line on; the lines skipped before it are added to give
        // the line in the user's file.
        const int line = shape_.skippedLines + reader.line();
        // Must precede the width check, so that a line of bare separators or blanks is passed over
        // whatever its number of fields.
        if (std::ranges::all_of(fields, [](std::string_view f) { return withoutBlanks(f).empty(); }))
            continue;
        // A row of another width faults the whole file instead of being skipped, since its values
        // may have shifted columns. The row readers rely on this check when they index fields by
        // column.
        if (fields.size() != shape_.columns.size()) {
            report().fault =
                Malformed{line, "Die Zeile hat " + std::to_string(fields.size()) + " Felder, die Kopfzeile " +
                                    std::to_string(shape_.columns.size()) + "."};
            plan = std::move(plan_);
            return Restart::none;
        }
        if (shape_.layout == Layout::perPositionAndDay)
            readPerPositionRow(fields, line);
        else
            readPerDayRow(fields, line);
        if (restart_ != Restart::none)
            return restart_;
    }
    // The loop ends in the same way at the end of the text and at a quoting fault, so the two must
    // be told apart here.
    if (reader.fault() != CsvReader::Fault::none) {
        report().fault = Malformed{shape_.skippedLines + reader.line(),
                                   reader.fault() == CsvReader::Fault::unterminatedQuote
                                                      ? "Ein Feld in Anführungszeichen wird nicht geschlossen."
                                                      : "Nach einem Feld in Anführungszeichen folgt weiterer Text."};
        plan = std::move(plan_);
        return Restart::none;
    }
    // Ambiguous numbers were read by a form the file contradicts, so those readings are dropped
    // and the next run refuses them. A mix without such numbers is harmless, as each number showed
    // its own form.
    if (mixedForms_ && ambiguousRead_ > 0)
        return Restart::mixedForms;
    finish();
    plan = std::move(plan_);
    return Restart::none;
}

// The form a file's numbers show, for ambiguous numbers met before any other number showed it: the first
// number with its own decimal mark, else German when the dates are written with dots.
FormChoice scanNumberForm(std::string_view text, const CsvShape& shape) {
    CsvReader reader(text, shape.separator);
    reader.next();
    bool dottedDates = false;
    bool isoDates = false;
    bool point = false;
    std::optional<NumberForm> found;
    while (reader.next()) {
        const auto fields = reader.fields();
        // Stops without reporting; the next run meets the same row and turns it into the fault.
        if (fields.size() != shape.columns.size())
            break;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const ColumnRole role = shape.columns[i].role;
            if (role == ColumnRole::date) {
                if (const auto date = parseDate(withoutBlanks(fields[i]))) {
                    dottedDates = dottedDates || date->form != DateForm::iso;
                    isoDates = isoDates || date->form == DateForm::iso;
                }
            } else if (role == ColumnRole::price || role == ColumnRole::positionPrice || role == ColumnRole::ignored) {
                // every column of numbers counts, also those not read (the day's high, say)
                const std::string_view value = withoutCurrency(withoutBlanks(fields[i]));
                // Unlike evidence in takeValue, numbers count here whatever their row's position,
                // date or sign is worth.
                const ParsedNumber number = parseNumber(value);
                if (number.kind == ParsedNumber::Kind::bad)
                    continue;
                // Ambiguous numbers count as well, so "1.234" in a semicolon file is enough to
                // rule out the separator as a hint.
                point = point || value.find('.') != std::string_view::npos;
                if (number.kind != ParsedNumber::Kind::plain || !number.form)
                    continue;
                // The scan goes on after the first find because a later number in the other form
                // makes the file undecidable.
                if (found && *found != *number.form)
                    return {FormChoice::Kind::undecidable};
                found = number.form;
            }
        }
    }
    if (found)
        return {FormChoice::Kind::given, *found};
    // A semicolon separates fields where the comma is the decimal mark.
    if (shape.separator == ';' && !point)
        return {FormChoice::Kind::given, NumberForm::german};
    // Dates in both styles give no hint, so ambiguous numbers are then refused rather than
    // guessed.
    if (dottedDates && !isoDates)
        return {FormChoice::Kind::given, NumberForm::german};
    return {FormChoice::Kind::undecidable};
}

} // namespace

ImportPlan planImport(const core::DataDir& dir, std::string_view csvBytes, const ImportOptions& options) {
    // An empty result means the regular import does not take the file; a plan, even one carrying a
    // fault, is returned as it is.
    if (std::optional<ImportPlan> plan = planRegularImport(dir, csvBytes, options))
        return std::move(*plan);
    return planImportRowByRow(dir, csvBytes, options);
}

ImportPlan planImportRowByRow(const core::DataDir& dir, std::string_view csvBytes, const ImportOptions& options) {
    // Returned directly when the file fails before its rows are read; otherwise its report is the
    // starting point of each attempt.
    ImportPlan plan;
    ImportReport& report = plan.report;
    // Must live until the function ends, since text and body are views that may point into it.
    const CsvText decoded(csvBytes);
    report.encoding = decoded.encoding();
    if (decoded.encoding() == Encoding::utf16) {
        report.fault =
            Malformed{1, "Die Datei ist in UTF-16 geschrieben; bitte als UTF-8 oder Windows-1252 speichern."};
        return plan;
    }
    const std::string_view text = decoded.text();
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
        report.fault = Malformed{static_cast<int>(line), "Die Datei ist keine Textdatei (sie enthält Null-Bytes)."};
        return plan;
    }
    ShapeResult shape = detectShape(text, !options.position.empty());
    if (!shape.shape) {
        report.fault = std::move(shape.malformed);
        return plan;
    }
    report.shape = shape.shape;
    // Shape scans and planners start reading at the header, which each of them skips with its
    // first call of next.
    const std::string_view body = text.substr(shape.shape->headerOffset);

    std::vector<positions::PositionRecord> records;
    const core::FileStatus status = positions::readPositions(dir, records);
    // A missing position file counts as an empty one, so names in the file are reported as
    // undefined instead of the import failing as a whole.
    if (status != core::FileStatus::ok && status != core::FileStatus::notFound) {
        report.fault = Malformed{0, "Die Positionsdatei aktdef.000 ist nicht zu lesen."};
        return plan;
    }
    int fixedPosition = PositionLookup::kUnknown;
    // The position from the options is looked up only when the shape calls for it. Failing to find
    // it faults the file, as no row could be stored.
    if (shape.shape->fixedPosition) {
        fixedPosition = PositionLookup(records).find(options.position);
        if (fixedPosition < 0) {
            report.fault =
                Malformed{0, "Die Position \"" + core::toUtf8(options.position) +
                                 (fixedPosition == PositionLookup::kAmbiguous ? "\" passt zu mehreren Positionen."
                                                                              : "\" ist nicht definiert.")};
            return plan;
        }
    }

    FormChoice choice;
    if (options.numberForm)
        choice = {FormChoice::Kind::given, *options.numberForm};
    // Ends after at most three attempts. Only fromEvidence can ask for a form, and the scan
    // answers with given or undecidable; given can at worst turn into undecidable, under which no
    // ambiguous number is read and neither restart can arise.
    for (;;) {
        ImportPlan attempt;
        // A new Planner each time also means new drafts, so values applied in an abandoned attempt
        // do not remain in the contents.
        switch (Planner(dir, body, report, records, fixedPosition, choice).run(attempt)) {
        case Restart::none:
            return attempt;
        case Restart::formNeeded:
            choice = scanNumberForm(body, *shape.shape);
            break;
        case Restart::mixedForms:
            choice = {FormChoice::Kind::undecidable};
            break;
        }
    }
}

ImportOutcome commitImport(const core::DataDir& dir, const ImportPlan& plan, bool keepGoodValues) {
    if (plan.report.fault)
        return ImportOutcome::notRead;
    // Comes before the test for files, so a plan whose values were all refused is answered with
    // refusedValues unless the good ones are to be kept.
    if (plan.report.refused > 0 && !keepGoodValues)
        return ImportOutcome::refusedValues;
    if (plan.files.empty())
        return ImportOutcome::nothingToStore;
    core::FileChange change(dir);
    for (const PlannedFile& file : plan.files)
        change.replace(file.name, file.content);
    switch (change.commit()) {
    case core::FileStatus::ok:
        return ImportOutcome::stored;
    case core::FileStatus::ioError:
        // After a failed write, the journal tells whether the change was already recorded. If it
        // is missing, nothing is left to complete; otherwise the next start finishes the change.
        return core::pathKind(dir.root() / core::kChangeJournalName) == core::PathKind::missing
                   ? ImportOutcome::writeFailed
                   : ImportOutcome::completesAtNextStart;
    default:
        return ImportOutcome::writeFailed;
    }
}

} // namespace exchange
