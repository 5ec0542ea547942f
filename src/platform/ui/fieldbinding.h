#pragma once
// FieldBinding: what every control bound to one field of a data source offers (DBEdit, DBMemo,
// DBText, DBLookupCombo): the data source, the field name and the field, held in the control's
// FieldDataLink.

#include <QString>

class QObject;

namespace db {
class DataSource;
class Field;
} // namespace db

namespace ui {

class FieldDataLink;

class FieldBinding {
public:
    // The source is not owned; the control forgets it when it is destroyed.
    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;
    void setDataField(const QString& name);
    QString dataField() const;
    // The bound field, or nullptr while the table is closed or has no such field.
    db::Field* field() const;

protected:
    // Creates the link as a child of owner, the control itself, which deletes it.
    explicit FieldBinding(QObject* owner);
    ~FieldBinding() = default;

    FieldDataLink* const m_link;
};

} // namespace ui
