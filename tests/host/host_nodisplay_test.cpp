// The demo host where no window can be shown: no DISPLAY, an X server that is not there, a Wayland
// display that cannot be used. The host's call returns normally with one line on standard error
// (none at a refused access level), and no table file changes.

#include "demohost.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kLine = "libMirvan.so: cannot show the job description editor: ";

// A display number with no X server: neither its socket nor its lock file exists.
QString absentXDisplay() {
    for (int n = 4217;; ++n)
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
}

class NoDisplayHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(hosttest::createSampleTables(m_dir.file("data")));
        ASSERT_TRUE(QDir().mkpath(m_dir.file("settings")));
        writeSettings("Quorix.ini", "[Default]\r\nDirectory=" + m_dir.file("data").toUtf8() + "\r\n");
        m_before = hosttest::fileDigests(m_dir.file("data"));
        ASSERT_EQ(m_before.size(), 5);
    }

    void writeSettings(const QString& name, const QByteArray& content) {
        QFile file(m_dir.file("settings/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void setLevel(const std::optional<QByteArray>& level) {
        if (level)
            writeSettings("sc", "[Security]\r\nLevel=" + *level + "\r\n");
        else
            QFile::remove(m_dir.file("settings/sc"));
    }

    // Runs the demo host on the sample job with no display of any kind but what env adds, and
    // checks that it ended normally with exactly this on standard error and every table unchanged.
    void expectReturnsQuietly(const QMap<QString, QString>& env, const QString& stderrText) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
            environment.remove(name);
        environment.insert("WINDIR", m_dir.file("settings"));
        for (auto it = env.begin(); it != env.end(); ++it)
            environment.insert(it.key(), it.value());
        QProcess host;
        host.setProcessEnvironment(environment);
        host.start(hosttest::binDir() + "/mirvan-host", {"Payroll Clerk", "Accounts", "Head Office"});
        ASSERT_TRUE(host.waitForFinished(30000)) << "the host did not return";
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), 0);
        EXPECT_EQ(host.readAllStandardError().toStdString(), stderrText.toStdString());
        EXPECT_EQ(host.readAllStandardOutput().toStdString(), "");
        EXPECT_EQ(hosttest::fileDigests(m_dir.file("data")), m_before);
    }

    testsupport::TempDir m_dir;
    QMap<QString, QByteArray> m_before;
};

TEST_F(NoDisplayHost, ReturnsWithOneLineOrSilentlyAtARefusedLevel) {
    const QString x = absentXDisplay();
    const QString runtime = m_dir.path();
    const struct {
        const char* name;
        QMap<QString, QString> env;
        std::optional<QByteArray> level;
        QString stderrText;
    } cases[] = {
        {"no DISPLAY", {}, "1", kLine + "DISPLAY is not set\n"},
        {"no DISPLAY, read-only level", {}, "0", kLine + "DISPLAY is not set\n"},
        {"no DISPLAY, refused level", {}, "2", ""},
        {"no DISPLAY, no sc", {}, std::nullopt, ""},
        {"X server not there", {{"DISPLAY", x}}, "1", kLine + "cannot connect to X display \"" + x + "\"\n"},
        {"X server not there, refused level", {{"DISPLAY", x}}, "ERROR", ""},
        {"Wayland display without a compositor",
         {{"WAYLAND_DISPLAY", "wayland-none"}, {"XDG_RUNTIME_DIR", runtime}},
         "1",
         kLine + "DISPLAY is not set, and Wayland display \"wayland-none\" cannot be used\n"},
        {"Wayland session without a compositor, refused level",
         {{"WAYLAND_DISPLAY", "wayland-none"}, {"XDG_RUNTIME_DIR", runtime}, {"XDG_SESSION_TYPE", "wayland"}},
         "01",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        expectReturnsQuietly(c.env, c.stderrText);
    }
}

// A socket that accepts connections as a Wayland compositor's does is not enough: Qt needs its
// Wayland plugin to talk to it.
TEST_F(NoDisplayHost, WaylandCompositorWithoutQtsWaylandPlugin) {
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    if (!QDir(platforms).entryList({"libqwayland*.so"}, QDir::Files).isEmpty())
        GTEST_SKIP() << "Qt's Wayland plugin is installed; this test needs a machine without it";

    const QByteArray path = QFile::encodeName(m_dir.file("wayland-test"));
    sockaddr_un address{};
    ASSERT_LT(path.size(), qsizetype(sizeof address.sun_path));
    address.sun_family = AF_UNIX;
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(fd, 4), 0);

    setLevel("1");
    expectReturnsQuietly({{"WAYLAND_DISPLAY", "wayland-test"}, {"XDG_RUNTIME_DIR", m_dir.path()}},
                         kLine + "DISPLAY is not set, and Wayland display \"wayland-test\" cannot be used\n");
    ::close(fd);
}

} // namespace
