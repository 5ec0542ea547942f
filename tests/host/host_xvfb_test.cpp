// Starts the demo host under Xvfb, waits for the editor window, leaves it as a person would (Escape,
// or the close box after typing, or after pasting the empty clipboard into its text boxes, or with
// its window destroyed by another client), and checks that the host returns promptly and that no
// table file changed. Under a window manager (twm), the editor's frame and its message boxes are
// measured.

#include "demohost.h"
#include "tempdir.h"
#include "xvfb.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
// Last: Xlib defines macros (None, Bool, Status) that other headers would trip over.
#include <X11/Xlib.h>

namespace {

const QString kCaption = QStringLiteral("Job Description/Person Specification");

using hosttest::binDir;
using hosttest::fileDigests;

// A window manager selects the root window's substructure redirection (looked at, not tried: trying
// would take it while the window manager starts).
bool windowManagerRunning(const QString& display) {
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return false;
    XWindowAttributes root{};
    const bool selected =
        XGetWindowAttributes(x, DefaultRootWindow(x), &root) && (root.all_event_masks & SubstructureRedirectMask);
    XCloseDisplay(x);
    return selected;
}

// The outer bounds of a top-level window: its window manager's frame (the ancestor that is a child
// of the root window), border included.
QRect outerBounds(const QString& display, const QString& window) {
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return {};
    Window w = window.toULong();
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    while (XQueryTree(x, w, &root, &parent, &children, &count) && parent != root) {
        if (children)
            XFree(children);
        children = nullptr;
        w = parent;
    }
    if (children)
        XFree(children);
    int left = 0, top = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(x, w, &root, &left, &top, &width, &height, &border, &depth);
    XCloseDisplay(x);
    return QRect(left, top, int(width + 2 * border), int(height + 2 * border));
}

// The sample tables, an X server and the demo host on the sample job, its editor window found.
class DemoHost : public ::testing::Test {
protected:
    explicit DemoHost(bool windowManager = false) : m_withWindowManager(windowManager) {}

    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
        if (m_withWindowManager && QStandardPaths::findExecutable("twm").isEmpty())
            GTEST_SKIP() << "twm is not installed (scripts/install-deps.sh installs it)";

        m_data = m_dir.file("data");
        ASSERT_NO_FATAL_FAILURE(hosttest::createSampleTables(m_data));
        m_before = fileDigests(m_data);
        ASSERT_EQ(m_before.size(), 5);

        m_x = std::make_unique<testsupport::Xvfb>();
        ASSERT_FALSE(m_x->display().isEmpty()) << "Xvfb did not start";

