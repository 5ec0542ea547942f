/*
 * Lays out radio buttons inside a painted frame and tracks the chosen one in m_index. Each
 * button's id in the exclusive group is its item index, so a click reaches userChose with the
 * index to store. New items rebuild the buttons; a change of columns, size or font only places
 * them again.
 */
#include "platform/ui/radiogroup.h"

#include "platform/ui/guard.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent), m_group(new QButtonGroup(this)) {
    m_group->setExclusive(true);
    // idClicked follows clicks, not setChecked, which is why setItemIndex runs no handler.
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::userChose);
}

RadioGroup* RadioGroup::caption(const QString& text) {
    m_caption = text;
    update();
    return this;
}

RadioGroup* RadioGroup::items(const QStringList& items) {
    m_items = items;
    rebuild();
    return this;
}

RadioGroup* RadioGroup::columns(int count) {
    // arrange divides by this count, so it must stay at least 1.
    m_columns = qMax(1, count);
    arrange();
    return this;
}

RadioGroup* RadioGroup::onClick(std::function<void()> handler) {
    m_onClick = std::move(handler);
    return this;
}

QRadioButton* RadioGroup::button(int index) const {
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= m_buttons.size()) {
        // An exclusive group keeps one button checked; lift that for the moment of clearing.
        m_group->setExclusive(false);
        for (QRadioButton* b : m_buttons)
            b->setChecked(false);
        m_group->setExclusive(true);
        m_index = -1;
        return;
    }
    m_index = index;
    m_buttons[index]->setChecked(true);
}

void RadioGroup::userChose(int index) {
    // Clicking the checked button reports its id again; m_index tells that from a real change.
    if (index == m_index)
        return;
    // Stored before the handler runs, so that itemIndex() already gives the new choice there.
    m_index = index;
    if (m_onClick)
        guarded(m_onClick);
}

void RadioGroup::rebuild() {
    for (QRadioButton* b : m_buttons) {
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    // New items start with none chosen, even if the texts are the same as before.
    m_index = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        auto* b = new QRadioButton(m_items[i], this);
        // Names follow the group's object name at this moment: "Kind" gives "Kind0", "Kind1" and
        // so on.
        b->setObjectName(objectName() + QString::number(i));
        m_group->addButton(b, i);
        m_buttons.append(b);
        // A child created after its parent is visible stays hidden until shown.
        b->show();
    }
    arrange();
}

void RadioGroup::arrange() {
    // Without buttons perColumn would be 0 and the divisions below would fail.
    if (m_buttons.isEmpty())
        return;
    const int fontHeight = fontMetrics().height();
    // Rounds up and fills column by column: 5 items in 2 columns give 3 and 2. With width 210,
    // height 100 and font height 15, columns are 100 wide, the area is 80, rows are 26 high and
    // the top margin is 15 + 1 + 1 = 17; item 4 lands at x 108, y 43.
    const int perColumn = (int(m_buttons.size()) + m_columns - 1) / m_columns;
    const int columnWidth = qMax(1, (width() - 10) / m_columns);
    const int area = qMax(0, height() - fontHeight - 5);
    const int rowHeight = qMax(1, area / perColumn);
    const int topMargin = fontHeight + 1 + (area % perColumn) / 2;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        m_buttons[i]->setGeometry(8 + column * columnWidth, topMargin + row * rowHeight, columnWidth, rowHeight);
    }
}

void RadioGroup::resizeEvent(QResizeEvent*) { arrange(); }

void RadioGroup::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The caption's height, and with it the room for the rows, depends on the font.
    if (event->type() == QEvent::FontChange)
        arrange();
}

void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int fontHeight = fontMetrics().height();
    QStyleOptionFrame frame;
    frame.initFrom(this);
    // The frame starts half a text line down, so its top edge runs through the middle of the
    // caption.
    frame.rect = rect().adjusted(0, fontHeight / 2, 0, 0);
    frame.frameShape = QFrame::StyledPanel;
    frame.lineWidth = 1;
    frame.features = QStyleOptionFrame::Flat;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, this);
    if (!m_caption.isEmpty()) {
        const QRect text(8, 0, fontMetrics().horizontalAdvance(m_caption) + 4, fontHeight);
        // Wipes out the frame line behind the caption, so it must come after the frame and before
        // the text.
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, m_caption);
    }
}

} // namespace ui
