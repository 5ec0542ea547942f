// Opening table files: where a table is found, and the clear error for every way a file can be
// missing or damaged.

#include "platform/db/errors.h"
#include "tablefixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace dbtest;

namespace {

// Builds table files in a temporary directory, some sound and some deliberately broken, and checks
// what lookup, creation and opening make of them. The helpers here work below the data layer: raw
// bytes are written or read with QFile, and foreign schemas are made through SQLite directly, so a
// test can produce files the layer itself would not. Failure tests compare the exact message, and
// several also compare a directory snapshot to show that a refusal left the disk as it was. Each
// test has its own directory, so the tests share no state and can run in any order.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as empty bytes, the same result as a file of zero length.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// sqlite3_open creates a missing file, so this serves both to make a new foreign file and to alter
// an existing one. The statement is checked with EXPECT, not ASSERT, so that a failure still
// reaches sqlite3_close.
void sqlExec(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(TableFiles, FileNames) {
    // The extension is added only where there is none: a name that already ends in .DB or .db
    // keeps its own spelling.
    EXPECT_EQ(db::tableFileName("JobDesc"), "JobDesc.DB");
    EXPECT_EQ(db::tableFileName("JOB.DB"), "JOB.DB");
    EXPECT_EQ(db::tableFileName("pay.db"), "pay.db");

    testsupport::TempDir dir;
    // Not finding a table is an empty result here, not an exception; the last check expects the
    // same for a directory that does not exist.
    EXPECT_EQ(db::findTableFile(dir.path(), "JOB.DB"), "");
    db::createTableFile(dir.path(), "job.db", elementFields(), 1);
    EXPECT_EQ(db::findTableFile(dir.path(), "JOB.DB"), dir.file("job.db")); // without regard to case
    db::createTableFile(dir.path(), "JobDesc", elementFields(), 1);
    EXPECT_EQ(db::findTableFile(dir.path(), "JobDesc"), dir.file("JobDesc.DB"));
    EXPECT_EQ(db::findTableFile(dir.path(), "jobdesc"), dir.file("JobDesc.DB"));
    EXPECT_EQ(db::findTableFile(dir.file("none"), "JobDesc"), "");
}

TEST(TableFiles, ExactNameIsPreferredToACaseVariant) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "a.DB", {{"Lower", db::FieldType::Text, 5}}, 1);
    // A byte copy, so the table inside A.DB is still called a. Renaming its column is what lets
    // the open below tell which of the two files it got.
    writeFile(dir.file("A.DB"), readFile(dir.file("a.DB")));
    sqlExec(dir.file("A.DB"), R"(ALTER TABLE a RENAME COLUMN "Lower" TO "Upper")");
    EXPECT_EQ(db::findTableFile(dir.path(), "A.DB"), dir.file("A.DB"));
    EXPECT_EQ(db::findTableFile(dir.path(), "a.DB"), dir.file("a.DB"));
    auto t = openTable(dir.path(), "A.DB");
    EXPECT_NE(t->findField("Upper"), nullptr);
}

