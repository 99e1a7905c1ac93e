/*
 * Draws text and lines for the running job and keeps the shared PrintState in step. Each text sets
 * state.lineHeight from its own font, and the helpers that move down use that height afterwards.
 * The job pointer in the state must be set before anything is drawn, which printRun does.
 */
#include "printing/print_primitives.h"

#include "platform/text_utf8.h"
#include "printing/page_model.h"
#include "ui/dialog_services.h"
#include "ui/program.h"

namespace printing {
namespace {

constexpr std::size_t kItemTextLimit = 499;
constexpr std::size_t kAdvanceTextLimit = 199;
constexpr std::size_t kCaptionValueLimit = 199;
constexpr int kCaptionValueCentimetres = 6;

int leftOffset() {
    return marginOffset(ui::program().settings.leftMargin, printState().centimetreX);
}
int topOffset() {
    return marginOffset(ui::program().settings.topMargin, printState().centimetreY);
}

} // namespace

// One state for the whole program, created on the first call; all printouts read and change the
// same object.
PrintState& printState() {
    static PrintState state;
    return state;
}

void setRightAligned(bool right) {
    // The alignment is also kept in the state, because printText needs it to choose the side of
    // the separator.
    printState().rightAligned = right;
    printState().job->surface().setTextAlign(right ? platform::HAlign::Right : platform::HAlign::Left,
                                             platform::VAlign::Top);
}

void printText(int x, int y, std::string_view text, Role role, bool separator) {
    if (text.empty())
        return;
    PrintState& state = printState();
    platform::Surface& surface = state.job->surface();
    const platform::FontSpec previous = surface.selectFont(
        ui::fontOfRecord(ui::program().settings.fonts.at(static_cast<std::size_t>(role)), state.scale));
    const platform::TextMetrics metrics = surface.textMetrics();
    // Has to precede the separator, whose length depends on it.
    state.lineHeight = metrics.height + metrics.externalLeading;
    const int px = x + leftOffset();
    const int py = y + topOffset();
    surface.textOut(px, py, text);
    if (separator) {
        const int sx = separatorX(px, state.centimetreX, state.rightAligned);
        // With a line height of 40 the line runs from 20 above to 60 below the text's y, so those
        // of neighbouring rows overlap into one unbroken column line.
        surface.line({sx, py - state.lineHeight / 2}, {sx, py + state.lineHeight * 3 / 2});
    }
    surface.selectFont(previous);
}

void printRule(int x1, int y1, int x2, int y2) {
    printState().job->surface().line({x1 + leftOffset(), y1 + topOffset()}, {x2 + leftOffset(), y2 + topOffset()});
}

void printCaptionValue(std::string_view caption, std::string_view value, std::size_t length, int advance) {
    PrintState& state = printState();
    // The smaller of `length` and 199 characters is printed.
    const std::string shown = platform::firstCharacters(value, std::min(length, kCaptionValueLimit));
    printText(state.leftStart, state.currentY, caption, Role::normal, false);
    printText(state.leftStart + kCaptionValueCentimetres * state.centimetreX, state.currentY, shown, Role::normal,
              false);
    // Moves down only after both texts, which share one line; an advance of 0 stays on it.
    state.currentY += advance * state.lineHeight;
}

void printTextAdvance(std::string_view text, int x, int advance, Role role) {
    PrintState& state = printState();
    printText(x, state.currentY, platform::firstCharacters(text, kAdvanceTextLimit), role, false);
    state.currentY += advance * state.lineHeight;
}

std::string readItemText(const platform::Dialog& dialog, int controlId) {
    return platform::firstCharacters(dialog.text(controlId), kItemTextLimit);
}

// Needs leftStart and inchX from prepareJobMetrics. The margin is not included, as printText and
// printRule add it.
int atInches(double inches) {
    return columnX(printState().leftStart, inches, printState().inchX);
}

} // namespace printing
