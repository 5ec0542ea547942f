/*
 * Walks the rows of one table file and changes the row under the cursor. The stored key of that
 * row is its position: a step passes m_key to TableStorage, which reads the neighbouring row
 * straight into m_record and m_key. open() fixes one order of columns that m_fields, m_record and
 * the stored rows share, so an index means the same in each. Edits stay in m_record until
 * postRow() converts and writes them. Bound data sources hear of new rows and states by signal.
 */
#include "platform/db/table.h"

#include "platform/db/datasource.h"
#include "platform/db/messages.h"
#include "platform/db/storedvalue.h"
#include "platform/db/tablefile.h"
#include "platform/db/tablestorage.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace db {

Table::Table(QObject* parent) : QObject(parent) {}

Table::~Table() {
    // closeStorage() rather than close(), so that no signals go out from a table being destroyed.
    closeStorage();
    for (DataSource* source : m_dataSources)
        source->m_table = nullptr;
}

// ---- configuration ----

QString Table::fileName() const { return m_path.isEmpty() ? tableFileName(m_tableName) : QFileInfo(m_path).fileName(); }

void Table::setDatabaseName(const QString& directory) {
    if (active())
        msg::raise(msg::Message::OpenDataset, {fileName()});
    m_databaseName = directory;
}

void Table::setTableName(const QString& name) {
    if (active())
        msg::raise(msg::Message::OpenDataset, {fileName()});
    m_tableName = name;
}

void Table::setReadOnly(bool readOnly) {
    if (active())
        msg::raise(msg::Message::OpenDataset, {fileName()});
    m_readOnly = readOnly;
}

Field* Table::addField(const QString& name, FieldType type, int size) {
    if (active())
        msg::raise(msg::Message::OpenDataset, {fileName()});
    // findField() ignores case, so "Job" is refused after "JOB". A closed table holds only
    // persistent fields, hence their count is the new size of m_fields.
    if (findField(name))
        msg::raise(msg::Message::DuplicateField, {name, fileName()});
    m_fields.emplace_back(new Field(*this, FieldDef{name, type, size}));
    m_persistentFields = int(m_fields.size());
    return m_fields.back().get();
}

// ---- open and close ----

void Table::open() {
    if (active())
        return;
    const QString path = findTableFile(m_databaseName, m_tableName);
    if (path.isEmpty()) {
        const QString wanted = QDir(m_databaseName).filePath(tableFileName(m_tableName));
        if (!QFileInfo(m_databaseName).isDir())
            msg::raise(msg::Message::NoDirectory, {wanted, m_databaseName});
        if (QFileInfo::exists(wanted))
            msg::raise(msg::Message::NotATableFile, {wanted});
        msg::raise(msg::Message::NoTable, {wanted});
    }
    // The storage stays local until the checks below have passed, so a refusal leaves the table
    // closed.
    auto storage = std::make_unique<TableStorage>(path, m_readOnly);
    const auto& columns = storage->connection().columns();

    // Maps a field's index to its column in the file. With file columns A, B, C and one persistent
    // field C it ends as {2, 0, 1}, so the fields run C, A, B.
    QList<int> select;
    for (int i = 0; i < m_persistentFields; ++i) {
        Field& f = *m_fields[i];
        const int c = storage->connection().columnIndex(f.fieldName());
        if (c < 0)
            msg::raise(msg::Message::MissingColumn, {f.fieldName(), path});
        const FieldDef& file = columns[c].def;
        if (file.type != f.m_def.type)
            msg::raise(msg::Message::TypeMismatch, {f.fieldName(), path, declaredType(f.m_def), declaredType(file)});
        if (f.m_def.size <= 0)
            f.m_def.size = file.size;
        select.append(c);
    }
    // Columns without a field object get one, dropped again on close.
    for (int c = 0; c < columns.size(); ++c) {
        if (!select.contains(c)) {
            m_fields.emplace_back(new Field(*this, columns[c].def));
            select.append(c);
        }
    }
    // Filled by key position, so the order is that of the key whatever the order of the fields.
    // Every column has a field by now, which leaves no slot null.
    m_keyFields.assign(storage->connection().keyColumns().size(), nullptr);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        m_fields[i]->m_index = i;
        const int keyPos = columns[select[i]].keyPosition;
        if (keyPos >= 0)
            m_keyFields[keyPos] = m_fields[i].get();
    }
    storage->setSelect(select);
    m_storage = std::move(storage);
    m_path = path;
    m_state = State::Browse;
    m_modified = false;
    m_hasRange = false;
    m_range.clear();
    // A failed first read closes the table again before any signal was sent, so the data sources
    // never see it open.
    try {
        moveFirst();
    } catch (...) {
        closeStorage();
        throw;
    }
    notifyStateChanged();
    notifyDataChanged(nullptr);
}

