// Workers killed with SIGKILL at random moments while they post: every post that returned is in
// the file, nothing else is, and the file is sound.

#include "postrow.h"
#include "tablefixture.h"
#include "workerprocess.h"

#include <gtest/gtest.h>

#include <QDir>

#include <chrono>
#include <map>
#include <random>
#include <thread>

namespace {

using dbprocess::WorkerProcess;

constexpr int kRuns = 24;
constexpr int kTimeoutMs = 30000;

TEST(DbKillTest, KilledWorkersLoseNoReturnedPostAndLeaveSoundFiles) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), dbprocess::kTableName, dbprocess::postTableFields(), dbprocess::kKeyCount);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    std::mt19937 random(seed);

    // Last sequence number each run reported; the run may have stored one more row, whose post was
    // committed when the kill came before the report.
    std::map<QString, int> reported;
    for (int run = 0; run < kRuns; ++run) {
        const QString worker = QStringLiteral("run%1").arg(run, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(worker.toStdString());
        WorkerProcess process(dir.path(), worker, 1, 30000);
        ASSERT_TRUE(process.start(kTimeoutMs)) << "worker did not start";
        if (run % 4 == 3) {
            // Anywhere from start-up, including the roll-back of the journal the last kill left.
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 80));
        } else {
            ASSERT_TRUE(process.waitForPosts(1, kTimeoutMs)) << process.errors().toStdString();
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        }
        process.kill();
        EXPECT_EQ(process.errors(), "");
        EXPECT_EQ(process.unexpectedLines(), QStringList());
        int expected = 0;
        for (const WorkerProcess::Post& post : process.posts()) {
            EXPECT_EQ(post.worker, worker);
            EXPECT_EQ(post.seq, ++expected);
        }
        reported[worker] = int(process.posts().size());
    }

    // Through the data layer: exactly the reported rows, at most one more per run, with their values.
    auto table = dbtest::openTable(dir.path(), dbprocess::kTableName);
    std::map<QString, int> stored;
    for (; !table->eof(); table->next()) {
        const QString worker = table->fieldByName("Worker")->asString();
        const int seq = table->fieldByName("Seq")->asInteger();
        SCOPED_TRACE((worker + QStringLiteral(" %1").arg(seq)).toStdString());
        ASSERT_TRUE(reported.count(worker)) << "row of an unknown worker";
        EXPECT_EQ(seq, ++stored[worker]) << "rows missing before this one";
        EXPECT_EQ(table->fieldByName("Title")->asString(), dbprocess::titleFor(worker, seq));
        EXPECT_EQ(table->fieldByName("Notes")->asString(), dbprocess::notesFor(worker, seq));
    }
    const QStringList tableRows = dbtest::walkForward(*table);
    table.reset();
    for (const auto& [worker, count] : reported) {
        SCOPED_TRACE(worker.toStdString());
        EXPECT_GE(stored[worker], count) << "a reported post is missing";
        EXPECT_LE(stored[worker], count + 1) << "rows that were never posted";
    }

    // Past the data layer, every table file of the directory is sound and holds the same rows. (A
    // journal may stay behind: one killed before its transaction touched the table file has a
    // zeroed header, and SQLite ignores it.)
    const QStringList files = QDir(dir.path()).entryList({"*.DB"}, QDir::Files);
    EXPECT_EQ(files, QStringList{"POSTS.DB"});
    for (const QString& file : files)
        EXPECT_EQ(dbtest::rawRows(dir.file(file), "PRAGMA integrity_check"), QStringList{"ok"}) << file.toStdString();
    EXPECT_EQ(dbtest::rawRows(dir.file("POSTS.DB"), dbprocess::kRawRowsSql), tableRows);
}

} // namespace
