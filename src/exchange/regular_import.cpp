/*
 * Plans an import by cutting the rows into parts at line feeds, reading the parts on several
 * threads and applying their values to price file drafts strictly in part order. planRegularImport
 * settles shape and positions; RegularImport::plan then checks the header and sends each part
 * through readPart and applyInOrder. The threads share the file slots, the irregular flag and a
 * pool of part buffers; one mutex guards the pool and the order. As soon as one part is irregular
 * the remaining work is skipped and no plan comes out.
 */
#include "exchange/regular_import.h"

#include "core/century.h"
#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "core/parallel.h"
#include "exchange/csv_reader.h"
#include "exchange/csv_shape.h"
#include "exchange/csv_values.h"
#include "exchange/position_lookup.h"
#include "exchange/price_file_draft.h"
#include "positions/position_file.h"
#include "positions/price_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The target attribute and __builtin_cpu_supports below are GCC and Clang extensions, so the AVX2
// scan exists only with those compilers on x86-64; elsewhere marksPortable does the whole scan.
#define TICKORA_WIDE_SCAN 1
#include <immintrin.h>
#endif

namespace exchange {
namespace {

using positions::kPriceEntrySize;

// Parts of about this size are read side by side; each ends after a line feed.
constexpr std::size_t kPartBytes = 64 * 1024;
// Must equal the number of bits in the masks of BlockMarks, and marksWide covers it as two halves
// of 32 bytes.
constexpr std::size_t kBlock = 64;

// Where a 64-byte block holds the characters that end a field (the separator, CR, LF) or make the file
// irregular (a quote, NUL, a byte that is no ASCII character).
struct BlockMarks {
    // Bit i stands for byte i of the block, lowest bit first: with ';' as separator a block
    // starting "ab;c\n" sets bits 2 and 4.
    std::uint64_t ends = 0;
    std::uint64_t irregular = 0;
};

BlockMarks marksPortable(const char* block, char separator) {
    BlockMarks marks;
    for (std::size_t i = 0; i < kBlock; ++i) {
        // Plain char may be signed; without the cast a byte such as 0xE4 would be negative and the
        // test against 0x80 would miss it.
        const auto c = static_cast<unsigned char>(block[i]);
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (c == static_cast<unsigned char>(separator) || c == '\n' || c == '\r')
            marks.ends |= bit;
        if (c == '"' || c == 0 || c >= 0x80)
            marks.irregular |= bit;
    }
    return marks;
}

#ifdef TICKORA_WIDE_SCAN
// Runs AVX2 instructions, so it may be called only after wideScan() returned true. It has to set
// the same bits as marksPortable, because blockMarks uses either one for the same text.
[[gnu::target("avx2")]] BlockMarks marksWide(const char* block, char separator) {
    BlockMarks marks;
    for (int half = 0; half < 2; ++half) {
        // The unaligned load is needed because a part can start at any address.
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + 32 * half));
        const __m256i ends = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(separator)),
                                             _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n')),
                                                             _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'))));
        // NUL and the bytes from 0x80 on are below 1 as signed bytes
        const __m256i irregular = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('"')),
                                                  _mm256_cmpgt_epi8(_mm256_set1_epi8(1), bytes));
        const int shift = 32 * half;
        // Going through uint32_t keeps a mark on byte 31 from being sign-extended: the mask
        // 0x80000000 would otherwise also set all 32 upper bits, which belong to the other half.
        marks.ends |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(ends))) << shift;
        marks.irregular |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(irregular)))
                           << shift;
    }
    return marks;
}

