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
    // The environment of a program shown on this server: DISPLAY set, and no leak check at its
    // exit. LeakSanitizer's tracer now and then dies of a segmentation fault while it stops the X
    // and D-Bus threads of an exiting Qt program under load, which fails the program although no
    // leak was found; the same code runs leak-checked in the headless tests.
    QProcessEnvironment clientEnvironment() const;

private:
    QProcess m_process;
    QString m_display;
};

// Runs xdotool with args on display; its standard output, trimmed.
QString xdotool(const QString& display, const QStringList& args);

} // namespace testsupport
