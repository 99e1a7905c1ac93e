#pragma once

#include "core/dates.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace core {

// One print font role: face name (NUL-terminated) and five 16-bit values.
struct FontRecord {
    std::array<char, 24> face{};
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t weight = 0;
    std::int16_t italic = 0;
    std::int16_t underline = 0;
    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

// The lasting settings. Texts are Windows-1252 and NUL-terminated within their field.
struct PersistedSettings {
    std::array<std::uint8_t, 26> password{}; // all zero: no password defined
    std::int16_t backgroundTile = 0;
    std::int16_t linesPerPage = 0;
    std::int16_t reserved = 0;
    std::int16_t labelCount = 0;
    std::int16_t labelLength = 0;
    std::int16_t leftMargin = 0;
    std::int16_t topMargin = 0;
    std::int16_t letterFormat = 0; // 0 = C4, 1 = A5
    std::array<char, 4> transferOffsetX{};
    std::array<char, 4> transferOffsetY{};
    std::array<char, 4> cashOnDeliveryOffsetX{};
    std::array<char, 4> cashOnDeliveryOffsetY{};
    std::int16_t confirmationMessages = 0;
    std::int16_t dialogBackground = 0;
    std::int16_t gridLines = 0;
    std::int16_t chartKind = 0;
    EvaluationPeriod period;
    std::array<char, 6> purchaseCommission{};
    std::array<char, 6> purchaseTurnoverTax{};
    std::array<char, 6> purchaseBrokerage{};
    std::array<char, 6> saleCommission{};
    std::array<char, 6> saleTurnoverTax{};
    std::array<char, 6> saleBrokerage{};
    std::array<FontRecord, 5> fonts{};
    friend bool operator==(const PersistedSettings&, const PersistedSettings&) = default;
};

// The writable fields, in block order; also the order of the position table.
enum class SettingField {
    password,
    backgroundTile,
    linesPerPage,
    reserved,
    labelCount,
    labelLength,
    leftMargin,
    topMargin,
    letterFormat,
    transferOffsetX,
    transferOffsetY,
    cashOnDeliveryOffsetX,
    cashOnDeliveryOffsetY,
    confirmationMessages,
    dialogBackground,
    gridLines,
    chartKind,
    periodFromDay,
    periodFromMonth,
    periodFromYear,
    periodToDay,
    periodToMonth,
    periodToYear,
    purchaseCommission,
    purchaseTurnoverTax,
    purchaseBrokerage,
    saleCommission,
    saleTurnoverTax,
    saleBrokerage,
    fonts,
};

inline constexpr std::size_t kSettingFieldCount = static_cast<std::size_t>(SettingField::fonts) + 1;
inline constexpr std::size_t kSettingsBlockSize = 284;
inline constexpr std::size_t kFontRecordSize = 34;

struct FieldPlace {
    std::size_t offset;
    std::size_t width;
};

// Offset and width of a field within the block.
FieldPlace placeOf(SettingField field);

// The values of a fresh installation.
PersistedSettings shippedSettings();

// Writes one field's bytes (exactly placeOf(field).width of them).
void encodeSettingField(const PersistedSettings& settings, SettingField field, std::span<char> out);
// Reads one field from its bytes.
void decodeSettingField(PersistedSettings& settings, SettingField field, std::span<const char> in);

std::array<char, kSettingsBlockSize> encodeSettings(const PersistedSettings& settings);
// Fields that `block` does not hold in full keep their shipped values.
PersistedSettings decodeSettings(std::span<const char> block);

} // namespace core
