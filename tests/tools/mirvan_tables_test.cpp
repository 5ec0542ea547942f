/*
 * Runs the built mirvan-tables program as a separate process and checks its exit code, its printed
 * text and the files it leaves behind. Each test works in a temporary directory of its own. The
 * tests of successful runs then open the created tables read-only through the module's field
 * objects and walk the rows, following the keys from one table to another. The tests of refused
 * runs compare the messages word for word and check that the directory is unchanged.
 */
#include "data/jobtables.h"
#include "data/sectionnames.h"
#include "data/tabledefs.h"
#include "platform/db/tablefile.h"
#include "tempdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    // Stays -1 when the tool did not finish, so it matches none of the exit codes 0, 1 and 2 that
    // the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built tool with the given arguments.
ToolRun runTool(const QStringList& args) {
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv, so they are static and stay valid
        // after this call. The application object is created on the first run and reused by later
        // ones.
        static int argc = 1;
        static char name[] = "tools_mirvan_tables_test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    QProcess process;
    process.start(qEnvironmentVariable("MIRVAN_BUILD_BIN") + "/mirvan-tables", args);
    ToolRun run;
    // waitForFinished is false after 60 seconds and also when the program could not be started,
    // for instance because MIRVAN_BUILD_BIN is not set. ADD_FAILURE marks the test as failed but
    // lets it go on with the default result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "mirvan-tables did not finish: " << process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The tables of a data directory, opened with the module's field objects.
struct OpenTables {
    explicit OpenTables(const QString& directory) {
        for (db::Table* table : t.tables()) {
            table->setDatabaseName(directory);
            table->setReadOnly(true);
            table->open();
        }
    }
    // Declared before t because members are built in this order: owner must exist when t receives
    // its address, and it is destroyed after t.
    QObject owner;
    jobdata::JobTables t{&owner};
};

// Moves the table's cursor and leaves it at the end, so callers position the table again before
// they read a row.
int rowCount(db::Table* table) {
    int rows = 0;
    for (table->first(); !table->eof(); table->next())
        ++rows;
    return rows;
}

TEST(MirvanTables, CreatesTheFiveEmptyTablesInANewDirectory) {
    testsupport::TempDir temp;
    // Neither "new" nor "new/data" exists yet, so the tool has to make the parent directory too.
    const QString dir = temp.file("new/data");
    const ToolRun run = runTool({"create", dir});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Created the five tables in " + dir + "\n");
    EXPECT_EQ(run.err, "");
    // The order is case-sensitive: "JOB.DB" and "JOBELEM.DB" come before "JobDesc.DB" because a
    // capital O sorts before a small o.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files, QDir::Name),
              (QStringList{"EMPLJOB.DB", "JOB.DB", "JOBELEM.DB", "JobDesc.DB", "PAY.DB"}));

    OpenTables open(dir);
    for (db::Table* table : open.t.tables()) {
        SCOPED_TRACE(table->tableName().toStdString());
        EXPECT_TRUE(table->isEmpty());
    }
}

