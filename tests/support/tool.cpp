/*
 * Runs the tool synchronously, within Qt's default 30-second wait, and returns whatever it printed
 * even after reporting a failure.
 */
#include "tool.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace testsupport {

QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished() || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace testsupport
