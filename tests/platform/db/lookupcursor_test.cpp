// The look-up cursor: rows by key position through its own read-only connection, without moving
// the table and without holding a lock between calls.

#include "platform/db/errors.h"
#include "platform/db/lookupcursor.h"
#include "tablefixture.h"

using namespace dbtest;

namespace {

// Gives each test eight rows whose key order equals their insertion order: a1 to a5, blank, b7,
// c1. The "B" row with blank Sub Section and Number sorts ahead of "B|y|7".
class Lookup : public ::testing::Test {
protected:
    void SetUp() override {
        db::createTableFile(dir.path(), "Elem", elementFields(), 3);
        table = openTable(dir.path(), "Elem");
        for (int i = 1; i <= 5; ++i)
            addRow(*table, {"A", "x", QString::number(i), QString("a%1").arg(i)});
        addRow(*table, {"B", "", "", "blank"});
        addRow(*table, {"B", "y", "7", "b7"});
        addRow(*table, {"C", "z", "1", "c1"});
        // Puts the table on "A|x|1", the row that ReadsRowsByKeyPosition later checks to show that
        // the cursor's reads left it there.
        table->first();
    }
    // Joins the columns of a row in the order in which the cursor's constructor named them, so a
    // blank Number after Description reads "blank|".
    static QStringList texts(const QList<db::LookupCursor::Row>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << r.texts.join('|');
        return out;
    }

