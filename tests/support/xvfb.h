#pragma once
// A fresh X server (Xvfb) for a test's lifetime, and xdotool run against it: real windows, real
// input events, an empty clipboard.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

class Xvfb {
public:
    // Starts the server; display() is empty when it did not come up within ten seconds.
    Xvfb();
    ~Xvfb();
    const QString& display() const { return m_display; }
    // The environment of a program shown on this server: this process's, with DISPLAY set.
    QProcessEnvironment clientEnvironment() const;

private:
    QProcess m_process;
    QString m_display;
};

// Runs xdotool with args on display; its standard output, trimmed.
QString xdotool(const QString& display, const QStringList& args);
// Sends window (an X window id) what a window manager sends for a click on its close box, a
// WM_DELETE_WINDOW client message; false when the display cannot be opened or the send fails.
bool clickCloseBox(const QString& display, const QString& window);

} // namespace testsupport
