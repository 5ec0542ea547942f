#pragma once
// A push button with a glyph (normal and disabled image) beside its caption. By default glyph and
// caption are centred together; with a margin the glyph stands that many pixels from the left edge
// and the caption follows it after 4 pixels.

#include "platform/ui/glyph.h"
#include "platform/ui/pushbutton.h"

namespace ui {

class BitBtn : public PushButton {
    Q_OBJECT
public:
    explicit BitBtn(QWidget* parent = nullptr);

    BitBtn* glyph(Glyph glyph);
    // Pixels between the left edge and the glyph; -1 (the default) centres glyph and caption.
    BitBtn* margin(int pixels);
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
    int glyphMargin() const { return m_margin; }
    // Where the glyph is drawn, in the button's coordinates (empty without a glyph).
    QRect glyphRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph m_glyph = Glyph::None;
    int m_margin = -1;
};

} // namespace ui
