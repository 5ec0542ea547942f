#pragma once
// The SQL side of a table: keyset navigation over the primary key and writes in one transaction
// each. Rows and keys are lists of stored values (storedvalue.h). Private to the data layer.
//
// Every read is one indexed query, LIMIT n, with row values compared to the key
// ((k1,k2,k3) > (?,?,?) ORDER BY k1,k2,k3): no OFFSET, no whole-table load. Statements are
// prepared once and reset as soon as their rows are read, so no lock outlives a call.
// A range is a list of values for the leading key columns that every row read must equal. Within a
// range a step compares only the key columns after the range's own (k1 = ? AND (k2,k3) > (?,?)),
// which SQLite plans as one index seek; the whole key compared after an equality would make it
// scan the range.
// Every read checks that its rows come in strict key order and, for a step, beyond the key it
// started from: a damaged index could otherwise return the same row to every step. Such a file
// raises EDBEngineError "Table file is damaged: <file> (its key index is out of order)".

#include "platform/db/sqliteconnection.h"

#include <QHash>
#include <QList>
#include <QVariantList>
#include <vector>

namespace db {

class TableStorage {
public:
    using Row = QVariantList;

    // Throws EDBEngineError as SqliteConnection does.
    TableStorage(const QString& path, bool readOnly);

    const SqliteConnection& connection() const { return m_connection; }
    SqliteConnection& connection() { return m_connection; }
    // Throws EDBEngineError when a write could not succeed (see SqliteConnection::checkWritable).
    // A pass is kept until a write fails, so that editing row after row asks the system once; a
    // file or folder that becomes unwritable later is named by the failing write itself.
    void checkWritable() const;
    // The columns (indices into connection().columns()) that rows hold, in that order. Writes need
    // every column; key columns must be among them. Call before any read or write.
    void setSelect(const QList<int>& columns);
    // The key of a row read with the current select list.
    QVariantList keyOf(const Row& row) const;

    // Pages of rows in stored form.
    QList<Row> first(const QVariantList& range, int limit);
    QList<Row> last(const QVariantList& range, int limit); // in key order
    QList<Row> after(const QVariantList& range, const QVariantList& key, int limit);
    QList<Row> before(const QVariantList& range, const QVariantList& key, int limit); // in key order
    // Rows whose leading key columns are at or after prefix.
    QList<Row> from(const QVariantList& prefix, int limit);

    // Single rows for a cursor: the row's values as the record buffer holds them (storedvalue.h),
    // each read once from the engine, into *values, and its stored key into *key; both keep their
    // storage from one read to the next. False, and both untouched, when there is no such row.
    // The key given may be *key itself.
    bool first(const QVariantList& range, QVariantList* values, QVariantList* key);
    bool last(const QVariantList& range, QVariantList* values, QVariantList* key);
    bool after(const QVariantList& range, const QVariantList& from, QVariantList* values, QVariantList* key);
    bool before(const QVariantList& range, const QVariantList& from, QVariantList* values, QVariantList* key);
    // The first row whose leading key columns equal prefix.
    bool find(const QVariantList& range, const QVariantList& prefix, QVariantList* values, QVariantList* key);
    // The row with exactly this key.
    bool seek(const QVariantList& range, const QVariantList& exact, QVariantList* values, QVariantList* key);

    // Each in one transaction; on failure nothing is written and an exception is thrown:
    // EDBEngineError "Key violation: <file> already holds <key values>" when another row has the
    // same key, EDatabaseError "Record not found in <file>" when the row is gone.
    void insert(const Row& row);
    void update(const QVariantList& key, const Row& row);
    void remove(const QVariantList& key);

private:
    enum Op {
        First,
        Last,
        After,
        Before,
        AfterInRange,
        BeforeInRange,
        From,
        Find,
        Seek,
        Insert,
        Update,
        UpdateValues,
        Delete
    };
    enum Control { Begin, Commit, Rollback };
    // The statement of a step from key, its parameters bound; nullptr when no row can follow (the
    // range covers the whole key).
    sqlite3_stmt* neighbour(bool forward, const QVariantList& range, const QVariantList& key, bool one);
    // A read's statement ends in LIMIT ? (pages, the limit bound by read) or, for single-row reads
    // (one), in LIMIT 1.
    sqlite3_stmt* statement(Op op, int rangeCount, int prefixCount, bool one = false);
    QByteArray sql(Op op, int rangeCount, int prefixCount, bool one) const;
    // Binds values to the parameters from + 1 on; returns the last parameter bound. Text is bound
    // from buffers of the storage's own, kept until the parameter is bound again; the values must
    // stay unchanged until the statement has been reset.
    int bind(sqlite3_stmt* s, int from, const QVariantList& values);
    // A whole row, each value as its column takes it (SqliteConnection::bind, bindValue).
    int bindRow(sqlite3_stmt* s, int from, const Row& row);
    void bind(sqlite3_stmt* s, int index, const QVariant& value);
    // The rows of s in key order; from: the key a step starts from, which every row must lie beyond
    // (after it, or before it when reverse). EDBEngineError "Table file is damaged" otherwise.
    QList<Row> read(sqlite3_stmt* s, int limit, bool reverse, const QVariantList* from = nullptr);
    // The one row of s, checked against from as read checks it, into *values and *key.
    bool readRow(sqlite3_stmt* s, bool forward, const QVariantList* from, QVariantList* values, QVariantList* key);
    void checkOrder(const QList<Row>& rows, const QVariantList* from, bool forward) const;
    // The key a write names in a key violation: given, or that of the row written, taken from the
    // row only when the message needs it.
    struct WriteKey {
        const QVariantList* key;
        const Row* row;
    };
    void transaction(sqlite3_stmt* s, bool mustChange, WriteKey key);
    // Runs BEGIN IMMEDIATE, COMMIT or ROLLBACK, each prepared once; the engine's result code.
    int control(Control c);
    [[noreturn]] void writeFailed(int rc, WriteKey key);

    SqliteConnection m_connection;
    QList<int> m_select;
    QList<int> m_keyInSelect; // positions of the key columns in a row, in key order
    // For each position of a row: its column's type and its place in the key, or -1.
    struct Position {
        FieldType type;
        int keyPosition;
    };
    std::vector<Position> m_positions;
    QString m_columnList;
    QHash<int, sqlite3_stmt*> m_statements;
    sqlite3_stmt* m_control[3] = {};
    mutable bool m_writable = false;          // checkWritable passed and no write has failed since
    std::vector<QByteArray> m_textParameters; // UTF-8 of the text bound to parameter i + 1
    QVariantList m_rowKey;                    // the key of the row being read
};

} // namespace db
