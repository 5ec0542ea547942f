#pragma once
// DBLookupList: a look-up combo over a whole table, bound to no field. Its drop-down lists the list
// source's own table in key order, showing the list fields as columns; the edit part shows the
// current row's value field. Choosing a row (a click, Return, or moving to it with the keys in the
// open list) moves the table to that row, which first ends the table's pending edit. Typing in the
// edit part opens the list at the first row whose leading key field is at or after the text.

#include "platform/ui/lookupcombobase.h"

namespace ui {

class DBLookupList : public LookupComboBase, public Control<DBLookupList> {
    Q_OBJECT
public:
    explicit DBLookupList(QWidget* parent = nullptr);
    explicit DBLookupList(db::DataSource* listSource, QWidget* parent = nullptr);

protected:
    QStringList positionValues() const override;
    int currentRow() const override;
    void pick(const db::LookupCursor::Row& row) override;
    void textEdited() override;
    void listClosed() override { refresh(); }
    void editFocusLost() override { refresh(); }
    void listChanged() override { refresh(); }

private:
    void refresh();
};

} // namespace ui
