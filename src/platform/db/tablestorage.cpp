/*
 * Turns cursor moves, searches and row changes into SQL on one SQLite table. A position is a key,
 * not a row number: a step asks for the rows above or below a key, in key order. setSelect() must
 * come before any other read or write, as it fixes the order of values in rows and parameters.
 * Each shape of statement is prepared once and kept; single-row reads fill the caller's buffers,
 * list reads return stored rows. Changes run one at a time through transaction(), and failed ones
 * end in writeFailed().
 */
#include "platform/db/tablestorage.h"

#include "platform/db/messages.h"
#include "platform/db/storedvalue.h"
#include "platform/db/textcodec.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

// Resets the statement on every way out, an exception included. A statement left in mid-read would
// keep its read lock on the file.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

} // namespace

TableStorage::TableStorage(const QString& path, bool readOnly) : m_connection(path, readOnly) {}

void TableStorage::checkWritable() const {
    // A success is remembered, so repeated edits do not test the file again; writeFailed()
    // withdraws it after an error.
    if (m_writable)
        return;
    m_connection.checkWritable();
    m_writable = true;
}

void TableStorage::setSelect(const QList<int>& columns) {
    m_select = columns;
    m_positions.clear();
    for (int c : columns)
        m_positions.push_back({m_connection.columns()[c].def.type, -1});
    m_keyInSelect.clear();
    for (int key : m_connection.keyColumns()) {
        // Links both directions between row and key. With the key columns {2, 0} and the selection
        // {1, 2, 0}, m_keyInSelect becomes {1, 2}, and the key positions of the three selected
        // columns become -1, 0 and 1.
        const qsizetype at = columns.indexOf(key);
        Q_ASSERT(at >= 0);
        m_positions[size_t(at)].keyPosition = int(m_keyInSelect.size());
        m_keyInSelect.append(int(at));
    }
    QStringList names;
    for (int c : columns)
        names << SqliteConnection::quoted(m_connection.columns()[c].def.name);
    m_columnList = names.join(QLatin1Char(','));
    m_statements.clear(); // the old ones stay owned by the connection
}

QVariantList TableStorage::keyOf(const Row& row) const {
    QVariantList key;
    for (int at : m_keyInSelect)
        key.append(row[at]);
    return key;
}

