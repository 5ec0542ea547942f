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

private:
    std::unique_ptr<LookupStorage> m_storage;
};

} // namespace db
