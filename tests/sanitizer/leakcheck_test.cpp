// The sanitizer build reports leaks, in the test process and in the processes it starts, with stacks
// that reach our own frames through system libraries, which have no frame pointers.

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

char* volatile g_lost = nullptr;

// Allocates inside SQLite and forgets the pointer.
[[gnu::noinline]] void leakAnSqliteString() {
    g_lost = sqlite3_mprintf("%s", "lost");
    g_lost = nullptr;
}

// Run only by the test below, in a process of its own.
TEST(LeakCheck, DISABLED_Leaks) { leakAnSqliteString(); }

TEST(LeakCheck, ALeakInAStartedProcessFailsItWithOurFrameInTheReport) {
    static int argc = 1;
    static char name[] = "test_leak_check";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QProcess child;
    child.start("/proc/self/exe", {"--gtest_filter=LeakCheck.DISABLED_Leaks", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForFinished(60000)) << child.errorString().toStdString();
    const std::string report = child.readAllStandardError().toStdString();
    EXPECT_FALSE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << report;
    EXPECT_NE(report.find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos) << report;
    EXPECT_NE(report.find(" in leakAnSqliteString "), std::string::npos) << report;
    EXPECT_NE(report.find(" byte(s) leaked in 1 allocation(s)."), std::string::npos) << report;
}

} // namespace
