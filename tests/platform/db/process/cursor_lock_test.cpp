// A cursor standing on a table holds no lock: another process posts to the table at once while
// this process's table, or a look-up cursor on it, stands on a row.

#include "postrow.h"
#include "tablefixture.h"
#include "workerprocess.h"

#include "platform/db/lookupcursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using dbprocess::WorkerProcess;

constexpr int kBaseRows = 40;
constexpr int kTimeoutMs = 60000;
// A post that met a lock would wait the whole busy timeout of the data layer and then fail; one that
// met none takes a few milliseconds. The bound lies far from both.
constexpr qint64 kNoLockBoundUs = 1000 * 1000;

struct Stand {
    const char* name; // also the worker's name, so each case posts a key of its own
    std::function<void(db::Table&, std::unique_ptr<db::LookupCursor>&)> steps;
};

std::unique_ptr<db::LookupCursor> lookupOn(db::Table& table) {
    return std::make_unique<db::LookupCursor>(table, QStringList{"Worker", "Seq"});
}

class DbCursorLockTest : public testing::Test {
protected:
    void SetUp() override {
        db::createTableFile(m_dir.path(), dbprocess::kTableName, dbprocess::postTableFields(), dbprocess::kKeyCount);
        WorkerProcess filler(m_dir.path(), "base", 1, kBaseRows);
        ASSERT_TRUE(filler.start(kTimeoutMs) && filler.waitForFinished(kTimeoutMs));
        ASSERT_TRUE(filler.succeeded()) << filler.errors().toStdString();
    }

    testsupport::TempDir m_dir;
};

TEST_F(DbCursorLockTest, AnotherProcessPostsWhileACursorStands) {
    const Stand stands[] = {
        {"open", [](db::Table&, auto&) {}},
        {"moves",
         [](db::Table& t, auto&) {
             t.next();
             t.next();
             t.next();
             t.prior();
         }},
        {"last",
         [](db::Table& t, auto&) {
             t.last();
             t.prior();
         }},
        {"findkey",
         [](db::Table& t, auto&) {
             ASSERT_TRUE(t.findKey({"base", "20"}));
         }},
        {"range",
         [](db::Table& t, auto&) {
             t.setRange({"base"});
             t.next();
             t.next();
         }},
        {"editing",
         [](db::Table& t, auto&) {
             t.next();
             t.edit();
             t.fieldByName("Title")->setAsString("typed");
         }},
        {"lookfirst",
         [](db::Table& t, auto& l) {
             l = lookupOn(t);
             ASSERT_EQ(l->first(10).size(), 10);
         }},
        {"lookafter",
         [](db::Table& t, auto& l) {
             l = lookupOn(t);
             const QList<db::LookupCursor::Row> rows = l->first(5);
             ASSERT_EQ(rows.size(), 5);
             ASSERT_EQ(l->after(rows.last().bookmark, 5).size(), 5);
         }},
        {"lookbefore",
         [](db::Table& t, auto& l) {
             l = lookupOn(t);
             const QList<db::LookupCursor::Row> rows = l->last(5);
             ASSERT_EQ(rows.size(), 5);
             ASSERT_EQ(l->before(rows.first().bookmark, 5).size(), 5);
         }},
        {"lookfrom",
         [](db::Table& t, auto& l) {
             l = lookupOn(t);
             ASSERT_EQ(l->from({"base", "30"}, 5).size(), 5);
         }},
    };
    for (const Stand& stand : stands) {
        SCOPED_TRACE(stand.name);
        auto owner = dbtest::openTable(m_dir.path(), dbprocess::kTableName);
        db::Table& table = *owner;
        std::unique_ptr<db::LookupCursor> lookup;
        stand.steps(table, lookup);
        if (testing::Test::HasFatalFailure())
            return;

        WorkerProcess other(m_dir.path(), stand.name, 1, 1);
        ASSERT_TRUE(other.start(kTimeoutMs) && other.waitForFinished(kTimeoutMs)) << "the worker hangs";
        EXPECT_EQ(other.errors(), "");
        EXPECT_TRUE(other.succeeded());
        ASSERT_EQ(other.posts().size(), size_t(1));
        EXPECT_LT(other.posts()[0].endUs - other.posts()[0].beginUs, kNoLockBoundUs);

        // The other process's row is visible to both cursors here.
        if (table.state() != db::State::Browse)
            table.cancel();
        table.cancelRange();
        ASSERT_TRUE(table.findKey({stand.name, "1"}));
        EXPECT_EQ(table.fieldByName("Title")->asString(), dbprocess::titleFor(stand.name, 1));
        if (lookup) {
            const QList<db::LookupCursor::Row> rows = lookup->from({stand.name}, 1);
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0].texts, (QStringList{stand.name, "1"}));
        }
    }
}

} // namespace
