#pragma once
// A push button with a glyph (normal and disabled image) beside its caption.

#include "platform/ui/glyph.h"
#include "platform/ui/pushbutton.h"

namespace ui {

class BitBtn : public PushButton {
    Q_OBJECT
public:
    explicit BitBtn(QWidget* parent = nullptr);

    BitBtn* glyph(Glyph glyph);
    // As PushButton's, returning the BitBtn for further settings.
    BitBtn* caption(const QString& text) {
        PushButton::caption(text);
        return this;
    }
    BitBtn* onClick(std::function<void()> handler) {
        PushButton::onClick(std::move(handler));
        return this;
    }
    Glyph glyphKind() const { return m_glyph; }

private:
    Glyph m_glyph = Glyph::None;
};

} // namespace ui
