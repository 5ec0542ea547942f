// libMirvan.so as a host loads it: JobDesc is its one export, and a host without a QApplication of
// its own can call it.

#include "mirvan/jobdesc.h"
#include "mirvan/longstring.h"
#include "tempdir.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = qEnvironmentVariable("MIRVAN_BUILD_LIB") + "/libMirvan.so";
        handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void* handle = nullptr;
};

TEST_F(LibraryTest, ExportsOnlyJobDesc) {
    EXPECT_NE(dlsym(handle, "JobDesc"), nullptr);
    // Module and platform code stays inside.
    for (const char* hidden : {"JobDescription", "_ZN2ui11Application8instanceEv", "_ZN16TJobDescriptionC1Ev",
                               "_ZN3sys17readProfileStringERK7QStringS2_S2_S2_"}) {
        SCOPED_TRACE(hidden);
        EXPECT_EQ(dlsym(handle, hidden), nullptr);
    }
}

// A host without a QApplication: the call makes its own and, at a refused access level, returns at
// once with every count given back.
TEST_F(LibraryTest, RefusedCallWithoutHostApplication) {
    testsupport::TempDir settings;
    qputenv("WINDIR", settings.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* jobDesc = reinterpret_cast<decltype(&JobDesc)>(dlsym(handle, "JobDesc"));
    ASSERT_NE(jobDesc, nullptr);
    mirvan::LongString title("Clerk");
    const mirvan::LongString department = mirvan::LongString::constant("Accounts");
    jobDesc(title.data(), department.data(), nullptr);
    EXPECT_EQ(title.refCount(), 1);
    EXPECT_EQ(department.refCount(), -1);
    EXPECT_EQ(QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
