/*
 * Joins an edit field and a button to a pop-up list, and leaves the meaning of a choice to virtual
 * methods. Opening goes through openAt, which builds the cursor if needed, loads rows into the
 * pop-up's model, shows the pop-up and then highlights a row. The pop-up answers with signals:
 * picked leads to pick, closed to listClosed, and typed keys are sent on to the edit field. The
 * model borrows the cursor owned here, so a change of source or fields must go through resetCursor
 * before the new setting is used.
 */
#include "platform/ui/lookupcombobase.h"

#include "platform/db/datasource.h"
#include "platform/db/table.h"
#include "platform/ui/editkeys.h"
#include "platform/ui/fielddatalink.h"
#include "platform/ui/guard.h"
#include "platform/ui/lookuplistmodel.h"
#include "platform/ui/lookuppopup.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace ui {

LookupComboBase::LookupComboBase(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this)),
      m_listLink(new FieldDataLink(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit->setObjectName(QStringLiteral("edit"));
    layout->addWidget(m_edit);
    m_button->setObjectName(QStringLiteral("dropDown"));
    m_button->setArrowType(Qt::DownArrow);
    // Clicking the button must not take the focus from the edit field, as that would count as
    // leaving the combo.
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_button->setFixedWidth(17);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textEdited, this, [this] { textEdited(); });
    connect(m_button, &QToolButton::clicked, this, [this] {
        if (isDroppedDown())
            closeUp();
        else
            dropDown();
    });
    // A source that is no longer active makes the cursor useless, so it is dropped before the
    // subclass reacts in listChanged. While the source stays active the cursor and the loaded rows
    // are kept.
    m_listLink->setOnChange([this] {
        if (!m_listLink->active())
            resetCursor();
        listChanged();
    });
}

// The pop-up is a child widget, destroyed by the QWidget base after m_cursor has already been
// freed. Emptying its model first keeps it from holding a dangling cursor pointer in between.
LookupComboBase::~LookupComboBase() {
    if (m_popup)
        m_popup->model()->setCursor(nullptr, 0, 1);
}

void LookupComboBase::setListSource(db::DataSource* source) {
    resetCursor();
    m_listLink->setDataSource(source);
}

db::DataSource* LookupComboBase::listSource() const { return m_listLink->dataSource(); }

void LookupComboBase::setListFields(const QString& names) {
    resetCursor();
    m_listFields = names.split(u';', Qt::SkipEmptyParts);
    // "Job Title; Department;" gives two fields: the empty last part is skipped and the space
    // before Department is trimmed, so that the names match when the value field is looked up.
    for (QString& name : m_listFields)
        name = name.trimmed();
    listChanged();
}

void LookupComboBase::setValueField(const QString& name) {
    resetCursor();
    m_valueField = name;
    listChanged();
}

QString LookupComboBase::valueField() const {
    if (!m_valueField.isEmpty() || m_listFields.isEmpty())
        return m_valueField;
    return m_listFields.first();
}

void LookupComboBase::setDropDownCount(int rows) { m_dropDownCount = std::max(1, rows); }

QString LookupComboBase::text() const { return m_edit->text(); }

QTableView* LookupComboBase::listView() const { return const_cast<LookupComboBase*>(this)->popup()->view(); }

LookupListModel* LookupComboBase::listModel() const { return const_cast<LookupComboBase*>(this)->popup()->model(); }

db::Table* LookupComboBase::listTable() const { return m_listLink->table(); }

// Created on first use, so a combo that is never opened costs no pop-up. The const accessors
// listView and listModel can also trigger this creation.
LookupPopup* LookupComboBase::popup() {
    if (!m_popup) {
        m_popup = new LookupPopup(this);
        connect(m_popup, &LookupPopup::picked, this, &LookupComboBase::popupPicked);
        connect(m_popup, &LookupPopup::closed, this, &LookupComboBase::popupClosed);
        connect(m_popup, &LookupPopup::typed, this, [this](QKeyEvent* key) {
            // The original event is still being handled by the pop-up, so the edit field gets a
            // copy with its own accepted state. Being sent to m_edit, the copy passes through
            // eventFilter below and can still be refused by acceptEditKey.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
            QApplication::sendEvent(m_edit, &copy);
        });
    }
    return m_popup;
}

