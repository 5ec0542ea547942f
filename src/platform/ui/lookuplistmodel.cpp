/*
 * Holds one unbroken run of table rows that grows at both ends. A load method replaces the run,
 * after which fetchMore reads on from the last row's bookmark and fetchBefore reads back from the
 * first one's. m_atStart and m_atEnd record which end of the table has been reached and stop
 * further reads there. setCursor must come first, since the loads do nothing without a cursor.
 */
#include "platform/ui/lookuplistmodel.h"

#include "platform/ui/guard.h"

namespace ui {

LookupListModel::LookupListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LookupListModel::setCursor(const db::LookupCursor* cursor, int columns, int pageSize) {
    beginResetModel();
    m_cursor = cursor;
    m_columns = columns;
    m_pageSize = std::max(1, pageSize);
    m_rows.clear();
    // Both ends count as reached until a load says otherwise, so the view cannot fetch rows before
    // loadFirst, loadLast or loadFrom has chosen where to begin.
    m_atStart = m_atEnd = true;
    endResetModel();
}

void LookupListModel::replace(QList<db::LookupCursor::Row> rows, bool atStart, bool atEnd) {
    beginResetModel();
    m_rows = std::move(rows);
    m_atStart = atStart;
    m_atEnd = atEnd;
    endResetModel();
}

void LookupListModel::loadFirst() {
    if (!m_cursor)
        return;
    QList<db::LookupCursor::Row> rows = m_cursor->first(m_pageSize);
    // A short page means the end was reached. With pages of 8 and a table of 16 rows the second
    // page is still full, so it takes a third, empty read to set the flag.
    const bool atEnd = rows.size() < m_pageSize;
    replace(std::move(rows), true, atEnd);
}

void LookupListModel::loadLast() {
    if (!m_cursor)
        return;
    QList<db::LookupCursor::Row> rows = m_cursor->last(m_pageSize);
    const bool atStart = rows.size() < m_pageSize;
    replace(std::move(rows), atStart, true);
}

int LookupListModel::loadFrom(const QStringList& values) {
    if (!m_cursor)
        return -1;
    QList<db::LookupCursor::Row> rows = m_cursor->from(values, m_pageSize);
    const bool atEnd = rows.size() < m_pageSize;
    if (rows.isEmpty()) {
        // Nothing at or after the values: show the end of the table.
        loadLast();
        return -1;
    }
    // The earlier page gives the found row some context above it. With pages of 8 and only 3 rows
    // before it, found is 3 and atStart is true; with 8 or more before it, found is 8 and earlier
    // rows can still be fetched.
    QList<db::LookupCursor::Row> before = m_cursor->before(rows.first().bookmark, m_pageSize);
    const bool atStart = before.size() < m_pageSize;
    const int found = int(before.size());
    before.append(std::move(rows));
    replace(std::move(before), atStart, atEnd);
    return found;
}

bool LookupListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_cursor && !m_atEnd;
}

void LookupListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    QList<db::LookupCursor::Row> rows;
    // Called from the view's event handling: a failing read shows the error box and ends the list.
    m_atEnd = true;
    guarded([&] {
        rows = m_rows.isEmpty() ? m_cursor->first(m_pageSize) : m_cursor->after(m_rows.last().bookmark, m_pageSize);
        m_atEnd = rows.size() < m_pageSize;
    });
    if (rows.isEmpty())
        return;
    const int at = int(m_rows.size());
    // The range is inclusive: 8 rows held and 5 read announce rows 8 to 12. The read is finished
    // by now, so a failure cannot leave an insertion half announced.
    beginInsertRows(QModelIndex(), at, at + int(rows.size()) - 1);
    m_rows.append(std::move(rows));
    endInsertRows();
}

int LookupListModel::fetchBefore() {
    if (!canFetchBefore())
        return 0;
    QList<db::LookupCursor::Row> rows;
    // Set before the read so that a failure leaves it true; a caller looping on canFetchBefore
    // then stops instead of repeating the failing read.
    m_atStart = true;
    guarded([&] {
        rows = m_rows.isEmpty() ? m_cursor->last(m_pageSize) : m_cursor->before(m_rows.first().bookmark, m_pageSize);
        m_atStart = rows.size() < m_pageSize;
    });
    if (rows.isEmpty())
        return 0;
    const int count = int(rows.size());
    beginInsertRows(QModelIndex(), 0, count - 1);
    // The held rows go behind the new ones, so each old index grows by count. Callers that keep a
    // row number must add the returned value.
    rows.append(std::move(m_rows));
    m_rows = std::move(rows);
    endInsertRows();
    return count;
}

int LookupListModel::rowOf(const db::Bookmark& bookmark) const {
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).bookmark == bookmark)
            return i;
    }
    return -1;
}

int LookupListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int LookupListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

QVariant LookupListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const QStringList& texts = m_rows.at(index.row()).texts;
    // A row may carry more texts than m_columns, such as the value field; the view does not ask
    // for those.
    return index.column() < texts.size() ? QVariant(texts.at(index.column())) : QVariant();
}

} // namespace ui
