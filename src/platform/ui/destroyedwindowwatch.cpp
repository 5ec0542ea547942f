#include "platform/ui/destroyedwindowwatch.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <xcb/xcb.h>

namespace ui {

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->internalWinId() != WId(destroyed))
            continue;
        // Closed from the event loop, not from inside Qt's event dispatch.
        QPointer<QWidget> guard(window);
        QMetaObject::invokeMethod(
            window,
            [guard] {
                if (guard)
                    guard->close();
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace ui