// Parameters: the range values ?1..?R, then the key or prefix values, then the limit.
QByteArray TableStorage::sql(Op op, int rangeCount, int prefixCount, bool one) const {
    const auto& cols = m_connection.columns();
    const auto& keys = m_connection.keyColumns();
    const QString table = SqliteConnection::quoted(m_connection.tableName());
    auto keyName = [&](int i) { return SqliteConnection::quoted(cols[keys[i]].def.name); };
    // Numbers are given out in the order the conditions are added, so callers must bind in that
    // order. For key A, B, C, one range value and AfterInRange the query is: A = ?1 AND (B,C) >
    // (?2,?3) ORDER BY A,B,C LIMIT ?4.
    int param = 0;
    QStringList where;
    for (int i = 0; i < rangeCount; ++i)
        where << QStringLiteral("%1 = ?%2").arg(keyName(i)).arg(++param);
    auto equalKeys = [&](int n) {
        for (int i = 0; i < n; ++i)
            where << QStringLiteral("%1 = ?%2").arg(keyName(i)).arg(++param);
    };
    // Compares the columns as one row value, the first difference deciding, which is also how
    // ORDER BY sorts: (1,9) comes before (2,0).
    auto compareKeys = [&](int n, const char* op, int from = 0) {
        QStringList l, r;
        for (int i = from; i < n; ++i) {
            l << keyName(i);
            r << QStringLiteral("?%1").arg(++param);
        }
        where << QStringLiteral("(%1) %2 (%3)")
                     .arg(l.join(QLatin1Char(',')), QLatin1String(op), r.join(QLatin1Char(',')));
    };
    QStringList ascending, descending;
    for (int i = 0; i < keys.size(); ++i) {
        ascending << keyName(i);
        descending << keyName(i) + QStringLiteral(" DESC");
    }
    const int nkeys = int(keys.size());
    bool desc = false;
    switch (op) {
    case First:
        break;
    case Last:
        // Sorted downwards, so that the limit takes rows from the end of the range.
        desc = true;
        break;
    case After:
        compareKeys(nkeys, ">");
        break;
    case Before:
        compareKeys(nkeys, "<");
        desc = true;
        break;
    case AfterInRange:
        compareKeys(nkeys, ">", rangeCount);
        break;
    case BeforeInRange:
        compareKeys(nkeys, "<", rangeCount);
        desc = true;
        break;
    case From:
        compareKeys(prefixCount, ">=");
        break;
    case Find:
        equalKeys(prefixCount);
        break;
    case Seek:
        // The range conditions stay in force beside the full key, so a row outside the range is
        // not found.
        equalKeys(nkeys);
        break;
    case Insert: {
        QStringList params;
        for (int i = 0; i < m_select.size(); ++i)
            params << QStringLiteral("?%1").arg(i + 1);
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, m_columnList, params.join(QLatin1Char(',')))
            .toUtf8();
    }
    case Update: {
        QStringList sets;
        for (int i = 0; i < m_select.size(); ++i)
            sets << QStringLiteral("%1 = ?%2").arg(SqliteConnection::quoted(cols[m_select[i]].def.name)).arg(++param);
        equalKeys(nkeys);
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(table, sets.join(QLatin1Char(',')), where.join(QStringLiteral(" AND ")))
            .toUtf8();
    }
    case UpdateValues: {
        // As Update, but the key columns are left alone (their parameters stay unused): assigning
        // a key column, even its own value, rewrites the key's index entry, one more page per post.
        QStringList sets;
        for (int i = 0; i < m_select.size(); ++i) {
            // Counts key columns too, so that bindRow() can number its values alike for both
            // updates. With columns A, B, C and key A the result is SET B = ?2, C = ?3 WHERE A =
            // ?4.
            ++param;
            if (!m_keyInSelect.contains(i))
                sets << QStringLiteral("%1 = ?%2").arg(SqliteConnection::quoted(cols[m_select[i]].def.name)).arg(param);
        }
        equalKeys(nkeys);
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(table, sets.join(QLatin1Char(',')), where.join(QStringLiteral(" AND ")))
            .toUtf8();
    }
    case Delete:
        equalKeys(nkeys);
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.join(QStringLiteral(" AND "))).toUtf8();
    }
    QString s = QStringLiteral("SELECT %1 FROM %2").arg(m_columnList, table);
    if (!where.isEmpty())
        s += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    s += QStringLiteral(" ORDER BY ") + (desc ? descending : ascending).join(QLatin1Char(','));
    // The limit takes the highest number, which is how read() finds it without knowing how many
    // values come before.
    s += one ? QStringLiteral(" LIMIT 1") : QStringLiteral(" LIMIT ?%1").arg(++param);
    return s.toUtf8();
}

sqlite3_stmt* TableStorage::statement(Op op, int rangeCount, int prefixCount, bool one) {
    // Packs the shape into one number: a range of 1 and a prefix of 2 give 0x0102 in the low 16
    // bits. Shapes stay distinct as long as both counts are below 256.
    const int id = (int(one) << 24) | (op << 16) | (rangeCount << 8) | prefixCount;
    auto it = m_statements.constFind(id);
    if (it != m_statements.constEnd())
        return *it;
    sqlite3_stmt* s = m_connection.prepare(sql(op, rangeCount, prefixCount, one));
    if (!s)
        m_connection.fail(msg::Message::CannotRead, sqlite3_extended_errcode(m_connection.handle()));
    m_statements.insert(id, s);
    return s;
}

// from is the number of parameters already bound, and the result is the new number, so calls can
// be chained: one range value returns 1, and a key of two then takes ?2 and ?3.
int TableStorage::bind(sqlite3_stmt* s, int from, const QVariantList& values) {
    for (const QVariant& v : values)
        bind(s, ++from, v);
    return from;
}

int TableStorage::bindRow(sqlite3_stmt* s, int from, const Row& row) {
    for (qsizetype i = 0; i < row.size(); ++i) {
        // Byte arrays outside the key take a path of their own. Key values go through the same
        // bind() as those of a search, so a key is bound alike when written and when looked up.
        if (row[i].typeId() == QMetaType::QByteArray && m_positions[size_t(i)].keyPosition < 0)
            SqliteConnection::bindValue(s, ++from, row[i]);
        else
            bind(s, ++from, row[i]);
    }
    return from;
}

// Text goes to the engine as UTF-8 from a buffer that is reused for its parameter, so that neither
// the encoding nor SQLite copies or allocates once the buffer is large enough.
void TableStorage::bind(sqlite3_stmt* s, int index, const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        SqliteConnection::bind(s, index, value);
        return;
    }
    if (m_textParameters.size() < size_t(index))
        m_textParameters.resize(size_t(index));
    // One buffer per parameter number, shared by all statements. SQLITE_STATIC makes the engine
    // read it when the statement runs, so a statement must run before another one with text is
    // bound.
    QByteArray& utf8 = m_textParameters[size_t(index) - 1];
    textcodec::encode(*static_cast<const QString*>(value.constData()), &utf8);
    // A non-null pointer: the empty text, not NULL.
    sqlite3_bind_text64(s, index, utf8.isEmpty() ? "" : utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_STATIC,
                        SQLITE_UTF8);
}

