#include "positions/day_store.h"

#include "core/ascii_case.h"
#include "core/file_io.h"
#include "core/parallel.h"
#include "positions/price_file.h"

#include <algorithm>
#include <functional>

namespace positions {
namespace {

// Two items naming one file must be stored one after the other, in list order.
bool filesDistinct(std::span<const TypedPrice> items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const TypedPrice& item : items)
        if (item.price != 0)
            names.push_back(core::upperAscii(item.priceFile));
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) == names.end();
}

void forEachItem(std::size_t count, bool parallel, const std::function<void(std::size_t)>& work) {
    if (parallel) {
        core::forEachIndexInParallel(count, work);
        return;
    }
    for (std::size_t i = 0; i < count; ++i)
        work(i);
}

} // namespace

DayStoreResult storeDayPrices(const core::DataDir& dir, core::CalendarDay day, std::span<const TypedPrice> items) {
    DayStoreResult result;
    const bool anyPrice = std::ranges::any_of(items, [](const TypedPrice& item) { return item.price != 0; });
    // With nothing typed there is nothing the day's date could spoil.
    if (anyPrice && !makePriceEntry(day, 1, "")) {
        result.dayStorable = false;
        return result;
    }
    // The files are written side by side, each file's write-back started at once; then every file is flushed,
    // so that the flushes overlap and the day is on the disk before the user is told it is stored.
    std::vector<WrittenPriceFile> written(items.size());
    std::vector<char> failed(items.size(), 0);
    const bool parallel = filesDistinct(items);
    forEachItem(items.size(), parallel, [&](std::size_t i) {
        const TypedPrice& item = items[i];
        if (item.price == 0)
            return;
        const bool noSign = item.sign[0] == '\0' && item.sign[1] == '\0';
        const auto entry =
            makePriceEntry(day, item.price, noSign ? std::string_view{} : std::string_view(item.sign.data(), 2));
        failed[i] = !entry || writeDayPrice(dir, item.priceFile, *entry, written[i]) != core::FileStatus::ok;
        if (!failed[i] && written[i].file.isOpen())
            core::startWriteBack(written[i].file.fd());
    });
    forEachItem(items.size(), parallel, [&](std::size_t i) {
        core::FileHandle& file = written[i].file;
        if (file.isOpen() && !(core::syncFile(file.fd()) && file.close()))
            failed[i] = 1;
    });
    const bool created = std::ranges::any_of(written, [](const WrittenPriceFile& w) { return w.created; });
    const bool directoryFlushed = !created || core::syncDirectory(dir.root());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (failed[i] || (written[i].created && !directoryFlushed))
            result.failedFiles.push_back(items[i].priceFile);
    return result;
}

} // namespace positions
