#pragma once
// Helpers for data-layer tests: small table files in a temporary directory, the rows a table walks,
// and the rows a file holds as SQLite itself reads them.

#include "platform/db/table.h"
#include "platform/db/tablefile.h"
#include "support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sqlite3.h>
#include <typeinfo>

// gtest prints QString values readably.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dbtest {

// An element library: key Section, Sub Section, Number; one memo.
inline QList<db::FieldDef> elementFields() {
    return {{"Section", db::FieldType::Text, 35},
            {"Sub Section", db::FieldType::Text, 25},
            {"Number", db::FieldType::SmallInt, 0},
            {"Description", db::FieldType::Memo, 8}};
}

// One field of every type, keyed by Title.
inline QList<db::FieldDef> jobFields() {
    return {{"Title", db::FieldType::Text, 30},    {"Grade", db::FieldType::Text, 4},
            {"Hours", db::FieldType::Float, 0},    {"Pay", db::FieldType::Currency, 0},
            {"Start", db::FieldType::Date, 0},     {"Notes", db::FieldType::Memo, 8},
            {"Number", db::FieldType::SmallInt, 0}};
}

inline std::unique_ptr<db::Table> openTable(const QString& dir, const QString& name, bool readOnly = false) {
    auto t = std::make_unique<db::Table>();
    t->setDatabaseName(dir);
    t->setTableName(name);
    t->setReadOnly(readOnly);
    t->open();
    return t;
}

// Appends and posts one row: values in field order, "" for empty.
inline void addRow(db::Table& t, const QStringList& values) {
    t.append();
    for (qsizetype i = 0; i < values.size(); ++i)
        t.fields()[i]->setAsString(values[i]);
    t.post();
}

// The current row as "v1|v2|..." of the first n fields (all when n < 0).
inline QString rowText(const db::Table& t, int n = -1) {
    QStringList parts;
    const int count = n < 0 ? int(t.fields().size()) : n;
    for (int i = 0; i < count; ++i)
        parts << t.fields()[i]->asString();
    return parts.join('|');
}

// Every row from first to last (or last to first), n fields each.
inline QStringList walkForward(db::Table& t, int n = -1) {
    QStringList rows;
    for (t.first(); !t.eof(); t.next())
        rows << rowText(t, n);
    return rows;
}
inline QStringList walkBackward(db::Table& t, int n = -1) {
    QStringList rows;
    for (t.last(); !t.bof(); t.prior())
        rows.prepend(rowText(t, n));
    return rows;
}

// Rows of a file read by SQLite directly, each column as SQL quote() gives it, joined by '|'.
inline QStringList rawRows(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    QStringList rows;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db);
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        QStringList cols;
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
        rows << cols.join('|');
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

// Every file of a directory with its bytes, to prove that nothing was written or created.
inline QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(QDir(dir).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files.insert(name, f.readAll());
    }
    return files;
}

// Expects statement to throw exactly E (not a subclass) with exactly message.
#define EXPECT_THROW_MSG(statement, E, text)                                                                           \
    do {                                                                                                               \
        try {                                                                                                          \
            statement;                                                                                                 \
            ADD_FAILURE() << "no exception from " #statement;                                                          \
        } catch (const E& e_) {                                                                                        \
            EXPECT_EQ(e_.message().toStdString(), std::string(text));                                                  \
            EXPECT_TRUE(typeid(e_) == typeid(E)) << "thrown as " << e_.className();                                    \
        }                                                                                                              \
    } while (0)

} // namespace dbtest