QList<TableStorage::Row> TableStorage::read(sqlite3_stmt* s, int limit, bool reverse, const QVariantList* from) {
    QList<Row> rows;
    {
        ResetOnExit reset{s};
        sqlite3_bind_int(s, sqlite3_bind_parameter_count(s), limit);
        const auto& cols = m_connection.columns();
        // No step after the limit'th row: the reset ends the statement just as a last step would.
        int rc = SQLITE_DONE;
        while (rows.size() < limit) {
            rc = SqliteConnection::step(s);
            if (rc != SQLITE_ROW)
                break;
            Row row;
            row.reserve(m_select.size());
            for (int i = 0; i < m_select.size(); ++i)
                row.append(SqliteConnection::column(s, i, cols[m_select[i]].def.type));
            rows.append(std::move(row));
        }
        // SQLITE_ROW is a success here: the loop stopped at the limit with more rows possibly
        // waiting.
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            m_connection.fail(msg::Message::CannotRead, rc);
    }
    // Backward queries deliver descending keys; 9, 8, 7 is turned into 7, 8, 9, so callers get
    // ascending rows either way.
    if (reverse)
        std::reverse(rows.begin(), rows.end());
    checkOrder(rows, from, !reverse);
    return rows;
}

// Returns false without touching values or key when there is no row, which lets a cursor keep its
// row at the end. A null statement is neighbour()'s way of saying the same.
bool TableStorage::readRow(sqlite3_stmt* s, bool forward, const QVariantList* from, QVariantList* values,
                           QVariantList* key) {
    if (!s)
        return false;
    ResetOnExit reset{s};
    const int rc = SqliteConnection::step(s);
    if (rc == SQLITE_DONE)
        return false;
    if (rc != SQLITE_ROW)
        m_connection.fail(msg::Message::CannotRead, rc);
    const Position* const positions = m_positions.data();
    // The key is read into a buffer of its own first, because from and key may be the same list
    // and from is still needed for the comparison.
    m_rowKey.resize(m_keyInSelect.size());
    QVariant* const rowKey = m_rowKey.data();
    for (qsizetype k = 0; k < m_keyInSelect.size(); ++k) {
        const int at = m_keyInSelect[k];
        SqliteConnection::readColumn(s, at, positions[at].type, &rowKey[k]);
    }
    if (from &&
        !(forward ? storedvalue::compareKeys(*from, m_rowKey) < 0 : storedvalue::compareKeys(m_rowKey, *from) < 0))
        msg::raise(msg::Message::Damaged, {m_connection.path()});
    // Key columns take their value from the stored key just read (a text that is not empty is its
    // own value); the others straight from the row.
    const qsizetype count = qsizetype(m_positions.size());
    values->resize(count);
    QVariant* const out = values->data();
    for (qsizetype i = 0; i < count; ++i) {
        const FieldType type = positions[i].type;
        const int k = positions[i].keyPosition;
        if (k < 0)
            SqliteConnection::readValue(s, int(i), type, &out[i]);
        else if (type == FieldType::Text && rowKey[k].typeId() == QMetaType::QString &&
                 !static_cast<const QString*>(rowKey[k].constData())->isEmpty())
            out[i] = rowKey[k];
        else
            out[i] = storedvalue::fromStored(type, rowKey[k]);
    }
    // Last use of both lists: the caller gets the new key, and the old one's memory is kept for
    // the next read.
    key->swap(m_rowKey);
    return true;
}

// A damaged index can hand back a row at or behind the one a step started from (a walk would then
// never end) or rows out of order; the file is reported as damaged instead.
void TableStorage::checkOrder(const QList<Row>& rows, const QVariantList* from, bool forward) const {
    if (rows.isEmpty())
        return;
    // The comparison is strict, so a repeated key counts as damage as well. Going backward the
    // rows are already ascending, so the last one is held against the start: before key 10, the
    // rows 7, 8, 9 must satisfy 7 < 8 < 9 < 10.
    bool inOrder = true;
    QVariantList previous = keyOf(rows.front());
    if (from && forward)
        inOrder = storedvalue::compareKeys(*from, previous) < 0;
    for (qsizetype i = 1; inOrder && i < rows.size(); ++i) {
        QVariantList key = keyOf(rows[i]);
        inOrder = storedvalue::compareKeys(previous, key) < 0;
        previous = std::move(key);
    }
    if (inOrder && from && !forward)
        inOrder = storedvalue::compareKeys(previous, *from) < 0;
    if (!inOrder)
        msg::raise(msg::Message::Damaged, {m_connection.path()});
}

