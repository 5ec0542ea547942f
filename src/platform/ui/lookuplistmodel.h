#pragma once
// LookupListModel: the rows of a look-up list's drop-down, read a page at a time through a
// db::LookupCursor. It holds only the pages read so far: the view asks for the next page when it
// scrolls to the end (fetchMore) and the list asks for the previous one when it scrolls to the top
// (fetchBefore), so a table of any size opens at once.

#include "platform/db/lookupcursor.h"

#include <QAbstractTableModel>

namespace ui {

class LookupListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LookupListModel(QObject* parent = nullptr);

    // cursor: not owned, must outlive its use here (nullptr empties the model). columns: how many of
    // each row's texts are shown, the first ones. pageSize: rows read per call.
    void setCursor(const db::LookupCursor* cursor, int columns, int pageSize);
    const db::LookupCursor* cursor() const { return m_cursor; }

    // Each load replaces the rows. loadFrom reads a page before the first row at or after values
    // and a page from it, and returns that row's index (-1 when no row is at or after values).
    void loadFirst();
    void loadLast();
    int loadFrom(const QStringList& values);

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    bool canFetchBefore() const { return m_cursor && !m_atStart; }
    // Prepends up to a page of earlier rows; returns how many.
    int fetchBefore();

    const db::LookupCursor::Row& rowAt(int row) const { return m_rows.at(row); }
    // The index of the row with that bookmark, -1 when it is not loaded.
    int rowOf(const db::Bookmark& bookmark) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void replace(QList<db::LookupCursor::Row> rows, bool atStart, bool atEnd);

    const db::LookupCursor* m_cursor = nullptr;
    int m_columns = 0;
    int m_pageSize = 8;
    QList<db::LookupCursor::Row> m_rows;
    bool m_atStart = true;
    bool m_atEnd = true;
};

} // namespace ui
