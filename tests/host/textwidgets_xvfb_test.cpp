// The platform's multi-line text widgets in a fresh X server, whose clipboard is empty, driven with
// real input (xdotool): paste by key, by middle click and by the tool bar's icon inserts nothing and
// keeps the process alive; Return typed into the rich-text editor starts a paragraph every time, and
// Ctrl+E centres its paragraph.

#include "xvfb.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

class TextWidgetsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
        ASSERT_FALSE(m_x.display().isEmpty()) << "Xvfb did not start";
        QProcessEnvironment env = m_x.clientEnvironment();
        env.remove("QT_QPA_PLATFORM");
        m_window.setProcessEnvironment(env);
        m_window.start(qEnvironmentVariable("MIRVAN_BUILD_BIN") + "/textwidgets-window", QStringList());
        ASSERT_TRUE(m_window.waitForStarted(5000));
        QElapsedTimer t;
        t.start();
        QByteArray out;
        while (!out.contains("ready\n") && t.elapsed() < 30000 && m_window.state() == QProcess::Running) {
            m_window.waitForReadyRead(200);
            out += m_window.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("ready\n")) << "the window did not come up: " << out.toStdString();
        for (const QByteArray& line : out.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3)
                m_targets.insert(QString::fromLatin1(parts[0]),
                                 {QString::fromLatin1(parts[1]), QString::fromLatin1(parts[2])});
        }
    }
    void TearDown() override {
        if (m_window.state() != QProcess::NotRunning) {
            m_window.kill();
            m_window.waitForFinished(3000);
        }
    }

    void xdo(const QStringList& args) { testsupport::xdotool(m_x.display(), args); }
    // Moves the pointer to the target and clicks the button there.
    void click(const QString& target, const char* button = "1") {
        const auto [x, y] = m_targets.value(target);
        xdo({"mousemove", x, y, "click", button});
        QThread::msleep(100);
    }
    // Asks the window to end; its report of each widget's text, or a failure when it is gone.
    std::map<std::string, std::string> quit() {
        std::map<std::string, std::string> texts;
        QThread::msleep(300); // the last input handled
        if (m_window.state() != QProcess::Running) {
            ADD_FAILURE() << "the window's process ended: exit code " << m_window.exitCode()
                          << (m_window.exitStatus() == QProcess::CrashExit ? " (crashed)" : "");
            return texts;
        }
        m_window.write("quit\n");
        EXPECT_TRUE(m_window.waitForFinished(10000));
        EXPECT_EQ(m_window.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_window.exitCode(), 0);
        for (const QByteArray& line : m_window.readAllStandardOutput().split('\n')) {
            const qsizetype colon = line.indexOf(": ");
            if (colon > 0)
                texts[line.left(colon).toStdString()] = line.mid(colon + 2).toStdString();
        }
        return texts;
    }

    testsupport::Xvfb m_x;
    QProcess m_window;
    QHash<QString, std::pair<QString, QString>> m_targets;
};

TEST_F(TextWidgetsWindow, PastingAnEmptyClipboardInsertsNothing) {
    for (const char* target : {"richtext", "memo"}) {
        SCOPED_TRACE(target);
        click(target);
        xdo({"key", "ctrl+v"});
        click(target, "2"); // the middle button pastes the selection, which is empty as well
    }
    click("richtext");
    click("paste");    // the tool bar's icon
    click("fontsize"); // a one-line edit: the combo box's
    xdo({"key", "ctrl+v"});
    click("find"); // the find dialog opens with the focus in its text
    QThread::msleep(500);
    xdo({"key", "ctrl+v"});
    xdo({"key", "Escape"});
    EXPECT_EQ(quit(), (std::map<std::string, std::string>{
                          {"alignment", "left"}, {"fontsize", "10"}, {"memo", ""}, {"richtext", ""}}));
}

TEST_F(TextWidgetsWindow, EveryReturnTypedStartsAParagraph) {
    click("richtext");
    xdo({"type", "--delay", "20", "aa"});
    for (int i = 0; i < 4; ++i)
        xdo({"key", "Return"});
    xdo({"type", "--delay", "20", "bb"});
    click("memo"); // the memo's own Return: one line break each
    xdo({"type", "--delay", "20", "cc"});
    xdo({"key", "Return", "Return"});
    xdo({"type", "--delay", "20", "dd"});
    EXPECT_EQ(quit(), (std::map<std::string, std::string>{
                          {"alignment", "left"}, {"fontsize", "10"}, {"memo", "cc||dd"}, {"richtext", "aa||||bb"}}));
}

// Ctrl+E, which the text control of X11 takes as a move to the end of the line, centres the
// paragraph as the tool bar's icon does, and the cursor stays.
TEST_F(TextWidgetsWindow, CtrlECentresAndLeavesTheCursor) {
    click("richtext");
    xdo({"type", "--delay", "20", "ab"});
    xdo({"key", "Home", "ctrl+e"});
    xdo({"type", "--delay", "20", "x"});
    EXPECT_EQ(quit(), (std::map<std::string, std::string>{
                          {"alignment", "centre"}, {"fontsize", "10"}, {"memo", ""}, {"richtext", "xab"}}));
}

} // namespace
