// The demo host under Xvfb, driven with real mouse clicks and keys (xdotool): choosing a category
// on page "Key Objectives" where the job has no element opens the job-element dialog; the user
// types an element, inserts a second one and confirms, then leaves the editor with OK. And a whole
// panel workflow: a category chosen, Insert in its panel, the element written, both ratings set
// with the keys, then the panel's OK on another element. The rows are read back with the sqlite3
// tool.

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

// The demo host on the sample tables under an X server of its own, the editor found and focused.
class DemoHostElements : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "sqlite3"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
        m_data = m_dir.file("data");
        ASSERT_NO_FATAL_FAILURE(hosttest::createSampleTables(m_data));
        ASSERT_FALSE(m_x.display().isEmpty()) << "Xvfb did not start";
        QProcessEnvironment env = m_x.clientEnvironment();
        env.remove("QT_QPA_PLATFORM");
        m_host.setProcessEnvironment(env);
        m_host.setProcessChannelMode(QProcess::ForwardedChannels);
        m_host.start(hosttest::binDir() + "/mirvan-host",
                     {"--demo", m_dir.path(), "Payroll Clerk", "Accounts", "Head Office"});
        ASSERT_TRUE(m_host.waitForStarted(5000));
        m_editor = window("Job Description/Person Specification");
        ASSERT_FALSE(m_editor.isEmpty()) << "the editor window did not appear";
        xdo({"windowfocus", "--sync", m_editor});
    }
    void TearDown() override {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.kill();
            m_host.waitForFinished(3000);
        }
    }

    QString xdo(const QStringList& args) const { return testsupport::xdotool(m_x.display(), args); }
    // True once the window has the keyboard focus (given by the program, not by the test), waited
    // for up to 10 seconds.
    bool focusComesTo(const QString& window) const {
        QElapsedTimer t;
        t.start();
        while (xdo({"getwindowfocus"}) != window) {
            if (t.elapsed() > 10000)
                return false;
            QThread::msleep(50);
        }
        return true;
    }
    QString window(const QString& title, bool gone = false) const { return findWindow(m_x.display(), title, gone); }
    void clickAt(const QString& window, const QStringList& place) const {
        xdo(QStringList{"mousemove", "--window", window} + place + QStringList{"click", "1"});
        QThread::msleep(300);
    }
    // The editor's OK at place and its question, answered Yes with Return; the host returns.
    void leaveWithOK(const QStringList& place) {
        xdo({"windowfocus", "--sync", m_editor});
        clickAt(m_editor, place);
        const QString question = window("Confirm");
        ASSERT_FALSE(question.isEmpty()) << "the question did not appear";
        xdo({"windowfocus", "--sync", question});
        xdo({"key", "Return"});
        ASSERT_TRUE(m_host.waitForFinished(10000)) << "the host did not return";
        EXPECT_EQ(m_host.exitCode(), 0);
    }
    // The elements of section "Buildings Objectives" as the file holds them, a line each.
    std::string buildingsElements() const {
        return sqlite(m_data + "/JOBELEM.DB",
                      R"(SELECT "Section", "Sub Section", "Number", CAST("Description" AS TEXT) )"
                      R"(FROM "JOBELEM" WHERE "Section" = 'Buildings Objectives' ORDER BY 1, 2, 3)");
    }
    // The "Number" of the demo's job as the file holds it.
    std::string jobNumber() const {
        return sqlite(m_data + "/JOB.DB", R"(SELECT "Number" FROM "JOB" WHERE "Job Title" = 'Payroll Clerk' )"
                                          R"(AND "Department" = 'Accounts' AND "Section" = 'Head Office')");
    }

    testsupport::TempDir m_dir;
    QString m_data;
    testsupport::Xvfb m_x;
    QProcess m_host;
    QString m_editor;
};

// Window positions of the editor (frame not counted) on page "Key Objectives".
const QStringList kObjectivesTab{"210", "51"};
const QStringList kBuildingsItem{"157", "167"}; // of the resources group
const QStringList kPanelFirst{"227", "128"};    // the resources panel's navigator
const QStringList kPanelInsert{"299", "128"};
const QStringList kPanelOK{"447", "128"};
const QStringList kEditorOK{"296", "20"};
const QStringList kInternalItem{"168", "387"}; // of the accountability group
const QStringList kAccountPanelOK{"447", "316"};