TEST(TableFiles, CreateRefusesAnExistingTableAndABadDefinition) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "JOB.DB", elementFields(), 3);
    const QByteArray before = readFile(dir.file("JOB.DB"));
    EXPECT_THROW_MSG(db::createTableFile(dir.path(), "JOB.DB", elementFields(), 3), db::EDBEngineError,
                     ("Table already exists: " + dir.file("JOB.DB")).toStdString());
    // The name job becomes job.DB, which differs from the existing JOB.DB only in case and is
    // still refused. The message carries the spelling that was asked for, not the one on disk.
    EXPECT_THROW_MSG(db::createTableFile(dir.path(), "job", elementFields(), 3), db::EDBEngineError,
                     ("Table already exists: " + dir.file("job.DB")).toStdString());
    EXPECT_EQ(readFile(dir.file("JOB.DB")), before);
    EXPECT_THROW_MSG(db::createTableFile(dir.path(), "X", elementFields(), 0), db::EDatabaseError,
                     ("A table needs fields and a key of 1 to 4 fields: " + dir.file("X.DB")).toStdString());
    // Field names are compared without regard to case, so A and a collide.
    EXPECT_THROW_MSG(
        db::createTableFile(dir.path(), "X", {{"A", db::FieldType::Text, 3}, {"a", db::FieldType::Memo, 1}}, 1),
        db::EDatabaseError, "Duplicate field name 'a' in X.DB");
    // The words in brackets are SQLite's own text for a file it cannot open, here because the
    // directory is missing.
    EXPECT_THROW_MSG(
        db::createTableFile(dir.file("missing"), "X", elementFields(), 1), db::EDBEngineError,
        ("Cannot create table: " + dir.file("missing/X.DB") + " (unable to open database file)").toStdString());
    // The refused definitions must not leave an X.DB behind.
    EXPECT_EQ(snapshot(dir.path()).keys(), QStringList{"JOB.DB"});
}

TEST(TableFiles, FileFormatIsOurs) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "JOBELEM.DB", elementFields(), 3);
    // sqlite_master keeps the text of the CREATE statement, so this pins the column types, the
    // sizes and the key exactly as written. The key count of 3 turns the first three fields into
    // the primary key.
    EXPECT_EQ(rawRows(dir.file("JOBELEM.DB"), "SELECT sql FROM sqlite_master WHERE type = 'table'"),
              QStringList{R"(CREATE TABLE "JOBELEM" ("Section" TEXT(35), "Sub Section" TEXT(25), "Number" SMALLINT, )"
                          R"("Description" MEMO(8), PRIMARY KEY ("Section", "Sub Section", "Number")))"});
    // In delete mode SQLite removes the journal file when a transaction ends, which the snapshot
    // at the end of this test depends on.
    EXPECT_EQ(rawRows(dir.file("JOBELEM.DB"), "PRAGMA journal_mode"), QStringList{"delete"});
    auto t = openTable(dir.path(), "JOBELEM.DB");
    addRow(*t, {"S", "", "", "memo"});
    // addRow passes the number as text, here an empty one; SMALLINT contains INT, which gives the
    // column integer affinity, and the stored value must be a real integer.
    EXPECT_EQ(rawRows(dir.file("JOBELEM.DB"),
                      "SELECT typeof(\"Section\"), typeof(\"Number\"), typeof(\"Description\") FROM JOBELEM"),
              QStringList{"text|integer|text"});
    EXPECT_EQ(snapshot(dir.path()).keys(), QStringList{"JOBELEM.DB"}); // no journal left behind
}