    // Declared before the table and therefore destroyed after it: the table object is gone before
    // its directory object.
    testsupport::TempDir dir;
    std::unique_ptr<db::Table> table;
};

TEST_F(Lookup, ReadsRowsByKeyPosition) {
    db::LookupCursor cursor(*table, {"Description", "Number"});
    const auto head = cursor.first(3);
    EXPECT_EQ(texts(head), (QStringList{"a1|1", "a2|2", "a3|3"}));
    // The bookmarked row itself is left out, so reading on from the last row of one page neither
    // repeats nor skips a row.
    EXPECT_EQ(texts(cursor.after(head.back().bookmark, 3)), (QStringList{"a4|4", "a5|5", "blank|"}));
    const auto tail = cursor.last(2);
    EXPECT_EQ(texts(tail), (QStringList{"b7|7", "c1|1"}));
    EXPECT_EQ(texts(cursor.after(tail.back().bookmark, 3)), QStringList{});
    // before() picks the rows nearest to the bookmark but returns them in key order: ahead of b7
    // come a5 and then blank, not the reverse.
    EXPECT_EQ(texts(cursor.before(tail.front().bookmark, 2)), (QStringList{"a5|5", "blank|"}));
    EXPECT_EQ(texts(cursor.before(head.front().bookmark, 2)), QStringList{});
    // The count is an upper limit: asking for 100 gives the eight rows there are.
    EXPECT_EQ(texts(cursor.first(100)).size(), 8);
    EXPECT_EQ(texts(cursor.first(0)), QStringList{});
    EXPECT_EQ(rowText(*table, 3), "A|x|1"); // the table did not move
}

TEST_F(Lookup, FromConvertsTypedValuesAsKeyWritesDo) {
    db::LookupCursor cursor(*table, {"Section", "Sub Section", "Number"});
    struct Case {
        QStringList values;
        QStringList expected;
    };
    const Case cases[] = {
        {{"B"}, {"B||", "B|y|7"}},
        {{"A", "x", "04"}, {"A|x|4", "A|x|5"}},
        {{"A", "x", ""}, {"A|x|1", "A|x|2"}},
        {{"Bz"}, {"C|z|1"}},
        {{"D"}, {}},
        {{}, {"A|x|1", "A|x|2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join('/').toStdString());
        EXPECT_EQ(texts(cursor.from(c.values, 2)), c.expected);
    }
    EXPECT_THROW_MSG(cursor.from({"A", "x", "four"}, 2), sys::EConvertError, "'four' is not a valid integer value");
    // The same refusal, in the same words, as the table's own key search.
    EXPECT_THROW_MSG(cursor.from({"A", "x", "4", "extra"}, 2), db::EDatabaseError, "Too many key values for Elem.DB");
}

TEST_F(Lookup, BookmarksMoveTheTable) {
    db::LookupCursor cursor(*table, {"Description"});
    const auto rows = cursor.from({"B"}, 1);
    ASSERT_EQ(rows.size(), 1);
    table->gotoBookmark(rows[0].bookmark);
    EXPECT_EQ(rowText(*table), "B|||blank");
    // Equal bookmarks from cursor and table show that both use one form, so a look-up result can
    // be handed straight to gotoBookmark.
    EXPECT_EQ(table->bookmark(), rows[0].bookmark);
}

TEST_F(Lookup, HoldsNoLockAndSeesLaterPosts) {
    db::LookupCursor cursor(*table, {"Description"});
    EXPECT_EQ(texts(cursor.first(1)), QStringList{"a1"});
    // A post right after a read: it would wait for the busy timeout and fail if the cursor held a lock.
    addRow(*table, {"0", "", "", "new first"});
    // "0" sorts before "A", so the new row has to come first. The cursor has already read once, so
    // this also shows that it does not go on serving its earlier result.
    EXPECT_EQ(texts(cursor.first(1)), QStringList{"new first"});
}

TEST_F(Lookup, SampleOfASmallTableIsExact) {
    // Written out of key order, one row deleted: with every row id looked up, nothing is estimated.
    addRow(*table, {"0", "", "", "first, written last"});
    ASSERT_TRUE(table->findKey({"A", "x", "3"}));
    table->deleteRecord();
    db::LookupCursor cursor(*table, {"Description"});
    const auto rows = cursor.first(100);
    ASSERT_EQ(rows.size(), 8);
    const db::LookupCursor::Sample sample = cursor.sample(1024);
    EXPECT_EQ(sample.rows, 8);
    QList<db::Bookmark> keys;
    for (const auto& row : rows)
        keys.append(row.bookmark);
    EXPECT_EQ(sample.keys, keys);
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(cursor.rowsBefore(sample, rows[i].bookmark), i) << i;

    // atOrAfter: the row itself, or the row after a key that is gone.
    EXPECT_EQ(texts(cursor.atOrAfter(rows[2].bookmark, 2)), (QStringList{"a2", "a4"}));
    const db::Bookmark deleted{QString("A"), QString("x"), qint64(3)};
    EXPECT_EQ(texts(cursor.atOrAfter(deleted, 1)), QStringList{"a4"});
    EXPECT_EQ(cursor.rowsBefore(sample, deleted), 3);
}

TEST_F(Lookup, SampleIsTakenAgainOnceAnotherConnectionHasCommitted) {
    db::LookupCursor cursor(*table, {"Description"});
    const db::LookupCursor::Sample before = cursor.sample(1024);
    EXPECT_EQ(cursor.sample(1024).keys, before.keys); // nothing committed: the same sample
    addRow(*table, {"A", "a", "1", "posted through the table's own connection"});
    const db::LookupCursor::Sample after = cursor.sample(1024);
    EXPECT_EQ(after.rows, before.rows + 1);
    EXPECT_EQ(after.keys.size(), before.keys.size() + 1);
    table->first();
    table->deleteRecord();
    EXPECT_EQ(cursor.sample(1024).rows, before.rows);
}

TEST_F(Lookup, SampleOfALargerTableReadsAtMostCountRows) {
    // 200 rows written in key order, then every second one deleted: a pattern that evenly spaced
    // row ids would all hit or all miss.
    db::createTableFile(dir.path(), "Many", elementFields(), 3);
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.file("Many.DB")).constData(), &file), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(file,
                           R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) )"
                           R"(INSERT INTO "Many" SELECT 'S', 'x', i, NULL FROM n;)"
                           R"(DELETE FROM "Many" WHERE "Number" % 2 = 0;)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(file);
    auto many = openTable(dir.path(), "Many");
    db::LookupCursor cursor(*many, {"Number"});
    const db::LookupCursor::Sample sample = cursor.sample(10);
    EXPECT_LE(sample.keys.size(), 10);
    EXPECT_NEAR(double(sample.rows), 100, 20);
    const auto row = cursor.from({"S", "x", "101"}, 1);
    ASSERT_EQ(row.size(), 1);
    EXPECT_NEAR(double(cursor.rowsBefore(sample, row[0].bookmark)), 50, 20);

    // An empty table: no rows, no keys.
    db::createTableFile(dir.path(), "None", elementFields(), 3);
    auto none = openTable(dir.path(), "None");
    db::LookupCursor empty(*none, {"Number"});
    EXPECT_EQ(empty.sample(10).rows, 0);
    EXPECT_TRUE(empty.sample(10).keys.isEmpty());
}

TEST_F(Lookup, Refusals) {
    EXPECT_THROW_MSG(db::LookupCursor(*table, {"Nope"}), db::EDatabaseError, "Field 'Nope' not found in table Elem.DB");
    table->close();
    EXPECT_THROW_MSG(db::LookupCursor(*table, {"Description"}), db::EDatabaseError,
                     "Cannot perform this operation on a closed dataset");
}

} // namespace
