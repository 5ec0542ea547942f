#pragma once
// The images of the bitmap buttons, drawn rather than loaded: each has a normal and a greyed
// disabled image.

#include <QIcon>

namespace ui {

enum class Glyph { None, Tick, Cross, Pound };

// An icon with the glyph's normal image (QIcon::Normal) and its disabled image (QIcon::Disabled),
// 16 x 16 pixels. Glyph::None gives a null icon.
QIcon glyphIcon(Glyph glyph);

} // namespace ui
