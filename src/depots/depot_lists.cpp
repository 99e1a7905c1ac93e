#include "depots/depot_lists.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/parallel.h"
#include "depots/latest_prices.h"
#include "depots/money_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace depots {
namespace {

using positions::Padding;

constexpr std::string_view kColumn = "\t| ";
constexpr std::string_view kEntryMarker = "\t\x05 ";
constexpr std::size_t kSeparatorLength = 300;
constexpr std::size_t kLabelAndDate = 18; // "Bestand\t| DD.MM.YY"
constexpr std::size_t kLineCapacity = 96; // room for the usual line, so that it is allocated once

void appendEntryNumber(std::string& line, int number) {
    line += kEntryMarker;
    line += std::to_string(number);
}

void appendPriceColumn(std::string& line, double value) {
    line += kColumn;
    appendPrice(value, line, Padding::underscores);
}

void appendSumColumn(std::string& line, double value) {
    line += kColumn;
    appendSum(value, line, Padding::underscores);
}

// Label, date, quantity, price, value, fees, value with fees.
std::string figuresLine(std::string_view label, std::string_view date, double quantity, double price, double value,
                        double fees, double total, int number) {
    std::string line;
    line.reserve(kLineCapacity);
    line += label;
    line += kColumn;
    line += date;
    appendPriceColumn(line, quantity);
    appendPriceColumn(line, price);
    appendSumColumn(line, value);
    appendPriceColumn(line, fees);
    appendSumColumn(line, total);
    appendEntryNumber(line, number);
    return line;
}

std::string headingLine(const DepotEntry& entry, int number) {
    std::string line;
    line.reserve(kLineCapacity);
    line.append("Nr. ").append(std::to_string(number)).append(", ");
    line.append(core::toUtf8(core::fieldText(entry.position))).append(", AuftragsNr: ");
    line.append(core::toUtf8(core::fieldText(entry.orderNumber))).append(", KennNr: ");
    line.append(core::toUtf8(core::fieldText(entry.idNumber)));
    line.append(6, '\t');
    appendEntryNumber(line, number);
    return line;
}

// The differences of what the sale (or the stock's value) brought against the purchase, without and with fees.
std::string resultLine(double saleValue, double saleNet, double purchaseValue, double purchaseTotal, int number) {
    std::string line;
    line.reserve(kLineCapacity);
    line += "GuV. \t|\t\t\t| ";
    if (saleNet != 0) {
        appendSum(std::fabs(saleValue - purchaseValue), line, Padding::underscores);
        line += saleValue >= purchaseValue ? " + " : " -";
        line += "\t|\t| ";
        appendSum(std::fabs(saleNet - purchaseTotal), line, Padding::underscores);
        line += saleNet >= purchaseTotal ? " +" : " -";
    }
    line += kColumn;
    appendEntryNumber(line, number);
    return line;
}

std::string priceDate(const positions::PriceEntry& entry) {
    return std::string(entry.day.begin(), entry.day.end()) + "." + std::string(entry.month.begin(), entry.month.end()) +
           "." + std::string(entry.year.begin(), entry.year.end());
}

// "+ " and the amount by which `value` reaches `base`, or "- " and what it falls short.
std::string signedDifference(double value, double base) {
    return value >= base ? "+ " + sumText(value - base) : "- " + sumText(base - value);
}

// The result in per cent; `zero` when nothing was sold or there is nothing to compare with.
std::string percentResult(double value, double base, std::string_view zero) {
    if (value == 0 || base == 0)
        return std::string(zero);
    const double ratio = value * 100 / base;
    return value >= base ? priceText(ratio - 100) + " % +" : priceText(100 - ratio) + " % -";
}

// What an entry adds to a list, worked out once for its lines and its totals.
struct ListFigures {
    bool listed = false;
    double quantity = 0, price = 0, fees = 0, value = 0;  // the purchase
    double saleQuantity = 0, salePrice = 0, saleFees = 0; // the sales list
    double saleValue = 0, saleNet = 0;                    // the sale or, in the stock list, the value
};

ListFigures figuresOf(ListKind kind, const DepotEntry& entry, const std::optional<positions::PriceEntry>* latest) {
    ListFigures f;
    const bool sold = isSold(entry);
    f.listed = !((kind == ListKind::sales && !sold) || (kind == ListKind::stock && sold));
    if (!f.listed)
        return f;
    f.quantity = amountValue(entry.purchase.quantity);
    f.price = amountValue(entry.purchase.price);
    f.fees = feeValue(entry.purchase);
    f.value = f.quantity * f.price;
    if (kind == ListKind::sales) {
        f.saleQuantity = amountValue(entry.sale.quantity);
        f.salePrice = amountValue(entry.sale.price);
        f.saleFees = feeValue(entry.sale);
        f.saleValue = f.saleQuantity * f.salePrice;
        f.saleNet = f.saleValue - f.saleFees;
    } else if (kind == ListKind::stock) {
        // Without a price the stock counts at what it cost.
        f.saleValue = f.saleNet = *latest ? f.quantity * positions::priceOf(**latest) : f.value;
    }
    return f;
}

// The lines of entry `number` (its 1-based place in the entry file): a heading, the purchase ("Einkauf",
// "Bestand" in the stock list), the sale ("Verkauf") or the value ("Wert"), the result ("GuV.") and a separator.
void appendEntryLines(ListKind kind, const DepotEntry& entry, int number, const ListFigures& f,
                      const std::optional<positions::PriceEntry>* latest, std::vector<std::string>& lines) {
    lines.push_back(headingLine(entry, number));
    const std::size_t purchaseLine = lines.size();
    lines.push_back(figuresLine(kind == ListKind::stock ? "Bestand" : "Einkauf", dateText(entry.purchase), f.quantity,
                                f.price, f.value, f.fees, f.value + f.fees, number));
    if (kind == ListKind::sales) {
        lines.push_back(figuresLine("Verkauf", dateText(entry.sale), f.saleQuantity, f.salePrice, f.saleValue,
                                    f.saleFees, f.saleNet, number));
    } else if (kind == ListKind::stock) {
        if (*latest) {
            lines.push_back(figuresLine("Wert", priceDate(**latest), f.quantity, positions::priceOf(**latest),
                                        f.saleValue, 0, f.saleNet, number));
        } else {
            std::string value = lines[purchaseLine];
            value.replace(0, kLabelAndDate, "Wert   \t| 00.00.00");
            lines.push_back(std::move(value));
        }
    }
    if (kind != ListKind::purchases)
        lines.push_back(resultLine(f.saleValue, f.saleNet, f.value, f.value + f.fees, number));
    lines.emplace_back(kSeparatorLength, '-');
}

void addToTotals(ListKind kind, const ListFigures& f, ListTotals& totals) {
    totals.quantity += f.quantity;
    totals.purchaseValue += f.value;
    totals.purchaseFees += f.fees;
    totals.purchaseTotal += f.value + f.fees;
    if (kind == ListKind::sales)
        totals.saleFees += f.saleFees;
    if (kind != ListKind::purchases) {
        totals.saleValue += f.saleValue;
        totals.saleNet += f.saleNet;
    }
}

// Entries per piece of work when the lines are built side by side.
constexpr std::size_t kEntriesPerPiece = 512;

} // namespace

