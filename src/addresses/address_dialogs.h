#pragma once
// Pieces the address, bank connection and payment form dialogs share.

#include "addresses/address_record.h"
#include "platform/dialog.h"
#include "platform/message.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace addresses {

// The frame in `frameColour`, then a band 25 pixels high with one line at (15, 5).
void paintAddressBand(const platform::Message& message, int frameColour, std::string_view line);

// The letter of a letter button "A" to "Z"; nothing for any other control.
std::optional<char> letterOfButton(int id);

// Runs a print run of `printKind` over `owner` and puts the DialogMode back afterwards.
void printAs(platform::Dialog& owner, std::int16_t printKind);

// A record field as the dialogs show it (UTF-8).
std::string textOf(const AddressRecord& record, Field field);

// The record number hidden in the selected line of a list; 0 when no line is selected.
int selectedNumber(const platform::Dialog& dialog, int listId);
// Selects the line that stands for record `number`; false when the list has none.
bool selectNumber(platform::Dialog& dialog, int listId, int number);

// Scans the address file for a list; a file that is there but cannot be read is reported, once.
void scanForList(const std::function<void(const char* record, int number)>& visit);

// A message in the notice box, only while confirmation messages are switched on.
void confirmNotice(int messageId);
void confirmNoticeText(std::string_view text);

} // namespace addresses
