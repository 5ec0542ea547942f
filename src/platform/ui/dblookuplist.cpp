/*
 * Lets the list table's own current row stand for the combo's choice. refresh() shows that row's
 * value field, positionValues() gives its key, and pick() moves the table to the chosen row's
 * bookmark.
 */
#include "platform/ui/dblookuplist.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/fielddatalink.h"
#include "platform/ui/guard.h"
#include "platform/ui/lookuplistmodel.h"

namespace ui {

DBLookupList::DBLookupList(QWidget* parent) : LookupComboBase(parent) {}

DBLookupList::DBLookupList(db::DataSource* listSource, QWidget* parent) : DBLookupList(parent) {
    setListSource(listSource);
}

void DBLookupList::refresh() {
    const db::Table* table = listTable();
    // A missing or closed table shows as empty text.
    const db::Field* f = table && table->active() ? table->findField(valueField()) : nullptr;
    showText(f ? f->asString() : QString());
}

QStringList DBLookupList::positionValues() const {
    const db::Table* table = listTable();
    if (!table || !table->active())
        return {};
    QStringList values;
    for (const QString& name : table->keyFieldNames())
        values.append(table->fieldByName(name)->asString());
    return values;
}

int DBLookupList::currentRow() const {
    const db::Table* table = listTable();
    // An empty table has no current row whose bookmark could be looked up.
    if (!table || !table->active() || table->isEmpty())
        return -1;
    return listModel()->rowOf(table->bookmark());
}

void DBLookupList::pick(const db::LookupCursor::Row& row) {
    if (db::Table* table = listTable())
        table->gotoBookmark(row.bookmark);
}

// Passes a single value, so only the leading key field positions the list, however many fields the
// key has.
void DBLookupList::textEdited() { searchList({text()}); }

} // namespace ui
