/*
 * Routes clicks of a Qt push button to one replaceable handler, run through guarded.
 */
#include "platform/ui/pushbutton.h"

#include "platform/ui/guard.h"

namespace ui {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    // Qt's push button takes Enter as a click when this is on.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        // Looked up at each click, so a handler set later counts.
        if (m_onClick)
            guarded(m_onClick);
    });
}

PushButton* PushButton::caption(const QString& text) {
    setText(text);
    return this;
}

PushButton* PushButton::onClick(std::function<void()> handler) {
    m_onClick = std::move(handler);
    return this;
}

} // namespace ui
