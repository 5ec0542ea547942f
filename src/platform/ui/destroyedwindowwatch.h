#pragma once
// DestroyedWindowWatch: closes a visible window with a close box (a form, a dialog, a message box)
// whose X window another client destroyed (xdotool windowclose, for one), as its close box would.
// Qt itself does not notice: the widget stays "shown" with nothing on the screen, and a modal run
// on it would never end. A window that Qt destroys itself is freed or hidden by then, or has a new
// native window, and is left alone.

#include <QAbstractNativeEventFilter>

namespace ui {

class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    // Looks at X events only ("xcb_generic_event_t"); every event goes on to Qt.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace ui
