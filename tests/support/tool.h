#pragma once
// Runs a command-line tool that reads what a test wrote (pdftotext, pdfinfo, ...).

#include <QString>
#include <QStringList>

namespace testsupport {

// The tool's standard output; a failure to run, or a non-zero exit, is reported to the running
// test with the tool's standard error.
QString runTool(const QString& program, const QStringList& args);

} // namespace testsupport