bool wideScan() {
    // The processor is asked once; initialising a local static is thread-safe, so parts may get
    // here side by side.
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
#endif

BlockMarks blockMarks(const char* block, char separator) {
#ifdef TICKORA_WIDE_SCAN
    if (wideScan())
        return marksWide(block, separator);
#endif
    return marksPortable(block, separator);
}

// The ends of fields in a part of the text, block by block; notes any irregular byte it passes.
class FieldEnds {
public:
    FieldEnds(const char* text, std::size_t size, char separator) : text_(text), size_(size), separator_(separator) {}

    // The first field end at or after `at`; size() when the part ends first.
    std::size_t next(std::size_t at) {
        for (;;) {
            if (at >= size_)
                return size_;
            // Rounds down to the block holding `at`. Calls with rising positions load each block
            // once, however many fields lie in it.
            const std::size_t block = at / kBlock * kBlock;
            if (block != block_)
                load(block);
            // Drops the marks before `at`. For at = 70 the block starts at 64 and the mask moves
            // right by 6; if its lowest set bit is then bit 3, the field ends at 73. The shift
            // stays within 0 to 63.
            const std::uint64_t ahead = ends_ >> (at - block);
            if (ahead != 0)
                return at + static_cast<std::size_t>(std::countr_zero(ahead));
            at = block + kBlock;
        }
    }
    // Covers whole blocks loaded so far, so it may already tell of a byte behind the current
    // field. That does no harm, as one such byte makes the whole part irregular anyway.
    bool irregular() const { return irregular_; }

private:
    void load(std::size_t block) {
        BlockMarks marks;
        if (block + kBlock <= size_) {
            marks = blockMarks(text_ + block, separator_);
        } else {
            // the last bytes, padded with a character that marks nothing
            std::array<char, kBlock> padded;
            padded.fill('x');
            std::memcpy(padded.data(), text_ + block, size_ - block);
            marks = blockMarks(padded.data(), separator_);
        }
        irregular_ = irregular_ || marks.irregular != 0;
        ends_ = marks.ends;
        block_ = block;
    }

    const char* text_;
    std::size_t size_;
    char separator_;
    // The largest size_t is no multiple of 64, so it matches no block start and the first call of
    // next() loads its block.
    std::size_t block_ = static_cast<std::size_t>(-1);
    std::uint64_t ends_ = 0;
    bool irregular_ = false;
};

// A value read from a row: its position and the price entry formed for it.
struct Value {
    std::array<char, kPriceEntrySize> entry;
    // An index into the position records; planRegularImport turns away more than 0xFFFF of them,
    // so 16 bits hold it.
    std::uint16_t position;
};

// What the first values of a part need for the preview besides the entry.
struct PreviewSource {
    int line = 0; // counted from the part's first line
    std::array<char, 2> sign{};
    std::size_t signLength = 0;
};

// What reading a part found.
struct PartValues {
    std::vector<Value> values;
    // previews[i] belongs to values[i]. Each part fills its own, since while reading it cannot
    // know how many values come before it in the file.
    std::array<PreviewSource, kPreviewRows> previews{};
    int lines = 0;
    bool irregular = false;
    bool datesDotted = false;
    bool datesShortYear = false;
    bool datesIso = false;
    // The first number in the part that shows its form; numbers that fit both forms leave it
    // unset.
    std::optional<NumberForm> firstForm;
    std::array<bool, 2> formsSeen{}; // german, english
    // Rows name one position in many rows in a row.
    std::string lastName;
    int lastPosition = PositionLookup::kUnknown;
    int lastOpened = PositionLookup::kUnknown;

    // Makes a used buffer ready for another part and keeps the memory of the vector. The previews
    // may stay: an element is read only for a value that exists, and readRow fills it along with
    // that value.
    void clear() {
        values.clear();
        lines = 0;
        irregular = datesDotted = datesShortYear = datesIso = false;
        firstForm.reset();
        formsSeen = {};
        lastName.clear();
        lastPosition = lastOpened = PositionLookup::kUnknown;
    }
};

// The price files the rows name, one for all positions that share a file, each opened by the first part that
// needs it, and listed in the plan in the order the file first applies a value to them.
struct FileSlot {
    explicit FileSlot(std::string fileName) : draft(std::move(fileName)) {}
    PriceFileDraft draft;
    std::once_flag opening;
    // Written inside the call_once of `opening`. A part calls open() for its positions before it
    // is handed on, so the applying thread finds this settled.
    std::optional<IssueReason> refusal;
    bool listed = false;
};

// Keeps references to the directory and the records and a view of the text, all of which must
// outlive it. One object serves one call of plan(): slots, figures and the irregular flag are not
// reset.
class RegularImport {
public:
    RegularImport(const core::DataDir& dir, std::string_view text, const CsvShape& shape,
                  const std::vector<positions::PositionRecord>& records, int fixedPosition)
        : dir_(dir), text_(text), shape_(shape), records_(records), lookup_(records), fixedPosition_(fixedPosition) {
        std::unordered_map<std::string, std::size_t> slotOfFile;
        for (const positions::PositionRecord& record : records_) {
            std::string fileName = positions::priceFileName(record);
            // emplace stores the next slot number only for a new key, so positions sharing a file
            // get the same slot: files A, B, A give slotOf_ 0, 1, 0 and two slots.
            const auto [known, added] = slotOfFile.emplace(fileKey(fileName), slots_.size());
            slotOf_.push_back(known->second);
            if (added)
                slots_.emplace_back(std::move(fileName));
        }
    }

    // The plan, or nothing when a row is not regular.
    std::optional<ImportPlan> plan(ImportReport report) {
        CsvReader header(text_, shape_.separator);
        header.next();
        // The header lies before the first part, so FieldEnds does not see it and its bytes are
        // checked here. Quotes are not looked for, as CsvReader rather than FieldEnds splits this
        // row.
        if (header.fault() != CsvReader::Fault::none || !regularText(text_.substr(0, header.offset())))
            return std::nullopt;
        nextLine_ = header.nextLine();
        const std::vector<std::size_t> starts = partStarts(header.offset());
        // A null entry means the part has not been read yet. There is one part fewer than starts,
        // because the last start is the end of the text.
        parsed_.assign(starts.size() - 1, nullptr);
        core::forEachIndexInParallel(starts.size() - 1, [&](std::size_t part) {
            PartValues* values = spareValues();
            // Once the file is known to be irregular, reading is wasted work. The part is still
            // handed on, empty, so that the order in applyInOrder can move past it.
            if (!irregular_.load(std::memory_order_relaxed))
                readPart(text_.substr(starts[part], starts[part + 1] - starts[part]), *values);
            applyInOrder(part, values);
        });
        if (irregular_)
            return std::nullopt;
        return finish(std::move(report));
    }

private:
    static bool regularText(std::string_view text) {
        return std::ranges::none_of(text, [](char c) { return c == 0 || static_cast<unsigned char>(c) >= 0x80; });
    }

    // The offsets where the parts start, and the end of the text last.
    std::vector<std::size_t> partStarts(std::size_t from) const {
        std::vector<std::size_t> starts{from};
        while (starts.back() < text_.size()) {
            // Each part but the last runs past the target to the next line feed, so neither a row
            // nor a CR LF pair is split. With 150000 bytes, rows from offset 40 and line feeds at
            // 65600 and 131150, the parts start at 40, 65601 and 131151. Without a line feed the
            // rest is one part.
            const std::size_t target = starts.back() + kPartBytes;
            const std::size_t feed = target < text_.size() ? text_.find('\n', target) : std::string_view::npos;
            starts.push_back(feed == std::string_view::npos ? text_.size() : feed + 1);
        }
        // A file without rows still gets one part, an empty one.
        if (starts.size() == 1)
            starts.push_back(from);
        return starts;
    }

    PartValues* spareValues();
    void applyInOrder(std::size_t part, PartValues* values);
    void readPart(std::string_view part, PartValues& out) const;
    bool readRow(const std::array<std::string_view, 64>& fields, int line, PartValues& out) const;
    void apply(const PartValues& values);
    ImportPlan finish(ImportReport report);

    // Called by the reading threads. The first caller opens the draft while others needing the
    // same file wait, so after the return the slot is open for whoever applies the part.
    void open(std::size_t position) const {
        FileSlot& slot = slots_[slotOf_[position]];
        std::call_once(slot.opening, [&] { slot.refusal = slot.draft.open(dir_); });
    }

    const core::DataDir& dir_;
    std::string_view text_;
    CsvShape shape_;
    const std::vector<positions::PositionRecord>& records_;
    const PositionLookup lookup_;
    int fixedPosition_;
    // The column members are computed from shape_ and must stay declared after it.
    const std::size_t dateColumn_ = columnOf(shape_, ColumnRole::date);
    const std::size_t nameColumn_ = columnOf(shape_, ColumnRole::position);
    const std::size_t priceColumn_ = columnOf(shape_, ColumnRole::price);
    const std::size_t signColumn_ = columnOf(shape_, ColumnRole::sign);
    std::vector<std::size_t> slotOf_;    // per position
    // A deque, since the once_flag makes a slot impossible to move, as a growing vector would
    // require; listed_ also points into it.
    mutable std::deque<FileSlot> slots_; // opened by any part, changed by the one applying values
    std::vector<FileSlot*> listed_;
    std::atomic<bool> irregular_{false};

    // Parts read and waiting for the parts before them to be applied; whichever thread reads the next part to
    // apply applies it and the waiting ones after it, while the others read on.
    std::mutex applying_;
    std::vector<PartValues*> parsed_;
    std::size_t nextPart_ = 0;
    // True while one thread applies parts. It lets that thread release the mutex and still be
    // alone with the drafts and figures.
    bool applier_ = false;
    std::vector<std::unique_ptr<PartValues>> spare_;
    // Owns the buffers being read, waiting or applied, while spare_ owns the idle ones. Moving a
    // unique_ptr between them leaves the raw pointers in parsed_ valid.
    std::vector<std::unique_ptr<PartValues>> all_;

    // Applied so far, in the order of the file.
    int nextLine_ = 0;
    ImportReport figures_;
    // The first number form seen in file order; a number of the other form after it sets
    // mixedForms_.
    std::optional<NumberForm> evidence_;
    bool mixedForms_ = false;
};

PartValues* RegularImport::spareValues() {
    std::scoped_lock lock(applying_);
    if (spare_.empty())
        all_.push_back(std::make_unique<PartValues>());
    else
        all_.push_back(std::move(spare_.back())), spare_.pop_back();
    PartValues* values = all_.back().get();
    values->clear();
    return values;
}

// If parts 1 and 2 are read before part 0, both are only stored here; the thread bringing part 0
// then applies 0, 1 and 2 in one go.
void RegularImport::applyInOrder(std::size_t part, PartValues* values) {
    std::unique_lock lock(applying_);
    parsed_[part] = values;
    // A part left behind here is not lost: the applying thread looks at parsed_ again under the
    // same mutex before it clears applier_.
    if (applier_ || part != nextPart_)
        return;
    applier_ = true;
    while (nextPart_ < parsed_.size() && parsed_[nextPart_] != nullptr) {
        PartValues* next = std::exchange(parsed_[nextPart_], nullptr);
        // Applying happens outside the mutex, so other threads can fetch buffers and store their
        // parts meanwhile.
        lock.unlock();
        if (next->irregular)
            irregular_ = true;
        if (!irregular_.load(std::memory_order_relaxed))
            apply(*next);
        lock.lock();
        // Advances for skipped parts too; otherwise the parts behind them would wait for good.
        ++nextPart_;
        const auto owner = std::ranges::find_if(all_, [&](const auto& held) { return held.get() == next; });
        spare_.push_back(std::move(*owner));
        all_.erase(owner);
    }
    applier_ = false;
}

// Splits the part into rows and fields and passes each row to readRow. It stops at the first
// irregular row; the values gathered until then stay in the buffer, but applyInOrder does not
// apply them.
void RegularImport::readPart(std::string_view part, PartValues& out) const {
    constexpr std::size_t kMostFields = 64;
    const std::size_t columns = shape_.columns.size();
    if (columns > kMostFields) {
        out.irregular = true;
        return;
    }
    FieldEnds ends(part.data(), part.size(), shape_.separator);
    std::array<std::string_view, kMostFields> fields;
    const char* const text = part.data();
    std::size_t at = 0;
    while (at < part.size()) {
        // Empty lines between rows; CR LF is one line break.
        if (text[at] == '\n' || text[at] == '\r') {
            // A CR directly before an LF is passed without counting and the LF then counts, so CR
            // LF adds 1 line and CR CR adds 2.
            if (text[at] == '\n' || at + 1 >= part.size() || text[at + 1] != '\n')
                ++out.lines;
            ++at;
            continue;
        }
        const int line = out.lines;
        std::size_t count = 0;
        for (;;) {
            const std::size_t end = ends.next(at);
            // Fields beyond the array are counted but not stored; the row then fails the
            // comparison with the column count.
            if (count < kMostFields)
                fields[count] = withoutBlanks(part.substr(at, end - at));
            ++count;
            // `end` equals the part's size when the last row has no line break, so it must be
            // checked before text[end] is read.
            if (end < part.size() && text[end] == shape_.separator) {
                at = end + 1;
                continue;
            }
            at = end + (end + 1 < part.size() && text[end] == '\r' && text[end + 1] == '\n' ? 2 : 1);
            ++out.lines;
            break;
        }
        if (ends.irregular() || count != columns) {
            out.irregular = true;
            return;
        }
        // A row of separators and blanks alone counts as a line but gives no value, provided its
        // number of fields is right.
        if (std::all_of(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(columns),
                        [](std::string_view field) { return field.empty(); }))
            continue;
        if (!readRow(fields, line, out))
            return;
    }
    // Bytes passed without next() were CR or LF, so the blocks loaded have covered every byte that
    // could be irregular.
    out.irregular = ends.irregular();
}

// Reads the values of a row as reading the file row by row does, and marks the part irregular where that would
// skip or refuse one, or settle an ambiguous number.
bool RegularImport::readRow(const std::array<std::string_view, 64>& fields, int line, PartValues& out) const {
    const auto irregular = [&out] {
        out.irregular = true;
        return false;
    };
    int position = fixedPosition_;
    if (nameColumn_ != kNoColumn) {
        const std::string_view name = fields[nameColumn_];
        // Rows repeating the name of the row before reuse its position, so a long run of one
        // position costs a single lookup per part.
        if (name != out.lastName || out.lastPosition < 0) {
            out.lastName.assign(name);
            out.lastPosition = name.empty() ? PositionLookup::kUnknown : lookup_.lookUp(name);
        }
        position = out.lastPosition;
        if (position < 0)
            return irregular();
    }
    const auto date = parseDate(fields[dateColumn_]);
    if (!date || date->day.year < core::kFirstYear || date->day.year > core::kLastYear)
        return irregular();
    (date->form == DateForm::dotted            ? out.datesDotted
     : date->form == DateForm::dottedShortYear ? out.datesShortYear
                                               : out.datesIso) = true;
    const std::string_view price = fields[priceColumn_];
    if (price.empty() || price.front() == '-')
        return irregular();
    const ParsedNumber number = parseNumber(price);
    // Anything but a plain, non-zero, exactly held number is left to the row-by-row reading.
    if (number.kind != ParsedNumber::Kind::plain || number.hundredths == 0 || number.rounded)
        return irregular();
    if (number.form) {
        if (!out.firstForm)
            out.firstForm = number.form;
        out.formsSeen[*number.form == NumberForm::german ? 0 : 1] = true;
    }
    const std::string_view signText = signColumn_ != kNoColumn ? fields[signColumn_] : "";
    const auto sign = parseSign(signText);
    if (!sign)
        return irregular();
    // The value is added before its entry is formed. If forming fails, an unfinished element stays
    // behind, which is harmless because the part is marked irregular and not applied.
    Value& value = out.values.emplace_back();
    if (positions::formPriceEntry(date->day, number.hundredths, *sign, value.entry) != positions::EntryFault::none)
        return irregular();
    value.position = static_cast<std::uint16_t>(position);
    // The size already includes the new value, so the first one fills previews[0].
    if (out.values.size() <= kPreviewRows) {
        PreviewSource& source = out.previews[out.values.size() - 1];
        source.line = line;
        source.signLength = signText.size();
        std::copy(signText.begin(), signText.end(), source.sign.begin());
    }
    // Opening here spreads that work over the reading threads; lastOpened spares the call_once for
    // each further row of the same position.
    if (position != out.lastOpened) {
        open(static_cast<std::size_t>(position));
        out.lastOpened = position;
    }
    return true;
}

// Run by one thread at a time and in part order, which is why the figures, the drafts and the
// listing need no lock of their own. Setting irregular_ midway leaves drafts half changed, but
// plan() then returns nothing.
void RegularImport::apply(const PartValues& part) {
    FileSlot* slot = nullptr;
    // No 16-bit position equals -1, so the first value always selects its slot.
    int slotPosition = -1;
    for (std::size_t i = 0; i < part.values.size(); ++i) {
        const Value& value = part.values[i];
        if (value.position != slotPosition) {
            // rows of one position follow each other
            slotPosition = value.position;
            slot = &slots_[slotOf_[value.position]];
            if (slot->refusal) {
                irregular_ = true;
                return;
            }
            if (!slot->listed) {
                slot->listed = true;
                listed_.push_back(slot);
            }
        }
        const char* entry = value.entry.data();
        const core::CalendarDay day = positions::rawEntryDate(entry);
        IssueReason refusal = IssueReason::noPrice;
        const Verdict verdict = slot->draft.apply(day, entry, refusal);
        switch (verdict) {
        case Verdict::added:
            ++figures_.added;
            break;
        case Verdict::replaced:
            ++figures_.replaced;
            break;
        case Verdict::unchanged:
            ++figures_.unchanged;
            break;
        default:
            irregular_ = true;
            return;
        }
        // Every applied value adds a preview row until the limit is reached, so i is below
        // kPreviewRows here and previews[i] has been filled.
        if (figures_.preview.size() < kPreviewRows) {
            const PreviewSource& source = part.previews[i];
            std::string price;
            appendPriceText(price, priceField(entry));
            figures_.preview.push_back(
                {nextLine_ + source.line, dottedDay(day), core::fieldUtf8(records_[value.position].name), price,
                 std::string(source.sign.data(), source.signLength), verdict, IssueReason::noPrice});
        }
    }
    figures_.values += part.values.size();
    nextLine_ += part.lines;
    figures_.datesDotted = figures_.datesDotted || part.datesDotted;
    figures_.datesShortYear = figures_.datesShortYear || part.datesShortYear;
    figures_.datesIso = figures_.datesIso || part.datesIso;
    if (!evidence_)
        evidence_ = part.firstForm;
    // Looks for the form opposite to the evidence. German first and an English number in this or a
    // later part means mixed; a part with neither form changes nothing.
    if (evidence_ && part.formsSeen[*evidence_ == NumberForm::german ? 1 : 0])
        mixedForms_ = true;
}

ImportPlan RegularImport::finish(ImportReport report) {
    ImportPlan plan;
    report.values = figures_.values;
    report.added = figures_.added;
    report.replaced = figures_.replaced;
    report.unchanged = figures_.unchanged;
    report.datesDotted = figures_.datesDotted;
    report.datesShortYear = figures_.datesShortYear;
    report.datesIso = figures_.datesIso;
    report.preview = std::move(figures_.preview);
    // With both forms present no single form describes the file, so numberForm is not set from the
    // evidence.
    if (!mixedForms_)
        report.numberForm = evidence_;
    report.mixedNumberForms = mixedForms_;
    for (FileSlot* slot : listed_) {
        if (!slot->draft.changed())
            continue;
        report.changedFiles.push_back(core::toUtf8(slot->draft.fileName()));
        // The content is moved out of the draft, so the slot is spent afterwards.
        plan.files.push_back({slot->draft.fileName(), std::move(slot->draft.content())});
    }
    plan.report = std::move(report);
    return plan;
}

} // namespace

