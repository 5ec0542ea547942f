#pragma once
// Damages the key index of a small table file by one byte, for tests of what a damaged file does.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dbtest {

inline quint64 readVarint(const uchar* p, int* length) {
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
inline void damageIndexEntry(const QString& path, int column, int type, const QByteArray& value, int newType,
                             char newByte = 0) {
    qint64 root = 0, pageSize = 0;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master "
                           "WHERE type = 'index'",
                           -1, &s, nullptr);
        if (s && sqlite3_step(s) == SQLITE_ROW) {
            root = sqlite3_column_int64(s, 0);
            pageSize = sqlite3_column_int64(s, 1);
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
    ASSERT_GT(root, 0) << "no index in " << path.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray file = f.readAll();
    auto* p = reinterpret_cast<uchar*>(file.data()) + (root - 1) * pageSize;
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

} // namespace dbtest
