#pragma once
// One SQLite connection to one table file, opened writable or strictly read-only, with the schema
// of its table read and checked. Private to the data layer.

#include "platform/db/field.h"

#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqliteConnection {
public:
    struct Column {
        FieldDef def;
        int keyPosition = -1; // 0-based position in the primary key, -1 when not a key column
    };

    // Opens path and reads its table's schema. Read-only opens the file with SQLITE_OPEN_READONLY
    // and query_only, so no byte is written and no file is created. Throws EDBEngineError naming the
    // file when it is unreadable, not a table file, or its table has no key.
    SqliteConnection(const QString& path, bool readOnly);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    const QString& path() const { return m_path; }
    // Name of the SQL table, as the file's schema spells it.
    const QString& tableName() const { return m_tableName; }
    const QList<Column>& columns() const { return m_columns; }
    // Column indices of the key, in key order.
    const QList<int>& keyColumns() const { return m_keyColumns; }
    int columnIndex(const QString& name) const; // -1 when none; names compare as SQL does (no case)

    // A statement prepared once and kept for the connection's lifetime.
    sqlite3_stmt* prepare(const QByteArray& sql);
    sqlite3* handle() const { return m_db; }

    // Engine calls (through the fault-injection counter in the tests' build). step returns the SQLite
    // result code.
    static int step(sqlite3_stmt* statement);
    int exec(const char* sql);

    static void bind(sqlite3_stmt* statement, int index, const QVariant& stored);
    // The stored form (see storedvalue.h) of a result column read as a column of type.
    static QVariant column(sqlite3_stmt* statement, int index, FieldType type);

    // EDBEngineError "<what>: <file> (<engine message>)".
    [[noreturn]] void fail(const char* what, int rc) const;

    static QString quoted(const QString& identifier);

private:
    void checkFile(bool readOnly);
    void readSchema();

    QString m_path;
    QString m_tableName;
    QList<Column> m_columns;
    QList<int> m_keyColumns;
    sqlite3* m_db = nullptr;
    QList<sqlite3_stmt*> m_statements;
};

} // namespace db