QList<TableStorage::Row> TableStorage::first(const QVariantList& range, int limit) {
    sqlite3_stmt* s = statement(First, int(range.size()), 0);
    bind(s, 0, range);
    return read(s, limit, false);
}

QList<TableStorage::Row> TableStorage::last(const QVariantList& range, int limit) {
    sqlite3_stmt* s = statement(Last, int(range.size()), 0);
    bind(s, 0, range);
    return read(s, limit, true);
}

QList<TableStorage::Row> TableStorage::after(const QVariantList& range, const QVariantList& key, int limit) {
    sqlite3_stmt* s = neighbour(true, range, key, false);
    return s ? read(s, limit, false, &key) : QList<Row>();
}

QList<TableStorage::Row> TableStorage::before(const QVariantList& range, const QVariantList& key, int limit) {
    sqlite3_stmt* s = neighbour(false, range, key, false);
    return s ? read(s, limit, true, &key) : QList<Row>();
}

sqlite3_stmt* TableStorage::neighbour(bool forward, const QVariantList& range, const QVariantList& key, bool one) {
    const int r = int(range.size());
    Q_ASSERT(key.size() == m_keyInSelect.size());
    // A range that fixes the whole key holds one row at most, so that row has no neighbour and
    // null is returned.
    if (r > 0 && std::equal(range.begin(), range.end(), key.begin())) {
        // The usual case: the row lies within the range, so only the rest of its key decides.
        if (r == key.size())
            return nullptr;
        sqlite3_stmt* s = statement(forward ? AfterInRange : BeforeInRange, r, 0, one);
        int at = bind(s, 0, range);
        for (qsizetype i = r; i < key.size(); ++i)
            bind(s, ++at, key[i]);
        return s;
    }
    // No range, or a row outside it (a row just posted with another key): compare the whole key.
    sqlite3_stmt* s = statement(forward ? After : Before, r, 0, one);
    // With the range {7} and a row posted as {9, 1}, the conditions are A = 7 and (A,B) against
    // (9,1): nothing follows, and the row before it is the last one of the range.
    bind(s, bind(s, 0, range), key);
    return s;
}

QList<TableStorage::Row> TableStorage::from(const QVariantList& prefix, int limit) {
    // A comparison without columns would not be valid SQL, and no prefix means starting at the
    // first row.
    if (prefix.isEmpty())
        return first({}, limit);
    sqlite3_stmt* s = statement(From, 0, int(prefix.size()));
    bind(s, 0, prefix);
    return read(s, limit, false);
}

bool TableStorage::first(const QVariantList& range, QVariantList* values, QVariantList* key) {
    sqlite3_stmt* s = statement(First, int(range.size()), 0, true);
    bind(s, 0, range);
    return readRow(s, true, nullptr, values, key);
}

bool TableStorage::last(const QVariantList& range, QVariantList* values, QVariantList* key) {
    sqlite3_stmt* s = statement(Last, int(range.size()), 0, true);
    bind(s, 0, range);
    return readRow(s, false, nullptr, values, key);
}

bool TableStorage::after(const QVariantList& range, const QVariantList& from, QVariantList* values, QVariantList* key) {
    return readRow(neighbour(true, range, from, true), true, &from, values, key);
}

bool TableStorage::before(const QVariantList& range, const QVariantList& from, QVariantList* values,
                          QVariantList* key) {
    return readRow(neighbour(false, range, from, true), false, &from, values, key);
}

bool TableStorage::find(const QVariantList& range, const QVariantList& prefix, QVariantList* values,
                        QVariantList* key) {
    // Range and prefix both apply to the leading key columns, so A can be tested twice: with range
    // {7}, the prefix {7, 2} can match, while {8} finds nothing.
    sqlite3_stmt* s = statement(Find, int(range.size()), int(prefix.size()), true);
    bind(s, bind(s, 0, range), prefix);
    return readRow(s, true, nullptr, values, key);
}

bool TableStorage::seek(const QVariantList& range, const QVariantList& exact, QVariantList* values, QVariantList* key) {
    sqlite3_stmt* s = statement(Seek, int(range.size()), 0, true);
    bind(s, bind(s, 0, range), exact);
    return readRow(s, true, nullptr, values, key);
}

