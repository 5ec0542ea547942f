#include "platform/ui/destroyedwindowwatch.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <xcb/xcb.h>

namespace ui {

namespace {

// A window with a close box: a form, a dialog, a message box; not a tool tip or a pop-up, whose
// native windows Qt itself replaces while they show.
bool hasCloseBox(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

bool isShownOn(const QWidget& window, WId native) {
    return hasCloseBox(window) && window.isVisible() && window.internalWinId() == native;
}

} // namespace

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const WId destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!isShownOn(*window, destroyed))
            continue;
        // Closed from the event loop, not from inside Qt's event dispatch, and only if the window
        // still shows on the destroyed native window then.
        QPointer<QWidget> guard(window);
        QMetaObject::invokeMethod(
            window,
            [guard, destroyed] {
                if (guard && isShownOn(*guard, destroyed))
                    guard->close();
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace ui
