// Starts the demo host under Xvfb, waits for the editor window, leaves it as a person would (Escape,
// or the close box after typing, or after pasting the empty clipboard into its text boxes), and
// checks that the host returns promptly and that no table file changed.

#include "tempdir.h"
#include "xvfb.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
// Last: Xlib defines macros (None, Bool, Status) that other headers would trip over.
#include <X11/Xlib.h>

namespace {

const QString kCaption = QStringLiteral("Job Description/Person Specification");

QString binDir() { return qEnvironmentVariable("MIRVAN_BUILD_BIN"); }

QMap<QString, QByteArray> hashFiles(const QString& dir) {
    QMap<QString, QByteArray> hashes;
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
        QFile f(dir + "/" + name);
        if (f.open(QIODevice::ReadOnly))
            hashes[name] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return hashes;
}

// What a window manager sends for a click on the close box: WM_DELETE_WINDOW.
bool clickCloseBox(const QString& display, const QString& window) {
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.toULong();
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(x, event.xclient.window, False, NoEventMask, &event) != 0;
    XCloseDisplay(x);
    return sent;
}

// The sample tables, an X server and the demo host on the sample job, its editor window found.
class DemoHost : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";

        m_data = m_dir.file("data");
        QProcess tables;
        tables.start(binDir() + "/mirvan-tables", {"create", m_data, "--sample"});
        ASSERT_TRUE(tables.waitForFinished(30000));
        ASSERT_EQ(tables.exitCode(), 0) << tables.readAllStandardError().toStdString();
        m_before = hashFiles(m_data);
        ASSERT_EQ(m_before.size(), 5);

        m_x = std::make_unique<testsupport::Xvfb>();
        ASSERT_FALSE(m_x->display().isEmpty()) << "Xvfb did not start";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_x->display());
        env.remove("QT_QPA_PLATFORM");
        m_host.setProcessEnvironment(env);
        m_host.setProcessChannelMode(QProcess::ForwardedChannels);
        m_host.start(binDir() + "/mirvan-host", {"--demo", m_dir.path(), "Payroll Clerk", "Accounts", "Head Office"});
        ASSERT_TRUE(m_host.waitForStarted(5000));

        QElapsedTimer t;
        t.start();
        while (m_window.isEmpty() && t.elapsed() < 30000 && m_host.state() == QProcess::Running) {
            m_window = xdo({"search", "--onlyvisible", "--name", "^" + kCaption + "$"}).section('\n', 0, 0);
            if (m_window.isEmpty())
                QThread::msleep(200);
        }
        ASSERT_FALSE(m_window.isEmpty()) << "the editor window did not appear";
        xdo({"windowfocus", "--sync", m_window});
    }

    void TearDown() override {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.kill();
            m_host.waitForFinished(3000);
        }
    }

    QString xdo(const QStringList& args) const { return testsupport::xdotool(m_x->display(), args); }

    // The host returns within a few seconds, normally, and left every table file as it was.
    void expectReturnedWithTablesUnchanged(const char* how) {
        const bool returned = m_host.waitForFinished(5000);
        ASSERT_TRUE(returned) << "the host did not return after " << how;
        EXPECT_EQ(m_host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_host.exitCode(), 0);
        EXPECT_EQ(hashFiles(m_data), m_before);
    }

    testsupport::TempDir m_dir;
    QString m_data;
    QMap<QString, QByteArray> m_before;
    std::unique_ptr<testsupport::Xvfb> m_x;
    QProcess m_host;
    QString m_window;
};

} // namespace

TEST_F(DemoHost, EscapeClosesTheEditorAndLeavesTheTablesUnchanged) {
    xdo({"key", "Escape"});
    expectReturnedWithTablesUnchanged("Escape");
}

TEST_F(DemoHost, CloseBoxAfterTypingStoresNothing) {
    // Click into "Job Title" (the page starts 83 pixels down the window) and type at its end.
    xdo({"mousemove", "--window", m_window, "190", "111", "click", "1"});
    xdo({"key", "End"});
    xdo({"type", "--delay", "20", "Senior"});
    QThread::msleep(300);
    ASSERT_TRUE(clickCloseBox(m_x->display(), m_window));
    expectReturnedWithTablesUnchanged("the close box");
}

// The X server is fresh, so its clipboard is empty. Pasting it (Ctrl+V, the middle button, the tool
// bar's icon) into every kind of text box of the editor inserts nothing and keeps the host up.
TEST_F(DemoHost, PastingAnEmptyClipboardKeepsTheEditorUp) {
    // Window positions: the tabs, then a place inside the page (pages start 83 pixels down).
    const struct {
        const char* where;
        const char* tabX;
        const char* tabY;
        const char* x;
        const char* y;
        const char* pasteIconX; // nullptr: the page has no tool bar
    } cases[] = {
        {"Job Title", "71", "52", "190", "111", nullptr},
        {"Physical - M", "630", "52", "284", "145", nullptr},
        {"Job Description", "71", "72", "300", "300", "601"},
        {"Person Specification Report", "211", "72", "300", "300", "516"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        xdo({"mousemove", "--window", m_window, c.tabX, c.tabY, "click", "1"});
        QThread::msleep(300);
        xdo({"mousemove", "--window", m_window, c.x, c.y, "click", "1"});
        xdo({"key", "ctrl+v"});
        xdo({"click", "2"});
        if (c.pasteIconX)
            xdo({"mousemove", "--window", m_window, c.pasteIconX, "97", "click", "1"});
        QThread::msleep(300);
        ASSERT_EQ(m_host.state(), QProcess::Running) << "the host ended: exit code " << m_host.exitCode();
    }
    xdo({"key", "Escape"});
    expectReturnedWithTablesUnchanged("Escape");
}
