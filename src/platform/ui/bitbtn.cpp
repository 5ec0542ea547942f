#include "platform/ui/bitbtn.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

constexpr int kGlyphSize = 16;
constexpr int kSpacing = 4; // between the glyph and the caption

} // namespace

BitBtn::BitBtn(QWidget* parent) : PushButton(parent) {}

BitBtn* BitBtn::glyph(Glyph glyph) {
    m_glyph = glyph;
    setIcon(glyphIcon(glyph));
    setIconSize(QSize(kGlyphSize, kGlyphSize));
    return this;
}

BitBtn* BitBtn::margin(int pixels) {
    m_margin = pixels;
    update();
    return this;
}

QRect BitBtn::glyphRect() const {
    if (icon().isNull())
        return {};
    if (m_margin < 0) {
        // Centred together with the caption, as the style lays them out.
        const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text()) + kSpacing;
        const int left = (width() - kGlyphSize - textWidth) / 2;
        return {left, (height() - kGlyphSize) / 2, kGlyphSize, kGlyphSize};
    }
    return {m_margin, (height() - kGlyphSize) / 2, kGlyphSize, kGlyphSize};
}

void BitBtn::paintEvent(QPaintEvent* event) {
    if (m_margin < 0 || icon().isNull()) {
        PushButton::paintEvent(event);
        return;
    }
    // The style draws the button's face and focus frame; glyph and caption go where the margin says.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect glyph = glyphRect();
    painter.drawPixmap(glyph.topLeft(), icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled));
    const QRect textRect(glyph.right() + 1 + kSpacing, 0, width() - glyph.right() - 1 - kSpacing, height());
    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
}

} // namespace ui
