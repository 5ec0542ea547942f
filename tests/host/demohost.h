#pragma once
// What the tests of the demo host share: the built programs, the sample tables and a digest of each
// table file, so that a test can show that no file changed.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace hosttest {

// The directory of the built programs (mirvan-host, mirvan-tables).
QString binDir();
// Makes the five tables with sample data in dir (mirvan-tables create dir --sample); a failure is
// reported to the running test.
void createSampleTables(const QString& dir);
// Every file of dir by name, with the SHA-256 of its content.
QMap<QString, QByteArray> fileDigests(const QString& dir);

} // namespace hosttest
