#include "quotes/quote_source.h"

#include "core/ascii_case.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quotes {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && core::equalIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

// `rest` is the text after "ezb:". "jpy:100" gives the currency JPY with 100 units and "usd" gives
// USD with 1; "JPY:10" and "JPY:" are refused, because only exactly "100" may follow a colon.
std::optional<QuoteSource> ecbSource(std::string_view rest, std::string& reason) {
    QuoteSource source;
    const auto colon = rest.find(':');
    // Without a colon the position is npos, and the whole rest is the code.
    const std::string_view code = rest.substr(0, colon);
    if (colon != std::string_view::npos) {
        if (rest.substr(colon + 1) != "100") {
            reason = "Nach dem Währungscode darf nur \":100\" folgen.";
            return std::nullopt;
        }
        source.units = 100;
    }
    const bool letters = code.size() == 3 && std::ranges::all_of(code, [](char c) {
                             const char upper = core::upperAscii(c);
                             return upper >= 'A' && upper <= 'Z';
                         });
    if (!letters) {
        reason = "Der Währungscode muss aus drei Buchstaben bestehen (etwa \"ezb:USD\").";
        return std::nullopt;
    }
    source.currency = core::upperAscii(code);
    return source;
}

// Pads with zeros in both forms: 5 March 2026 becomes 2026-03-05 or 05.03.2026.
void appendDay(std::string& out, const core::CalendarDay& day, bool iso) {
    char text[32];
    if (iso)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    else
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", day.day, day.month, day.year);
    out += text;
}

} // namespace

std::optional<QuoteSource> parseQuoteSource(std::string_view text, std::string& reason) {
    if (startsWithIgnoringCase(text, "ezb:"))
        return ecbSource(text.substr(4), reason);
    if (startsWithIgnoringCase(text, "https://") || startsWithIgnoringCase(text, "http://")) {
        const bool blank = text.find_first_of(" \t") != std::string_view::npos;
        const auto host = text.find("//") + 2;
        if (!blank && host < text.size() && text[host] != '/') {
            QuoteSource source;
            source.kind = QuoteSource::Kind::address;
            source.address = std::string(text);
            return source;
        }
        reason = "Die Adresse braucht einen Rechnernamen und darf keine Leerzeichen enthalten.";
        return std::nullopt;
    }
    reason = "Eine Kursquelle ist \"ezb:CODE\" oder eine Adresse mit http:// oder https://.";
    return std::nullopt;
}

std::string expandPlaceholders(std::string_view address, const core::CalendarDay& from, const core::CalendarDay& to) {
    static constexpr struct {
        std::string_view name;
        bool to;
        bool iso;
    } kPlaceholders[] = {
        {"{von}", false, false}, {"{bis}", true, false}, {"{von_iso}", false, true}, {"{bis_iso}", true, true}};
    std::string out;
    while (!address.empty()) {
        bool replaced = false;
        for (const auto& placeholder : kPlaceholders) {
            // The closing brace is part of each name, so {von} cannot match the start of {von_iso}
            // and the table's order does not matter. Case does matter.
            if (address.starts_with(placeholder.name)) {
                appendDay(out, placeholder.to ? to : from, placeholder.iso);
                address.remove_prefix(placeholder.name.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // Anything else is copied character by character, unknown braces included. Inserted
            // days are not searched again, as only `address` is scanned.
            out += address.front();
            address.remove_prefix(1);
        }
    }
    return out;
}

std::string ecbFileAddress(std::string_view file) {
    const char* mirror = std::getenv("TICKORA_EZB_URL");
    // A variable that is set but empty counts as not set.
    std::string base = mirror != nullptr && *mirror != '\0' ? std::string(mirror) : std::string(kEcbBaseAddress);
    // Keeps the file name from running into the last part of a base given without a closing slash.
    if (!base.ends_with('/'))
        base += '/';
    return base + std::string(file);
}

} // namespace quotes
