// A read-only table never writes a byte and creates no file, whatever is tried on it, and still
// sees what other sessions post.

#include "platform/db/datasource.h"
#include "platform/db/errors.h"
#include "platform/db/lookupcursor.h"
#include "tablefixture.h"

using namespace dbtest;

namespace {

// The attempts share one read-only table and run in order, each starting from the state the one
// before left. The directory is compared after every attempt, so a write is pinned to the
// operation that caused it.
TEST(ReadOnly, EveryWriteAttemptLeavesTheDirectoryUnchanged) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "Elem", elementFields(), 3);
    {
        // This scope ends the writing session before the snapshot, so nothing it does on closing
        // can show up as a difference later.
        auto t = openTable(dir.path(), "Elem");
        addRow(*t, {"People Objectives", "Clerk", "1", "one"});
        addRow(*t, {"People Objectives", "Clerk", "2", "two"});
    }
    const auto before = snapshot(dir.path());
    // The table file has to be the only file here; a side file left by the writer would hide one
    // created by the reader.
    ASSERT_EQ(before.keys(), QStringList{"Elem.DB"});

    auto t = openTable(dir.path(), "Elem", true);
    db::DataSource source;
    source.setDataSet(t.get());
    struct Attempt {
        const char* name;
        std::function<void()> run;
        bool refused;
    };
    // "refused" means that an EDatabaseError is thrown. The data source reports its refusal by
    // returning false, so its entry expects no exception. "close" and "open" stand last in this
    // order because the walk after the loop needs an open table.
    const Attempt attempts[] = {
        {"edit", [&] { t->edit(); }, true},
        {"insert", [&] { t->insert(); }, true},
        {"append", [&] { t->append(); }, true},
        {"post", [&] { t->post(); }, true},
        {"deleteRecord", [&] { t->deleteRecord(); }, true},
        {"data source edit", [&] { EXPECT_FALSE(source.edit()); }, false},
        {"text write", [&] { t->fieldByName("Description")->setAsString("x"); }, true},
        {"number write", [&] { t->fieldByName("Number")->setAsInteger(9); }, true},
        {"clear", [&] { t->fieldByName("Number")->clear(); }, true},
        {"checkBrowseMode", [&] { t->checkBrowseMode(); }, false},
        {"cancel", [&] { t->cancel(); }, false},
        {"findKey",
         [&] {
             t->findKey({"People Objectives", "Clerk", "2"});
         },
         false},
        {"setRange", [&] { t->setRange({"People Objectives"}); }, false},
        {"cancelRange", [&] { t->cancelRange(); }, false},
        {"last", [&] { t->last(); }, false},
        {"gotoBookmark", [&] { t->gotoBookmark(t->bookmark()); }, false},
        {"lookup cursor", [&] { db::LookupCursor(*t, {"Description"}).first(5); }, false},
        {"close", [&] { t->close(); }, false},
        {"open", [&] { t->open(); }, false},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.name);
        bool refused = false;
        try {
            a.run();
        } catch (const db::EDatabaseError&) {
            refused = true;
        }
        EXPECT_EQ(refused, a.refused);
        // Checked whether or not the attempt threw: a refusal must not leave traces either.
        EXPECT_EQ(snapshot(dir.path()), before);
    }
    EXPECT_EQ(walkForward(*t), (QStringList{"People Objectives|Clerk|1|one", "People Objectives|Clerk|2|two"}));
    t->close();
    EXPECT_EQ(snapshot(dir.path()), before);
}

// The reader opens while the table is empty and stays open, so what it shows later can only come
// from reading the file again.
TEST(ReadOnly, SeesRowsThatAnotherSessionPostsLater) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "Elem", elementFields(), 3);
    auto reader = openTable(dir.path(), "Elem", true);
    EXPECT_TRUE(reader->isEmpty());
    auto writer = openTable(dir.path(), "Elem");
    addRow(*writer, {"A", "b", "1", "posted"});
    // The reader does not follow the writer by itself in this test; first() makes it fetch the new
    // row.
    reader->first();
    EXPECT_EQ(rowText(*reader), "A|b|1|posted");
    writer->edit();
    writer->fieldByName("Description")->setAsString("changed");
    writer->post();
    // The reader already stands on this row, yet the search has to bring in the changed
    // description and not keep the old copy.
    EXPECT_TRUE(reader->findKey({"A"}));
    EXPECT_EQ(reader->fieldByName("Description")->asString(), "changed");
}

} // namespace
