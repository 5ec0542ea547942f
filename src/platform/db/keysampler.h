#pragma once
// KeySampler: where rows stand in a table's key order, estimated at a cost that does not grow with
// the table. SQLite keeps no rank of an index entry, so the sampler reads the rows at row ids
// (SQLite's own row numbers, in the order the rows were written) spread evenly between the file's
// first and last, one from each stretch of ids, and has the engine sort their keys. Private to the
// data layer.

#include "platform/db/sqliteconnection.h"

#include <QList>
#include <QVariantList>

namespace db {

class KeySampler {
public:
    struct Sample {
        qint64 rows = 0;          // estimated number of rows of the table
        QList<QVariantList> keys; // stored keys of the sampled rows, in key order
    };

    // connection: not owned, must outlive the sampler. Statements are prepared on first use.
    explicit KeySampler(SqliteConnection& connection);

    // Reads at most count rows by row id (count >= 2). Exact when the row ids have no gaps and
    // count is at least the number of rows; otherwise each gap of row ids is estimated by the
    // share of sampled ids that found no row. The sample is kept and given again, without a read,
    // while no other connection has committed to the file (SQLite's data_version) and count is
    // the same. Throws EDBEngineError when the file cannot be read.
    Sample sample(int count);
    // Whether key a sorts before key b, as the table's key orders them (both stored keys of the
    // table, compared by the engine).
    bool less(const QVariantList& a, const QVariantList& b);

private:
    Sample takeSample(int count);
    // SQLite's data_version of the file as this connection sees it: it changes when another
    // connection commits.
    qint64 dataVersion();
    sqlite3_stmt* statement(sqlite3_stmt*& kept, const QString& sql);
    QString rowIdName() const;

    SqliteConnection& m_connection;
    sqlite3_stmt* m_bounds = nullptr;
    sqlite3_stmt* m_sample = nullptr;
    sqlite3_stmt* m_less = nullptr;
    sqlite3_stmt* m_version = nullptr;
    Sample m_kept;
    int m_keptCount = 0;
    qint64 m_keptVersion = -1;
};

} // namespace db