void TableStorage::insert(const Row& row) {
    Q_ASSERT(row.size() == m_select.size());
    sqlite3_stmt* s = statement(Insert, 0, 0);
    bindRow(s, 0, row);
    transaction(s, false, {nullptr, &row});
}

void TableStorage::update(const QVariantList& key, const Row& row) {
    Q_ASSERT(row.size() == m_select.size());
    // False from the start when every column belongs to the key, as UpdateValues would then have
    // nothing to put after SET.
    bool sameKey = m_select.size() > m_keyInSelect.size();
    for (qsizetype k = 0; sameKey && k < m_keyInSelect.size(); ++k)
        sameKey = row[m_keyInSelect[k]] == key[k];
    sqlite3_stmt* s = statement(sameKey ? UpdateValues : Update, 0, 0);
    // key is the one the row had before the edit. It follows the row's values: with three columns
    // it begins at ?4.
    bind(s, bindRow(s, 0, row), key);
    transaction(s, true, {nullptr, &row});
}

void TableStorage::remove(const QVariantList& key) {
    sqlite3_stmt* s = statement(Delete, 0, 0);
    bind(s, 0, key);
    transaction(s, true, {&key, nullptr});
}

void TableStorage::writeFailed(int rc, WriteKey written) {
    // The next checkWritable() has to look at the file again, as its state may have changed since
    // the last test.
    m_writable = false;
    if (rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE) {
        // The key's values as its fields show them, in key order.
        const QVariantList key = written.key ? *written.key : keyOf(*written.row);
        QStringList values;
        const auto& keys = m_connection.keyColumns();
        for (qsizetype i = 0; i < key.size(); ++i) {
            const FieldType type = m_connection.columns()[keys[i]].def.type;
            values << storedvalue::asString(type, storedvalue::fromStored(type, key[i]));
        }
        msg::raise(msg::Message::KeyViolation,
                   {QFileInfo(m_connection.path()).fileName(), values.join(QStringLiteral("; "))});
    }
    // The low byte of an extended result code is its primary code, so all variants of both errors
    // match. If the check finds no obstacle, the engine's own error is reported below.
    if ((rc & 0xFF) == SQLITE_READONLY || (rc & 0xFF) == SQLITE_CANTOPEN)
        m_connection.checkWritable(); // names the file or the folder that cannot be written
    m_connection.fail(msg::Message::CannotWrite, rc);
}

// Runs the bound write statement s between BEGIN IMMEDIATE and COMMIT; any failure rolls back.
// BEGIN IMMEDIATE takes the write lock first (waiting for a busy file), so that a reader's lock
// can never turn into a deadlock on commit.
void TableStorage::transaction(sqlite3_stmt* s, bool mustChange, WriteKey key) {
    ResetOnExit reset{s};
    sqlite3* db = m_connection.handle();
    if (!sqlite3_get_autocommit(db))
        control(Rollback); // a transaction left over by a failed rollback
    int rc = control(Begin);
    if (rc != SQLITE_OK)
        writeFailed(rc, key);
    rc = SqliteConnection::step(s);
    // A statement that ran well but matched no row means that the row with this key is gone from
    // the file.
    if (rc == SQLITE_DONE && mustChange && sqlite3_changes(db) == 0) {
        sqlite3_reset(s);
        control(Rollback);
        msg::raise(msg::Message::RecordNotFound, {QFileInfo(m_connection.path()).fileName()});
    }
    if (rc == SQLITE_DONE) {
        sqlite3_reset(s);
        rc = control(Commit);
        if (rc == SQLITE_OK)
            return;
    } else {
        // The plain constraint code does not tell a duplicate key from other violations. The
        // extended one is fetched at once, as later calls on the connection overwrite it.
        rc = rc == SQLITE_CONSTRAINT ? sqlite3_extended_errcode(db) : rc;
        sqlite3_reset(s);
    }
    // SQLite ends the transaction itself after some errors; a further ROLLBACK would then fail, so
    // it is sent only while one is open.
    if (!sqlite3_get_autocommit(db))
        control(Rollback);
    writeFailed(rc, key);
}

int TableStorage::control(Control c) {
    // Indexed by the Control value, so the texts must stand in the order of that enumeration.
    static const char* const kSql[] = {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"};
    sqlite3_stmt*& s = m_control[c];
    if (!s)
        s = m_connection.prepare(kSql[c]);
    if (!s)
        return m_connection.exec(kSql[c]); // reports the engine's reason
    const int rc = SqliteConnection::step(s);
    sqlite3_reset(s);
    // A finished step answers SQLITE_DONE; callers test for SQLITE_OK, whichever way the command
    // ran.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace db