TEST_F(DemoHostElements, CategoryDialogInsertNewElementAndOk) {
    // Window positions: the tab "Key Objectives", then the item "Buildings" of the resources group,
    // a section without an element of the job's.
    clickAt(m_editor, kObjectivesTab);
    clickAt(m_editor, kBuildingsItem);
    const QString dialog = window("Job Element Description");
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
    ASSERT_TRUE(window("Job Element Description", true).isEmpty()) << "the dialog did not close";

    // The editor's OK and its question, answered Yes with Return.
    ASSERT_NO_FATAL_FAILURE(leaveWithOK(kEditorOK));

    EXPECT_EQ(buildingsElements(), "Buildings Objectives|Payroll Clerk|1|Checks the fire exits.\n"
                                   "Buildings Objectives|Payroll Clerk|2|Keeps the keys.");
    // The job took the number of the section's first element.
    EXPECT_EQ(jobNumber(), "1");
}

TEST_F(DemoHostElements, PanelInsertRatingAndOk) {
    // "Buildings": the job has no element there, so the dialog writes one first; the panel then
    // stands on it (number 1).
    clickAt(m_editor, kObjectivesTab);
    clickAt(m_editor, kBuildingsItem);
    QString dialog = window("Job Element Description");
    ASSERT_FALSE(dialog.isEmpty()) << "the job-element dialog did not appear";
    xdo({"windowfocus", "--sync", dialog});
    xdo({"type", "--delay", "20", "Checks the fire exits."});
    clickAt(dialog, {"209", "44"});
    ASSERT_TRUE(window("Job Element Description", true).isEmpty()) << "the dialog did not close";

    // Insert in the panel: the dialog on element 2, written and confirmed; the importance dialog
    // follows with OK focused: Tab twice to the job's bar, End and ten Lefts; Tab to the company's
    // bar, 25 Rights; Return presses OK.
    xdo({"windowfocus", "--sync", m_editor});
    clickAt(m_editor, kPanelInsert);
    dialog = window("Job Element Description");
    ASSERT_FALSE(dialog.isEmpty()) << "Insert did not open the job-element dialog";
    xdo({"windowfocus", "--sync", dialog});
    xdo({"type", "--delay", "20", "Keeps the keys."});
    clickAt(dialog, {"209", "44"});
    QString rating = window("Importance Rating");
    ASSERT_FALSE(rating.isEmpty()) << "the importance dialog did not appear";
    xdo({"windowfocus", "--sync", rating});
    xdo({"key", "--delay", "30", "Tab", "Tab", "End"});
    xdo({"key", "--delay", "30", "--repeat", "10", "Left"});
    xdo({"key", "--delay", "30", "Tab"});
    xdo({"key", "--delay", "30", "--repeat", "25", "Right"});
    xdo({"key", "Return"});
    ASSERT_TRUE(window("Importance Rating", true).isEmpty()) << "the importance dialog did not close";

    // Back to element 1 with the navigator, and the panel's OK on it; its ratings left at 0 by Esc.
    xdo({"windowfocus", "--sync", m_editor});
    clickAt(m_editor, kPanelFirst);
    clickAt(m_editor, kPanelOK);
    rating = window("Importance Rating");
    ASSERT_FALSE(rating.isEmpty()) << "the panel's OK did not open the importance dialog";
    xdo({"windowfocus", "--sync", rating});
    xdo({"key", "Escape"});
    ASSERT_TRUE(window("Importance Rating", true).isEmpty()) << "Esc did not close it";

    // The editor's OK and its question, answered Yes with Return.
    ASSERT_NO_FATAL_FAILURE(leaveWithOK(kEditorOK));

    EXPECT_EQ(buildingsElements(), "Buildings Objectives|Payroll Clerk|1|Checks the fire exits.\n"
                                   "Buildings Objectives|Payroll Clerk|2|Keeps the keys.");
    EXPECT_EQ(sqlite(m_data + "/JobDesc.DB",
                     R"(SELECT "Job Title", "Department", "Section", "Element", "Sub Element", "Number", )"
                     R"(CAST("Description" AS TEXT), "Importance", "Company Importance" FROM "JobDesc" )"
                     R"(WHERE "Element" = 'Buildings Objectives' ORDER BY 6)"),
              "Payroll Clerk|Accounts|Head Office|Buildings Objectives|Payroll Clerk|1|Checks the fire exits.|0|0\n"
              "Payroll Clerk|Accounts|Head Office|Buildings Objectives|Payroll Clerk|2|Keeps the keys.|90|25");
    // The job's number: the element current before the Insert.
    EXPECT_EQ(jobNumber(), "1");
}