// Every damaged or missing file gives an engine error that names the file and the fault.
TEST(TableFiles, OpenFailuresNameTheFileAndTheFault) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "Good", elementFields(), 3);
    {
        auto t = openTable(dir.path(), "Good");
        // 300 rows of 200 characters hold at least 60,000 bytes of text, so the file spans many
        // pages and half of it is a believable truncated table.
        for (int i = 1; i <= 300; ++i)
            addRow(*t, {"Section", "Sub", QString::number(i), QString("x").repeated(200)});
    }
    const QByteArray good = readFile(dir.file("Good.DB"));
    ASSERT_GT(good.size(), 8192);
    // The prepare functions capture bad and good by reference and run later, inside the loop, so
    // both must outlive the array.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString table;     // opened from dir
        QString directory; // empty: dir
        QString message;
    };
    const QString bad = dir.file("Bad.DB");
    // The cases go from no file at all, through bytes that are not a database, to valid SQLite
    // files with an unsuitable schema. An SQLite header is 100 bytes long: "header only" keeps
    // just that, while "damaged schema page" keeps it and overwrites the rest at full length, so
    // that the size still fits and the fault shows up only when the schema is read.
    const Case cases[] = {
        {"directory missing", [] {}, "Bad", dir.file("nowhere"),
         "Table does not exist: " + dir.file("nowhere/Bad.DB") + " (no directory " + dir.file("nowhere") + ")"},
        {"file missing", [] {}, "Bad", "", "Table does not exist: " + bad},
        {"zero bytes", [&] { writeFile(bad, ""); }, "Bad", "", "Not a table file: " + bad + " (empty file)"},
        {"garbage", [&] { writeFile(bad, QByteArray(4096, 'g')); }, "Bad", "", "Not a table file: " + bad},
        {"text file", [&] { writeFile(bad, "Section;Number\nPeople;1\n"); }, "Bad", "", "Not a table file: " + bad},
        {"truncated", [&] { writeFile(bad, good.left(good.size() / 2)); }, "Bad", "",
         "Not a table file: " + bad + " (the file is truncated)"},
        {"header only", [&] { writeFile(bad, good.left(100)); }, "Bad", "",
         "Not a table file: " + bad + " (the file is truncated)"},
        {"damaged schema page", [&] { writeFile(bad, good.left(100) + QByteArray(good.size() - 100, '\xA5')); }, "Bad",
         "", "Not a table file: " + bad + " (database disk image is malformed)"},
        {"a directory", [&] { QDir(dir.path()).mkdir("Bad.DB"); }, "Bad", "", "Not a table file: " + bad},
        {"another schema", [&] { sqlExec(bad, "CREATE TABLE Other (a TEXT(3) PRIMARY KEY)"); }, "Bad", "",
         "Not a table file: " + bad + " (it holds no table Bad)"},
        {"no key", [&] { sqlExec(bad, "CREATE TABLE Bad (a TEXT(3))"); }, "Bad", "",
         "Not a table file: " + bad + " (table Bad has no key)"},
        {"unknown column type", [&] { sqlExec(bad, "CREATE TABLE Bad (a TEXT(3) PRIMARY KEY, b BLOB)"); }, "Bad", "",
         "Not a table file: " + bad + " (column 'b' has the unknown type 'BLOB')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same path, and one of them makes a directory there. Both removals are
        // tried, and the one that does not apply merely returns false.
        QFile::remove(bad);
        QDir(dir.path()).rmdir("Bad.DB");
        c.prepare();
        // Taken after prepare, so the comparison below covers only what open did.
        const auto before = snapshot(dir.path());
        db::Table t;
        t.setDatabaseName(c.directory.isEmpty() ? dir.path() : c.directory);
        t.setTableName(c.table);
        EXPECT_THROW_MSG(t.open(), db::EDBEngineError, c.message.toStdString());
        EXPECT_FALSE(t.active());
        // After the failed open the table must behave like one that was never opened.
        EXPECT_THROW_MSG(t.first(), db::EDatabaseError, "Cannot perform this operation on a closed dataset");
        EXPECT_EQ(snapshot(dir.path()), before); // a failed open changes and creates nothing
    }
}

// Counts the entries of /proc/self/fd, so it needs Linux. The System flag includes links to things
// such as sockets and pipes, which have no ordinary target. Listing the directory may itself use a
// descriptor, so only the difference between two calls means anything.
int openDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