void Table::closeStorage() {
    m_storage.reset();
    // Destroys the Field objects that open() created, so pointers to them end here. The index -1
    // on the remaining ones makes value() answer with an empty variant.
    m_fields.resize(m_persistentFields);
    for (auto& f : m_fields)
        f->m_index = -1;
    m_keyFields.clear();
    m_record.clear();
    m_savedRecord.clear();
    m_key.clear();
    m_hasRow = false;
    m_hasRange = false;
    m_range.clear();
    m_modified = false;
    m_bof = m_eof = true;
    m_state = State::Inactive;
    m_path.clear();
}

void Table::close() {
    if (!active())
        return;
    closeStorage();
    notifyStateChanged();
    notifyDataChanged(nullptr);
}

bool Table::isEmpty() const { return !active() || !m_hasRow; }

// ---- fields ----

Field* Table::findField(const QString& name) const {
    for (const auto& f : m_fields)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field* Table::fieldByName(const QString& name) const {
    if (Field* f = findField(name))
        return f;
    msg::raise(msg::Message::FieldNotFound, {name, fileName()});
}

QStringList Table::keyFieldNames() const {
    QStringList names;
    for (const Field* f : m_keyFields)
        names << f->fieldName();
    return names;
}

const QVariant& Table::value(int index) const {
    static const QVariant empty;
    if (index < 0 || index >= m_record.size())
        return empty;
    return m_record[index];
}

void Table::setValue(Field& field, QVariant value) {
    checkActive();
    if (m_state != State::Edit && m_state != State::Insert)
        msg::raise(msg::Message::NotEditing);
    checkWritable();
    // The value is only buffered. m_modified is set even when it equals the old one, so a later
    // checkBrowseMode() posts the row.
    m_record[field.m_index] = std::move(value);
    m_modified = true;
    notifyDataChanged(&field);
}

// ---- rows ----

void Table::clearRow() { m_record.fill(QVariant(), qsizetype(m_fields.size())); }

bool Table::foundRow(bool found) {
    // A miss leaves m_hasRow alone, because a step past the end keeps its current row; callers
    // left without a row clear it themselves.
    if (found)
        m_hasRow = true;
    return found;
}

void Table::loadRow(const QVariantList& storedRow) {
    Q_ASSERT(storedRow.size() == qsizetype(m_fields.size()));
    m_record.resize(storedRow.size());
    for (qsizetype i = 0; i < storedRow.size(); ++i) {
        const FieldType type = m_fields[i]->dataType();
        // A text or memo that is not empty reads back from its stored form as the same text: the
        // buffer keeps it rather than decoding it again.
        const QVariant& value = m_record[i];
        if ((type == FieldType::Text || type == FieldType::Memo) && value.typeId() == QMetaType::QString &&
            !static_cast<const QString*>(value.constData())->isEmpty())
            continue;
        m_record[i] = storedvalue::fromStored(type, storedRow[i]);
    }
    // The key comes from the row as written: after a post that changed it, the cursor follows the
    // row to its new place.
    m_key = m_storage->keyOf(storedRow);
    m_hasRow = true;
}

QVariantList Table::storedRecord() const {
    QVariantList row;
    row.reserve(m_record.size());
    for (qsizetype i = 0; i < m_record.size(); ++i) {
        const Field& f = *m_fields[i];
        const bool key = std::find(m_keyFields.begin(), m_keyFields.end(), &f) != m_keyFields.end();
        row.append(storedvalue::toStored(f.dataType(), key, m_record[i]));
    }
    return row;
}

QVariantList Table::storedKeyValues(const QStringList& values) const {
    QVariantList stored;
    storedKeyValues(values, &stored);
    return stored;
}

void Table::storedKeyValues(const QStringList& values, QVariantList* stored) const {
    if (values.size() > qsizetype(m_keyFields.size()))
        msg::raise(msg::Message::TooManyKeyValues, {fileName()});
    stored->resize(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Field& f = *m_keyFields[i];
        (*stored)[i] = storedvalue::keyFromText(f.def(), f.minValue(), f.maxValue(), values[i]);
    }
}

void Table::moveFirst() { moveToEnd(true); }

// The flags are derived from m_hasRow, so they are set after the read: going to the first row sets
// bof and clears eof, while an empty range sets both.
void Table::moveToEnd(bool first) {
    if (!foundRow(first ? m_storage->first(m_range, &m_record, &m_key) : m_storage->last(m_range, &m_record, &m_key))) {
        m_hasRow = false;
        m_key.clear();
        clearRow();
    }
    (first ? m_bof : m_eof) = true;
    (first ? m_eof : m_bof) = !m_hasRow;
}

void Table::first() {
    checkActive();
    checkBrowseMode();
    moveFirst();
    notifyDataChanged(nullptr);
}

void Table::last() {
    checkActive();
    checkBrowseMode();
    moveToEnd(false);
    notifyDataChanged(nullptr);
}

void Table::next() { step(true); }

void Table::prior() { step(false); }

void Table::step(bool forward) {
    checkActive();
    checkBrowseMode();
    bool& atEnd = forward ? m_eof : m_bof;
    if (!m_hasRow) {
        atEnd = true;
        return;
    }
    // m_key is both start and target. The storage swaps the new key in only after comparing it
    // with the old one, and a miss changes neither row nor key.
    if (!foundRow(forward ? m_storage->after(m_range, m_key, &m_record, &m_key)
                          : m_storage->before(m_range, m_key, &m_record, &m_key))) {
        atEnd = true;
        return;
    }
    // Reaching the last row does not set eof. With three rows, first() and two calls of next()
    // stand on the third with eof false; one more next() sets it.
    m_bof = m_eof = false;
    notifyDataChanged(nullptr);
}

// ---- searches and ranges ----

bool Table::findKey(const QStringList& values) {
    checkActive();
    checkBrowseMode();
    // Converted after the pending edit has ended. An empty list is a valid prefix and finds the
    // first row of the range.
    storedKeyValues(values, &m_searchKey);
    if (!foundRow(m_storage->find(m_range, m_searchKey, &m_record, &m_key)))
        return false;
    m_bof = m_eof = false;
    notifyDataChanged(nullptr);
    return true;
}

void Table::setRange(const QStringList& values) {
    checkActive();
    checkBrowseMode();
    const QVariantList range = storedKeyValues(values);
    // Compared in stored form. m_hasRange is tested too, because a range set with no values and no
    // range at all both leave m_range empty.
    if (m_hasRange && range == m_range)
        return;
    m_range = range;
    m_hasRange = true;
    moveFirst();
    notifyDataChanged(nullptr);
}

void Table::cancelRange() {
    checkActive();
    checkBrowseMode();
    m_hasRange = false;
    m_range.clear();
    if (m_hasRow && foundRow(m_storage->seek({}, m_key, &m_record, &m_key))) {
        m_bof = m_eof = false;
    } else {
        moveFirst();
    }
    notifyDataChanged(nullptr);
}

bool Table::hasRange() const { return m_hasRange; }

void Table::forEachInRange(const QStringList& values, const Field& field,
                           const std::function<void(const QVariant& value)>& visit) const {
    checkActive();
    // Matched by identity, as the position in m_fields is also the position in a stored row;
    // another table's field is refused.
    const auto at = std::find_if(m_fields.begin(), m_fields.end(), [&](const auto& f) { return f.get() == &field; });
    if (at == m_fields.end())
        msg::raise(msg::Message::FieldNotFound, {field.fieldName(), fileName()});
    const qsizetype index = at - m_fields.begin();
    const QVariantList range = storedKeyValues(values);
    // A page of rows at a time, each page one indexed query after the last row of the one before.
    constexpr int kPage = 64;
    // With 150 matching rows the pages hold 64, 64 and 22, and the short one ends the loop; with
    // 128, a third query comes back empty. A page's statement has been reset before visit is
    // called.
    for (auto rows = m_storage->first(range, kPage); !rows.isEmpty();
         rows = m_storage->after(range, m_storage->keyOf(rows.back()), kPage)) {
        for (const QVariantList& row : rows)
            visit(storedvalue::fromStored(field.dataType(), row[index]));
        if (rows.size() < kPage)
            break;
    }
}

// ---- editing ----

void Table::checkActive() const {
    if (!active())
        msg::raise(msg::Message::Closed);
}

void Table::checkWritable() const {
    if (m_readOnly)
        msg::raise(msg::Message::ReadOnly);
}

void Table::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    notifyStateChanged();
}

