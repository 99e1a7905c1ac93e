/*
 * Lets the user set the page layout numbers and give each print role a font in one modal dialog.
 * Init fills the lists and selects the current settings; a change in a font control goes through
 * compose into gComposed, which paint uses for the sample text. A role button copies gComposed
 * into the settings in memory at once, while the numbers and the letter format stay in the dialog
 * until storeAll reads them and hands all fields to ui::storeSettings. The face list comes from
 * the installed printer and stays empty without one.
 */
#include "printing/drumenu.h"

#include "core/cp1252.h"
#include "core/fixed_text.h"
#include "platform/printer.h"
#include "platform/text_utf8.h"
#include "printing/print_primitives.h"
#include "printing/print_run.h"
#include "resources/dialogs/drumenu.h"
#include "resources/string_table.h"
#include "ui/dialog_services.h"
#include "ui/program.h"
#include "ui/settings_saving.h"

#include <array>
#include <charconv>
#include <string>

namespace printing {
namespace {

enum Control {
    kLinesPerPage = 107,
    kLeftMargin = 111,
    kTopMargin = 133,
    kLabelCount = 109,
    kLabelLength = 131,
    kLetterFormat = 137,
    kFaces = 126,
    kHeight = 121,
    kWidth = 122,
    kWeight = 123,
    kItalic = 120,
    kUnderline = 119,
    kSample = 125,
    kFactoryFonts = 138,
    kStoreAll = 128,
    kHelp = 130,
};

constexpr int kHelpTopic = 508;
constexpr int kFrameColour = 3;
constexpr int kBandHeight = 25;
constexpr std::size_t kFaceLimit = 23;
constexpr int kSampleInset = 4;

// Role buttons in role order.
constexpr std::array<int, 5> kRoleButtons{110, 112, 113, 115, 101};

// Both ends belong to the range: initialise counts from first up to and including last, so 20 to
// 99 gives 80 items.
struct Range {
    int id, first, last;
};
constexpr std::array<Range, 8> kRanges{{{kLinesPerPage, 20, 99},
                                        {kLeftMargin, 0, 100},
                                        {kTopMargin, 0, 100},
                                        {kLabelCount, 1, 500},
                                        {kLabelLength, 5, 100},
                                        {kHeight, 4, 30},
                                        {kWidth, 4, 30},
                                        {kWeight, 1, 999}}};

// The font composed from the dialog's choices, shown in the sample text.
platform::FontSpec gComposed;

// from_chars reads the leading digits and leaves value alone when there are none, so "12" gives 12
// and an empty text gives 0.
int numberOf(const platform::Dialog& dialog, int id) {
    const std::string text = dialog.text(id);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A list that shows no item (the setting holds a value it does not offer) leaves the setting as it is.
std::int16_t chosenOr(const platform::Dialog& dialog, int id, std::int16_t current) {
    // A negative selection means that no item is chosen. The largest number offered in any of
    // these lists is 999, so the cast to 16 bits loses nothing.
    return dialog.currentSelection(id) < 0 ? current : static_cast<std::int16_t>(numberOf(dialog, id));
}

// The number is looked up by its leading characters. initialise adds the values in ascending
// order, so in the label count list "5" stands before "50" and is met first.
void selectNumber(platform::Dialog& dialog, int id, int value) {
    dialog.selectPrefix(id, -1, std::to_string(value));
}

void fillFaces(platform::Dialog& dialog) {
    platform::Printer* printer = installedPrinter();
    if (printer == nullptr)
        return;
    // A fresh enumeration for each fill: its empty first face is what makes FONTFUNC1 remember the
    // next face as the starting point.
    FaceEnumeration enumeration{&dialog, {}};
    for (const std::string& face : printer->fontFaces())
        if (FONTFUNC1(face, enumeration) == 0)
            break;
}

// The lists have to be filled before anything is selected in them, and the faces must be there
// before gComposed takes the first one.
void initialise(platform::Dialog& dialog) {
    fillFaces(dialog);
    for (const Range& range : kRanges)
        for (int value = range.first; value <= range.last; ++value)
            dialog.addItem(range.id, std::to_string(value));
    // The order of these two items is the stored code: index 0 is C4 and index 1 is A5. The
    // selection below and the test in storeAll both rely on it.
    dialog.addItem(kLetterFormat, "C4");
    dialog.addItem(kLetterFormat, "A5");

    const core::PersistedSettings& settings = ui::program().settings;
    selectNumber(dialog, kLinesPerPage, settings.linesPerPage);
    selectNumber(dialog, kLabelCount, settings.labelCount);
    selectNumber(dialog, kLabelLength, settings.labelLength);
    selectNumber(dialog, kLeftMargin, settings.leftMargin);
    selectNumber(dialog, kTopMargin, settings.topMargin);
    dialog.setCurrentSelection(kLetterFormat, settings.letterFormat == 0 ? 0 : 1);

    if (dialog.itemCount(kFaces) > 0)
        dialog.setCurrentSelection(kFaces, 0);
    // gComposed outlives the dialog, so each opening resets it: first face, height 12, width 10,
    // weight 400, neither italic nor underlined. Without faces the name is empty. The three
    // numbers lie inside their ranges, so the lists can show them.
    gComposed = {dialog.itemText(kFaces, 0).value_or(""), 12, 10, 400, false, false};
    selectNumber(dialog, kHeight, gComposed.height);
    selectNumber(dialog, kWidth, gComposed.width);
    selectNumber(dialog, kWeight, gComposed.weight);
    dialog.setChecked(kItalic, false);
    dialog.setChecked(kUnderline, false);
    applyRoleFonts(dialog);
}

// Rebuilds the whole font from the controls rather than changing one part. With no face selected
// gComposed keeps its last value, and the sample stays as it was.
void compose(platform::Dialog& dialog) {
    const int face = dialog.currentSelection(kFaces);
    if (face < 0)
        return;
    gComposed = {dialog.itemText(kFaces, face).value_or(""),
                 numberOf(dialog, kHeight),
                 numberOf(dialog, kWidth),
                 numberOf(dialog, kWeight),
                 dialog.isChecked(kItalic),
                 dialog.isChecked(kUnderline)};
    // Asks for a repaint, as the sample is drawn by paint and not by the control itself.
    dialog.invalidate();
}

// `role` is both the position in kRoleButtons and the index into settings.fonts, so the two orders
// must stay the same. The change is made in memory; storeAll passes it on for saving.
void assignRole(platform::Dialog& dialog, std::size_t role) {
    core::FontRecord& record = ui::program().settings.fonts.at(role);
    // Starts from an empty record, so that nothing of the previous font remains in parts not set
    // below.
    record = {};
    // The name is cut to 23 characters before it is converted to the code page of the record.
    core::setFieldText(record.face, core::toCp1252(platform::firstCharacters(gComposed.face, kFaceLimit)), 1);
    record.height = static_cast<std::int16_t>(gComposed.height);
    record.width = static_cast<std::int16_t>(gComposed.width);
    record.weight = static_cast<std::int16_t>(gComposed.weight);
    record.italic = gComposed.italic ? 1 : 0;
    record.underline = gComposed.underline ? 1 : 0;
    applyRoleFonts(dialog);
}

void restoreFactoryFonts(platform::Dialog& dialog) {
    // Replaces the fonts of all roles together, in memory like assignRole; the layout numbers are
    // not touched.
    ui::program().settings.fonts = core::shippedSettings().fonts;
    applyRoleFonts(dialog);
    dialog.invalidate();
    ui::showInformation(resources::loadString(925));
}

// Copies the dialog's choices into the settings first, because storeSettings is given only the
// names of the fields and not their values.
void storeAll(platform::Dialog& dialog) {
    core::PersistedSettings& settings = ui::program().settings;
    settings.linesPerPage = chosenOr(dialog, kLinesPerPage, settings.linesPerPage);
    settings.labelCount = chosenOr(dialog, kLabelCount, settings.labelCount);
    settings.labelLength = chosenOr(dialog, kLabelLength, settings.labelLength);
    settings.leftMargin = chosenOr(dialog, kLeftMargin, settings.leftMargin);
    settings.topMargin = chosenOr(dialog, kTopMargin, settings.topMargin);
    // Anything but "C4", an empty text included, counts as A5, in line with the item order set in
    // initialise.
    settings.letterFormat = dialog.text(kLetterFormat) == "C4" ? 0 : 1;
    using core::SettingField;
    // The fonts belong in this list although no control is read for them here: the role buttons
    // have already put them into the settings.
    if (ui::storeSettings({SettingField::linesPerPage, SettingField::labelCount, SettingField::labelLength,
                           SettingField::topMargin, SettingField::leftMargin, SettingField::letterFormat,
                           SettingField::fonts}))
        ui::showInformation(resources::loadString(922));
    dialog.end(1);
}

void leave(platform::Dialog& dialog) {
    ui::showInformation(resources::loadString(923));
    dialog.end(0);
}

// The order is the stacking order: frame, header band, white card, then the sample text on top.
void paint(platform::Dialog& dialog, platform::Surface& surface, const platform::Rect& client) {
    ui::paintDialogFrame(client, surface, kFrameColour);
    ui::paintHeaderBand(client, surface, kBandHeight, {"Druckereinstellung, Schriftarten, Schriftgrößen..."});
    // The sample control supplies the place and the text, while the drawing with gComposed happens
    // here.
    const platform::Rect sample = dialog.controlRect(kSample);
    // A white card, so that the sample reads on any frame colour.
    const platform::BrushSpec previousBrush = surface.selectBrush({false, {255, 255, 255}});
    surface.rectangle(sample);
    surface.selectBrush(previousBrush);
    const platform::FontSpec previousFont = surface.selectFont(gComposed);
    // A transparent background keeps the text from painting its own box over the card.
    surface.setBackgroundMode(platform::BackgroundMode::Transparent);
    surface.setTextColor({0, 0, 0});
    surface.setTextAlign(platform::HAlign::Left, platform::VAlign::Top);
    surface.textOut(sample.left + kSampleInset, sample.top + kSampleInset, dialog.text(kSample));
    // Puts the earlier font back, so that gComposed does not stay selected in the surface after
    // painting.
    surface.selectFont(previousFont);
}

bool command(platform::Dialog& dialog, int id, platform::Notification notification) {
    // The role buttons are looked up first, as their ids come from the array and have no case
    // below.
    for (std::size_t role = 0; role < kRoleButtons.size(); ++role)
        if (id == kRoleButtons[role]) {
            assignRole(dialog, role);
            return true;
        }
    switch (id) {
    case kFaces:
    case kHeight:
    case kWidth:
    case kWeight:
        // Other notifications of these lists count as handled but compose nothing, since the
        // choice has not changed.
        if (notification == platform::Notification::SelChange)
            compose(dialog);
        return true;
    case kItalic:
    case kUnderline:
        compose(dialog);
        return true;
    case kFactoryFonts:
        restoreFactoryFonts(dialog);
        return true;
    case kStoreAll:
        storeAll(dialog);
        return true;
    case kHelp:
        ui::showHelpQuietly(kHelpTopic);
        return true;
    case platform::kIdCancel:
        leave(dialog);
        return true;
    default:
        return false;
    }
}

} // namespace

// Scale 1 shows the fonts at screen size; printText passes the printer scale for the same records.
void applyRoleFonts(platform::Dialog& dialog) {
    const auto& fonts = ui::program().settings.fonts;
    for (std::size_t role = 0; role < kRoleButtons.size(); ++role)
        dialog.setControlFont(kRoleButtons[role], ui::fontOfRecord(fonts.at(role), 1));
}

// With the faces Arial, Courier, Arial the first is remembered and added, the second is added, and
// the third returns 0 without being added twice. Only the first face is compared, so a repeat of a
// later one does not stop the enumeration.
int FONTFUNC1(std::string_view face, FaceEnumeration& enumeration) {
    if (enumeration.first.empty())
        enumeration.first = face;
    else if (face == enumeration.first)
        return 0;
    enumeration.dialog->addItem(kFaces, face);
    return 1;
}

// Cancel and Close both end in leave, so either way out shows the same message and gives the
// result 0.
bool DRUMENUMSGPROC(platform::Dialog& dialog, const platform::Message& message) {
    switch (message.kind) {
    case platform::MessageKind::Init:
        initialise(dialog);
        return true;
    case platform::MessageKind::Paint:
        paint(dialog, *message.surface, message.clientRect);
        return true;
    case platform::MessageKind::Command:
        return command(dialog, message.controlId, message.notification);
    case platform::MessageKind::Close:
        leave(dialog);
        return true;
    }
    return false;
}

int openPrintLayout() {
    return ui::program().host->runModal(resources::drumenuTemplate(), DRUMENUMSGPROC, nullptr);
}

} // namespace printing