// After a dialog the keyboard is the editor's again, on the control it was on: no click is needed.
TEST_F(DemoHostElements, KeysAfterADialogGoToTheControlBeforeIt) {
    clickAt(m_editor, kObjectivesTab);
    clickAt(m_editor, kBuildingsItem); // the click gives the item the focus
    QString dialog = window("Job Element Description");
    ASSERT_FALSE(dialog.isEmpty()) << "the job-element dialog did not appear";
    ASSERT_TRUE(focusComesTo(dialog)) << "the dialog did not get the keyboard";
    xdo({"type", "--delay", "20", "Checks the fire exits."});
    xdo({"key", "Escape"}); // the element holds a description, so the choice completes
    ASSERT_TRUE(window("Job Element Description", true).isEmpty()) << "Esc did not close the dialog";
    ASSERT_TRUE(focusComesTo(m_editor)) << "the editor did not get the keyboard back";
    // Down chooses the next item, "Equipment", whose section has no element of the job's either.
    xdo({"key", "Down"});
    dialog = window("Job Element Description");
    ASSERT_FALSE(dialog.isEmpty()) << "Down did not choose the next category";
    ASSERT_TRUE(focusComesTo(dialog)) << "the second dialog did not get the keyboard";
    xdo({"key", "Escape"});
    ASSERT_TRUE(window("Job Element Description", true).isEmpty()) << "Esc did not close the second dialog";
    ASSERT_TRUE(focusComesTo(m_editor)) << "the editor did not get the keyboard back";
    xdo({"key", "Escape"}); // the editor's Cancel
    ASSERT_TRUE(m_host.waitForFinished(10000)) << "Esc did not leave the editor";
    EXPECT_EQ(sqlite(m_data + "/JOBELEM.DB",
                     R"(SELECT "Section", "Number", CAST("Description" AS TEXT) FROM "JOBELEM" )"
                     R"(WHERE "Sub Section" = 'Payroll Clerk' AND "Section" IN ('Buildings Objectives', )"
                     R"('Equipment Objectives'))"),
              "Buildings Objectives|1|Checks the fire exits.");
}

// While a dialog runs, the editor takes no input: its close box does not close it either.
TEST_F(DemoHostElements, EditorCloseBoxDoesNothingWhileADialogRuns) {
    // "Internal": the job has its element there, so the panel opens on it; its OK asks the ratings.
    clickAt(m_editor, kObjectivesTab);
    clickAt(m_editor, kInternalItem);
    clickAt(m_editor, kAccountPanelOK);
    const QString rating = window("Importance Rating");
    ASSERT_FALSE(rating.isEmpty()) << "the panel's OK did not open the importance dialog";
    ASSERT_TRUE(testsupport::clickCloseBox(m_x.display(), m_editor));
    QThread::msleep(500);
    EXPECT_FALSE(window("Job Description/Person Specification").isEmpty()) << "the editor was closed";
    xdo({"windowfocus", "--sync", rating});
    xdo({"key", "--delay", "30", "Tab", "Tab", "Home"}); // the job's bar to 0
    xdo({"key", "Return"});
    ASSERT_TRUE(window("Importance Rating", true).isEmpty()) << "the importance dialog did not close";
    ASSERT_EQ(m_host.state(), QProcess::Running) << "the host returned with the dialog";

    // The editor is still there, and its close box works again: the entry was posted before.
    ASSERT_TRUE(testsupport::clickCloseBox(m_x.display(), m_editor));
    ASSERT_TRUE(m_host.waitForFinished(10000)) << "the host did not return";
    EXPECT_EQ(sqlite(m_data + "/JobDesc.DB",
                     R"(SELECT "Importance", "Company Importance" FROM "JobDesc" WHERE "Job Title" = 'Payroll Clerk' )"
                     R"(AND "Section" = 'Head Office' AND "Element" = 'Internal Objectives')"),
              "0|85");
}

} // namespace