        QProcessEnvironment env = m_x->clientEnvironment();
        env.remove("QT_QPA_PLATFORM");
        if (m_withWindowManager)
            startWindowManager(env);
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
        for (QProcess* p : {&m_host, &m_windowManager}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(3000);
            }
        }
    }

    // twm places windows where they ask to be; Xvfb has only its built-in "fixed" font.
    void startWindowManager(const QProcessEnvironment& env) {
        QFile rc(m_dir.file("twmrc"));
        ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
        rc.write("RandomPlacement\nDecorateTransients\nUsePPosition \"on\"\nTitleFont \"fixed\"\nResizeFont \"fixed\"\n"
                 "MenuFont \"fixed\"\nIconFont \"fixed\"\nIconManagerFont \"fixed\"\n");
        rc.close();
        m_windowManager.setProcessEnvironment(env);
        m_windowManager.setStandardOutputFile(QProcess::nullDevice());
        m_windowManager.setStandardErrorFile(QProcess::nullDevice());
        m_windowManager.start("twm", {"-f", rc.fileName()});
        ASSERT_TRUE(m_windowManager.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        while (!windowManagerRunning(m_x->display()) && t.elapsed() < 10000)
            QThread::msleep(100);
        ASSERT_TRUE(windowManagerRunning(m_x->display()))
            << "twm did not start: " << (m_windowManager.state() == QProcess::Running ? "running" : "ended") << " exit "
            << m_windowManager.exitCode() << " on " << m_x->display().toStdString();
    }

    // The window's outer bounds once they are as expected, or as they are after 10 seconds (the
    // frame comes some time after the map, and the window is fitted to it after that).
    QRect boundsOnce(const QString& window, const std::function<bool(const QRect&)>& expected) const {
        QRect now = outerBounds(m_x->display(), window);
        QElapsedTimer t;
        t.start();
        while (!expected(now) && t.elapsed() < 10000) {
            QThread::msleep(100);
            now = outerBounds(m_x->display(), window);
        }
        return now;
    }

    // The first visible window with this title, waited for up to 10 seconds; empty once it is gone.
    QString findWindow(const QString& title, bool gone = false) const {
        QString window;
        QElapsedTimer t;
        t.start();
        do {
            window = xdo({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
            if (window.isEmpty() != gone)
                QThread::msleep(100);
        } while (window.isEmpty() != gone && t.elapsed() < 10000);
        return window;
    }

    QString xdo(const QStringList& args) const { return testsupport::xdotool(m_x->display(), args); }

    // The host returns within a few seconds, normally, and left every table file as it was.
    void expectReturned(const char* how) {
        const bool returned = m_host.waitForFinished(5000);
        ASSERT_TRUE(returned) << "the host did not return after " << how;
        EXPECT_EQ(m_host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_host.exitCode(), 0);
    }
    void expectReturnedWithTablesUnchanged(const char* how) {
        ASSERT_NO_FATAL_FAILURE(expectReturned(how));
        EXPECT_EQ(fileDigests(m_data), m_before);
    }

    testsupport::TempDir m_dir;
    QString m_data;
    QMap<QString, QByteArray> m_before;
    const bool m_withWindowManager;
    std::unique_ptr<testsupport::Xvfb> m_x;
    QProcess m_windowManager;
    QProcess m_host;
    QString m_window;
};

class FramedDemoHost : public DemoHost {
protected:
    FramedDemoHost() : DemoHost(true) {}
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
    ASSERT_TRUE(testsupport::clickCloseBox(m_x->display(), m_window));
    expectReturnedWithTablesUnchanged("the close box");
}

// Another client destroying the editor's X window (xdotool windowclose) ends the run as the close
// box does; a destroyed question box answers as its Escape does.
TEST_F(DemoHost, DestroyedWindowsCloseAsByTheirCloseBox) {
    xdo({"mousemove", "--window", m_window, "296", "20", "click", "1"}); // OK: its question
    const QString box = findWindow("Confirm");
    ASSERT_FALSE(box.isEmpty()) << "the question did not appear";
    xdo({"windowclose", box});
    ASSERT_TRUE(findWindow("Confirm", true).isEmpty()) << "the question stayed";
    ASSERT_EQ(m_host.state(), QProcess::Running) << "a destroyed question ended the editor";
    xdo({"mousemove", "--window", m_window, "190", "111", "click", "1"});
    xdo({"key", "End"});
    xdo({"type", "--delay", "20", "Senior"});
    QThread::msleep(300);
    xdo({"windowclose", m_window});
    expectReturnedWithTablesUnchanged("the editor's window was destroyed");
}

TEST_F(FramedDemoHost, EditorFrameHasTheWindowsPlaceAndSizeAndBoxesAreCentredOnIt) {
    const QRect place(73, 38, 706, 506);
    const QRect editor = boundsOnce(m_window, [&](const QRect& r) { return r == place; });
    EXPECT_EQ(QStringLiteral("%1,%2 %3x%4").arg(editor.x()).arg(editor.y()).arg(editor.width()).arg(editor.height()),
              "73,38 706x506");
    // OK asks its question in a box over the editor.
    xdo({"key", "Return"});
    const QString box = findWindow("Confirm");
    ASSERT_FALSE(box.isEmpty()) << "the question did not appear";
    const auto offset = [&](const QRect& r) { return (r.center() - editor.center()).manhattanLength(); };
    const QRect shown = boundsOnce(box, [&](const QRect& r) { return offset(r) <= 4; });
    EXPECT_LE(offset(shown), 4) << "box centre off by " << shown.center().x() - editor.center().x() << ", "
                                << shown.center().y() - editor.center().y();
    xdo({"windowfocus", "--sync", box});
    xdo({"key", "Escape"}); // No: the editor stays
    ASSERT_TRUE(findWindow("Confirm", true).isEmpty()) << "the question did not close";
    xdo({"windowfocus", "--sync", m_window});
    xdo({"key", "Escape"});
    expectReturnedWithTablesUnchanged("Escape");
}

// The importance dialog is centred on the screen with its frame: the panel's OK on "Internal" of
// page "Key Objectives" (the job has its element there) asks the ratings.
TEST_F(FramedDemoHost, ImportanceDialogIsCentredOnTheScreenFrameIncluded) {
    boundsOnce(m_window, [](const QRect& r) { return r == QRect(73, 38, 706, 506); });
    for (const QStringList& place : {QStringList{"210", "51"}, QStringList{"168", "387"}, QStringList{"447", "316"}}) {
        xdo(QStringList{"mousemove", "--window", m_window} + place + QStringList{"click", "1"});
        QThread::msleep(300);
    }
    const QString dialog = findWindow("Importance Rating");
    ASSERT_FALSE(dialog.isEmpty()) << "the panel's OK did not open the importance dialog";
    const QPoint screenCentre = QRect(0, 0, 1024, 768).center();
    const auto offset = [&](const QRect& r) { return (r.center() - screenCentre).manhattanLength(); };
    const QRect shown = boundsOnce(dialog, [&](const QRect& r) { return r.width() > 317 && offset(r) <= 2; });
    EXPECT_LE(offset(shown), 2) << "centre off by " << shown.center().x() - screenCentre.x() << ", "
                                << shown.center().y() - screenCentre.y();
    xdo({"windowfocus", "--sync", dialog});
    xdo({"key", "Escape"});
    ASSERT_TRUE(findWindow("Importance Rating", true).isEmpty()) << "the dialog did not close";
    xdo({"windowfocus", "--sync", m_window});
    xdo({"key", "Escape"});
    expectReturned("Escape");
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
    // The page changes on the way number and post the job, so the tables may differ.
    expectReturned("Escape");
}
