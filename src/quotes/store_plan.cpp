/*
 * Turns fetched prices into new price file contents and writes them together. planPriceFile works
 * in memory: it reads which days already have a price, applies the wanted ones to a draft and
 * hands back the finished content with its counts. commitPlans then takes the plans of all files
 * and uses those counts to pass over unchanged ones.
 */
#include "quotes/store_plan.h"

#include "core/cp1252.h"
#include "core/file_change.h"
#include "exchange/price_file_draft.h"
#include "positions/price_file.h"

#include <algorithm>

namespace quotes {
namespace {

// The days the file holds a price for (a zero price is no price), sorted.
std::optional<std::vector<core::CalendarDay>> pricedDays(const core::DataDir& dir, std::string_view priceFile,
                                                         core::FileStatus& status) {
    std::vector<positions::PriceEntry> entries;
    status = positions::readPriceEntries(dir, priceFile, entries);
    if (status != core::FileStatus::ok && status != core::FileStatus::notFound)
        return std::nullopt;
    std::vector<core::CalendarDay> days;
    for (const positions::PriceEntry& entry : entries)
        if (positions::priceOf(entry) > 0)
            days.push_back(positions::entryDate(entry));
    // back() in lastStoredDay and binary_search in planPriceFile both rely on this order.
    std::ranges::sort(days);
    return days;
}

std::string unreadable(std::string_view priceFile) {
    return "Die Kursdatei " + core::toUtf8(priceFile) + " ist nicht zu lesen.";
}

} // namespace

std::optional<core::CalendarDay> lastStoredDay(const core::DataDir& dir, std::string_view priceFile,
                                               core::FileStatus& status) {
    const auto days = pricedDays(dir, priceFile, status);
    // The empty result covers a failed read as well as a file without prices; only status tells
    // them apart.
    if (!days || days->empty())
        return std::nullopt;
    return days->back();
}

core::CalendarDay firstMissingDay(const std::optional<core::CalendarDay>& lastStored, const core::CalendarDay& today) {
    core::CalendarDay day = today;
    // If today already has a price, the result can lie after today.
    if (lastStored) {
        day = *lastStored;
        core::nextDay(day, core::kWholePeriod);
        return day;
    }
    for (int i = 0; i < kFirstFetchDays; ++i)
        core::previousDay(day, core::kWholePeriod);
    return day;
}

std::optional<FilePlan> planPriceFile(const core::DataDir& dir, std::string_view priceFile,
                                      std::span<const DayPrice> prices, const core::CalendarDay& today, bool replace,
                                      std::string& fault) {
    core::FileStatus status = core::FileStatus::ok;
    const auto priced = pricedDays(dir, priceFile, status);
    exchange::PriceFileDraft draft{std::string(priceFile)};
    // open reports a fault by a result that tests true, so either failed read ends here.
    if (!priced || draft.open(dir)) {
        fault = unreadable(priceFile);
        return std::nullopt;
    }
    FilePlan plan;
    plan.priceFile = priceFile;
    for (const DayPrice& price : prices) {
        // priced is not updated in the loop, so a day that occurs twice in prices reaches the
        // draft twice. A day stored with a zero price is not in priced and gets filled even
        // without replace.
        if (price.day > today || (!replace && std::ranges::binary_search(*priced, price.day)))
            continue;
        std::array<char, positions::kPriceEntrySize> entry{};
        if (positions::formPriceEntry(price.day, price.hundredths, {}, entry) != positions::EntryFault::none)
            continue;
        exchange::IssueReason refusal{};
        switch (draft.apply(price.day, entry.data(), refusal)) {
        case exchange::Verdict::added:
            ++plan.added;
            break;
        case exchange::Verdict::replaced:
            ++plan.replaced;
            break;
        // One refusal drops the whole plan, including days already applied to the draft.
        case exchange::Verdict::refused:
            fault = "Die Kursdatei " + core::toUtf8(priceFile) + " ist voll.";
            return std::nullopt;
        default:
            break;
        }
    }
    plan.content = std::move(draft.content());
    return plan;
}

core::FileStatus commitPlans(const core::DataDir& dir, std::span<const FilePlan> plans) {
    core::FileChange change(dir);
    bool any = false;
    for (const FilePlan& plan : plans) {
        // Other verdicts raise neither count, so a plan made up of them is skipped here.
        if (plan.added + plan.replaced == 0)
            continue;
        change.replace(plan.priceFile, plan.content);
        any = true;
    }
    // With nothing collected, commit is not called and the result is ok.
    return any ? change.commit() : core::FileStatus::ok;
}

} // namespace quotes
