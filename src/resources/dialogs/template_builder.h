#pragma once
// Building a dialog template control by control, with rows of buttons and the letter buttons "A" to "Z" of
// the address dialogs.

#include "platform/dialog_template.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace resources {

// The ids of the letter buttons "A" to "Z"; "Q" has an id out of sequence.
inline constexpr std::array<int, 26> kLetterButtonIds{157, 158, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170,
                                                      171, 172, 173, 184, 175, 176, 177, 178, 179, 180, 181, 182, 183};

struct ButtonSpec {
    int id;
    const char* text;
    int width;
    platform::ControlKind kind = platform::ControlKind::PushButton;
};

class TemplateBuilder {
public:
    TemplateBuilder(const char* name, const char* caption, int cx, int cy) {
        templ_.name = name;
        templ_.caption = caption;
        templ_.cx = cx;
        templ_.cy = cy;
        templ_.style.centred = true;
    }

    void add(int id, platform::ControlKind kind, std::string text, int x, int y, int cx, int cy,
             platform::ControlStyle style = {}, int textLimit = 0) {
        templ_.controls.push_back({id, kind, std::move(text), x, y, cx, cy, style, textLimit});
    }
    // A label and an edit field behind it on one line.
    void field(const char* label, int id, int x, int y, int labelWidth, int fieldWidth, int textLimit) {
        add(-1, platform::ControlKind::StaticLeft, label, x, y + 2, labelWidth, 10);
        add(id, platform::ControlKind::Edit, "", x + labelWidth, y, fieldWidth, 12, {.tabStop = true}, textLimit);
    }
    // Buttons side by side from (x, y), `gap` units apart.
    void row(int x, int y, int height, std::initializer_list<ButtonSpec> buttons, int gap = 2) {
        for (const ButtonSpec& b : buttons) {
            add(b.id, b.kind, b.text, x, y, b.width, height, {.tabStop = true});
            x += b.width + gap;
        }
    }
    // "A" to "Z" side by side from (x, y).
    void letters(int x, int y, int width, int height) {
        for (std::size_t i = 0; i < kLetterButtonIds.size(); ++i)
            add(kLetterButtonIds[i], platform::ControlKind::PushButton, std::string(1, static_cast<char>('A' + i)),
                x + static_cast<int>(i) * width, y, width, height);
    }

    const platform::DialogTemplate& get() const { return templ_; }

private:
    platform::DialogTemplate templ_;
};

} // namespace resources
