/*
 * Builds dialog templates, records the commands a dialog sends, and counts dark pixels in a
 * picture. sampleTemplate puts its controls together through control and returns a fresh value, so
 * a test can rename it or change a control before handing it to a host. A CommandLog goes in as
 * the dialog procedure and is asked for its entries afterwards.
 */
#pragma once
// Helpers for the Qt host tests: a small template, a procedure that logs, and image checks.

#include "platform/dialog.h"
#include "platform/host.h"

#include <QImage>

#include <string>
#include <vector>

namespace platform::test {

inline ControlTemplate control(int id, ControlKind kind, std::string text, int x, int y, int cx, int cy,
                               ControlStyle style = {}, int limit = 0) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.style = style;
    c.textLimit = limit;
    return c;
}

// A dialog with one control of each common kind.
inline DialogTemplate sampleTemplate() {
    DialogTemplate t;
    t.name = "MUSTER";
    t.caption = "Muster";
    t.x = 10;
    t.y = 10;
    t.cx = 220;
    t.cy = 140;
    ControlStyle upper;
    upper.upperCase = true;
    upper.tabStop = true;
    ControlStyle scrolled;
    scrolled.verticalScroll = true;
    scrolled.tabStop = true;
    // Tests address the controls by these ids, and 1 is the one their procedures know as kIdOk, so
    // renumbering breaks them.
    t.controls = {
        control(100, ControlKind::StaticLeft, "&Name:", 8, 8, 40, 10),
        control(101, ControlKind::Edit, "", 50, 6, 80, 12, upper, 5),
        control(102, ControlKind::CheckBox, "&Merken", 140, 6, 60, 12),
        control(103, ControlKind::ListBox, "", 8, 24, 150, 60, scrolled),
        control(104, ControlKind::ComboDropDownList, "", 8, 90, 100, 60),
        control(1, ControlKind::DefPushButton, "&OK", 8, 118, 50, 14),
        control(2, ControlKind::PushButton, "&Zurück", 70, 118, 50, 14),
    };
    return t;
}

// Logs commands as "<id>:<notification number>".
struct CommandLog {
    std::vector<std::string> entries;
    DialogProc proc() {
        // The procedure holds a pointer to this log, so the log must stay in place for as long as
        // a dialog may call it.
        return [this](Dialog&, const Message& m) {
            if (m.kind != MessageKind::Command)
                return false;
            entries.push_back(std::to_string(m.controlId) + ":" + std::to_string(static_cast<int>(m.notification)));
            return true;
        };
    }
    bool has(int id, Notification code) const {
        const std::string wanted = std::to_string(id) + ":" + std::to_string(static_cast<int>(code));
        for (const auto& e : entries)
            if (e == wanted)
                return true;
        return false;
    }
};

// Count of pixels darker than mid grey inside a rectangle: where text was drawn.
inline int darkPixels(const QImage& image, const QRect& area) {
    // Dark means a qGray value below 100: the teal (0, 127, 127) gives 2667 / 32 = 83 and counts,
    // mid grey at 128 does not.
    int n = 0;
    // Clipping keeps pixel() inside the image; an area wholly outside it gives an empty rectangle
    // and a count of 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

} // namespace platform::test
