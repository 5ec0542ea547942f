// A damaged key index: every walk over it ends, with an engine error naming the file, instead of
// coming back to the same row for ever.

#include "platform/db/errors.h"
#include "platform/db/lookupcursor.h"
#include "tablefixture.h"

#include <functional>

using namespace dbtest;

namespace {

quint64 readVarint(const uchar* p, int* length) {
    quint64 v = 0;
    int i = 0;
    for (; i < 8; ++i) {
        v = (v << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) {
            *length = i + 1;
            return v;
        }
    }
    *length = 9;
    return (v << 8) | p[8];
}

// Changes one byte of a table file in the entry of its key index (a single leaf page) whose column
// `column` has the one-byte record type `type` and holds `value`: the type byte becomes newType,
// or, when newType is negative, the value's first byte becomes newByte.
void damageIndexEntry(const QString& path, int column, int type, const QByteArray& value, int newType,
                      char newByte = 0) {
    const QStringList root = rawRows(path, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
    const QStringList pageSize = rawRows(path, "PRAGMA page_size");
    ASSERT_EQ(root.size(), 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray file = f.readAll();
    auto* p = reinterpret_cast<uchar*>(file.data()) + (root[0].toLongLong() - 1) * pageSize[0].toLongLong();
    ASSERT_EQ(p[0], 0x0A) << "the index is not one leaf page";
    const int cells = (p[3] << 8) | p[4];
    for (int c = 0; c < cells; ++c) {
        uchar* cell = p + ((p[8 + 2 * c] << 8) | p[9 + 2 * c]);
        int n = 0;
        readVarint(cell, &n); // payload size
        uchar* record = cell + n;
        uchar* data = record + readVarint(record, &n); // the values follow the header
        uchar* at = record + n;                        // the header: one type per column
        for (int i = 0;; ++i) {
            const quint64 t = readVarint(at, &n);
            const quint64 size = t >= 12 ? (t - 12) / 2 : t == 5 ? 6 : t == 6 || t == 7 ? 8 : t <= 4 ? t : 0;
            if (i == column) {
                if (n == 1 && int(t) == type && QByteArray(reinterpret_cast<char*>(data), qsizetype(size)) == value) {
                    if (newType >= 0)
                        *at = uchar(newType);
                    else
                        *data = uchar(newByte);
                    f.seek(0);
                    f.write(file);
                    return;
                }
                break;
            }
            at += n;
            data += size;
        }
    }
    FAIL() << "no index entry holds " << value.toStdString();
}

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
