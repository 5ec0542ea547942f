/*
 * Carries text between the edit part and the bound field through the data link. A refresh copies
 * the field into the edit and clears the modified flag; typing sets the flag, and the text is
 * written back, when the link asks for it or the focus leaves, only while the flag is set. A
 * picked row goes straight into the field instead.
 */
#include "platform/ui/dblookupcombo.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/fielddatalink.h"
#include "platform/ui/guard.h"
#include "platform/ui/lookuplistmodel.h"
#include "platform/ui/textlimit.h"

#include <QLineEdit>

namespace ui {

DBLookupCombo::DBLookupCombo(QWidget* parent) : LookupComboBase(parent), FieldBinding(this) {
    m_link->setOnChange([this] { refresh(); });
    m_link->setOnUpdateData([this] { writeToField(); });
    connect(lineEdit(), &QLineEdit::textChanged, this, &DBLookupCombo::textChanged);
    refresh();
}

DBLookupCombo::DBLookupCombo(db::DataSource* source, const QString& field, QWidget* parent) : DBLookupCombo(parent) {
    setDataSource(source);
    setDataField(field);
}

void DBLookupCombo::refresh() {
    const db::Field* f = m_link->field();
    lineEdit()->setReadOnly(!m_link->canModify());
    applyTextLimit(lineEdit(), m_link->maxLength());
    showText(f ? f->editText() : QString());
    m_modified = false;
}

void DBLookupCombo::textChanged() {
    const QString now = text();
    if (now == m_lastText)
        return;
    // Stored before the handler runs, so a handler that causes the same text to be reported again
    // is not called again.
    m_lastText = now;
    guarded([this] {
        if (m_onChange)
            m_onChange();
    });
}

QStringList DBLookupCombo::positionValues() const {
    // The list can open at the shown value when the value field leads the list table's key.
    const db::Table* table = listTable();
    if (!table || !table->active())
        return {};
    const QStringList keys = table->keyFieldNames();
    // With key fields A and B, value field A gives the shown text; value field B gives an empty
    // list, and textEdited then skips its search.
    if (keys.isEmpty() || keys.first() != valueField())
        return {};
    return {text()};
}

int DBLookupCombo::currentRow() const {
    const LookupListModel* model = listModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->rowAt(i).texts.value(valueColumn()) == text())
            return i;
    }
    // No row holds the shown text; among duplicates the first row wins.
    return -1;
}

void DBLookupCombo::pick(const db::LookupCursor::Row& row) {
    db::Field* f = m_link->field();
    if (!f || !m_link->edit())
        return;
    f->setAsString(row.texts.value(valueColumn()));
    // The field's change notification has shown the new value.
    m_modified = false;
}

bool DBLookupCombo::acceptEditKey() { return m_link->edit(); }

void DBLookupCombo::textEdited() {
    QLineEdit* edit = lineEdit();
    if (!m_link->editing()) {
        // A change that came in without a key (the context menu): start the edit, keep the change.
        const QString typed = edit->text();
        if (!m_link->edit()) {
            refresh();
            return;
        }
        showText(typed);
    }
    // Set after the edit has started, because a refresh on the way clears the flag and the typed
    // text would not be written.
    m_modified = true;
    if (isDroppedDown() && !positionValues().isEmpty())
        searchList({text()});
}

void DBLookupCombo::writeToField() {
    // A failed write leaves the flag set, so the next request tries again.
    if (m_modified && m_link->write(text()))
        m_modified = false;
}

void DBLookupCombo::editFocusLost() {
    guarded([this] { writeToField(); });
}

} // namespace ui
