#pragma once
// Dialogs a lower subsystem offers a button for while the dialog itself lives in a subsystem above it (the
// price overview's detail information and buy calculation). The program's top registers them at start, by
// the name of their template.

#include "platform/dialog.h"

#include <functional>
#include <string_view>

namespace ui {

// Opens the dialog modally over `owner` and returns its result.
using DialogOpener = std::function<int(platform::Dialog* owner)>;

void registerDialog(std::string_view templateName, DialogOpener opener);

// The registered dialog's result; -1 when no dialog of that name is registered.
int openRegisteredDialog(std::string_view templateName, platform::Dialog* owner);

} // namespace ui