std::optional<ImportPlan> planRegularImport(const core::DataDir& dir, std::string_view csvBytes,
                                            const ImportOptions& options) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    ImportReport report;
    std::string_view text = csvBytes;
    if (text.starts_with(kUtf8Bom)) {
        // The mark's bytes are all above 0x7F; left in place they would make the header fail
        // regularText.
        text.remove_prefix(kUtf8Bom.size());
        report.encoding = Encoding::utf8WithBom;
    }
    ShapeResult shape = detectShape(text, !options.position.empty());
    // Title lines and a number form the user settled are the row-by-row reading's.
    if (!shape.shape || shape.shape->layout != Layout::perPositionAndDay || shape.shape->skippedLines > 0 ||
        options.numberForm)
        return std::nullopt;
    std::vector<positions::PositionRecord> records;
    const core::FileStatus status = positions::readPositions(dir, records);
    // A missing position file is let through with whatever records holds. The limit keeps the
    // highest index at 65534, within Value::position.
    if ((status != core::FileStatus::ok && status != core::FileStatus::notFound) || records.size() > 0xFFFF)
        return std::nullopt;
    int fixedPosition = PositionLookup::kUnknown;
    if (shape.shape->fixedPosition) {
        fixedPosition = PositionLookup(records).find(options.position);
        if (fixedPosition < 0)
            return std::nullopt;
    }
    report.shape = shape.shape;
    // The constructor copies the shape, so moving the report into plan() afterwards does not touch
    // the columns it works with.
    return RegularImport(dir, text, *report.shape, records, fixedPosition).plan(std::move(report));
}

} // namespace exchange
