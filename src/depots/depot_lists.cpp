#include "depots/depot_lists.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "depots/money_text.h"

#include <charconv>
#include <cmath>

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

// The positions of the entries not sold, whose latest prices the stock list shows.
std::vector<std::array<char, 26>> stockPositions(const std::filesystem::path& entryFile) {
    std::vector<std::array<char, 26>> names;
    core::readRecordBlocks(entryFile, kDepotEntrySize, core::kMaxLoopRecords, [&](const char* block, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const DepotEntry entry =
                decodeEntry(std::span<const char, kDepotEntrySize>(block + i * kDepotEntrySize, kDepotEntrySize));
            if (!isSold(entry))
                names.push_back(entry.position);
        }
        return true;
    });
    return names;
}

} // namespace

void addEntryLines(ListKind kind, const DepotEntry& entry, int number, LatestPrices& prices, DepotList& list) {
    const bool sold = isSold(entry);
    if ((kind == ListKind::sales && !sold) || (kind == ListKind::stock && sold))
        return;
    ListTotals& totals = list.totals;
    const double q1 = amountValue(entry.purchase.quantity);
    const double p1 = amountValue(entry.purchase.price);
    const double f1 = static_cast<double>(feeCents(entry.purchase)) / 100.0;
    const double p = q1 * p1;
    list.lines.push_back(headingLine(entry, number));
    const std::size_t purchaseLine = list.lines.size();
    list.lines.push_back(figuresLine(kind == ListKind::stock ? "Bestand" : "Einkauf", dateText(entry.purchase), q1, p1,
                                     p, f1, p + f1, number));
    totals.quantity += q1;
    totals.purchaseValue += p;
    totals.purchaseFees += f1;
    totals.purchaseTotal += p + f1;

    double saleValue = 0;
    double saleNet = 0;
    if (kind == ListKind::sales) {
        const double q2 = amountValue(entry.sale.quantity);
        const double p2 = amountValue(entry.sale.price);
        const double f2 = static_cast<double>(feeCents(entry.sale)) / 100.0;
        saleValue = q2 * p2;
        saleNet = saleValue - f2;
        list.lines.push_back(figuresLine("Verkauf", dateText(entry.sale), q2, p2, saleValue, f2, saleNet, number));
        totals.saleFees += f2;
    } else if (kind == ListKind::stock) {
        if (const auto& latest = prices.of(entry.position)) {
            const double price = positions::priceOf(*latest);
            saleValue = saleNet = q1 * price;
            list.lines.push_back(figuresLine("Wert", priceDate(*latest), q1, price, saleValue, 0, saleNet, number));
        } else {
            // Without a price the stock counts at what it cost.
            saleValue = saleNet = p;
            std::string value = list.lines[purchaseLine];
            value.replace(0, kLabelAndDate, "Wert   \t| 00.00.00");
            list.lines.push_back(std::move(value));
        }
    }
    if (kind != ListKind::purchases) {
        totals.saleValue += saleValue;
        totals.saleNet += saleNet;
        list.lines.push_back(resultLine(saleValue, saleNet, p, p + f1, number));
    }
    list.lines.emplace_back(kSeparatorLength, '-');
}

std::optional<DepotList> buildDepotList(const core::DataDir& dir, std::string_view entryFile, ListKind kind) {
    const auto path = dir.find(entryFile);
    if (!path)
        return std::nullopt;
    DepotList list;
    constexpr std::size_t kMostLinesPerEntry = 5;
    const long size = core::fileSize(*path);
    if (size > 0)
        list.lines.reserve(static_cast<std::size_t>(size) / kDepotEntrySize * kMostLinesPerEntry);
    LatestPrices prices(dir);
    if (kind == ListKind::stock)
        prices.fetch(stockPositions(*path));
    int number = 0;
    const core::FileStatus status =
        core::readRecordBlocks(*path, kDepotEntrySize, core::kMaxLoopRecords, [&](const char* block, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i)
                addEntryLines(
                    kind,
                    decodeEntry(std::span<const char, kDepotEntrySize>(block + i * kDepotEntrySize, kDepotEntrySize)),
                    ++number, prices, list);
            return true;
        });
    if (status == core::FileStatus::notFound)
        return std::nullopt;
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
