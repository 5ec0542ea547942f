// A damaged key index: every walk over it ends, with an engine error naming the file, instead of
// coming back to the same row for ever.

#include "indexdamage.h"
#include "platform/db/errors.h"
#include "platform/db/lookupcursor.h"
#include "tablefixture.h"

#include <functional>

using namespace dbtest;

namespace {

class DamagedIndex : public ::testing::Test {
protected:
    void SetUp() override {
        db::createTableFile(dir.path(), "Elem", elementFields(), 3);
        {
            auto t = openTable(dir.path(), "Elem");
            for (const char* sub : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel"})
                addRow(*t, {"S", sub, "1", QString("text of %1").arg(sub)});
        }
        // "Delta" turns into a blob of the same bytes, which SQLite sorts after every text.
        damageIndexEntry(dir.file("Elem.DB"), 1, 13 + 2 * 5, "Delta", 12 + 2 * 5);
        ASSERT_NE(rawRows(dir.file("Elem.DB"), "PRAGMA integrity_check"), QStringList{"ok"});
    }

    testsupport::TempDir dir;
    const std::string damaged =
        ("Table file is damaged: " + dir.file("Elem.DB") + " (its key index is out of order)").toStdString();
};

// Steps until the walk ends; more steps than rows means that it went round. An engine error
// ends it as well, and is handed on.
void walk(const std::function<bool()>& step) {
    for (int i = 0; i < 20; ++i)
        if (!step())
            return;
    ADD_FAILURE() << "the walk does not end";
}

// Forward, a step from the row before the damaged entry comes back to that entry for ever: each
// such step is refused. Backward, SQLite passes the entry by; the walk ends.
TEST_F(DamagedIndex, EveryWalkEnds) {
    auto t = openTable(dir.path(), "Elem", true);
    db::LookupCursor cursor(*t, {"Sub Section"});
    const auto tableWalk = [&](bool forward, bool inRange) {
        t->cancelRange();
        if (inRange)
            t->setRange({"S"});
        forward ? t->first() : t->last();
        walk([&] {
            forward ? t->next() : t->prior();
            return !(forward ? t->eof() : t->bof());
        });
    };
    const auto cursorWalk = [&](bool forward) {
        auto rows = forward ? cursor.first(1) : cursor.last(1);
        walk([&] {
            rows = forward ? cursor.after(rows.front().bookmark, 1) : cursor.before(rows.front().bookmark, 1);
            return !rows.isEmpty();
        });
    };
    EXPECT_THROW_MSG(tableWalk(true, false), db::EDBEngineError, damaged);
    EXPECT_THROW_MSG(tableWalk(true, true), db::EDBEngineError, damaged);
    EXPECT_THROW_MSG(cursorWalk(true), db::EDBEngineError, damaged);
    EXPECT_NO_THROW(tableWalk(false, false));
    EXPECT_NO_THROW(tableWalk(false, true));
    EXPECT_NO_THROW(cursorWalk(false));
    // A read of many rows at once lists the entry in its place.
    EXPECT_EQ(cursor.first(20).size(), 8);
}

// A page of rows that the index gives out of key order is refused as a whole.
TEST(DamagedIndexOrder, RowsOutOfKeyOrderAreRefused) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "Elem", elementFields(), 3);
    {
        auto t = openTable(dir.path(), "Elem");
        for (int i = 1; i <= 5; ++i)
            addRow(*t, {"S", "x", QString::number(i), ""});
    }
    damageIndexEntry(dir.file("Elem.DB"), 2, 1, QByteArray(1, '\x03'), -1, '\x09'); // the entry of 3 reads 9
    auto t = openTable(dir.path(), "Elem", true);
    db::LookupCursor cursor(*t, {"Number"});
    EXPECT_THROW_MSG(
        cursor.first(5), db::EDBEngineError,
        ("Table file is damaged: " + dir.file("Elem.DB") + " (its key index is out of order)").toStdString());
}

} // namespace
