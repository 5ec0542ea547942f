// A writable table on a file that cannot be written, or in a folder where no rollback journal can
// be created: the first edit is refused with a message naming the file or the folder.

#include "platform/db/errors.h"
#include "tablefixture.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dbtest;

namespace {

// Takes write access away for this process, and gives it back when destroyed. Permission bits do
// the job for a user; root passes them, so as root read-only bind mounts do it instead, in a mount
// namespace of the test process's own (nothing is seen outside it).
class WriteProtect {
public:
    ~WriteProtect() {
        for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it)
            (*it)();
    }
    // Why a test cannot run here, or empty.
    static QString unavailable() {
        if (geteuid() != 0)
            return {};
        static const QString why = [] {
            if (unshare(CLONE_NEWNS) != 0)
                return QStringLiteral("running as root without a mount namespace: ") + std::strerror(errno);
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return QStringLiteral("cannot make the mounts private: ") + std::strerror(errno);
            return QString();
        }();
        return why;
    }
    // The text that the system gives for a write refused this way.
    static QString reason() { return QString::fromLocal8Bit(std::strerror(geteuid() == 0 ? EROFS : EACCES)); }

    void file(const QString& path) {
        if (geteuid() != 0) {
            chmod(path, 0444);
            m_undo.push_back([path] { chmod(path, 0644); });
        } else {
            readOnlyBind(path, path);
        }
    }
    // The folder, but not the file in it that spare names (through spareFolder, a second way to the
    // same folder).
    void folder(const QString& path, const QString& spareFolder, const QString& spare) {
        if (geteuid() != 0) {
            chmod(path, 0555);
            m_undo.push_back([path] { chmod(path, 0755); });
            return;
        }
        bind(path, spareFolder, 0);
        readOnlyBind(path, path);
        bind(spareFolder + "/" + spare, path + "/" + spare, 0);
    }

private:
    static void chmod(const QString& path, mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << std::strerror(errno);
    }
    void bind(const QString& from, const QString& to, unsigned long extra) {
        const QByteArray target = QFile::encodeName(to);
        ASSERT_EQ(mount(QFile::encodeName(from).constData(), target.constData(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        m_undo.push_back([target] { umount2(target.constData(), MNT_DETACH); });
        if (extra) {
            ASSERT_EQ(mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | extra, nullptr), 0)
                << std::strerror(errno);
        }
    }
    void readOnlyBind(const QString& from, const QString& to) { bind(from, to, MS_RDONLY); }

    std::vector<std::function<void()>> m_undo;
};

class Unwritable : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString why = WriteProtect::unavailable(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        QDir(dir.path()).mkdir("data");
        QDir(dir.path()).mkdir("spare");
        db::createTableFile(data(), "Elem", elementFields(), 3);
        auto t = openTable(data(), "Elem");
        addRow(*t, {"S", "x", "1", "one"});
    }
    QString data() const { return dir.file("data"); }
    QString file() const { return dir.file("data/Elem.DB"); }

    testsupport::TempDir dir;
};

TEST_F(Unwritable, TheFirstEditIsRefused) {
    const QString fileMessage = "Cannot write table: " + file() + " (" + WriteProtect::reason() + ")";
    const QString folderMessage = "Cannot write table: " + file() + " (no journal can be created in the folder " +
                                  data() + ": " + WriteProtect::reason() + ")";
    struct Op {
        const char* name;
        std::function<void(db::Table&)> run;
    };
    const Op ops[] = {
        {"edit", [](db::Table& t) { t.edit(); }},
        {"insert", [](db::Table& t) { t.insert(); }},
        {"append", [](db::Table& t) { t.append(); }},
        {"delete", [](db::Table& t) { t.deleteRecord(); }},
    };
    for (bool folder : {false, true}) {
        WriteProtect protect;
        if (folder)
            protect.folder(data(), dir.file("spare"), "Elem.DB");
        else
            protect.file(file());
        auto t = openTable(data(), "Elem");
        const auto before = snapshot(data());
        for (const Op& op : ops) {
            SCOPED_TRACE(std::string(folder ? "folder: " : "file: ") + op.name);
            EXPECT_THROW_MSG(op.run(*t), db::EDBEngineError, (folder ? folderMessage : fileMessage).toStdString());
            EXPECT_EQ(t->state(), db::State::Browse);
            EXPECT_EQ(rowText(*t), "S|x|1|one");
        }
        EXPECT_EQ(snapshot(data()), before);
    }
    // Once writable again, the same table edits.
    auto t = openTable(data(), "Elem");
    t->edit();
    t->fieldByName("Description")->setAsString("two");
    t->post();
    EXPECT_EQ(rawRows(file(), "SELECT \"Description\" FROM Elem"), QStringList{"two"});
}

// A folder that becomes read-only while a row is being edited: the post names the folder.
TEST_F(Unwritable, APostIntoAReadOnlyFolderNamesIt) {
    auto t = openTable(data(), "Elem");
    t->edit();
    t->fieldByName("Description")->setAsString("two");
    WriteProtect protect;
    protect.folder(data(), dir.file("spare"), "Elem.DB");
    EXPECT_THROW_MSG(t->post(), db::EDBEngineError,
                     ("Cannot write table: " + file() + " (no journal can be created in the folder " + data() + ": " +
                      WriteProtect::reason() + ")")
                         .toStdString());
    EXPECT_EQ(t->state(), db::State::Edit);
    EXPECT_EQ(rawRows(file(), "SELECT \"Description\" FROM Elem"), QStringList{"one"});
}

// Once a table has written, it does not ask the system again before each edit; a folder that
// becomes read-only afterwards is named by the post that fails, and the next edit is refused again.
TEST_F(Unwritable, AFolderProtectedAfterAPostIsNamedByTheNextPost) {
    const std::string message = ("Cannot write table: " + file() + " (no journal can be created in the folder " +
                                 data() + ": " + WriteProtect::reason() + ")")
                                    .toStdString();
    auto t = openTable(data(), "Elem");
    t->edit();
    t->fieldByName("Description")->setAsString("two");
    t->post();
    WriteProtect protect;
    protect.folder(data(), dir.file("spare"), "Elem.DB");
    t->edit();
    t->fieldByName("Description")->setAsString("three");
    EXPECT_THROW_MSG(t->post(), db::EDBEngineError, message);
    t->cancel();
    EXPECT_THROW_MSG(t->edit(), db::EDBEngineError, message);
    EXPECT_EQ(t->state(), db::State::Browse);
    EXPECT_EQ(rawRows(file(), "SELECT \"Description\" FROM Elem"), QStringList{"two"});
}

} // namespace