void Table::edit() {
    checkActive();
    // A second edit() must not reach the save below, which would overwrite the original row with
    // changed values.
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    checkWritable();
    m_storage->checkWritable();
    if (!m_hasRow) {
        insert();
        return;
    }
    // m_key needs no copy: an edit changes m_record alone, and m_key goes on naming the stored row
    // for the update.
    m_savedRecord = m_record;
    m_savedBof = m_bof;
    m_savedEof = m_eof;
    m_modified = false;
    setState(State::Edit);
}

void Table::insert() {
    checkActive();
    checkWritable();
    m_storage->checkWritable();
    // Runs after the refusals, so a refused insert leaves a pending edit as it was, and before the
    // save, as posting can change the row.
    checkBrowseMode();
    m_savedRecord = m_record;
    m_savedBof = m_bof;
    m_savedEof = m_eof;
    // Only the buffer is cleared. m_hasRow and m_key stay with the old row, to which dropEdit()
    // returns.
    clearRow();
    m_modified = false;
    m_bof = m_eof = false;
    setState(State::Insert);
    notifyDataChanged(nullptr);
}

void Table::append() {
    insert();
    m_eof = true;
}

void Table::post() {
    checkActive();
    checkWritable();
    if (m_state != State::Edit && m_state != State::Insert)
        msg::raise(msg::Message::NotEditing);
    // Unlike checkBrowseMode(), a post writes the row even when nothing was modified.
    updateRecord();
    postRow();
}

