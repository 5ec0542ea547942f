#pragma once
// Whether this process can show windows, decided before Qt starts its platform plugin: Qt ends the
// process when the plugin cannot start (no display, or a display that does not answer), so the
// application object asks here first.

#include "platform/system/exception.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace ui {

struct WindowSystem {
    // The platform plugin to ask Qt for; empty for Qt's own choice.
    QByteArray platform;
    // Why no window can be shown, as one line; empty when windows can be shown.
    QString problem;
    // The test connection to the X display, kept open while this value lives: a server with a
    // client does not reset, so the platform plugin's own connection, made meanwhile, finds it up.
    std::shared_ptr<void> xConnection;

    bool available() const { return problem.isEmpty(); }
};

// In this order: the host's QApplication is used as it is (a host application object without
// widgets cannot show windows); QT_QPA_PLATFORM, when set, is trusted; the X display named by
// DISPLAY is used when a connection to it succeeds; else the Wayland display named by
// WAYLAND_DISPLAY (platform "wayland") when its compositor accepts a connection and Qt's Wayland
// plugin is installed; else none. The X test connection is held by the result; any other is closed
// at once.
WindowSystem probeWindowSystem();

// Raised by Application::instance() when no window can be shown; the message is the problem.
class ENoWindowSystem : public sys::Exception {
public:
    using Exception::Exception;
};

} // namespace ui
