#pragma once
// LookupListModel: the rows of a look-up list's drop-down, read a page at a time through a
// db::LookupCursor. It holds a bounded window of neighbouring rows: the list reads the page after
// or before them as it scrolls past either end and drops the rows farthest from what it shows
// (keep), reading them again by key when the user comes back, so a table of any size opens at
// once and scrolling far costs no memory. It also knows about where in the table its rows stand
// (firstRow, tableRows), estimated from a sample of keys taken when the cursor is set, so that a
// scroll bar can stand for the whole table; moves from row to row are counted exactly.

#include "platform/db/lookupcursor.h"

#include <QAbstractTableModel>

namespace ui {

class LookupListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LookupListModel(QObject* parent = nullptr);

    // cursor: not owned, must outlive its use here (nullptr empties the model). columns: how many of
    // each row's texts are shown, the first ones. pageSize: rows read per call. A cursor's table is
    // sampled for the estimate of positions (a bounded number of reads; EDBEngineError on failure).
    void setCursor(const db::LookupCursor* cursor, int columns, int pageSize);
    const db::LookupCursor* cursor() const { return m_cursor; }

    // Each load replaces the rows and returns the index of the row it was asked for (-1: none).
    // loadFrom reads a page before the first row at or after values and a page from it; when no row
    // is at or after values, it shows the end of the table. loadNear does the same for the row with
    // that key (or the next one, when another writer deleted it). loadAt reads the rows at about
    // position (0 to tableRows() - 1) in key order and counts them from position.
    void loadFirst();
    void loadLast();
    int loadFrom(const QStringList& values);
    int loadNear(const db::Bookmark& row);
    int loadAt(qint64 position);

    bool canFetchBefore() const { return m_cursor && !m_atStart; }
    bool canFetchAfter() const { return m_cursor && !m_atEnd; }
    // Each adds up to a page of rows at its end and returns how many. Called from the view's event
    // handling: a failing read shows the error box and ends the rows on that side.
    int fetchBefore();
    int fetchAfter();
    // Drops every row outside count rows from first.
    void keep(int first, int count);
    // The most rows the list keeps: four pages.
    int maxRows() const { return 4 * m_pageSize; }

    // Estimated position in the table (0-based, in key order) of the first row held, and the
    // estimated number of rows of the table; exact at the table's first and last rows.
    qint64 firstRow() const { return m_firstRow; }
    qint64 tableRows() const { return m_tableRows; }

    const db::LookupCursor::Row& rowAt(int row) const { return m_rows.at(row); }
    // The index of the row with that bookmark, -1 when it is not held.
    int rowOf(const db::Bookmark& bookmark) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void replace(QList<db::LookupCursor::Row> rows, bool atStart, bool atEnd, qint64 firstRow);
    int loadAround(QList<db::LookupCursor::Row> rows, qint64 position);
    void settlePositions();

    const db::LookupCursor* m_cursor = nullptr;
    int m_columns = 0;
    int m_pageSize = 8;
    QList<db::LookupCursor::Row> m_rows;
    bool m_atStart = true;
    bool m_atEnd = true;
    db::LookupCursor::Sample m_sample;
    qint64 m_firstRow = 0;
    qint64 m_tableRows = 0;
};

} // namespace ui
