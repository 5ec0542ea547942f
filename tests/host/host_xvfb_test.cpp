// Starts the demo host under Xvfb, waits for the editor window, presses Escape as a person would,
// and checks that the host returns promptly and that no table file changed.

#include "tempdir.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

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

// An X server of our own for the test's lifetime.
class Xvfb {
public:
    Xvfb() {
        m_process.setProgram("Xvfb");
        m_process.setArguments({"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer t;
        t.start();
        QByteArray out;
        while (!out.contains('\n') && t.elapsed() < 10000) {
            m_process.waitForReadyRead(200);
            out += m_process.readAllStandardOutput();
        }
        if (out.contains('\n'))
            m_display = ":" + QString::fromLatin1(out.trimmed());
    }
    ~Xvfb() {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    const QString& display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

QString xdotool(const QString& display, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(DemoHost, EscapeClosesTheEditorAndLeavesTheTablesUnchanged) {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";

    testsupport::TempDir dir;
    const QString data = dir.file("data");
    QProcess tables;
    tables.start(binDir() + "/mirvan-tables", {"create", data, "--sample"});
    ASSERT_TRUE(tables.waitForFinished(30000));
    ASSERT_EQ(tables.exitCode(), 0) << tables.readAllStandardError().toStdString();
    const auto before = hashFiles(data);
    ASSERT_EQ(before.size(), 5);

    Xvfb x;
    ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";

    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.display());
    env.remove("QT_QPA_PLATFORM");
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    host.start(binDir() + "/mirvan-host", {"--demo", dir.path(), "Payroll Clerk", "Accounts", "Head Office"});
    ASSERT_TRUE(host.waitForStarted(5000));

    QString window;
    QElapsedTimer t;
    t.start();
    while (window.isEmpty() && t.elapsed() < 30000 && host.state() == QProcess::Running) {
        window = xdotool(x.display(), {"search", "--onlyvisible", "--name", "^" + kCaption + "$"}).section('\n', 0, 0);
        if (window.isEmpty())
            QThread::msleep(200);
    }
    ASSERT_FALSE(window.isEmpty()) << "the editor window did not appear";

    xdotool(x.display(), {"windowfocus", "--sync", window});
    xdotool(x.display(), {"key", "Escape"});
    const bool returned = host.waitForFinished(5000);
    if (!returned)
        host.kill();
    ASSERT_TRUE(returned) << "the host did not return after Escape";
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_EQ(hashFiles(data), before);
}
