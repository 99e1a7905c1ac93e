#include "depots/depot_lists.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/parallel.h"
#include "depots/latest_prices.h"
#include "depots/money_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace depots {
namespace {

using positions::Padding;

constexpr std::string_view kColumn = "\t| ";
constexpr std::string_view kEntryMarker = "\t\x05 ";
constexpr std::size_t kSeparatorLength = 300;
constexpr std::size_t kLabelAndDate = 18; // "Bestand\t| DD.MM.YY"
constexpr std::size_t kLineCapacity = 96; // about the bytes of the usual line, to size the block of lines

void appendEntryNumber(std::string& line, int number) {
    line += kEntryMarker;
    char digits[16];
    const auto [last, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    line.append(digits, last);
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
void appendFiguresLine(std::string& line, std::string_view label, std::string_view date, double quantity, double price,
                       double value, double fees, double total, int number) {
    line += label;
    line += kColumn;
    line += date;
    appendPriceColumn(line, quantity);
    appendPriceColumn(line, price);
    appendSumColumn(line, value);
    appendPriceColumn(line, fees);
    appendSumColumn(line, total);
    appendEntryNumber(line, number);
}

void appendHeadingLine(std::string& line, const DepotEntry& entry, int number) {
    line.append("Nr. ").append(std::to_string(number)).append(", ");
    line.append(core::fieldUtf8(entry.position)).append(", AuftragsNr: ");
    line.append(core::fieldUtf8(entry.orderNumber)).append(", KennNr: ");
    line.append(core::fieldUtf8(entry.idNumber));
    line.append(6, '\t');
    appendEntryNumber(line, number);
}

// The differences of what the sale (or the stock's value) brought against the purchase, without and with fees.
void appendResultLine(std::string& line, double saleValue, double saleNet, double purchaseValue, double purchaseTotal,
                      int number) {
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

ListFigures figuresOf(ListKind kind, const DepotEntry& entry, const std::optional<positions::PriceEntry>& latest) {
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
        f.saleValue = f.saleNet = latest ? f.quantity * positions::priceOf(*latest) : f.value;
    }
    return f;
}

// The lines of entry `number` (its 1-based place in the entry file): a heading, the purchase ("Einkauf",
// "Bestand" in the stock list), the sale ("Verkauf") or the value ("Wert"), the result ("GuV.") and a separator.
// Every separator shares the bytes of the first one written.
class ListWriter {
public:
    ListWriter(ListKind kind, core::TextLines& lines) : kind_(kind), lines_(lines) {}

    void appendEntryLines(const DepotEntry& entry, int number, const ListFigures& f,
                          const std::optional<positions::PriceEntry>& latest) {
        lines_.build([&](std::string& out) { appendHeadingLine(out, entry, number); });
        lines_.build([&](std::string& out) {
            appendFiguresLine(out, kind_ == ListKind::stock ? "Bestand" : "Einkauf", dateText(entry.purchase),
                              f.quantity, f.price, f.value, f.fees, f.value + f.fees, number);
        });
        if (kind_ == ListKind::sales) {
            lines_.build([&](std::string& out) {
                appendFiguresLine(out, "Verkauf", dateText(entry.sale), f.saleQuantity, f.salePrice, f.saleValue,
                                  f.saleFees, f.saleNet, number);
            });
        } else if (kind_ == ListKind::stock) {
            if (latest) {
                lines_.build([&](std::string& out) {
                    appendFiguresLine(out, "Wert", priceDate(*latest), f.quantity, positions::priceOf(*latest),
                                      f.saleValue, 0, f.saleNet, number);
                });
            } else {
                std::string value(lines_[lines_.size() - 1]);
                value.replace(0, kLabelAndDate, "Wert   \t| 00.00.00");
                lines_.push_back(value);
            }
        }
        if (kind_ != ListKind::purchases)
            lines_.build([&](std::string& out) {
                appendResultLine(out, f.saleValue, f.saleNet, f.value, f.value + f.fees, number);
            });
        if (separator_) {
            lines_.repeat(*separator_);
        } else {
            separator_ = lines_.size();
            lines_.push_back(std::string(kSeparatorLength, '-'));
        }
    }

private:
    ListKind kind_;
    core::TextLines& lines_;
    std::optional<std::size_t> separator_;
};

// Lines per listed entry, and about the bytes they take without the shared separator.
constexpr std::size_t linesPerEntry(ListKind kind) {
    return kind == ListKind::purchases ? 3 : 5;
}
constexpr std::size_t bytesPerEntry(ListKind kind) {
    return kind == ListKind::purchases ? 2 * kLineCapacity : 4 * kLineCapacity;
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

// A piece of the entry file, formatted on a thread of its own: the lines and figures of the entries it lists.
struct ListPiece {
    core::TextLines lines;
    std::vector<ListFigures> figures;
    core::FileStatus status = core::FileStatus::ioError;
};

// Entries [first, first + count) of the entry file; the stock list's prices must all have been fetched.
void formatPiece(const std::filesystem::path& path, ListKind kind, const LatestPrices& prices, std::size_t first,
                 std::size_t count, std::size_t listedGuess, ListPiece& piece) {
    core::FileHandle file(path, O_RDONLY);
    if (!file.isOpen() || ::lseek(file.fd(), static_cast<off_t>(first * kDepotEntrySize), SEEK_SET) < 0)
        return;
    static const std::optional<positions::PriceEntry> kNoPrice;
    piece.lines.reserve(listedGuess * linesPerEntry(kind), listedGuess * bytesPerEntry(kind) + kSeparatorLength);
    piece.figures.reserve(listedGuess);
    ListWriter writer(kind, piece.lines);
    int number = static_cast<int>(first);
    piece.status = core::readRecordBlocks(file.fd(), kDepotEntrySize, count, [&](const char* block, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const DepotEntry entry =
                decodeEntry(std::span<const char, kDepotEntrySize>(block + i * kDepotEntrySize, kDepotEntrySize));
            ++number;
            const auto& latest = kind == ListKind::stock && !isSold(entry) ? prices.fetched(entry.position) : kNoPrice;
            const ListFigures f = figuresOf(kind, entry, latest);
            if (!f.listed)
                continue;
            writer.appendEntryLines(entry, number, f, latest);
            piece.figures.push_back(f);
        }
        return true;
    });
}

// Pieces of at least this many entries, a few per thread so that a thread held up by the load holds up little.
constexpr std::size_t kPieceEntries = 512;
constexpr std::size_t kPiecesPerThread = 4;

} // namespace

std::optional<DepotList> buildDepotList(const core::DataDir& dir, std::string_view entryFile, ListKind kind) {
    const auto path = dir.find(entryFile);
    if (!path || core::pathKind(*path) == core::PathKind::missing)
        return std::nullopt;
    // A file that cannot be read (or stops being readable) gives no lines rather than part of them.
    DepotList unreadable;
    unreadable.unreadable = true;
    const std::size_t entries = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(core::fileSize(*path), 0L)) / kDepotEntrySize, core::kMaxLoopRecords);
    // The sales and stock lists count the entries they list, to size their blocks; the stock list values unsold
    // entries at their position's latest price, each price file read once.
    std::size_t listed = entries;
    LatestPrices prices(dir);
    if (kind != ListKind::purchases) {
        std::vector<std::array<char, 26>> unsold;
        std::size_t sold = 0;
        const core::FileStatus counted = core::readRecordBlocks(*path, kDepotEntrySize, entries, [&](const char* block, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) {
                const DepotEntry entry = decodeEntry(
                    std::span<const char, kDepotEntrySize>(block + i * kDepotEntrySize, kDepotEntrySize));
                if (isSold(entry))
                    ++sold;
                else if (kind == ListKind::stock)
                    unsold.push_back(entry.position);
            }
            return true;
        });
        if (counted != core::FileStatus::ok)
            return unreadable;
        prices.fetch(unsold);
        listed = kind == ListKind::sales ? sold : unsold.size();
    }
    // The lines are formatted piece by piece on the thread pool, then joined and summed in the order of the file
    // (totals bit for bit as one pass gives them).
    const std::size_t pieces = std::max<std::size_t>(
        1, std::min(core::threadsFor(entries) * kPiecesPerThread, entries / kPieceEntries));
    std::vector<ListPiece> formatted(pieces);
    core::forEachIndexInParallel(pieces, [&](std::size_t i) {
        const std::size_t first = entries * i / pieces;
        const std::size_t count = entries * (i + 1) / pieces - first;
        formatPiece(*path, kind, prices, first, count, listed * count / std::max<std::size_t>(entries, 1) + 1,
                    formatted[i]);
    });
    if (std::ranges::any_of(formatted, [](const ListPiece& piece) { return piece.status != core::FileStatus::ok; }))
        return unreadable;
    DepotList list;
    list.lines.reserve(listed * linesPerEntry(kind) + pieces, listed * bytesPerEntry(kind) + pieces * kSeparatorLength);
    for (ListPiece& piece : formatted) {
        list.lines.append(piece.lines);
        for (const ListFigures& f : piece.figures)
            addToTotals(kind, f, list.totals);
        piece = {};
    }
    list.unreadableFiles = prices.unreadableFiles();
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
