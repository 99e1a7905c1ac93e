#pragma once
// The purchase, sales and stock lists of a depot: list lines, running totals and the totals area.

#include "core/data_dir.h"
#include "core/file_status.h"
#include "core/text_lines.h"
#include "depots/depot_entry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace depots {

enum class ListKind {
    purchases, // every entry
    sales,     // sold entries
    stock,     // unsold entries, valued at their position's latest price
};

struct ListTotals {
    double quantity = 0;
    double purchaseValue = 0;
    double purchaseFees = 0;
    double purchaseTotal = 0;
    double saleValue = 0; // the stock list: the value at the latest prices
    double saleFees = 0;
    double saleNet = 0;
};

struct DepotList {
    core::TextLines lines;
    ListTotals totals;
    bool unreadable = false; // the file is there but cannot be read: no lines rather than part of them
    std::vector<std::string> unreadableFiles; // whose latest prices the stock list lacks
};

// The list of an entry file (at most the loop limit of entries); nothing when the file is missing. Each entry
// gives a heading, the purchase ("Einkauf", "Bestand" in the stock list), the sale ("Verkauf") or the value
// ("Wert"), the result ("GuV.") and a separator; every line but the separator ends with a tab, the character
// 5, a blank and the entry's 1-based place in the file.
std::optional<DepotList> buildDepotList(const core::DataDir& dir, std::string_view entryFile, ListKind kind);

// The texts under the list.
struct TotalsArea {
    std::string quantity;                                   // " Anzahl"
    std::string purchaseValue, purchaseFees, purchaseTotal; // " Bestand..."
    std::string saleValue, saleFees, saleNet;               // " Verkauf..."
    std::string gain, fees, gainAfterFees;                  // " GuV/ Summe..."
    std::string result;                                     // "Ergebnis ohne NK"
    std::string resultAfterFees;                            // "Ergebnis incl. NK"
};
TotalsArea totalsArea(ListKind kind, const ListTotals& totals);

// The entry number a line carries; 0 for a line without one.
int entryNumberOfLine(std::string_view line);

} // namespace depots