TEST(MirvanTables, SampleDataHangsTogether) {
    testsupport::TempDir temp;
    const ToolRun run = runTool({"create", temp.path(), "--sample"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "Created the five tables with sample data in " + temp.path() + "\n");

    OpenTables open(temp.path());
    auto& t = open.t;
    // The counts here are lower bounds, so sample rows can be added without changing the test.
    EXPECT_GE(rowCount(t.Pay), 3);
    EXPECT_GE(rowCount(t.Job), 12);
    EXPECT_TRUE(t.EmplJob->isEmpty());

    // Every job has a grade of the pay table and a number; some have a requirements report.
    QSet<QString> departments;
    int withPersonSpec = 0;
    for (t.Job->first(); !t.Job->eof(); t.Job->next()) {
        SCOPED_TRACE(t.JobJobTitle->asString().toStdString());
        departments << t.JobDepartment->asString();
        // A grade missing from the pay table fails here, which ties each job's grade to the rows
        // written for Pay.
        EXPECT_TRUE(t.Pay->findKey({t.JobGrade->asString()}));
        EXPECT_GT(t.JobNumber->asInteger(), 0);
        EXPECT_TRUE(QString("DMYP").contains(t.JobPeriodofPay->asString()));
        // Only these two texts are looked at. The Sales Representative of the Northern Region, who
        // has other requirement texts, is not counted.
        if (!t.JobAttainmentsM->asString().isEmpty() || !t.JobPhysicalM->asString().isEmpty())
            ++withPersonSpec;
    }
    EXPECT_GE(departments.size(), 4);
    EXPECT_GE(withPersonSpec, 3);

    // Elements lie in the 27 sections, each written for a job of its title and number.
    QSet<QString> sections;
    for (t.JobElem->first(); !t.JobElem->eof(); t.JobElem->next()) {
        SCOPED_TRACE(t.JobElemSection->asString().toStdString());
        sections << t.JobElemSection->asString();
        EXPECT_TRUE(jobdata::isSectionName(t.JobElemSection->asString()));
        EXPECT_FALSE(t.JobElemDescription->asString().isEmpty());
        // Looks up by title alone, the first key field, so a job of that title in any department
        // or section satisfies it.
        EXPECT_TRUE(t.Job->findKey({t.JobElemSubSection->asString()}));
    }
    EXPECT_GE(sections.size(), 6);

    // Each entry belongs to a job with its number and copies an element's text.
    int entries = 0;
    for (t.JobDesc->first(); !t.JobDesc->eof(); t.JobDesc->next(), ++entries) {
        SCOPED_TRACE(t.JobDescJobTitle->asString().toStdString());
        // An assertion rather than an expectation, because the comparison of numbers below reads
        // the job row found here.
        ASSERT_TRUE(t.Job->findKey(
            {t.JobDescJobTitle->asString(), t.JobDescDepartment->asString(), t.JobDescSection->asString()}));
        EXPECT_EQ(t.JobDescNumber->asInteger(), t.JobNumber->asInteger());
        // Section, sub section and number together pick one element, whose text is then compared
        // with the entry's copy.
        ASSERT_TRUE(t.JobElem->findKey(
            {t.JobDescElement->asString(), t.JobDescSubElement->asString(), t.JobDescNumber->asString()}));
        EXPECT_EQ(t.JobDescDescription->asString(), t.JobElemDescription->asString());
        EXPECT_GE(t.JobDescImportance->asInteger(), 0);
        EXPECT_LE(t.JobDescImportance->asInteger(), 100);
        EXPECT_GE(t.JobDescCompanyImportance->asInteger(), 0);
        EXPECT_LE(t.JobDescCompanyImportance->asInteger(), 100);
    }
    EXPECT_GE(entries, 3);
}

TEST(MirvanTables, RefusesToOverwriteAnyTableFile) {
    testsupport::TempDir temp;
    ASSERT_EQ(runTool({"create", temp.path(), "--sample"}).exitCode, 0);
    const QByteArray before = [&] {
        QFile file(temp.file("JOB.DB"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // An unreadable file also gives an empty array, and comparing two empty arrays at the end
    // would prove nothing.
    ASSERT_FALSE(before.isEmpty());

    const ToolRun again = runTool({"create", temp.path()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.out, "");
    // The messages must come in this order, which is not alphabetical, one line for each file and
    // then the closing line.
    QString expected;
    for (const char* name : {"JOB.DB", "EMPLJOB.DB", "JobDesc.DB", "JOBELEM.DB", "PAY.DB"})
        expected += "mirvan-tables: table file exists already: " + temp.file(name) + "\n";
    EXPECT_EQ(again.err, expected + "mirvan-tables: nothing was written\n");
    QFile file(temp.file("JOB.DB"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(MirvanTables, OneExistingFileInAnyCaseStopsEverything) {
    testsupport::TempDir temp;
    // An empty file with a lower-case name is enough: the tool must match it to PAY.DB and report
    // the name as it is on disk.
    QFile existing(temp.file("pay.db"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    const ToolRun run = runTool({"create", temp.path(), "--sample"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "mirvan-tables: table file exists already: " + temp.file("pay.db") +
                           "\nmirvan-tables: nothing was written\n");
    // None of the other four tables may appear, so the check has to come before the first file is
    // created.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList{"pay.db"});
}

TEST(MirvanTables, UsageAndDirectoryErrors) {
    testsupport::TempDir temp;
    const QString usage = "usage: mirvan-tables create DIR [--sample]\n";
    // Four wrong command lines: no arguments, no directory, an unknown command and one argument
    // too many. Each gives exit code 2, while failures of the work itself give 1.
    for (const QStringList& args : {QStringList{}, QStringList{"create"}, QStringList{"make", temp.path()},
                                    QStringList{"create", temp.path(), "extra"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, usage);
    }
    EXPECT_TRUE(QDir(temp.path()).isEmpty());

    // A plain file stands where a parent directory is needed, so "plain/data" cannot be created.
    QFile blocker(temp.file("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ToolRun run = runTool({"create", temp.file("plain/data")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "mirvan-tables: Cannot create directory '" + temp.file("plain/data") + "'\n");
}

} // namespace
