/*
 * Runs the modal dialog that shows, stores and deletes the entries of one depot, one at a time.
 * Opening it copies the current depot into a file-wide state, counts the entries and shows the
 * first. The controls hold what is being typed: storing reads them field by field into an entry,
 * stops at the first refusal, and otherwise writes the entry file and shows the entry as it was
 * stored. The state's count and shown entry steer browsing, storing and deleting, and the header
 * band prints them, so a change of either is followed by a repaint.
 */
#include "depots/aktdep.h"

#include "core/ascii_case.h"
#include "core/cp1252.h"
#include "core/failure_cause.h"
#include "core/fixed_text.h"
#include "depots/aktdep_controls.h"
#include "depots/aktdpl.h"
#include "depots/amount_reading.h"
#include "depots/browsing.h"
#include "depots/entry_dates.h"
#include "depots/entry_figures.h"
#include "depots/entry_file.h"
#include "depots/gebuehr.h"
#include "depots/money_text.h"
#include "depots/trade_fees.h"
#include "positions/position_file.h"
#include "positions/position_names.h"
#include "printing/print_run.h"
#include "resources/dialogs/aktdep.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace depots {
namespace {

using platform::Dialog;
using platform::Message;
using platform::MessageKind;

using namespace aktdep;

// Ids of the buttons, which command compares with the id in the message; they have to agree with
// the dialog template.
constexpr int kNext = 121;
constexpr int kPrevious = 123;
constexpr int kLast = 124;
constexpr int kFirst = 125;
constexpr int kNew = 118;
constexpr int kStore = 156;
constexpr int kPrint = 150;
constexpr int kDelete = 119;
constexpr int kHelp = 127;
constexpr int kBack = 128;
constexpr int kPurchaseFees = 158;
constexpr int kSaleFees = 159;
constexpr int kFeeRates = 157;
constexpr int kStockList = 120;
constexpr int kSalesList = 104;
constexpr int kPurchaseList = 126;

constexpr int kFrameColour = 2;
constexpr int kBandHeight = 50;
constexpr int kHelpTopic = 403;

// The depot as it was when the dialog opened, its entry count and the entry shown (1-based; 0 without
// entries, count + 1 while a new one is typed).
struct EntryState {
    ui::CurrentDepot depot;
    int count = 0;
    int shown = 0;
};
// Shared by all handlers below, since the dialog procedure gets only the dialog and the message.
// start fills it anew at each opening; a second dialog of this kind open at the same time would
// overwrite it.
EntryState state;

const core::DataDir& dir() {
    return ui::program().dir;
}

// Works from an entry read from the file, not from the controls, so totals and gains follow typed
// changes only after the entry is stored and shown again.
void showFigures(Dialog& dialog, const DepotEntry& entry) {
    const EntryFigures figures = entryFigures(entry);
    dialog.setText(kPurchase.total, figures.purchaseTotal);
    dialog.setText(kSale.total, figures.saleTotal);
    dialog.setText(kGainPerUnit, figures.gainPerUnit);
    dialog.setText(kGain, figures.gain);
    dialog.setText(kGainPercent, figures.gainPercent);
    dialog.setText(kGainAfterFees, figures.gainAfterFees);
    dialog.setText(kGainAfterFeesPercent, figures.gainAfterFeesPercent);
}

void showSide(Dialog& dialog, const SideControls& controls, const TradeSide& side) {
    // Same order as controls.date (day, month, year), because the loop pairs the two by index.
    const DatePart* parts[] = {&side.day, &side.month, &side.year};
    for (std::size_t i = 0; i < controls.date.size(); ++i)
        dialog.setText(controls.date[i], std::string(parts[i]->begin(), parts[i]->end()));
    dialog.setText(controls.price, amountFieldText(side.price));
    dialog.setText(controls.quantity, amountFieldText(side.quantity));
    for (std::size_t fee = 0; fee < kFeeCount; ++fee)
        dialog.setText(controls.fees[fee], amountFieldText(side.fees[fee]));
}

// Takes the 1-based position and reads index position - 1. When nothing is read, the form keeps
// what it holds: the cleared form of a depot without entries stays as start left it.
void showEntry(Dialog& dialog, int position) {
    const auto entry = readEntry(dir(), state.depot.entryFile, position - 1);
    if (!entry)
        return;
    // The item of exactly this name: another that merely begins with it would rename the entry when stored.
    const std::string name = core::fieldUtf8(entry->position);
    const int item = dialog.findExact(kPosition, -1, name);
    // A name missing from the list is still put into the field as text. This happens after storing
    // a new name, because the list is refilled only afterwards.
    if (item >= 0)
        dialog.setCurrentSelection(kPosition, item);
    else
        dialog.setText(kPosition, name);
    dialog.setText(kOrderNumber, core::fieldUtf8(entry->orderNumber));
    dialog.setText(kIdNumber, core::fieldUtf8(entry->idNumber));
    dialog.setText(kRemark, core::fieldUtf8(entry->remark));
    showSide(dialog, kPurchase, entry->purchase);
    showSide(dialog, kSale, entry->sale);
    showFigures(dialog, *entry);
}

void clearEntryForm(Dialog& dialog) {
    dialog.setCurrentSelection(kPosition, -1);
    for (int id : {kPosition, kOrderNumber, kIdNumber, kRemark})
        dialog.setText(id, "");
    // The amounts are set to zero rather than left blank, because an empty amount field is refused
    // with message 608. An untouched fee or sale can so be stored as 0.
    for (const SideControls* side : {&kPurchase, &kSale}) {
        for (int id : side->date)
            dialog.setText(id, "0");
        dialog.setText(side->quantity, "0");
        dialog.setText(side->price, "0.00");
        for (int id : side->fees)
            dialog.setText(id, "0.00");
        dialog.setText(side->total, "0.00");
    }
    for (int id : {kGainPerUnit, kGain, kGainPercent, kGainAfterFees, kGainAfterFeesPercent})
        dialog.setText(id, "0.00");
}

// Every position of the position file and every position named in the depot's entries, each once.
void fillPositionList(Dialog& dialog) {
    // Kept before the list is emptied and put back at the end, so that a refill after storing or
    // deleting leaves the position in the form as it was.
    const std::string selected = dialog.text(kPosition);
    dialog.resetItems(kPosition);
    std::set<std::string> listed;
    const auto add = [&](std::string name) {
        // The upper-cased name is only the key: "Gold" and "GOLD" are listed once, in the spelling
        // met first. Since the position file is read before the entries, its spelling wins.
        if (!name.empty() && listed.insert(core::upperAscii(name)).second)
            dialog.addItem(kPosition, name);
    };
    std::vector<positions::PositionRecord> records;
    ui::reportIfUnreadable(positions::readPositions(dir(), records), positions::kPositionFileName);
    for (const positions::PositionRecord& record : records)
        add(core::fieldUtf8(record.name));
    std::vector<DepotEntry> entries;
    ui::reportIfUnreadable(readEntries(dir(), state.depot.entryFile, entries), state.depot.entryFile);
    for (const DepotEntry& entry : entries)
        add(core::fieldUtf8(entry.position));
    const int item = dialog.findExact(kPosition, -1, selected);
    if (item >= 0)
        dialog.setCurrentSelection(kPosition, item);
    else
        dialog.setText(kPosition, selected);
}

void browseTo(Dialog& dialog, int position) {
    // Set before the repaint is requested, as paint prints this number.
    state.shown = position;
    showEntry(dialog, position);
    dialog.invalidate();
}

// The result is false in every case, so that a check can tell the user, move the focus and fail in
// one return statement.
bool refuse(Dialog& dialog, int messageId, int field, bool warning) {
    if (warning)
        ui::warn(messageId);
    else
        ui::showInformation(resources::loadString(messageId));
    dialog.setFocus(field);
    return false;
}

// Nothing means that readAmountInput has already shown its message and set the focus; callers just
// stop, without a second message.
std::optional<AmountField> amountOf(Dialog& dialog, int id) {
    const auto cents = readAmountInput(dialog, id);
    return cents ? std::optional(amountField(*cents)) : std::nullopt;
}

// Stops at the first refused fee. Fees read before it are already in side by then, which does no
// harm because readEntryForm drops the whole entry on failure.
bool readFees(Dialog& dialog, const SideControls& controls, TradeSide& side) {
    for (std::size_t fee = 0; fee < kFeeCount; ++fee) {
        const auto field = amountOf(dialog, controls.fees[fee]);
        if (!field)
            return false;
        side.fees[fee] = *field;
    }
    return true;
}

bool readDate(Dialog& dialog, const SideControls& controls, TradeSide& side, bool sale) {
    // Purchase and sale dates have separate readers with the same parameters. The side is written
    // only after all three parts were accepted together.
    const auto read = sale ? saleDateParts : purchaseDateParts;
    const auto parts =
        read(dialog.text(controls.date[0]), dialog.text(controls.date[1]), dialog.text(controls.date[2]));
    if (!parts)
        return refuse(dialog, 9505, controls.date[0], true);
    side.day = parts->day;
    side.month = parts->month;
    side.year = parts->year;
    return true;
}

// A purchase quantity or price: 0 is refused.
bool readNonZero(Dialog& dialog, int id, AmountField& field) {
    const auto value = amountOf(dialog, id);
    if (!value)
        return false;
    // Tested after the reading has cut the decimals, so a small amount can be refused as well:
    // "0,009" is cut to "0,00" and counts as 0.
    if (amountCents(*value) == 0)
        return refuse(dialog, 610, id, false);
    field = *value;
    return true;
}

// The entry the form describes, in the order the fields are checked; nothing after telling the user what is
// wrong, with the focus on the field.
std::optional<DepotEntry> readEntryForm(Dialog& dialog) {
    const std::string position = dialog.text(kPosition);
    if (position.empty()) {
        refuse(dialog, 1005, kPosition, true);
        return std::nullopt;
    }
    // Built from an empty entry and not from the stored one: when an entry is replaced, only what
    // the form holds is carried into the new record.
    DepotEntry entry = emptyEntry();
    // The record fields hold Windows-1252 text while the dialog works with UTF-8; showEntry
    // converts the other way.
    core::setFieldText(entry.position, core::toCp1252(position), 1);
    core::setFieldText(entry.orderNumber, core::toCp1252(dialog.text(kOrderNumber)), 1);
    core::setFieldText(entry.idNumber, core::toCp1252(dialog.text(kIdNumber)), 1);
    core::setFieldText(entry.remark, core::toCp1252(dialog.text(kRemark)), 1);
    // The || chain ends at the first check that fails, so the user gets one message and the focus
    // stays on the field it is about.
    if (!readDate(dialog, kPurchase, entry.purchase, false) || !readDate(dialog, kSale, entry.sale, true) ||
        !readNonZero(dialog, kPurchase.quantity, entry.purchase.quantity) ||
        !readNonZero(dialog, kPurchase.price, entry.purchase.price) || !readFees(dialog, kPurchase, entry.purchase))
        return std::nullopt;
    // Read with amountOf instead of readNonZero, as 0 is allowed here: it is what the cleared form
    // has for an entry without a sale.
    const auto saleQuantity = amountOf(dialog, kSale.quantity);
    if (!saleQuantity)
        return std::nullopt;
    entry.sale.quantity = *saleQuantity;
    const auto salePrice = amountOf(dialog, kSale.price);
    if (!salePrice)
        return std::nullopt;
    entry.sale.price = *salePrice;
    if (!readFees(dialog, kSale, entry.sale))
        return std::nullopt;
    // Both quantities are compared in hundredths: 10 bought and 10,5 sold is 1050 > 1000 and is
    // refused, while selling exactly what was bought passes.
    if (amountCents(entry.sale.quantity) > amountCents(entry.purchase.quantity)) {
        refuse(dialog, 609, kPurchase.quantity, false);
        return std::nullopt;
    }
    return entry;
}

// Callers return right after this without touching the state, so count and shown entry still
// describe the file that was left unchanged.
void reportFailure(core::FileStatus status) {
    const std::string file = core::toUtf8(state.depot.entryFile);
    if (status == core::FileStatus::tooManyRecords)
        ui::showWarning("Die Eintragsdatei " + file +
                        " hat so viele Einträge, wie das Programm bearbeiten kann; sie bleibt, wie sie ist.");
    else
        ui::showWarning("Die Eintragsdatei " + file + " konnte nicht geschrieben werden (" + core::lastFailureCause() +
                        "); sie bleibt, wie sie war.");
}

// The sale of an entry already sold is changed only when the user says so: lowering a quantity would split
// the entry again and the sale on record would be gone.
bool saleMayChange(const DepotEntry& typed) {
    const auto stored = readEntry(dir(), state.depot.entryFile, state.shown - 1);
    // No question is needed when there is no readable stored entry, when it is unsold, or when its
    // sale stays the same. The entry is read again from the file because the form may already hold
    // changes.
    if (!stored || !isSold(*stored) || stored->sale == typed.sale)
        return true;
    return ui::askQuestion("Dieser Eintrag ist bereits verkauft (" + amountFieldText(stored->sale.quantity) +
                           " Stück zu " + amountFieldText(stored->sale.price) +
                           "). Wollen Sie die Verkaufsdaten wirklich ändern?");
}

// A partial sale is stored as the sold part and, at the end of the file, the unsold remainder, in one
// rewrite: the units are never counted twice.
void store(Dialog& dialog) {
    const auto typed = readEntryForm(dialog);
    if (!typed)
        return;
    // Without entries shown may be 0, for instance after the only entry was deleted and its
    // figures stayed in the form; storing them then adds an entry instead of replacing one.
    const bool isNew = state.shown == state.count + 1 || state.count == 0;
    if (!isNew && !saleMayChange(*typed))
        return;
    // With 100 bought and 40 sold, the sold part covers 40 and the remainder the other 60. A full
    // sale or an unsold entry is stored as typed.
    const std::optional<SplitSale> split =
        isPartialSale(*typed) ? std::optional(splitPartialSale(*typed)) : std::nullopt;
    // Refers to the split or to the typed entry without a copy; both live until the function ends.
    const DepotEntry& entry = split ? split->sold : *typed;
    core::FileStatus status;
    if (isNew) {
        // The sold part goes last, because the last entry is the one shown after adding. With 5
        // entries before, the remainder becomes the 6th and the sold part the 7th, and shown is
        // set to 7.
        const std::vector<DepotEntry> added = split ? std::vector{split->remainder, split->sold} : std::vector{entry};
        status = appendEntries(dir(), state.depot.entryFile, added);
    } else {
        const std::vector<DepotEntry> appended = split ? std::vector{split->remainder} : std::vector<DepotEntry>{};
        // The sold part takes the place of the shown entry, so shown stays valid; only the
        // remainder is appended.
        status = replaceEntry(dir(), state.depot.entryFile, state.shown - 1, entry, appended);
    }
    if (status != core::FileStatus::ok) {
        reportFailure(status);
        return;
    }
    ui::confirm(1001);
    // Counted again from the file, since one store can add no entry, one or two.
    state.count = entryCount(dir(), state.depot.entryFile);
    if (isNew)
        state.shown = state.count;
    // The form is cleared first, so that typed text does not stay behind as if stored should the
    // entry not be readable. The position list is refilled last, to take in a new name.
    clearEntryForm(dialog);
    showEntry(dialog, state.shown);
    fillPositionList(dialog);
    dialog.invalidate();
}

void deleteShown(Dialog& dialog) {
    // Nothing to delete in an empty depot or while a new entry, which has the number count + 1, is
    // being typed.
    if (state.shown < 1 || state.shown > state.count)
        return;
    if (!ui::askQuestion(resources::loadString(501)))
        return;
    if (const core::FileStatus status = deleteEntry(dir(), state.depot.entryFile, state.shown);
        status != core::FileStatus::ok) {
        reportFailure(status);
        return;
    }
    ui::showInformation(resources::loadString(1003));
    if (state.count == 1) {
        // The form keeps the figures, so that "&Sichern" can store them again.
        state.count = state.shown = 0;
    } else {
        // Keeps shown between 1 and the new count: 3 of 5 becomes 2 of 4, and 1 of 5 becomes 1 of
        // 4.
        if (state.shown > 1)
            --state.shown;
        --state.count;
        showEntry(dialog, state.shown);
    }
    fillPositionList(dialog);
    dialog.invalidate();
}

// Fills only the first three fee fields; the other three keep what was typed, and nothing reaches
// the file before the entry is stored. The fields are read in cents but the computation gets whole
// units, so "12,50" arrives as 12.5.
void proposeFees(Dialog& dialog, const SideControls& controls, Side side) {
    const auto price = readAmountInput(dialog, controls.price);
    if (!price)
        return;
    const auto quantity = readAmountInput(dialog, controls.quantity);
    if (!quantity)
        return;
    const TradeFees fees = computeTradeFees(ui::program().settings, side, static_cast<double>(*price) / 100.0,
                                            static_cast<double>(*quantity) / 100.0);
    dialog.setText(controls.fees[0], priceText(fees.commission));
    dialog.setText(controls.fees[1], priceText(fees.brokerage));
    dialog.setText(controls.fees[2], priceText(fees.turnoverTax));
}

void openList(Dialog& dialog, std::int16_t mode) {
    if (state.count == 0)
        return;
    // The list dialog picks its list from this mode, so it has to be set before the call. It is
    // set back afterwards because the entry dialog is in front again.
    ui::program().dialogMode = mode;
    // Without a choice shown stays, and that entry is read again. A number above the count is
    // ignored, as it would belong to no entry counted here.
    if (const auto chosen = openDepotList(&dialog); chosen && *chosen <= state.count)
        state.shown = *chosen;
    ui::program().dialogMode = ui::mode::kDepotEntry;
    showEntry(dialog, state.shown);
    dialog.invalidate();
}

void startNew(Dialog& dialog) {
    state.shown = state.count + 1;
    clearEntryForm(dialog);
    dialog.invalidate();
}

void start(Dialog& dialog) {
    state = {ui::program().currentDepot, 0, 0};
    state.count = entryCount(dir(), state.depot.entryFile);
    state.shown = state.count > 0 ? 1 : 0;
    clearEntryForm(dialog);
    // The list is filled before the first entry is shown, so that showEntry can find and select
    // its position there.
    fillPositionList(dialog);
    showEntry(dialog, 1);
}

void paint(const Message& message) {
    platform::Surface& surface = *message.surface;
    ui::paintDialogFrame(message.clientRect, surface, kFrameColour);
    ui::paintHeaderBand(message.clientRect, surface, kBandHeight, {});
    const auto line = [&](const std::string& text, int y) {
        ui::paintText(surface, text, 5, y, ui::kStatusText, false, ui::kAlignLeft);
    };
    line("DepotNummer: " + state.depot.number, 5);
    line("Bezeichnung: " + state.depot.name, 20);
    line("Anzahl Einträge: " + std::to_string(state.count) + ", Aktueller Eintrag: " + std::to_string(state.shown), 35);
}

bool command(Dialog& dialog, int id) {
    // Browsing comes first and counts as handled even at -1, when the entry stays. While a 6th
    // entry is being typed after 5 stored ones, "previous" goes to 5 and "next" does nothing.
    if (const auto target = browseTarget({kNext, kPrevious, kLast, kFirst}, id, state.shown, state.count)) {
        if (*target >= 0)
            browseTo(dialog, *target);
        return true;
    }
    switch (id) {
    case kNew:
        startNew(dialog);
        return true;
    case kStore:
        store(dialog);
        return true;
    case kDelete:
        deleteShown(dialog);
        return true;
    case kPurchaseFees:
        proposeFees(dialog, kPurchase, Side::purchase);
        return true;
    case kSaleFees:
        proposeFees(dialog, kSale, Side::sale);
        return true;
    case kFeeRates:
        openFeeRates(&dialog);
        return true;
    case kPurchaseList:
        openList(dialog, ui::mode::kPurchaseList);
        return true;
    case kSalesList:
        openList(dialog, ui::mode::kSalesList);
        return true;
    case kStockList:
        openList(dialog, ui::mode::kStockList);
        return true;
    case kPrint:
        printing::printRun(&dialog, ui::mode::kDepotEntry);
        return true;
    case kHelp:
        ui::showHelpOn(kHelpTopic);
        return true;
    case kBack:
    case platform::kIdCancel:
        // Leaving stores nothing: typed changes that were not stored are dropped without a
        // question.
        dialog.end(0);
        return true;
    default:
        return false;
    }
}

} // namespace

bool AKTDEPMSGPROC(Dialog& dialog, const Message& message) {
    switch (message.kind) {
    case MessageKind::Init:
        start(dialog);
        return true;
    case MessageKind::Paint:
        paint(message);
        return true;
    case MessageKind::Close:
        dialog.end(0);
        return true;
    case MessageKind::Command:
        // Controls send other notifications under their ids too; only a click may start a command.
        if (message.notification != platform::Notification::Clicked)
            return false;
        return command(dialog, message.controlId);
    }
    return false;
}

// Returns once the dialog is closed. Each end call in this dialog passes 0, so the result does not
// tell whether anything was stored.
int openDepotEntries(Dialog* owner) {
    return ui::program().host->runModal(resources::aktdepTemplate(), AKTDEPMSGPROC, owner);
}

} // namespace depots
