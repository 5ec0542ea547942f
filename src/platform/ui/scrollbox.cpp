#include "platform/ui/scrollbox.h"

#include <QEvent>

namespace ui {

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent), m_content(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    m_content->setObjectName(QStringLiteral("content"));
    setWidget(m_content);
    m_content->installEventFilter(this);
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_content) {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            fitContent();
            break;
        default:
            break;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollBox::fitContent() {
    // The content reaches to the farthest control, so the box scrolls to show every one.
    const QRect used = m_content->childrenRect();
    m_content->setMinimumSize(used.isEmpty() ? QSize() : QSize(used.right() + 1, used.bottom() + 1));
}

} // namespace ui
