// The demo host under Xvfb, driven with real mouse clicks and keys (xdotool): choosing a category
// on page "Key Objectives" where the job has no element opens the job-element dialog; the user
// types an element, inserts a second one and confirms, then leaves the editor with OK. The rows
// are read back with the sqlite3 tool.

#include "demohost.h"
#include "tempdir.h"
#include "xvfb.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The first visible window with this title, waited for up to 10 seconds; empty once it is gone.
QString findWindow(const QString& display, const QString& title, bool gone = false) {
    QString window;
    QElapsedTimer t;
    t.start();
    do {
        window =
            testsupport::xdotool(display, {"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
        if (window.isEmpty() != gone)
            QThread::msleep(100);
    } while (window.isEmpty() != gone && t.elapsed() < 10000);
    return window;
}

// The rows that a query gives with the sqlite3 tool, "|" between values.
std::string sqlite(const QString& file, const QString& query) {
    QProcess p;
    p.start("sqlite3", {file, query});
    p.waitForFinished(10000);
    return p.readAllStandardOutput().trimmed().toStdString();
}

TEST(DemoHostElements, CategoryDialogInsertNewElementAndOk) {
    for (const char* tool : {"Xvfb", "xdotool", "sqlite3"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
    testsupport::TempDir dir;
    const QString data = dir.file("data");
    ASSERT_NO_FATAL_FAILURE(hosttest::createSampleTables(data));
    testsupport::Xvfb x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
    const auto xdo = [&](const QStringList& args) { return testsupport::xdotool(x.display(), args); };

    QProcess host;
    QProcessEnvironment env = x.clientEnvironment();
    env.remove("QT_QPA_PLATFORM");
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    host.start(hosttest::binDir() + "/mirvan-host", {"--demo", dir.path(), "Payroll Clerk", "Accounts", "Head Office"});
    ASSERT_TRUE(host.waitForStarted(5000));
    const QString editor = findWindow(x.display(), "Job Description/Person Specification");
    ASSERT_FALSE(editor.isEmpty()) << "the editor window did not appear";
    xdo({"windowfocus", "--sync", editor});

    // Window positions: the tab "Key Objectives", then the item "Buildings" of the resources group,
    // a section without an element of the job's.
    xdo({"mousemove", "--window", editor, "210", "51", "click", "1"});
    QThread::msleep(300);
    xdo({"mousemove", "--window", editor, "157", "167", "click", "1"});
    const QString dialog = findWindow(x.display(), "Job Element Description");
    ASSERT_FALSE(dialog.isEmpty()) << "the job-element dialog did not appear";
    xdo({"windowfocus", "--sync", dialog});
    // The description has the focus; "Insert New Element", then OK.
    xdo({"type", "--delay", "20", "Checks the fire exits."});
    xdo({"mousemove", "--window", dialog, "410", "44", "click", "1"});
    QThread::msleep(300);
    // The button has the focus now (a blank typed there would press it): back into the description.
    xdo({"mousemove", "--window", dialog, "270", "180", "click", "1"});
    xdo({"type", "--delay", "20", "Keeps the keys."});
    xdo({"mousemove", "--window", dialog, "209", "44", "click", "1"});
    ASSERT_TRUE(findWindow(x.display(), "Job Element Description", true).isEmpty()) << "the dialog did not close";

    // The editor's OK and its question, answered Yes with Return.
    xdo({"windowfocus", "--sync", editor});
    xdo({"mousemove", "--window", editor, "296", "20", "click", "1"});
    const QString question = findWindow(x.display(), "Confirm");
    ASSERT_FALSE(question.isEmpty()) << "the question did not appear";
    xdo({"windowfocus", "--sync", question});
    xdo({"key", "Return"});
    ASSERT_TRUE(host.waitForFinished(10000)) << "the host did not return";
    EXPECT_EQ(host.exitCode(), 0);

    EXPECT_EQ(sqlite(data + "/JOBELEM.DB",
                     R"(SELECT "Section", "Sub Section", "Number", CAST("Description" AS TEXT) )"
                     R"(FROM "JOBELEM" WHERE "Section" = 'Buildings Objectives' ORDER BY 1, 2, 3)"),
              "Buildings Objectives|Payroll Clerk|1|Checks the fire exits.\n"
              "Buildings Objectives|Payroll Clerk|2|Keeps the keys.");
    // The job took the number of the section's first element.
    EXPECT_EQ(sqlite(data + "/JOB.DB", R"(SELECT "Number" FROM "JOB" WHERE "Job Title" = 'Payroll Clerk' )"
                                       R"(AND "Department" = 'Accounts' AND "Section" = 'Head Office')"),
              "1");
    if (host.state() != QProcess::NotRunning) {
        host.kill();
        host.waitForFinished(3000);
    }
}

} // namespace
