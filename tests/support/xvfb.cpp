/*
 * Starts a private X server for the lifetime of an Xvfb object and drives windows on it, through
 * xdotool or direct Xlib calls. The constructor waits for the server to announce its display
 * number, which clientEnvironment then hands to client processes as DISPLAY.
 */
#include "xvfb.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

// Last: Xlib defines macros (None, Bool, Status) that other headers would trip over.
#include <X11/Xlib.h>

namespace testsupport {

Xvfb::Xvfb() {
    m_process.setProgram("Xvfb");
    // With -displayfd 1 the server picks a free display and writes its number to standard output;
    // -noreset keeps it from resetting when the last client leaves.
    m_process.setArguments({"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer t;
    t.start();
    QByteArray out;
    // The number may arrive in pieces, so reading goes on until the newline or ten seconds. Output
    // of "99" and a newline gives ":99".
    while (!out.contains('\n') && t.elapsed() < 10000) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    if (out.contains('\n'))
        m_display = ":" + QString::fromLatin1(out.trimmed());
}

Xvfb::~Xvfb() {
    m_process.terminate();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

QProcessEnvironment Xvfb::clientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    return env;
}

QString xdotool(const QString& display, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

bool clickCloseBox(const QString& display, const QString& window) {
    ::Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    // Parsed as decimal; a "0x" prefix would give 0.
    event.xclient.window = window.toULong();
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, event.xclient.window, False, NoEventMask, &event) != 0;
    // Closing also flushes the queued event to the server.
    XCloseDisplay(x);
    return sent;
}

} // namespace testsupport
