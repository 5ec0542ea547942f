#pragma once
// Table: a navigational cursor over one table file (one SQLite database) in a directory.
//
// States: closed (Inactive), Browse, Edit, Insert. The current row is held in a record buffer;
// moves and searches are indexed queries by key (keyset navigation), never whole-table loads.
//
// Rule of the pending edit: every key search, range change or cancel, move, insert and append first
// ends the pending edit (checkBrowseMode): bound controls hand their text to the row, a changed row
// is posted, an unchanged row leaves edit, an unchanged new row is dropped.
//
// Every failure raises EDatabaseError (refusals of the layer) or EDBEngineError (the engine).

#include "platform/db/field.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class DataSource;
class TableStorage;

// The position of a row: its key values in stored form.
using Bookmark = QVariantList;

enum class State { Inactive, Browse, Edit, Insert };

class Table : public QObject {
    Q_OBJECT
public:
    explicit Table(QObject* parent = nullptr);
    ~Table() override; // closes, dropping a pending edit

    // Configuration; changing it on an open table fails with EDatabaseError.
    void setDatabaseName(const QString& directory);
    const QString& databaseName() const { return m_databaseName; }
    // "JOB.DB"; a name without extension gets ".DB". Matched exactly first, then without regard to case.
    void setTableName(const QString& name);
    const QString& tableName() const { return m_tableName; }
    // The name of the table's file, as refusals name the table: the open file's, else tableName()
    // with its default extension.
    QString fileName() const;
    void setReadOnly(bool readOnly);
    bool readOnly() const { return m_readOnly; }

    // A persistent field object, owned by the table, bound to the file's column of that name on
    // open (open fails when the file has no such column). Only while closed.
    Field* addField(const QString& name, FieldType type, int size = 0);

    // Opens the file: read-only at the file level when readOnly(). Moves to the first row.
    // Fails with EDBEngineError naming the file when the directory or file is missing,
    // unreadable, not a table file, or lacks a field that a field object names.
    void open();
    // Drops the pending edit without posting; closing a closed table does nothing.
    void close();
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool modified() const { return m_modified; }
    // True when the table (within its range) holds no row, or on a new row of an empty table.
    bool isEmpty() const;

    const std::vector<std::unique_ptr<Field>>& fields() const { return m_fields; }
    // nullptr when there is none; fieldByName throws EDatabaseError "Field 'X' not found in table JOB.DB".
    Field* findField(const QString& name) const;
    Field* fieldByName(const QString& name) const;
    // Names of the key fields, in key order (from the file; valid while open).
    QStringList keyFieldNames() const;

    void first();
    void prior();
    void next();
    void last();
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }

    // Key search on the first values.size() key fields; values converted as writes to the key
    // fields would convert them. True and on the first matching row; false and the row stays.
    bool findKey(const QStringList& values);
    // Range on the leading key fields: exactly the rows whose first values.size() key fields equal
    // values. A different range moves to its first row; the same range again leaves the row.
    void setRange(const QStringList& values);
    // Shows the whole table again, on the same row.
    void cancelRange();
    bool hasRange() const;
    // Reads the stored rows whose leading key fields equal values (converted as for setRange), in
    // key order, and hands visit the value of field in each; the table's own range is not applied.
    // The cursor, its row and a pending edit stay as they are (a row not posted yet is not among
    // those read), and no data-aware control is told. For looking through a range while the row
    // shown stays.
    void forEachInRange(const QStringList& values, const Field& field,
                        const std::function<void(const QVariant& value)>& visit) const;

    // Edit, insert, append and delete first refuse a file that cannot be written, or a folder in
    // which no journal can be created, with EDBEngineError "Cannot write table: <file> (...)".
    // Edit does nothing in edit or insert state and starts a new row on an empty table.
    void edit();
    // A new row (insert: at the current position; append: after the last). Stored only when posted.
    void insert();
    void append();
    // Stores the row in one transaction; fails with "Dataset not in edit or insert mode" outside
    // edit or insert, with EDBEngineError on a key violation (nothing written).
    void post();
    // Drops the pending edit.
    void cancel();
    // Deletes the current row and moves to the next (or the previous at the end).
    void deleteRecord();
    // Ends the pending edit by the rule above. Does nothing in browse state.
    void checkBrowseMode();
    // Bound controls hand their pending text to the row (in edit or insert state), as before every
    // post and move; nothing is posted.
    void updateRecord();

    Bookmark bookmark() const;
    // Moves to the row of the bookmark; EDatabaseError "Record not found in JOB.DB" when it is gone.
    void gotoBookmark(const Bookmark& bookmark);

    // The data sources bound to this table (registered by DataSource::setDataSet).
    const std::vector<DataSource*>& dataSources() const { return m_dataSources; }

private:
    friend class Field;
    friend class DataSource;
    friend class HeldReadTransaction; // benchmarks only
    friend class LookupCursor;

    // Implementation hooks (defined in table.cpp).
    void checkActive() const;
    void checkWritable() const;
    const QVariant& value(int index) const;
    void setValue(Field& field, QVariant value);
    void notifyDataChanged(Field* field);
    void notifyStateChanged();
    // The key values of a search or range in their stored form, converted by the key fields.
    QVariantList storedKeyValues(const QStringList& values) const;
    void storedKeyValues(const QStringList& values, QVariantList* stored) const; // into *stored, reusing it
    QVariantList storedRecord() const;
    // The buffer and key from a stored row (a row just posted).
    void loadRow(const QVariantList& storedRow);
    // Notes a row read straight into the buffer and key (TableStorage's single-row reads); found
    // is the read's result, handed back.
    bool foundRow(bool found);
    void clearRow();
    // One row forward (next) or back (prior); at the end of the rows only the end flag is set.
    void step(bool forward);
    void setState(State state);
    // To the first (or last) row, or to no row in an empty range; sets the end flags.
    void moveToEnd(bool first);
    void moveFirst();
    void postRow();
    void dropEdit();
    void closeStorage();

    QString m_path; // the open table file
    std::vector<Field*> m_keyFields;
    int m_persistentFields = 0; // m_fields beyond these were created by open
    QVariantList m_record;      // buffer values, one per field
    QVariantList m_savedRecord; // the row as it was before edit or insert, for cancel
    bool m_savedBof = true;
    bool m_savedEof = true;
    Bookmark m_key;        // stored key of the current row
    bool m_hasRow = false; // the cursor is on a stored row
    bool m_hasRange = false;
    QVariantList m_range;     // stored values of the range's leading key fields
    QVariantList m_searchKey; // findKey's values in stored form, kept from one search to the next

    QString m_databaseName;
    QString m_tableName;
    bool m_readOnly = false;
    State m_state = State::Inactive;
    bool m_modified = false;
    bool m_bof = true;
    bool m_eof = true;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<DataSource*> m_dataSources;
    std::unique_ptr<TableStorage> m_storage;
};

} // namespace db
