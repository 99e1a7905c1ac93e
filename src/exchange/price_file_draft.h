#pragma once
// A price file on its way to its new content: the current content with every value applied so far, each day's
// entry replaced in place or appended, as storeDayPrice does it.

#include "core/data_dir.h"
#include "core/dates.h"
#include "exchange/price_import.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// What tells price files apart: their names without regard to case, as files are found.
std::string fileKey(std::string_view fileName);

class PriceFileDraft {
public:
    explicit PriceFileDraft(std::string fileName);

    // Reads the file's content (a missing file is empty); the reason when the file cannot take values.
    std::optional<IssueReason> open(const core::DataDir& dir);

    // Replaces or appends the entry of `day` (its 16 bytes); refused, with priceFileFull, when the file already
    // holds as many entries as a loop over them sees.
    Verdict apply(const core::CalendarDay& day, const char* entry, IssueReason& refusal);

    const std::string& fileName() const { return fileName_; }
    bool changed() const { return changed_; }
    std::string& content() { return content_; }

private:
    std::int16_t& dayEntryAt(int year, int month, int day);
    std::int16_t* dayEntryOf(const char* date);

    std::string fileName_; // Windows-1252, as the position forms it
    std::string content_;
    std::size_t wholeBytes_ = 0; // the whole entries of the file as it was; a partial entry follows them
    std::size_t entries_ = 0;
    bool appended_ = false;
    bool changed_ = false;
    // Entry index of each day, in blocks of a year allocated on demand: the first entry of the day among
    // those storeDayPrice would see, or an appended one.
    std::array<std::int32_t, 100> yearBlock_;
    std::vector<std::int16_t> dayEntry_;
};

} // namespace exchange
