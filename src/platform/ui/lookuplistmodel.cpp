#include "platform/ui/lookuplistmodel.h"

#include "platform/ui/guard.h"

#include <algorithm>

namespace ui {

namespace {

// Keys sampled for the estimate of positions: a thumb's pixel of a drop-down's scroll bar stands
// for far more rows than one sampled key does, and sampling stays a few milliseconds at a million.
constexpr int kSampledKeys = 1024;

} // namespace

LookupListModel::LookupListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LookupListModel::setCursor(const db::LookupCursor* cursor, int columns, int pageSize) {
    beginResetModel();
    m_cursor = nullptr;
    m_columns = columns;
    m_pageSize = std::max(1, pageSize);
    m_rows.clear();
    m_atStart = m_atEnd = true;
    m_sample = {};
    m_firstRow = m_tableRows = 0;
    endResetModel();
    if (cursor) {
        m_sample = cursor->sample(kSampledKeys);
        m_tableRows = m_sample.rows;
        m_cursor = cursor;
    }
}

void LookupListModel::replace(QList<db::LookupCursor::Row> rows, bool atStart, bool atEnd, qint64 firstRow) {
    beginResetModel();
    m_rows = std::move(rows);
    m_atStart = atStart;
    m_atEnd = atEnd;
    m_firstRow = firstRow;
    settlePositions();
    endResetModel();
}

// What the rows held show for certain overrides the estimate: at the table's first row the count
// starts at 0, at its last row the table ends; otherwise rows lie before and after those held.
void LookupListModel::settlePositions() {
    m_firstRow = m_atStart ? 0 : std::max<qint64>(m_firstRow, 1);
    const qint64 end = m_firstRow + m_rows.size();
    m_tableRows = m_atEnd ? end : std::max(m_tableRows, end + 1);
}

void LookupListModel::loadFirst() {
    if (!m_cursor)
        return;
    QList<db::LookupCursor::Row> rows = m_cursor->first(m_pageSize);
    const bool atEnd = rows.size() < m_pageSize;
    replace(std::move(rows), true, atEnd, 0);
}

void LookupListModel::loadLast() {
    if (!m_cursor)
        return;
    QList<db::LookupCursor::Row> rows = m_cursor->last(m_pageSize);
    const bool atStart = rows.size() < m_pageSize;
    const qint64 firstRow = m_tableRows - rows.size();
    replace(std::move(rows), atStart, true, firstRow);
}

// rows: a page from the row asked for. Reads the page before it and shows both; position is where
// the row stands in the table, or -1 to estimate it from the sample.
int LookupListModel::loadAround(QList<db::LookupCursor::Row> rows, qint64 position) {
    if (rows.isEmpty()) {
        // Nothing at or after the row asked for: show the end of the table.
        loadLast();
        return -1;
    }
    const bool atEnd = rows.size() < m_pageSize;
    if (position < 0)
        position = m_cursor->rowsBefore(m_sample, rows.first().bookmark);
    QList<db::LookupCursor::Row> before = m_cursor->before(rows.first().bookmark, m_pageSize);
    const bool atStart = before.size() < m_pageSize;
    const int found = int(before.size());
    before.append(std::move(rows));
    replace(std::move(before), atStart, atEnd, position - found);
    return found;
}

int LookupListModel::loadFrom(const QStringList& values) {
    return m_cursor ? loadAround(m_cursor->from(values, m_pageSize), -1) : -1;
}

int LookupListModel::loadNear(const db::Bookmark& row) {
    return m_cursor ? loadAround(m_cursor->atOrAfter(row, m_pageSize), -1) : -1;
}

int LookupListModel::loadAt(qint64 position) {
    if (!m_cursor)
        return -1;
    if (m_sample.keys.isEmpty() || m_sample.rows <= 0) {
        loadFirst();
        return m_rows.isEmpty() ? -1 : 0;
    }
    const qsizetype sampled = m_sample.keys.size();
    const qsizetype at =
        std::clamp<qsizetype>(qsizetype(double(position) * double(sampled) / double(m_sample.rows)), 0, sampled - 1);
    return loadAround(m_cursor->atOrAfter(m_sample.keys.at(at), m_pageSize), std::max<qint64>(position, 0));
}

int LookupListModel::fetchAfter() {
    if (!canFetchAfter())
        return 0;
    QList<db::LookupCursor::Row> rows;
    m_atEnd = true;
    guarded([&] {
        rows = m_rows.isEmpty() ? m_cursor->first(m_pageSize) : m_cursor->after(m_rows.last().bookmark, m_pageSize);
        m_atEnd = rows.size() < m_pageSize;
    });
    const int count = int(rows.size());
    if (count > 0) {
        const int at = int(m_rows.size());
        beginInsertRows(QModelIndex(), at, at + count - 1);
        m_rows.append(std::move(rows));
        endInsertRows();
    }
    settlePositions();
    return count;
}

int LookupListModel::fetchBefore() {
    if (!canFetchBefore())
        return 0;
    QList<db::LookupCursor::Row> rows;
    m_atStart = true;
    guarded([&] {
        rows = m_rows.isEmpty() ? m_cursor->last(m_pageSize) : m_cursor->before(m_rows.first().bookmark, m_pageSize);
        m_atStart = rows.size() < m_pageSize;
    });
    const int count = int(rows.size());
    if (count > 0) {
        beginInsertRows(QModelIndex(), 0, count - 1);
        rows.append(std::move(m_rows));
        m_rows = std::move(rows);
        m_firstRow -= count;
        endInsertRows();
    }
    settlePositions();
    return count;
}

void LookupListModel::keep(int first, int count) {
    const int rows = int(m_rows.size());
    first = std::clamp(first, 0, rows);
    const int end = std::clamp(first + count, first, rows);
    if (end < rows) {
        beginRemoveRows(QModelIndex(), end, rows - 1);
        m_rows.erase(m_rows.begin() + end, m_rows.end());
        m_atEnd = false;
        endRemoveRows();
    }
    if (first > 0) {
        beginRemoveRows(QModelIndex(), 0, first - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + first);
        m_atStart = false;
        m_firstRow += first;
        endRemoveRows();
    }
    settlePositions();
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
