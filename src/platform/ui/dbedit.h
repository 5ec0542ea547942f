#pragma once
// DBEdit: a one-line edit bound to one field of a data source.
//
// It shows the field's text and takes typing only while the table can be modified: the first key
// that changes the text puts the table into edit (the data source's auto edit), and the key is
// refused when that fails. The pending text is written to the field before every post and move of
// the table, and when the edit loses the focus. On a text field it takes at most the field's size
// in characters; on a number field only the characters of a number, refusing others with a beep.

#include "platform/ui/control.h"

#include <QLineEdit>

namespace db {
class DataSource;
class Field;
} // namespace db

namespace ui {

class FieldDataLink;

class DBEdit : public QLineEdit, public Control<DBEdit> {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    DBEdit(db::DataSource* source, const QString& field, QWidget* parent = nullptr);

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;
    void setDataField(const QString& name);
    QString dataField() const;
    // The bound field, or nullptr while the table is closed or has no such field.
    db::Field* field() const;

    // Takes no typing even on a writable table.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // Typed letters become capitals.
    void setUpperCase(bool on) { m_upperCase = on; }
    bool upperCase() const { return m_upperCase; }
    // Limit for a field other than text (0: none). A text field always takes at most its size.
    void setMaxLength(int characters);
    // The text differs from the field's value and is written at the next post or move.
    bool isModified() const { return m_modified; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();
    void userEdited();
    void writeToField();
    bool acceptsCharacters(const QString& text) const;

    FieldDataLink* m_link;
    bool m_readOnly = false;
    bool m_upperCase = false;
    bool m_modified = false;
    int m_maxLength = 0;
};

} // namespace ui
