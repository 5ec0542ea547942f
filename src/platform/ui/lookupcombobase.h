#pragma once
// LookupComboBase: what the two look-up combos share: an edit part, a drop-down button and a
// drop-down list of rows of another data source's table (the list source), showing the list
// fields as columns and carrying the value field. The list reads through its own db::LookupCursor,
// a page at a time, so it opens at once on a table of any size. What choosing a row does and what
// the edit part shows is up to the subclass (DBLookupCombo, DBLookupList).

#include "platform/db/lookupcursor.h"
#include "platform/ui/control.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QLineEdit;
class QTableView;
class QToolButton;

namespace db {
class DataSource;
class Table;
} // namespace db

namespace ui {

class FieldDataLink;
class LookupListModel;
class LookupPopup;

class LookupComboBase : public QWidget {
    Q_OBJECT
public:
    ~LookupComboBase() override;

    // The table the list is drawn from (not owned).
    void setListSource(db::DataSource* source);
    db::DataSource* listSource() const;
    // The fields shown in the list, as columns, separated by semicolons: "Job Title;Department".
    void setListFields(const QString& names);
    QStringList listFields() const { return m_listFields; }
    // The field whose value a row stands for (defaults to the first list field).
    void setValueField(const QString& name);
    QString valueField() const;
    // Rows visible in the drop-down; also the number of rows read per page.
    void setDropDownCount(int rows);
    int dropDownCount() const { return m_dropDownCount; }

    QString text() const;
    QLineEdit* lineEdit() const { return m_edit; }
    // The drop-down's table of rows (object name "list").
    QTableView* listView() const;
    LookupListModel* listModel() const;

    // Opens the list on the row the combo stands for; a failure to read shows the error box.
    void dropDown();
    void closeUp();
    bool isDroppedDown() const;

protected:
    explicit LookupComboBase(QWidget* parent);

    // Key values the list opens at (empty: at the first row).
    virtual QStringList positionValues() const = 0;
    // The loaded row the combo stands for, or -1.
    virtual int currentRow() const = 0;
    // The user chose row. Runs inside the handler guard.
    virtual void pick(const db::LookupCursor::Row& row) = 0;
    // A key that changes the edit part's text is about to reach it; false refuses it.
    virtual bool acceptEditKey() { return true; }
    // The user changed the edit part's text.
    virtual void textEdited() {}
    // The list closed without a choice, or the edit part lost the focus.
    virtual void listClosed() {}
    virtual void editFocusLost() {}
    // The list source's row or state changed.
    virtual void listChanged() {}

    FieldDataLink* listLink() const { return m_listLink; }
    db::Table* listTable() const;
    // Index of the value field in each row's texts.
    int valueColumn() const { return m_valueColumn; }
    // Opens or repositions the list at the rows from values, highlighting the first of them.
    void searchList(const QStringList& values);
    // Sets the edit part's text without counting it as the user's.
    void showText(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const db::LookupCursor* cursor();
    void resetCursor();
    void openAt(const QStringList& values, bool preferCurrent);
    void popupPicked(int row, bool close);
    void popupClosed();
    LookupPopup* popup();

    QLineEdit* m_edit;
    QToolButton* m_button;
    LookupPopup* m_popup = nullptr;
    FieldDataLink* m_listLink;
    QStringList m_listFields;
    QString m_valueField;
    int m_valueColumn = 0;
    int m_dropDownCount = 8;
    std::unique_ptr<db::LookupCursor> m_cursor;
    bool m_picking = false;
};

} // namespace ui
