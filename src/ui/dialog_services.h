#pragma once
// Services every dialog uses: painting text in the program's fonts, the coloured frame, header bands,
// centring, context help and the three message boxes.

#include "core/file_status.h"
#include "core/persisted_settings.h"
#include "platform/dialog.h"
#include "platform/surface.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr std::string_view kWarningCaption = "Meldung an den Benutzer von TICKORA...";
inline constexpr std::string_view kInformationCaption = "Information an den Benutzer von TICKORA...";
inline constexpr std::string_view kQuestionCaption = "Abfrage an den Benutzer von TICKORA...";

// Font sizes of paintText besides the print roles 0 to 4.
inline constexpr int kSmallText = 9;
inline constexpr int kStatusText = 13;
inline constexpr int kBannerText = 25;
inline constexpr int kPreviewText = 99;

// Alignments of paintText: left/top or right/top at (x, y); any other value keeps the current alignment.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;

// The font a print layout record describes, its height and width multiplied by `scale`.
platform::FontSpec fontOfRecord(const core::FontRecord& record, int scale);

void paintText(platform::Surface& surface, std::string_view text, int x, int y, int size, bool opaque, int align);

// Paints nothing unless dialog backgrounds are possible and switched on.
void paintDialogFrame(const platform::Rect& client, platform::Surface& surface, int colour);

// A band across the top of the client area with its status lines, `lineStep` pixels apart from y = 5 on.
void paintHeaderBand(const platform::Rect& client, platform::Surface& surface, int height,
                     const std::vector<std::string>& lines, int lineStep = 20);

// The static rules of a dialog's template (its Frame controls): a grey line along the top edge of each.
void paintTemplateRules(const platform::Dialog& dialog, platform::Surface& surface);

// Moves the dialog so that its centre lies at the centre of the main window, then down by `offset`.
void centreDialog(platform::Dialog& dialog, int offset);

// Opens the help file at the program's help context; when the file is missing or no browser starts, a warning
// says so and, for a missing browser, where the help file lies.
void showHelp();
// Sets the help context to `topic`, then showHelp: what a dialog's help button does.
void showHelpOn(int topic);
// The same for the dialogs that open the help file by its full path and say nothing when that fails.
void showHelpQuietly(int topic);

void showWarning(std::string_view text);
void showInformation(std::string_view text);
// OK gives true.
bool askQuestion(std::string_view text);

// Tells the user which data files (Windows-1252 names) an action could not read, so that a list without
// their records is not taken for the whole truth; one message for all of them, nothing for none.
void reportUnreadable(const std::vector<std::string>& fileNames);
// The same for one read: tells of `fileName` when the read failed (a missing file is no failure); true then.
bool reportIfUnreadable(core::FileStatus read, const std::string& fileName);

// Message by number from the string table.
void warn(int messageId);
// A success message by number, only while confirmation messages are switched on.
void confirm(int messageId);

} // namespace ui
