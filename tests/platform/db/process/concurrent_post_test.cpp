// Two processes posting to one table at the same time: each waits for the other's transaction,
// none fails, no row is lost.

#include "postrow.h"
#include "tablefixture.h"
#include "workerprocess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using dbprocess::WorkerProcess;

// Given to the workers as their row count and used again for the checks, so the table must end
// with 150 rows from each, 300 together.
constexpr int kPostsEach = 150;
constexpr int kTimeoutMs = 120000;

TEST(DbConcurrentPostTest, TwoProcessesPostingAtOnceLoseNothingAndFailNowhere) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), dbprocess::kTableName, dbprocess::postTableFields(), dbprocess::kKeyCount);

    // With the last argument true the worker opens the table, reports that it is ready and waits
    // for a line before its first post.
    WorkerProcess left(dir.path(), "left", 1, kPostsEach, true);
    WorkerProcess right(dir.path(), "right", 1, kPostsEach, true);
    ASSERT_TRUE(left.start(kTimeoutMs) && right.start(kTimeoutMs)) << "workers did not start";
    ASSERT_TRUE(left.waitForReady(kTimeoutMs)) << left.errors().toStdString();
    // Both must be ready before either is released. Otherwise one could finish its posts while the
    // other was still starting, and the two would not compete.
    ASSERT_TRUE(right.waitForReady(kTimeoutMs)) << right.errors().toStdString();
    left.go();
    right.go();
    ASSERT_TRUE(left.waitForFinished(kTimeoutMs) && right.waitForFinished(kTimeoutMs)) << "workers hang";

    for (WorkerProcess* process : {&left, &right}) {
        EXPECT_EQ(process->errors(), "");
        EXPECT_EQ(process->unexpectedLines(), QStringList());
        EXPECT_TRUE(process->succeeded());
        ASSERT_EQ(process->posts().size(), size_t(kPostsEach));
    }
    // The two ran at the same time: each posted while the other was between its first and last post.
    auto during = [](const WorkerProcess& a, const WorkerProcess& b) {
        return std::count_if(a.posts().begin(), a.posts().end(), [&](const WorkerProcess::Post& post) {
            return post.beginUs > b.posts().front().beginUs && post.endUs < b.posts().back().endUs;
        });
    };
    ASSERT_GT(during(left, right) + during(right, left), 0) << "the workers did not overlap; nothing was tested";

    auto table = dbtest::openTable(dir.path(), dbprocess::kTableName);
    std::map<QString, int> stored;
    for (; !table->eof(); table->next()) {
        const QString worker = table->fieldByName("Worker")->asString();
        const int seq = table->fieldByName("Seq")->asInteger();
        SCOPED_TRACE((worker + QStringLiteral(" %1").arg(seq)).toStdString());
        // A worker's count starts at 0 in the map, and rows come in key order, so its numbers must
        // run 1, 2, 3 and so on. A lost row shows up as a gap here.
        EXPECT_EQ(seq, ++stored[worker]);
        EXPECT_EQ(table->fieldByName("Title")->asString(), dbprocess::titleFor(worker, seq));
        EXPECT_EQ(table->fieldByName("Notes")->asString(), dbprocess::notesFor(worker, seq));
    }
    EXPECT_EQ(stored, (std::map<QString, int>{{"left", kPostsEach}, {"right", kPostsEach}}));
    const QStringList tableRows = dbtest::walkForward(*table);
    // Closes the table; from here on the file is read directly through SQLite and compared with
    // the rows collected through the data layer.
    table.reset();

    EXPECT_EQ(dbtest::rawRows(dir.file("POSTS.DB"), "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(dbtest::rawRows(dir.file("POSTS.DB"), dbprocess::kRawRowsSql), tableRows);
}

} // namespace
