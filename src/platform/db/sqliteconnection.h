#pragma once
// One SQLite connection to one table file, opened writable or strictly read-only, with the schema
// of its table read and checked. Private to the data layer.

#include "platform/db/field.h"
#include "platform/db/messages.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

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
    // file when it is unreadable, not a table file, or its table has no key; a failed open keeps no
    // statement, connection or file descriptor.
    SqliteConnection(const QString& path, bool readOnly);
    // Each connection's page cache, in KiB: the same for every file, so that memory does not grow
    // with the table. SQLite takes the pages as they are read, so a small file uses less.
    static constexpr int kPageCacheKiB = 32 * 1024;
    ~SqliteConnection(); // finalizes the statements, then closes the connection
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
    sqlite3* handle() const { return m_db.get(); }

    // Engine calls (through the fault-injection counter in the tests' build). step returns the SQLite
    // result code.
    static int step(sqlite3_stmt* statement);
    int exec(const char* sql);

    // A value in stored form, as a key column takes it: a memo as a blob, so that a key's storage
    // class never depends on its text.
    static void bind(sqlite3_stmt* statement, int index, const QVariant& stored);
    // The same for a column outside the key: a memo as text unless storedvalue::memoAsBlob says a blob.
    static void bindValue(sqlite3_stmt* statement, int index, const QVariant& stored);
    // The stored form (see storedvalue.h) of a result column read as a column of type.
    static QVariant column(sqlite3_stmt* statement, int index, FieldType type);
    // As column, into *stored, decoding text into the text that *stored holds when it holds one.
    static void readColumn(sqlite3_stmt* statement, int index, FieldType type, QVariant* stored);
    // The buffer form (storedvalue.h) of the same column into *value, as storedvalue::fromStored of
    // column gives it, with text and memos decoded straight from the engine's bytes, into the text
    // that *value holds when it holds one.
    static void readValue(sqlite3_stmt* statement, int index, FieldType type, QVariant* value);

    // Refuses a write that could not succeed, naming the file when it cannot be written and the
    // folder when the rollback journal cannot be created in it: EDBEngineError
    // "Cannot write table: <file> (...)". A writable file in a writable folder passes.
    void checkWritable() const;

    // Raises message (CannotOpen, CannotRead, CannotWrite) for the file with the engine's text of rc.
    [[noreturn]] void fail(msg::Message message, int rc) const;

    static QString quoted(const QString& identifier);

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    void checkFile(bool readOnly);
    void readSchema();

    QString m_path;
    QString m_folder;        // the file's folder, for checkWritable
    QByteArray m_folderName; // the same, as the system names it
    QString m_tableName;
    QList<Column> m_columns;
    QList<int> m_keyColumns;
    // Declared before the statements, so that they are finalized first, also when the constructor
    // throws: a connection with live statements does not close.
    std::unique_ptr<sqlite3, Close> m_db;
    std::vector<std::unique_ptr<sqlite3_stmt, Finalize>> m_statements;
};

} // namespace db