// An open that fails once the file is read keeps no connection and no file descriptor.
TEST(TableFiles, FailedOpensReleaseTheirConnection) {
    testsupport::TempDir dir;
    sqlExec(dir.file("Other.DB"), "CREATE TABLE Another (a TEXT(3) PRIMARY KEY)");
    sqlExec(dir.file("Odd.DB"), "CREATE TABLE Odd (a TEXT(3) PRIMARY KEY, b BLOB)");
    sqlExec(dir.file("Keyless.DB"), "CREATE TABLE Keyless (a TEXT(3))");
    db::createTableFile(dir.path(), "Good", elementFields(), 3);
    struct Case {
        const char* name;
        const char* table;
        db::FieldDef field; // a field object to add; none when its name is empty
    };
    // The first three fail on the schema of the file, the last two on a field object that does not
    // fit a sound file.
    const Case cases[] = {
        {"another table", "Other", {}},
        {"unknown column type", "Odd", {}},
        {"no key", "Keyless", {}},
        {"missing field", "Good", {"Missing", db::FieldType::Text, 3}},
        {"type mismatch", "Good", {"Number", db::FieldType::Text, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = openDescriptors();
        // One descriptor kept per open would add 300 to the count, far too many to overlook. Each
        // table is destroyed at the end of its pass, before the descriptors are counted again.
        for (int i = 0; i < 300; ++i) {
            db::Table t;
            t.setDatabaseName(dir.path());
            t.setTableName(c.table);
            if (!c.field.name.isEmpty())
                t.addField(c.field.name, c.field.type, c.field.size);
            // Only the type of the error matters here; other tests check the wording.
            EXPECT_THROW(t.open(), db::EDBEngineError);
        }
        EXPECT_EQ(openDescriptors(), before);
    }
}

TEST(TableFiles, UnreadableFile) {
    // Root reads files whatever their permission bits say, so the open would succeed and the test
    // would fail for no good reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: file permissions do not stop reading";
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "Locked", elementFields(), 3);
    ASSERT_EQ(chmod(QFile::encodeName(dir.file("Locked.DB")).constData(), 0), 0);
    db::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("Locked");
    EXPECT_THROW_MSG(t.open(), db::EDBEngineError,
                     ("Cannot read table: " + dir.file("Locked.DB") + " (Permission denied)").toStdString());
}

TEST(TableFiles, FieldObjectsMustMatchTheFile) {
    testsupport::TempDir dir;
    db::createTableFile(dir.path(), "Elem", elementFields(), 3);
    {
        db::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("Elem");
        t.addField("Section", db::FieldType::Text, 35);
        t.addField("Missing", db::FieldType::Text, 5);
        EXPECT_THROW_MSG(t.open(), db::EDBEngineError,
                         ("Field 'Missing' not found in " + dir.file("Elem.DB")).toStdString());
        // The two are the fields added above; Section matched the file, yet the failure on Missing
        // must not change the list.
        EXPECT_EQ(t.fields().size(), 2u); // no field objects of the file are left behind
    }
    {
        db::Table t;
        t.setDatabaseName(dir.path());
        t.setTableName("Elem");
        t.addField("Number", db::FieldType::Text, 5);
        EXPECT_THROW_MSG(
            t.open(), db::EDBEngineError,
            ("Type mismatch for field 'Number' in " + dir.file("Elem.DB") + ": expecting TEXT(5), actual SMALLINT")
                .toStdString());
    }
    // Persistent field objects first, in their order; the file's other columns after them, until close.
    db::Table t;
    t.setDatabaseName(dir.path());
    t.setTableName("Elem");
    // The returned pointers are kept to check identity: open must bind these very objects, not
    // replace them with new ones of the same name.
    db::Field* description = t.addField("Description", db::FieldType::Memo);
    db::Field* number = t.addField("Number", db::FieldType::SmallInt);
    t.open();
    // Two added fields plus the two remaining columns of the file, Section and Sub Section, in
    // file order.
    ASSERT_EQ(t.fields().size(), 4u);
    EXPECT_EQ(t.fields()[0].get(), description);
    EXPECT_EQ(t.fields()[1].get(), number);
    EXPECT_EQ(t.fields()[2]->fieldName(), "Section");
    EXPECT_EQ(t.fields()[2]->size(), 35);
    EXPECT_EQ(t.fields()[3]->fieldName(), "Sub Section");
    t.close();
    // Closing drops the two fields that open took from the file, while the added ones stay the
    // same objects and are ready for another open.
    EXPECT_EQ(t.fields().size(), 2u);
    EXPECT_EQ(t.fields()[1].get(), number);
}

} // namespace
