// A host with a Qt event loop of its own (qthost): a pay-scale window left open when JobDesc returns
// still works on its table, and it is closed, with its table file, before the library is unloaded.

#include "demohost.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Drives the qthost program as a child process against freshly made sample tables, compares its
// whole output with a fixed transcript, and then reads PAY.DB with the sqlite3 tool to see that
// the posted edit reached the file. The data and settings directories must be ready before the
// start, because Quorix.ini names the data directory and the child gets the settings directory
// through WINDIR.
TEST(QtHost, PayScaleWindowOutlivesJobDescUntilTheLibraryIsUnloaded) {
    testsupport::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(hosttest::createSampleTables(dir.file("data")));
    ASSERT_TRUE(QDir().mkpath(dir.file("settings")));
    for (const auto& [name, text] :
         {std::pair<QString, QString>{"Quorix.ini", "[Default]\r\nDirectory=" + dir.file("data") + "\r\n"},
          {"sc", "[Security]\r\nLevel=1\r\n"}}) {
        QFile file(QDir(dir.file("settings")).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WINDIR", dir.file("settings"));
    // The offscreen platform plugin lets the child open its windows without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::SeparateChannels);
    host.start(hosttest::binDir() + "/qthost", {"Payroll Clerk", "Accounts", "Head Office", "7"});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString out = QString::fromUtf8(host.readAllStandardOutput());
    const QString err = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
    // One exact comparison also catches a missing, extra or reordered line. The posted line names
    // A2 because Next has moved off the first grade, and 7 is the child's last argument.
    EXPECT_EQ(out, "ok editor shown\n"
                   "ok Update Pay Scales clicked\n"
                   "ok pay-scale window shown\n"
                   "ok Cancel clicked\n"
                   "ok pay-scale window open after JobDesc\n"
                   "ok Next moved to the next grade\n"
                   "ok Edit clicked\n"
                   "ok Post clicked\n"
                   "posted A2 7\n"
                   "ok PAY.DB open while the window is\n"
                   "ok no window left after unloading\n"
                   "ok PAY.DB closed after unloading\n");

    QProcess sqlite;
    // The child has ended by now, so this reads what is in the file. A1 still at 4 shows that the
    // edit touched A2 alone.
    sqlite.start("sqlite3", {QDir(dir.file("data")).filePath("PAY.DB"),
                             "SELECT Grade, \"Points on Scale\" FROM PAY WHERE Grade IN ('A1', 'A2') ORDER BY Grade"});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()), "A1|4\nA2|7\n");
}

} // namespace
