/*
 * Serves rows of a table's file to look-up lists through a separate read-only storage. The
 * constructor takes field definitions and key limits from the open table; after that, each call
 * asks the storage for rows and toRows turns them into a bookmark plus display texts. A bookmark
 * from one call is the starting point for after or before, so no position is kept between calls.
 */
#include "platform/db/lookupcursor.h"

#include "platform/db/errors.h"
#include "platform/db/lookupstorage.h"
#include "platform/db/storedvalue.h"

namespace db {

LookupStorage::LookupStorage(const QString& path, const QList<FieldDef>& shownDefs, const QList<KeyField>& keyFields)
    : storage(path, true), shown(shownDefs), keys(keyFields) {
    // Rows hold the shown columns first, then any key column not among them.
    QList<int> select;
    // With columns A, B, C, key A and shown fields C, B, the selection becomes 2, 1, 0: row[0] and
    // row[1] are the shown fields, and the key follows. toRows depends on this order when it pairs
    // row[i] with shown[i].
    for (const FieldDef& d : shownDefs) {
        const int c = storage.connection().columnIndex(d.name);
        if (c < 0)
            throw EDBEngineError(QStringLiteral("Field '%1' not found in %2").arg(d.name, path));
        select.append(c);
    }
    for (int k : storage.connection().keyColumns())
        if (!select.contains(k))
            select.append(k);
    storage.setSelect(select);
}

namespace {

QList<LookupCursor::Row> toRows(const LookupStorage& s, const QList<TableStorage::Row>& rows) {
    QList<LookupCursor::Row> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        LookupCursor::Row r;
        r.bookmark = s.storage.keyOf(row);
        for (qsizetype i = 0; i < s.shown.size(); ++i)
            r.texts << storedvalue::displayText(s.shown[i].type, storedvalue::fromStored(s.shown[i].type, row[i]));
        out.append(std::move(r));
    }
    return out;
}

} // namespace

LookupCursor::LookupCursor(const Table& table, const QStringList& fields) {
    table.checkActive();
    QList<FieldDef> defs;
    for (const QString& name : fields)
        defs.append(table.fieldByName(name)->def());
    QList<LookupStorage::KeyField> keys;
    // The limits are copied now; changing a field's minimum or maximum later does not affect this
    // cursor.
    for (const Field* f : table.m_keyFields)
        keys.append({f->def(), f->minValue(), f->maxValue()});
    m_storage = std::make_unique<LookupStorage>(table.m_path, defs, keys);
}

// Defined here because unique_ptr needs the complete LookupStorage to delete it, and the header
// only declares that class.
LookupCursor::~LookupCursor() = default;

QList<LookupCursor::Row> LookupCursor::first(int n) const {
    return n > 0 ? toRows(*m_storage, m_storage->storage.first({}, n)) : QList<Row>();
}

QList<LookupCursor::Row> LookupCursor::last(int n) const {
    return n > 0 ? toRows(*m_storage, m_storage->storage.last({}, n)) : QList<Row>();
}

QList<LookupCursor::Row> LookupCursor::after(const Bookmark& row, int n) const {
    // A bookmark without exactly one value per key field, such as an empty one, yields no rows
    // instead of an error.
    if (n <= 0 || row.size() != m_storage->keys.size())
        return {};
    return toRows(*m_storage, m_storage->storage.after({}, row, n));
}

QList<LookupCursor::Row> LookupCursor::before(const Bookmark& row, int n) const {
    if (n <= 0 || row.size() != m_storage->keys.size())
        return {};
    return toRows(*m_storage, m_storage->storage.before({}, row, n));
}

QList<LookupCursor::Row> LookupCursor::from(const QStringList& values, int n) const {
    if (n <= 0)
        return {};
    if (values.size() > m_storage->keys.size())
        throw EDatabaseError(QStringLiteral("Too many key values"));
    // Fewer values than key fields are allowed and form a leading part of the key. For a SmallInt,
    // Text key, "12" alone searches by the number 12. Text that does not convert throws out of
    // this loop.
    QVariantList prefix;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto& k = m_storage->keys[i];
        prefix.append(storedvalue::keyFromText(k.def, k.min, k.max, values[i]));
    }
    return toRows(*m_storage, m_storage->storage.from(prefix, n));
}

} // namespace db
