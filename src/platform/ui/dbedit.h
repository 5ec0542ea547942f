#pragma once
// DBEdit: a one-line edit bound to one field of a data source.
//
// It shows the field's text and takes typing only while the table can be modified: the first key
// that changes the text puts the table into edit (the data source's auto edit), and the key is
// refused when that fails. The pending text is written to the field before every post and move of
// the table, and when the edit loses the focus. On a text field it takes at most the field's size
// in characters; on a number field only the characters of a number, refusing others with a beep.
// Numbers are shown and read in the user's format (db::Field::editText). Without the focus the
// edit shows the start of its text.

#include "platform/ui/control.h"
#include "platform/ui/fieldbinding.h"

#include <QLineEdit>

namespace ui {

class DBEdit : public QLineEdit, public Control<DBEdit>, public FieldBinding {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    DBEdit(db::DataSource* source, const QString& field, QWidget* parent = nullptr);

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

    bool m_readOnly = false;
    bool m_upperCase = false;
    bool m_modified = false;
    int m_maxLength = 0;
};

} // namespace ui
