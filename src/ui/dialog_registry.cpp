/*
 * Keeps a map from template name to opener, shared by both functions and built on first use.
 * Registering a name again replaces its opener; std::less<> lets find take a string_view without
 * building a string.
 */
#include "ui/dialog_registry.h"

#include <map>
#include <string>

namespace ui {
namespace {

std::map<std::string, DialogOpener, std::less<>>& registry() {
    static std::map<std::string, DialogOpener, std::less<>> openers;
    return openers;
}

} // namespace

void registerDialog(std::string_view templateName, DialogOpener opener) {
    registry().insert_or_assign(std::string(templateName), std::move(opener));
}

int openRegisteredDialog(std::string_view templateName, platform::Dialog* owner) {
    const auto found = registry().find(templateName);
    return found == registry().end() ? -1 : found->second(owner);
}

} // namespace ui
