/*
 * Paints tabs in a grid and turns left presses and arrow keys into calls of the pressed and
 * stepped callbacks. Input alone never moves the current tab; that waits for setCurrent from
 * outside. Painting and hit testing both go through tabRect, so a change to the layout there
 * reaches both.
 */
#include "platform/ui/tabstrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void TabStrip::setTabs(const QStringList& captions) {
    m_tabs = captions;
    updateGeometry();
    update();
}

void TabStrip::setTabsPerRow(int count) {
    m_perRow = count;
    updateGeometry();
    update();
}

void TabStrip::setCurrent(int index) {
    m_current = index;
    update();
}

int TabStrip::columns() const { return m_perRow > 0 ? m_perRow : int(m_tabs.size()); }

int TabStrip::rowCount() const {
    // Without tabs columns() can be 0, so this return also avoids a division by zero; the strip
    // keeps the height of one row.
    if (m_tabs.isEmpty())
        return 1;
    // Rounds up: 7 tabs at 5 per row give (7 + 5 - 1) / 5 = 2 rows.
    return (int(m_tabs.size()) + columns() - 1) / columns();
}

int TabStrip::tabHeight() const { return fontMetrics().height() + 8; }

QSize TabStrip::sizeHint() const { return QSize(200, rowCount() * tabHeight()); }

QRect TabStrip::tabRect(int index) const {
    if (index < 0 || index >= m_tabs.size())
        return {};
    const int perRow = columns();
    const int row = index / perRow;
    const int column = index % perRow;
    // Whole-pixel division can leave a remainder at the right: 200 pixels over 3 tabs give 66
    // each, and the last 2 belong to no tab.
    const int width = qMax(1, this->width() / perRow);
    return QRect(column * width, row * tabHeight(), width, tabHeight());
}

int TabStrip::tabAt(const QPoint& point) const {
    for (int i = 0; i < m_tabs.size(); ++i)
        if (tabRect(i).contains(point))
            return i;
    return -1;
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QRect r = tabRect(i).adjusted(1, 1, -1, 0);
        p.fillRect(r, palette().color(i == m_current ? QPalette::Base : QPalette::Button));
        p.setPen(palette().color(QPalette::Dark));
        // An outline reaches one pixel past the rectangle's width and height, hence the extra -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, m_tabs[i]);
        if (i == m_current && hasFocus()) {
            QPen pen(palette().color(QPalette::ButtonText));
            pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (pressed)
        pressed(tabAt(event->position().toPoint()));
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (stepped)
            stepped(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (stepped)
            stepped(+1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Arrow keys stop here even with no callback set; other keys went to the base class above.
    event->accept();
}

} // namespace ui
