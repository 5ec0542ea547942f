/*
 * Draws a bevelled container and keeps its children clear of the edge. A setter that changes the
 * edge stores its value and calls updateMargins, which reserves the room as contents margins;
 * paintEvent later draws from the same fields, outer bevel first. Margins and painting must add up
 * the same widths, or a layout's children would cover the bevels.
 */
#include "platform/ui/panel.h"

#include <QPainter>

namespace ui {

namespace {

// Draws one bevel of the given width inside rect and returns the rect inside it.
QRect drawBevel(QPainter& p, QRect rect, BevelCut cut, int width, const QPalette& palette) {
    if (cut == BevelCut::None)
        return rect;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    // Light falls from the top left: a raised bevel is bright there and dark at the bottom right,
    // a lowered one the reverse.
    const QColor topLeft = cut == BevelCut::Raised ? light : dark;
    const QColor bottomRight = cut == BevelCut::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(rect.topLeft(), rect.topRight());
        p.drawLine(rect.topLeft(), rect.bottomLeft());
        p.setPen(bottomRight);
        // Drawn second, so the top right and bottom left corner pixels take this colour.
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        p.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    // paintEvent draws only bevels and caption, so the background has to be filled by Qt
    // beforehand.
    setAutoFillBackground(true);
    updateMargins();
}

Panel* Panel::caption(const QString& text) {
    m_caption = text;
    update();
    return this;
}
Panel* Panel::bevelOuter(BevelCut cut) {
    m_outer = cut;
    updateMargins();
    return this;
}
Panel* Panel::bevelInner(BevelCut cut) {
    m_inner = cut;
    updateMargins();
    return this;
}
Panel* Panel::bevelWidth(int width) {
    m_bevelWidth = width;
    updateMargins();
    return this;
}
Panel* Panel::borderWidth(int width) {
    m_borderWidth = width;
    updateMargins();
    return this;
}

void Panel::updateMargins() {
    // With bevel width 2, border 3 and only the outer bevel on, this gives 2 + 3 + 0 = 5.
    const int m =
        (m_outer != BevelCut::None ? m_bevelWidth : 0) + m_borderWidth + (m_inner != BevelCut::None ? m_bevelWidth : 0);
    setContentsMargins(m, m, m, m);
    // Needed even when the margin stays equal, as when a bevel goes from raised to lowered.
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = drawBevel(p, rect(), m_outer, m_bevelWidth, palette());
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(p, r, m_inner, m_bevelWidth, palette());
    if (!m_caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}

} // namespace ui
