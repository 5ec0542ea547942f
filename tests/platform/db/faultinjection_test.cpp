// A failing engine call at any point of a post or delete changes nothing, damages no file and
// leaves the row pending; a failing read leaves the row shown.

#include "platform/db/errors.h"
#include "platform/db/faultinjection.h"
#include "tablefixture.h"

using namespace dbtest;

namespace {

// Arms a fault on the nth engine call, runs a table operation and compares the table state, the
// rows and the directory with what they were before. For writes, n counts up from 1 until the
// write gets through, so the calls of a write fail one after another without the test knowing how
// many there are. The read and open tests fail the first call, then repeat the operation to show
// that the table still works.
class Faults : public ::testing::Test {
protected:
    void SetUp() override {
        db::createTableFile(dir.path(), "Elem", elementFields(), 3);
        table = openTable(dir.path(), "Elem");
        addRow(*table, {"A", "x", "1", "one"});
        addRow(*table, {"A", "x", "2", "two"});
        table->first();
    }
    // The armed fault does not belong to the fixture, so one left over from a test that ended
    // early could hit the next test.
    void TearDown() override { db::faultinjection::failCall(0); }
    QStringList fileRows() const { return rawRows(dir.file("Elem.DB"), "SELECT * FROM Elem ORDER BY 1,2,3"); }

    testsupport::TempDir dir;
    std::unique_ptr<db::Table> table;
};

TEST_F(Faults, AFailedWriteChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(db::Table&)> prepare; // leaves the table in the state the write needs
        std::function<void(db::Table&)> write;
    };
    const Case cases[] = {
        {"post of a new row",
         [](db::Table& t) {
             t.append();
             t.fieldByName("Section")->setAsString("B");
         },
         [](db::Table& t) { t.post(); }},
        {"post of an edited row",
         [](db::Table& t) {
             t.first();
             t.edit();
             t.fieldByName("Description")->setAsString("changed");
         },
         [](db::Table& t) { t.post(); }},
        {"post by a move",
         [](db::Table& t) {
             t.first();
             t.edit();
             t.fieldByName("Number")->setAsInteger(9);
         },
         [](db::Table& t) { t.next(); }},
        {"delete", [](db::Table& t) { t.first(); }, [](db::Table& t) { t.deleteRecord(); }},
    };
    const QString path = dir.file("Elem.DB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = fileRows();
        const auto files = snapshot(dir.path());
        int failures = 0;
        // There is no upper limit: the loop ends when nothing is thrown or when the failure comes
        // from the read after a finished write. The baselines above serve for each n, because a
        // failed write must leave them true.
        for (int n = 1;; ++n) {
            SCOPED_TRACE(n);
            // Prepared before the fault is armed, so engine calls made here are not counted in n.
            c.prepare(*table);
            const db::State pending = table->state();
            db::faultinjection::failCall(n);
            try {
                c.write(*table);
            } catch (const db::EDBEngineError& e) {
                if (e.message() == "Cannot write table: " + path + " (disk I/O error)") {
                    ++failures;
                    EXPECT_EQ(table->state(), pending);
                    EXPECT_EQ(fileRows(), before);
                    EXPECT_EQ(snapshot(dir.path()), files); // no journal or other file left behind
                    EXPECT_EQ(rawRows(path, "PRAGMA integrity_check"), QStringList{"ok"});
                    // Drops the pending row, so that the next n prepares from the same two rows.
                    table->cancel();
                    continue;
                }
                // The write went through; the read that follows it (the move, the row after a
                // delete) failed and says so.
                EXPECT_EQ(e.message(), "Cannot read table: " + path + " (disk I/O error)");
                EXPECT_EQ(table->state(), db::State::Browse);
                EXPECT_NE(fileRows(), before);
            }
            // When n is larger than the number of calls made, the fault is still armed and would
            // hit the cleanup below.
            db::faultinjection::failCall(0);
            break;
        }
        EXPECT_GE(failures, 3) << "BEGIN, the write and COMMIT can each fail";
        // Undo the write that finally succeeded.
        table->close();
        QFile::remove(path);
        db::createTableFile(dir.path(), "Elem", elementFields(), 3);
        table = openTable(dir.path(), "Elem");
        addRow(*table, {"A", "x", "1", "one"});
        addRow(*table, {"A", "x", "2", "two"});
        ASSERT_EQ(fileRows(), before);
    }
}

TEST_F(Faults, AFailedReadKeepsTheRow) {
    db::faultinjection::failCall(1);
    EXPECT_THROW_MSG(table->next(), db::EDBEngineError,
                     ("Cannot read table: " + dir.file("Elem.DB") + " (disk I/O error)").toStdString());
    EXPECT_EQ(rowText(*table), "A|x|1|one");
    // A fault fires once: the same move now succeeds without being disarmed, and starts from row
    // 1.
    table->next();
    EXPECT_EQ(rowText(*table), "A|x|2|two");
}

TEST_F(Faults, AFailedOpenLeavesTheTableClosed) {
    table->close();
    db::faultinjection::failCall(1);
    EXPECT_THROW(table->open(), db::EDBEngineError);
    EXPECT_FALSE(table->active());
    table->open();
    EXPECT_EQ(rowText(*table), "A|x|1|one");
}

} // namespace