std::optional<DepotList> buildDepotList(const core::DataDir& dir, std::string_view entryFile, ListKind kind) {
    const auto path = dir.find(entryFile);
    if (!path)
        return std::nullopt;
    std::string bytes;
    const core::FileStatus status =
        core::readRecordBlocks(*path, kDepotEntrySize, core::kMaxLoopRecords, [&](const char* block, std::size_t n) {
            bytes.append(block, n * kDepotEntrySize);
            return true;
        });
    if (status == core::FileStatus::notFound)
        return std::nullopt;
    const std::size_t count = bytes.size() / kDepotEntrySize;
    const std::size_t pieces = (count + kEntriesPerPiece - 1) / kEntriesPerPiece;
    const auto piece = [&](std::size_t i) {
        return std::pair{i * kEntriesPerPiece, std::min(count, (i + 1) * kEntriesPerPiece)};
    };
    std::vector<DepotEntry> entries(count);
    core::forEachIndexInParallel(pieces, [&](std::size_t i) {
        for (auto [at, end] = piece(i); at < end; ++at)
            entries[at] = decodeEntry(
                std::span<const char, kDepotEntrySize>(bytes.data() + at * kDepotEntrySize, kDepotEntrySize));
    });
    // The stock list values unsold entries at their position's latest price, each price file read once.
    LatestPrices prices(dir);
    static const std::optional<positions::PriceEntry> kNoPrice;
    std::vector<const std::optional<positions::PriceEntry>*> latest(count, &kNoPrice);
    if (kind == ListKind::stock) {
        std::vector<std::array<char, 26>> unsold;
        for (const DepotEntry& entry : entries)
            if (!isSold(entry))
                unsold.push_back(entry.position);
        prices.fetch(unsold);
        for (std::size_t i = 0; i < count; ++i)
            if (!isSold(entries[i]))
                latest[i] = &prices.of(entries[i].position);
    }
    std::vector<ListFigures> figures(count);
    std::vector<std::vector<std::string>> pieceLines(pieces);
    core::forEachIndexInParallel(pieces, [&](std::size_t i) {
        for (auto [at, end] = piece(i); at < end; ++at) {
            figures[at] = figuresOf(kind, entries[at], latest[at]);
            if (figures[at].listed)
                appendEntryLines(kind, entries[at], static_cast<int>(at + 1), figures[at], latest[at], pieceLines[i]);
        }
    });
    // Totals summed in the order of the file, as one pass would sum them.
    DepotList list;
    for (const ListFigures& f : figures)
        if (f.listed)
            addToTotals(kind, f, list.totals);
    std::size_t lineCount = 0;
    for (const auto& lines : pieceLines)
        lineCount += lines.size();
    list.lines.reserve(lineCount);
    for (auto& lines : pieceLines)
        std::ranges::move(lines, std::back_inserter(list.lines));
    return list;
}