// The order matters: the list is hidden and the model lets go of the cursor before the cursor is
// freed. If the list was open, hiding it also runs popupClosed.
void LookupComboBase::resetCursor() {
    if (m_popup) {
        m_popup->hide();
        m_popup->model()->setCursor(nullptr, 0, 1);
    }
    m_cursor.reset();
}

// Builds the cursor on demand and keeps it until resetCursor. Returns nullptr without an active
// table or a value field, and openAt then leaves the list closed.
const db::LookupCursor* LookupComboBase::cursor() {
    if (m_cursor)
        return m_cursor.get();
    const db::Table* table = listTable();
    const QString value = valueField();
    if (!table || !table->active() || value.isEmpty())
        return nullptr;
    QStringList fields = m_listFields.isEmpty() ? QStringList{value} : m_listFields;
    m_valueColumn = int(fields.indexOf(value));
    // A value field that is not among the list fields is read as an extra last column: with list
    // fields A;B and value field C the cursor reads A, B, C and m_valueColumn is 2. openAt still
    // passes 2 as the column count, so C is carried but not displayed.
    if (m_valueColumn < 0) {
        m_valueColumn = int(fields.size());
        fields.append(value);
    }
    m_cursor = std::make_unique<db::LookupCursor>(*table, fields);
    return m_cursor.get();
}

void LookupComboBase::openAt(const QStringList& values, bool preferCurrent) {
    guarded([&] {
        const db::LookupCursor* c = cursor();
        if (!c)
            return;
        LookupPopup* p = popup();
        p->setVisibleRows(m_dropDownCount);
        const int columns = m_listFields.isEmpty() ? 1 : int(m_listFields.size());
        p->model()->setCursor(c, columns, m_dropDownCount);
        // Without values the first row is highlighted. When loadFrom finds nothing at or after the
        // values it returns -1, and highlight then clears the selection.
        int found = 0;
        if (values.isEmpty())
            p->model()->loadFirst();
        else
            found = p->model()->loadFrom(values);
        p->showBelow(this);
        // currentRow can only find rows that are loaded, so it is asked after the load; the row it
        // gives wins over the one found by value.
        const int current = preferCurrent ? currentRow() : -1;
        p->highlight(current >= 0 ? current : found);
    });
}

void LookupComboBase::dropDown() { openAt(positionValues(), true); }

void LookupComboBase::searchList(const QStringList& values) {
    if (!isDroppedDown()) {
        openAt(values, false);
        return;
    }
    // An open list is only reloaded and highlighted again, without showBelow, so it keeps its
    // place and the focus stays where it is.
    guarded([&] { m_popup->highlight(m_popup->model()->loadFrom(values)); });
}

void LookupComboBase::closeUp() {
    if (m_popup)
        m_popup->hide();
}

bool LookupComboBase::isDroppedDown() const { return m_popup && m_popup->isVisible(); }

void LookupComboBase::showText(const QString& text) {
    // QLineEdit::setText moves the text cursor to the end and drops the selection and undo
    // history, so equal text is left alone. It does not emit textEdited, which keeps this apart
    // from typing.
    if (m_edit->text() != text)
        m_edit->setText(text);
}

void LookupComboBase::popupPicked(int row, bool close) {
    if (row < 0 || row >= m_popup->model()->rowCount())
        return;
    // A copy, because pick may cause the model's rows to be replaced while it is still using the
    // chosen one.
    const db::LookupCursor::Row chosen = m_popup->model()->rowAt(row);
    // Closing emits closed synchronously. The flag lets popupClosed tell a choice from a cancelled
    // list: listClosed is skipped, but the focus still returns to the edit field.
    m_picking = true;
    if (close)
        closeUp();
    m_picking = false;
    guarded([&] { pick(chosen); });
}

void LookupComboBase::popupClosed() {
    if (!m_picking)
        listClosed();
    m_edit->setFocus(Qt::PopupFocusReason);
}

bool LookupComboBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->modifiers() & Qt::AltModifier;
        // F4, plain Down and Alt+Down open the list; Down with Shift or Ctrl alone goes on to the
        // edit field.
        if (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (alt || key->modifiers() == Qt::NoModifier))) {
            dropDown();
            return true;
        }
        if (!m_edit->isReadOnly() && changesText(key, false, false) && !acceptEditKey())
            return true;
    } else if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // While the list is open the focus has merely moved into the pop-up, so that does not
        // count as leaving the combo.
        if (FieldDataLink::handsOverOnFocusOut(static_cast<QFocusEvent*>(event)->reason()) && !isDroppedDown())
            editFocusLost();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
