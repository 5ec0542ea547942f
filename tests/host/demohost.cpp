/*
 * Sample tables come from running the built mirvan-tables as a child process; directories are read
 * back as one digest per file name.
 */
#include "demohost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace hosttest {

QString binDir() { return qEnvironmentVariable("MIRVAN_BUILD_BIN"); }

void createSampleTables(const QString& dir) {
    QProcess tables;
    tables.start(binDir() + "/mirvan-tables", {"create", dir, "--sample"});
    // Also false when the program cannot start; a failed assertion leaves only this function, not
    // the calling test.
    ASSERT_TRUE(tables.waitForFinished(30000));
    ASSERT_EQ(tables.exitCode(), 0) << tables.readAllStandardError().toStdString();
}

QMap<QString, QByteArray> fileDigests(const QString& dir) {
    QMap<QString, QByteArray> digests;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir + "/" + name);
        // An unreadable file gets no entry, while an empty one still gets a digest.
        if (f.open(QIODevice::ReadOnly))
            digests[name] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return digests;
}

} // namespace hosttest
