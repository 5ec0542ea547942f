/*
 * Picks the display route by trying it out, from cheap checks of the process and its environment
 * to real connections. The probe returns at the first route that settles the matter, so the
 * Wayland socket and plugin directories are looked at only after X has failed. Helpers report
 * failure by an empty or false result, and the probe alone words the problem.
 */
#include "platform/ui/windowsystem.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace ui {
namespace {

// An X server resets when its last client leaves and closes connections that arrive meanwhile, so
// one failed attempt does not yet mean that it is absent.
std::shared_ptr<void> connectX(const QByteArray& display) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Waits only between attempts, so a display that never answers adds at most 4 × 20 = 80 ms
        // of sleep.
        if (attempt > 0)
            QThread::msleep(20);
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
        if (xcb_connection_has_error(connection) == 0)
            return std::shared_ptr<void>(connection,
                                         [](void* c) { xcb_disconnect(static_cast<xcb_connection_t*>(c)); });
        // xcb_connect returns an object even on failure, and it must be released before the next
        // try.
        xcb_disconnect(connection);
    }
    return {};
}

// The compositor's socket: WAYLAND_DISPLAY as a path when absolute, else inside XDG_RUNTIME_DIR.
bool waylandCompositorAnswers(const QByteArray& display) {
    QByteArray path = display;
    // With XDG_RUNTIME_DIR=/run/user/1000, "wayland-0" becomes /run/user/1000/wayland-0.
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + display;
    }
    sockaddr_un address{};
    // An equal length is refused too: the zeroed address must keep one byte after the path as its
    // terminator.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// Qt's Wayland platform plugin in one of the directories Qt loads platform plugins from.
bool waylandPluginInstalled() {
    // This variable names directories that hold the plugins themselves; those in QT_PLUGIN_PATH
    // are roots, which need "/platforms" added.
    QStringList directories = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        directories << path + QStringLiteral("/platforms");
    directories << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& directory : directories)
        if (!QDir(directory).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    return false;
}

} // namespace

WindowSystem probeWindowSystem() {
    if (QCoreApplication* host = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(host))
            return {};
        return {{}, QStringLiteral("the host application cannot show windows"), {}};
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    const QByteArray x = qgetenv("DISPLAY");
    if (!x.isEmpty()) {
        // The result shares ownership, so the connection outlasts this block.
        if (std::shared_ptr<void> held = connectX(x))
            return {{}, {}, held};
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty() && waylandCompositorAnswers(wayland) && waylandPluginInstalled())
        return {QByteArrayLiteral("wayland"), {}, {}};

    // Reached only when both routes failed. With DISPLAY unset and WAYLAND_DISPLAY=wayland-0 the
    // line reads: DISPLAY is not set, and Wayland display "wayland-0" cannot be used.
    QString problem = x.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                  : QStringLiteral("cannot connect to X display \"%1\"").arg(QString::fromLocal8Bit(x));
    if (!wayland.isEmpty())
        problem += QStringLiteral(", and Wayland display \"%1\" cannot be used").arg(QString::fromLocal8Bit(wayland));
    return {{}, problem, {}};
}

} // namespace ui