TotalsArea totalsArea(ListKind kind, const ListTotals& totals) {
    TotalsArea area;
    area.quantity = priceText(totals.quantity);
    area.purchaseValue = sumText(totals.purchaseValue);
    area.purchaseFees = sumText(totals.purchaseFees);
    area.purchaseTotal = sumText(totals.purchaseTotal);
    if (kind == ListKind::purchases) {
        area.saleValue = area.saleFees = area.saleNet = area.gain = area.fees = area.gainAfterFees = area.result =
            area.resultAfterFees = " -";
        return area;
    }
    area.saleValue = sumText(totals.saleValue);
    area.saleFees = sumText(totals.saleFees);
    area.saleNet = sumText(totals.saleNet);
    area.gain = signedDifference(totals.saleValue, totals.purchaseValue);
    area.fees = sumText(totals.purchaseFees + totals.saleFees);
    area.gainAfterFees = signedDifference(totals.saleNet, totals.purchaseTotal);
    area.result = percentResult(totals.saleValue, totals.purchaseValue, "0.00 % ");
    area.resultAfterFees = percentResult(totals.saleNet, totals.purchaseTotal, "0.00 %");
    return area;
}

int entryNumberOfLine(std::string_view line) {
    const auto marker = line.find(kEntryMarker);
    if (marker == std::string_view::npos)
        return 0;
    const char* first = line.data() + marker + kEntryMarker.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), number);
    return error == std::errc{} && end != first ? number : 0;
}

} // namespace depots
