#pragma once
// Turns the old system's logical fonts into Qt fonts.
//
// Faces: "Roman" becomes a serif face, "Helv" a sans face and "Terminal" a monospaced face; the mapping is
// registered once as Qt font substitutions, so every QFont naming an old face finds an installed one.
// Height: the requested height is the cell height (ascent + descent) in device pixels; the pixel size is
// fitted so that the font's metrics give exactly that height where the face allows it.
// Width: a requested average character width is approximated with QFont::setStretch (a horizontal scale of
// the glyphs), fitted against the face's average character width; letter spacing would only move the glyphs
// apart, not make them wider or narrower, so it is not used.

#include "platform/surface.h"

#include <QFont>
#include <QStringList>

#include <string>
#include <vector>

namespace platform::qt {

// Cell height used when a font asks for the default height (0).
constexpr int kDefaultCellHeight = 16;

// Registers the face substitutions with Qt; safe to call more than once.
void registerFontFaces();

// The Qt font for a logical font; fitted fonts are cached, so repeated selection is cheap.
QFont toQFont(const FontSpec& wanted);

// One name per font family, in the order given: Qt names a family that several foundries make once per
// foundry ("Nimbus Sans [urw]"); the foundry is dropped, and so are the repeats.
std::vector<std::string> familyNames(const QStringList& families);

} // namespace platform::qt
