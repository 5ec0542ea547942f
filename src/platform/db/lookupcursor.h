#pragma once
// LookupCursor: a second, read-only cursor over an open table's file, for look-up lists. It reads
// the rows it is asked for, in key order, by key position, without moving the table's own cursor
// and without holding a lock between calls. Ranges of the table are not applied.

#include "platform/db/table.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace db {

class LookupStorage;

class LookupCursor {
public:
    struct Row {
        Bookmark bookmark; // Table::gotoBookmark moves the table to this row
        QStringList texts; // displayText of the requested fields, in their order
    };

    // Opens its own read-only connection to table's file; table must be open. fields: names of
    // the fields to show. Throws EDBEngineError when the file cannot be read, EDatabaseError for
    // an unknown field.
    LookupCursor(const Table& table, const QStringList& fields);
    ~LookupCursor();

    QList<Row> first(int n) const;                       // the first n rows
    QList<Row> last(int n) const;                        // the last n rows, in key order
    QList<Row> after(const Bookmark& row, int n) const;  // up to n rows following row
    QList<Row> before(const Bookmark& row, int n) const; // up to n rows preceding row, in key order
    // Up to n rows from the first whose leading key fields are at or after values (converted as
    // key writes would convert them); for typing to search.
    QList<Row> from(const QStringList& values, int n) const;
    // Up to n rows from row on: row itself when it is still there, else the rows after its key.
    QList<Row> atOrAfter(const Bookmark& row, int n) const;

    // Where rows stand in key order, for a scroll bar over the whole table: keys sampled from
    // rows spread evenly over the file, in key order; keys[i] stands at about row
    // i * rows / keys.size(). Exact while the rows were written in key order and none was deleted,
    // an estimate otherwise; it reads at most count rows (count >= 2) whatever the table's size.
    struct Sample {
        qint64 rows = 0;      // estimated number of rows
        QList<Bookmark> keys; // in key order; empty for an empty table
    };
    Sample sample(int count) const;
    // Estimated number of rows before row, from its place among sample's keys.
    qint64 rowsBefore(const Sample& sample, const Bookmark& row) const;

private:
    std::unique_ptr<LookupStorage> m_storage;
};

} // namespace db
