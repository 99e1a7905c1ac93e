/*
 * Gives dialogs their common painting, placing, help and message functions. They work on the
 * shared program state: its settings choose fonts, frames and confirmations, and its host shows
 * boxes and documents, so the host must be set before help, a message or centring is asked for.
 * The painting functions put back the pens, brushes and fonts they select. Help calls meet in
 * openHelp, and messages go through showWarning, showInformation or askQuestion.
 */
#include "ui/dialog_services.h"

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/help_file.h"
#include "resources/string_table.h"
#include "ui/drawing_resources.h"
#include "ui/program.h"

#include <algorithm>
#include <filesystem>

namespace ui {
namespace {

using platform::BoxButtons;
using platform::BoxIcon;
using platform::BoxResult;

constexpr platform::Color kTextBackground{250, 0, 0};

// The role indexes the settings' fonts unchecked, so callers must pass 0 to 4. The scale is read
// at each call, so a changed printerScale takes effect with the next text.
platform::FontSpec roleFont(int role) {
    return fontOfRecord(program().settings.fonts[static_cast<std::size_t>(role)], program().printerScale);
}

// The fixed sizes ignore printerScale. Any size that is neither fixed nor a role falls back to
// role 0, so 7 gives the font of role 0. The role font is remembered for kPreviewText, while the
// fixed sizes leave that memory untouched.
platform::FontSpec fontForSize(int size) {
    switch (size) {
    case kSmallText:
        return kSmallFont;
    case kStatusText:
        return kStatusFont;
    case kBannerText:
        return kBannerFont;
    case kPreviewText:
        return program().lastRoleFont;
    default:
        program().lastRoleFont = roleFont(size >= 0 && size <= 4 ? size : 0);
        return program().lastRoleFont;
    }
}

enum class HelpOpened { shown, noFile, noBrowser };

// The browser is started on the help file at the topic's section.
HelpOpened openHelp(int topic, std::filesystem::path& file) {
    const auto path = core::findHelpFile(program().dir, program().helpDirs);
    if (!path)
        return HelpOpened::noFile;
    // Filled in before the browser is tried, so that showHelp can name the full path when none
    // starts; with noFile the caller's path stays as it was.
    file = std::filesystem::absolute(*path);
    return program().host->showDocument(core::helpAddress(*path, topic)) ? HelpOpened::shown : HelpOpened::noBrowser;
}

} // namespace

// Height and width are multiplied, weight and style are not: a record of height 12 and width 5 at
// scale 4 gives 48 and 20.
platform::FontSpec fontOfRecord(const core::FontRecord& record, int scale) {
    return {core::fieldUtf8(record.face), record.height * scale, record.width * scale, record.weight,
            record.italic != 0,           record.underline != 0};
}

// Pen and font are restored at the end, but text colour, background colour, background mode and
// alignment stay as set here. A later call with an align value other than the two constants
// therefore draws with whatever alignment was set last.
void paintText(platform::Surface& surface, std::string_view text, int x, int y, int size, bool opaque, int align) {
    surface.setTextColor({0, 0, 0});
    surface.setBackgroundColor(kTextBackground);
    surface.setBackgroundMode(opaque ? platform::BackgroundMode::Opaque : platform::BackgroundMode::Transparent);
    const platform::PenSpec oldPen = surface.selectPen(kPen1);
    const platform::FontSpec oldFont = surface.selectFont(fontForSize(size));
    if (align == kAlignLeft)
        surface.setTextAlign(platform::HAlign::Left, platform::VAlign::Top);
    else if (align == kAlignRight)
        surface.setTextAlign(platform::HAlign::Right, platform::VAlign::Top);
    surface.textOut(x, y, text);
    surface.selectFont(oldFont);
    surface.selectPen(oldPen);
}

void paintDialogFrame(const platform::Rect& client, platform::Surface& surface, int colour) {
    if (!program().dialogBackgroundPossible || program().settings.dialogBackground == 0)
        return;
    // Two nested rectangles make the frame: with a client area of 0 to 200 the first spans 2 to
    // 198 and the second 4 to 196, which leaves a border of kBrushB around the coloured fill.
    const platform::BrushSpec oldBrush = surface.selectBrush({false, kBrushB});
    surface.rectangle({client.left + 2, client.top + 2, client.right - 2, client.bottom - 2});
    surface.selectBrush({false, dialogColour(colour)});
    surface.rectangle({client.left + 4, client.top + 4, client.right - 4, client.bottom - 4});
    surface.selectBrush(oldBrush);
}

void paintHeaderBand(const platform::Rect& client, platform::Surface& surface, int height,
                     const std::vector<std::string>& lines, int lineStep) {
    const platform::BrushSpec oldBrush = surface.selectBrush({false, kHeaderBrush});
    surface.rectangle({client.left, client.top, client.right, client.top + height});
    surface.selectBrush(oldBrush);
    // Lines start at 5, 25, 45 and so on with the default step. The positions count from the
    // surface's origin, not from client, and are not checked against height, so the caller must
    // make the band high enough for its lines.
    int y = 5;
    for (const std::string& line : lines) {
        paintText(surface, line, 5, y, kStatusText, false, kAlignLeft);
        y += lineStep;
    }
}

void paintTemplateRules(const platform::Dialog& dialog, platform::Surface& surface) {
    constexpr platform::PenSpec kRulePen{platform::PenStyle::Solid, 1, {128, 128, 128}};
    const platform::PenSpec oldPen = surface.selectPen(kRulePen);
    // Only the top edge of a Frame control is drawn; its height plays no part.
    for (const platform::ControlState& control : dialog.controls())
        if (control.kind() == platform::ControlKind::Frame)
            surface.line({control.rect.left, control.rect.top}, {control.rect.right, control.rect.top});
    surface.selectPen(oldPen);
}

void centreDialog(platform::Dialog& dialog, int offset) {
    // Dialog places are relative to the main window's client area, which the menu bar makes smaller than the
    // screen.
    const platform::Rect client = program().host->mainWindowClientRect();
    const platform::Rect rect = dialog.rect();
    // With a client area of 800 by 600, a dialog of 400 by 300 and an offset of 10, left is 200
    // and top is 160. A dialog larger than the client area gets negative values.
    const int left = (client.width() - rect.width()) / 2;
    const int top = (client.height() - rect.height()) / 2 + offset;
    dialog.moveDialog({left, top, left + rect.width(), top + rect.height()});
}

void showHelp() {
    std::filesystem::path file;
    switch (openHelp(program().helpContext, file)) {
    case HelpOpened::shown:
        break;
    case HelpOpened::noFile:
        showWarning("Die Hilfedatei " + std::string(core::kHelpFileName) +
                    " wurde weder im Programmverzeichnis noch beim Programm gefunden!");
        break;
    case HelpOpened::noBrowser:
        showWarning("Es lässt sich kein Browser starten. Die Hilfe steht in der Datei " + file.string() +
                    "; öffnen Sie sie bitte in einem Browser.");
        break;
    }
}

void showHelpOn(int topic) {
    // The topic stays as the program's help context afterwards, so a later plain showHelp opens
    // the same section.
    program().helpContext = static_cast<std::int16_t>(topic);
    showHelp();
}

// Leaves the program's help context unchanged, unlike showHelpOn, and drops the result of
// openHelp.
void showHelpQuietly(int topic) {
    std::filesystem::path file;
    openHelp(topic, file);
}

void showWarning(std::string_view text) {
    program().host->messageBox(BoxIcon::Warning, kWarningCaption, text, BoxButtons::Ok);
}

void showInformation(std::string_view text) {
    program().host->messageBox(BoxIcon::Information, kInformationCaption, text, BoxButtons::Ok);
}

// Anything but Ok, such as Cancel, counts as no.
bool askQuestion(std::string_view text) {
    return program().host->messageBox(BoxIcon::Question, kQuestionCaption, text, BoxButtons::OkCancel) == BoxResult::Ok;
}

// Names at most five files and counts the rest. Three files read "A, B und C"; seven read "A, B,
// C, D, E und 2 weitere".
void reportUnreadable(const std::vector<std::string>& fileNames) {
    constexpr std::size_t kNamesShown = 5;
    if (fileNames.empty())
        return;
    std::string names;
    const std::size_t shown = std::min(fileNames.size(), kNamesShown);
    for (std::size_t i = 0; i < shown; ++i) {
        // The last name is joined with " und " only when all names are shown; otherwise that word
        // is kept for the count of the rest.
        if (i > 0)
            names += i + 1 == shown && shown == fileNames.size() ? " und " : ", ";
        // The names come in as Windows-1252, while the message text is UTF-8.
        names += core::toUtf8(fileNames[i]);
    }
    if (shown < fileNames.size())
        names += " und " + std::to_string(fileNames.size() - shown) + " weitere";
    showWarning(fileNames.size() == 1 ? "Die Datei " + names + " kann nicht gelesen werden; ihre Einträge fehlen!"
                                      : "Die Dateien " + names + " können nicht gelesen werden; ihre Einträge fehlen!");
}

// Only ioError is reported here; any other status, invalid included, gives false and has to be
// handled by the caller.
bool reportIfUnreadable(core::FileStatus read, const std::string& fileName) {
    if (read != core::FileStatus::ioError)
        return false;
    reportUnreadable({fileName});
    return true;
}

void warn(int messageId) {
    showWarning(resources::loadString(messageId));
}

// Switched off by a setting of 0, whereas warn always shows its message.
void confirm(int messageId) {
    if (program().settings.confirmationMessages != 0)
        showInformation(resources::loadString(messageId));
}

} // namespace ui
