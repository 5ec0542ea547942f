/*
 * Remembers the chosen glyph and shows its icon at 16 by 16 pixels.
 */
#include "platform/ui/bitbtn.h"

namespace ui {

BitBtn::BitBtn(QWidget* parent) : PushButton(parent) {}

BitBtn* BitBtn::glyph(Glyph glyph) {
    m_glyph = glyph;
    setIcon(glyphIcon(glyph));
    setIconSize(QSize(16, 16));
    return this;
}

} // namespace ui
