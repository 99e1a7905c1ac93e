/*
 * Converts the settings between their struct and a fixed 284-byte block, one field at a time. A
 * single table gives the offset and width of each field, and both directions go through it, so
 * reading and writing cannot disagree about places. The field's kind decides the conversion: raw
 * password bytes, font records, 16-bit integers, or short texts copied as they are. Decoding
 * starts from the shipped values and overwrites what the block holds, so a short block still gives
 * a complete set of settings.
 */
#include "core/persisted_settings.h"

#include "core/fixed_text.h"

#include <algorithm>
#include <type_traits>

namespace core {
namespace {

// Indexed by the SettingField value, so the entries must stay in the order of the enum. Each
// offset is the previous offset plus the previous width: the last 2-byte field before the six-byte
// texts is at 76, so those start at 78, and six of them lead to the fonts at 114.
constexpr std::array<FieldPlace, kSettingFieldCount> kPlaces = {{
    {0, 26}, {26, 2}, {28, 2}, {30, 2}, {32, 2}, {34, 2}, {36, 2}, {38, 2},  {40, 2},  {42, 4},
    {46, 4}, {50, 4}, {54, 4}, {58, 2}, {60, 2}, {62, 2}, {64, 2}, {66, 2},  {68, 2},  {70, 2},
    {72, 2}, {74, 2}, {76, 2}, {78, 6}, {84, 6}, {90, 6}, {96, 6}, {102, 6}, {108, 6}, {114, 170},
}};
// 114 + 170 = 284: a field added or widened without adjusting the block size stops the build here.
static_assert(kPlaces.back().offset + kPlaces.back().width == kSettingsBlockSize);
static_assert(kFontRecordSize * 5 == 170);

// Low byte first, whatever the byte order of the machine. Going through the unsigned type keeps
// the sign out of the shift: -2 is 0xFFFE and is written as FE FF.
void putInt16(std::span<char> out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out[0] = static_cast<char>(bits & 0xFF);
    out[1] = static_cast<char>(bits >> 8);
}

// The bytes are widened as unsigned char, since a signed char of 0x80 or more would turn negative
// and overwrite the high byte in the OR. F4 01 gives 0xF4 + 0x100 = 500.
std::int16_t getInt16(std::span<const char> in) {
    const auto low = static_cast<unsigned char>(in[0]);
    const auto high = static_cast<unsigned char>(in[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// Copies all N bytes, including those after the NUL; `out` must have room for them.
template <std::size_t N> void putBytes(std::span<char> out, const std::array<char, N>& value) {
    std::copy(value.begin(), value.end(), out.begin());
}

template <std::size_t N> void getBytes(std::span<const char> in, std::array<char, N>& value) {
    std::copy_n(in.begin(), N, value.begin());
}

// Face name in bytes 0 to 23, then the five numbers at 24, 26, 28, 30 and 32, 34 bytes in all. The
// order in `values` must stay the order in which decodeFont reads them.
void encodeFont(const FontRecord& font, std::span<char> out) {
    putBytes(out.first(24), font.face);
    const std::array<std::int16_t, 5> values = {font.height, font.width, font.weight, font.italic, font.underline};
    for (std::size_t i = 0; i < values.size(); ++i) {
        putInt16(out.subspan(24 + 2 * i, 2), values[i]);
    }
}

FontRecord decodeFont(std::span<const char> in) {
    FontRecord font;
    getBytes(in.first(24), font.face);
    font.height = getInt16(in.subspan(24, 2));
    font.width = getInt16(in.subspan(26, 2));
    font.weight = getInt16(in.subspan(28, 2));
    font.italic = getInt16(in.subspan(30, 2));
    font.underline = getInt16(in.subspan(32, 2));
    return font;
}

// The array starts zeroed, so bytes that setFieldText does not touch are NUL and not leftovers.
template <std::size_t N> std::array<char, N> text(std::string_view value) {
    std::array<char, N> field{};
    setFieldText(field, value, 1);
    return field;
}

FontRecord shippedFont(std::int16_t height, std::int16_t width, std::int16_t weight) {
    return {text<24>("Roman"), height, width, weight, 0, 0};
}

// Settings and their members, const or not, so that reading and writing share one field map.
template <class S> using Int16Of = std::conditional_t<std::is_const_v<S>, const std::int16_t, std::int16_t>;
template <class S> using CharOf = std::conditional_t<std::is_const_v<S>, const char, char>;

// The 16-bit fields.
template <class S> Int16Of<S>* int16Field(S& s, SettingField field) {
    switch (field) {
    case SettingField::backgroundTile:
        return &s.backgroundTile;
    case SettingField::linesPerPage:
        return &s.linesPerPage;
    case SettingField::reserved:
        return &s.reserved;
    case SettingField::labelCount:
        return &s.labelCount;
    case SettingField::labelLength:
        return &s.labelLength;
    case SettingField::leftMargin:
        return &s.leftMargin;
    case SettingField::topMargin:
        return &s.topMargin;
    case SettingField::letterFormat:
        return &s.letterFormat;
    case SettingField::confirmationMessages:
        return &s.confirmationMessages;
    case SettingField::dialogBackground:
        return &s.dialogBackground;
    case SettingField::gridLines:
        return &s.gridLines;
    case SettingField::chartKind:
        return &s.chartKind;
    case SettingField::periodFromDay:
        return &s.period.from.day;
    case SettingField::periodFromMonth:
        return &s.period.from.month;
    case SettingField::periodFromYear:
        return &s.period.from.year;
    case SettingField::periodToDay:
        return &s.period.to.day;
    case SettingField::periodToMonth:
        return &s.period.to.month;
    case SettingField::periodToYear:
        return &s.period.to.year;
    // Null tells encodeSettingField and decodeSettingField that the field is not a 16-bit one, and
    // they go on to textField.
    default:
        return nullptr;
    }
}

// The text fields of four or six bytes.
template <class S> std::span<CharOf<S>> textField(S& s, SettingField field) {
    switch (field) {
    case SettingField::transferOffsetX:
        return s.transferOffsetX;
    case SettingField::transferOffsetY:
        return s.transferOffsetY;
    case SettingField::cashOnDeliveryOffsetX:
        return s.cashOnDeliveryOffsetX;
    case SettingField::cashOnDeliveryOffsetY:
        return s.cashOnDeliveryOffsetY;
    case SettingField::purchaseCommission:
        return s.purchaseCommission;
    case SettingField::purchaseTurnoverTax:
        return s.purchaseTurnoverTax;
    case SettingField::purchaseBrokerage:
        return s.purchaseBrokerage;
    case SettingField::saleCommission:
        return s.saleCommission;
    case SettingField::saleTurnoverTax:
        return s.saleTurnoverTax;
    case SettingField::saleBrokerage:
        return s.saleBrokerage;
    // An empty span makes the callers copy nothing and report nothing. A new field therefore needs
    // a case in one of the two switches, or it is silently left out of the block.
    default:
        return {};
    }
}

} // namespace

// No range check: `field` must be one of the enumerators.
FieldPlace placeOf(SettingField field) {
    return kPlaces[static_cast<std::size_t>(field)];
}

// Members not set here keep their zero from the struct: the password, which thus counts as not
// defined, `reserved`, and the letter format, which is C4.
PersistedSettings shippedSettings() {
    PersistedSettings s;
    s.backgroundTile = 2;
    s.linesPerPage = 60;
    s.labelCount = 5;
    s.labelLength = 40;
    s.leftMargin = 15;
    s.topMargin = 15;
    s.transferOffsetX = s.transferOffsetY = s.cashOnDeliveryOffsetX = s.cashOnDeliveryOffsetY = text<4>("0.0");
    s.confirmationMessages = 1;
    s.dialogBackground = 1;
    s.gridLines = 1;
    s.chartKind = 1;
    s.period = kWholePeriod;
    s.purchaseCommission = text<6>("1.00");
    s.purchaseTurnoverTax = text<6>("2.50");
    s.purchaseBrokerage = text<6>("0.60");
    s.saleCommission = text<6>("0.50");
    s.saleTurnoverTax = text<6>("0.00");
    s.saleBrokerage = text<6>("0.00");
    s.fonts = {shippedFont(10, 7, 400), shippedFont(18, 12, 400), shippedFont(12, 8, 900), shippedFont(8, 6, 400),
               shippedFont(13, 10, 400)};
    return s;
}

// Password and fonts are handled first because neither switch knows them; then a null from
// int16Field leaves the texts. `out` must be at least as wide as the field, as nothing here checks
// it.
void encodeSettingField(const PersistedSettings& s, SettingField field, std::span<char> out) {
    if (field == SettingField::password) {
        std::transform(s.password.begin(), s.password.end(), out.begin(),
                       [](std::uint8_t b) { return static_cast<char>(b); });
    } else if (field == SettingField::fonts) {
        // Font i starts at i * 34 within the field: the third one at 68, which is byte 114 + 68 =
        // 182 of the block.
        for (std::size_t i = 0; i < s.fonts.size(); ++i) {
            encodeFont(s.fonts[i], out.subspan(i * kFontRecordSize, kFontRecordSize));
        }
    } else if (const std::int16_t* value = int16Field(s, field)) {
        putInt16(out, *value);
    } else {
        const std::span<const char> bytes = textField(s, field);
        std::copy(bytes.begin(), bytes.end(), out.begin());
    }
}

// Mirrors encodeSettingField branch by branch, so a change to one needs the same change in the
// other. `in` must hold the field's full width; decodeSettings checks that before it calls.
void decodeSettingField(PersistedSettings& s, SettingField field, std::span<const char> in) {
    if (field == SettingField::password) {
        std::transform(in.begin(), in.begin() + 26, s.password.begin(),
                       [](char c) { return static_cast<std::uint8_t>(c); });
    } else if (field == SettingField::fonts) {
        for (std::size_t i = 0; i < s.fonts.size(); ++i) {
            s.fonts[i] = decodeFont(in.subspan(i * kFontRecordSize, kFontRecordSize));
        }
    } else if (std::int16_t* value = int16Field(s, field)) {
        *value = getInt16(in);
    } else {
        // The span points into `s`, so copying into it changes the settings themselves. The number
        // of bytes comes from the member, not from `in`.
        const std::span<char> bytes = textField(s, field);
        std::copy_n(in.begin(), bytes.size(), bytes.begin());
    }
}

std::array<char, kSettingsBlockSize> encodeSettings(const PersistedSettings& settings) {
    std::array<char, kSettingsBlockSize> block{};
    // The loop counter serves both as table index and as SettingField, which works because the
    // enum counts up from 0 without gaps.
    for (std::size_t i = 0; i < kSettingFieldCount; ++i) {
        const FieldPlace place = kPlaces[i];
        encodeSettingField(settings, static_cast<SettingField>(i), std::span(block).subspan(place.offset, place.width));
    }
    return block;
}

PersistedSettings decodeSettings(std::span<const char> block) {
    PersistedSettings settings = shippedSettings();
    for (std::size_t i = 0; i < kSettingFieldCount; ++i) {
        const FieldPlace place = kPlaces[i];
        // A field cut off by the end of the block is skipped whole, never read in part, and
        // subspan is not asked for bytes beyond the end. With 61 bytes, confirmationMessages (58 +
        // 2 = 60) is read, while dialogBackground (60 + 2 = 62) keeps its shipped value.
        if (place.offset + place.width <= block.size()) {
            decodeSettingField(settings, static_cast<SettingField>(i), block.subspan(place.offset, place.width));
        }
    }
    return settings;
}

} // namespace core