void Table::postRow() {
    // The cursor changes only after the write has succeeded: an error leaves state, buffer and
    // m_key alone, so the edit can be corrected or cancelled. Changing key 7 to 9 updates the row
    // stored at 7, then loadRow() sets m_key to 9.
    const QVariantList row = storedRecord();
    if (m_state == State::Insert)
        m_storage->insert(row);
    else
        m_storage->update(m_key, row);
    loadRow(row);
    m_modified = false;
    m_bof = m_eof = false;
    setState(State::Browse);
    notifyDataChanged(nullptr);
}

void Table::dropEdit() {
    m_record = m_savedRecord;
    m_savedRecord.clear();
    m_bof = m_savedBof;
    m_eof = m_savedEof;
    m_modified = false;
    setState(State::Browse);
    notifyDataChanged(nullptr);
}

void Table::cancel() {
    if (m_state == State::Edit || m_state == State::Insert)
        dropEdit();
}

void Table::checkBrowseMode() {
    checkActive();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Comes before the test, as text handed over here can set m_modified and turn a drop into a
    // post.
    updateRecord();
    if (m_modified)
        postRow();
    else
        dropEdit();
}

void Table::deleteRecord() {
    checkActive();
    checkWritable();
    if (m_state == State::Insert) {
        dropEdit();
        return;
    }
    if (m_state == State::Edit)
        dropEdit();
    if (!m_hasRow)
        msg::raise(msg::Message::EmptyDataset, {fileName()});
    m_storage->checkWritable();
    m_storage->remove(m_key);
    // The key still marks a position once its row is gone, as neighbours are found by comparison.
    // Of rows 1, 3, 5, deleting 3 moves to 5; deleting 5 moves to 3 with eof set.
    const Bookmark gone = m_key;
    if (foundRow(m_storage->after(m_range, gone, &m_record, &m_key))) {
        m_bof = m_eof = false;
    } else {
        if (foundRow(m_storage->before(m_range, gone, &m_record, &m_key))) {
            m_bof = false;
            m_eof = true;
        } else {
            m_hasRow = false;
            m_key.clear();
            clearRow();
            m_bof = m_eof = true;
        }
    }
    notifyDataChanged(nullptr);
}

// ---- bookmarks ----

Bookmark Table::bookmark() const {
    checkActive();
    return m_hasRow ? m_key : Bookmark();
}

void Table::gotoBookmark(const Bookmark& bookmark) {
    checkActive();
    checkBrowseMode();
    // The length is checked first, because the search needs one value per key field; the empty
    // bookmark of an empty table fails here. A row outside the current range counts as not found.
    if (bookmark.size() != qsizetype(m_keyFields.size()) ||
        !foundRow(m_storage->seek(m_range, bookmark, &m_record, &m_key)))
        msg::raise(msg::Message::RecordNotFound, {fileName()});
    m_bof = m_eof = false;
    notifyDataChanged(nullptr);
}

// ---- notifications ----

void Table::notifyDataChanged(Field* field) {
    // The loop runs over a copy, so a slot that registers or removes a data source does not
    // disturb it. A null field means the whole row may have changed.
    const auto sources = m_dataSources;
    for (DataSource* s : sources)
        emit s->dataChanged(field);
}

void Table::notifyStateChanged() {
    const auto sources = m_dataSources;
    for (DataSource* s : sources)
        emit s->stateChanged();
}

void Table::updateRecord() {
    const auto sources = m_dataSources;
    for (DataSource* s : sources)
        emit s->updateData();
}

} // namespace db
