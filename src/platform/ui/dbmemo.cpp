#include "platform/ui/dbmemo.h"

#include "platform/db/field.h"
#include "platform/ui/editkeys.h"
#include "platform/ui/fielddatalink.h"
#include "platform/ui/guard.h"
#include "platform/ui/memo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace ui {

DBMemo::DBMemo(QWidget* parent) : PasteGuarded<QPlainTextEdit>(parent), FieldBinding(this) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_link->setOnChange([this] { refresh(); });
    m_link->setOnUpdateData([this] { writeToField(); });
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::userEdited);
    refresh();
}

DBMemo::DBMemo(db::DataSource* source, const QString& field, QWidget* parent) : DBMemo(parent) {
    setDataSource(source);
    setDataField(field);
}

void DBMemo::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    refresh();
}

void DBMemo::setShowVerticalScrollBar(bool on) {
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void DBMemo::setWantTabs(bool on) { setTabChangesFocus(!on); }

void DBMemo::setWordWrap(bool on) { setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); }

QString DBMemo::toWidgetText(const QString& fieldText) { return Memo::toLf(fieldText); }

// Expects bare line feeds, as toPlainText gives them; a CR LF already in the text would become CR
// CR LF.
QString DBMemo::toFieldText(const QString& widgetText) {
    QString text = widgetText;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString DBMemo::fieldText() const { return toFieldText(toPlainText()); }

int DBMemo::lineCount() const { return int(Memo::linesOf(toPlainText()).size()); }

void DBMemo::refresh() {
    const db::Field* f = m_link->field();
    QPlainTextEdit::setReadOnly(m_readOnly || !m_link->canModify());
    const QString shown = f ? toWidgetText(f->editText()) : QString();
    if (toPlainText() != shown) {
        m_refreshing = true;
        setPlainText(shown);
        m_refreshing = false;
    }
    m_modified = false;
}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    const bool plainKey = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (wantTabs() && plainKey &&
        (event->key() == Qt::Key_Backtab ||
         (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier)))) {
        // Shift+Tab types a tab as Tab does (Qt's text edit would pass it on and move the focus).
        QKeyEvent tab(event->type(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), event->isAutoRepeat());
        keyPressEvent(&tab);
        event->accept();
        return;
    }
    if (!QPlainTextEdit::isReadOnly() && changesText(event, true, wantTabs()) && !m_link->edit()) {
        event->accept();
        return;
    }
    // A read-only memo keeps Return and, when it wants tabs, Tab as a writable one does: they type
    // nothing, and neither presses the window's default button nor moves the focus.
    if (QPlainTextEdit::isReadOnly()) {
        if ((wantTabs() && plainKey && event->key() == Qt::Key_Tab) || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool DBMemo::focusNextPrevChild(bool next) {
    // Qt's read-only text edit lets Tab move the focus even when tabs are wanted.
    return wantTabs() ? false : QPlainTextEdit::focusNextPrevChild(next);
}

void DBMemo::userEdited() {
    if (m_refreshing)
        return;
    if (!m_link->editing()) {
        // A change that came in some other way than a key (the context menu, a drop): start the
        // edit now and put the change back over the reloaded row.
        const QString changed = toPlainText();
        // setPlainText puts the cursor back at the start, so its place is kept for restoring.
        const int position = textCursor().position();
        if (!m_link->edit()) {
            refresh();
            return;
        }
        if (toPlainText() != changed) {
            m_refreshing = true;
            setPlainText(changed);
            m_refreshing = false;
            QTextCursor cursor = textCursor();
            cursor.setPosition(position);
            setTextCursor(cursor);
        }
    }
    m_modified = true;
}

void DBMemo::writeToField() {
    // The text stays pending when write returns false or throws.
    if (m_modified && m_link->write(fieldText()))
        m_modified = false;
}

DBMemo* DBMemo::onEnter(std::function<void()> handler) {
    m_onEnter = std::move(handler);
    return this;
}

DBMemo* DBMemo::onDblClick(std::function<void()> handler) {
    m_onDblClick = std::move(handler);
    return this;
}

void DBMemo::dblClick() {
    if (m_onDblClick)
        m_onDblClick();
}

void DBMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // The same focus moves that hand the text over on leaving count as entering.
    if (m_onEnter && FieldDataLink::handsOverOnFocusOut(event->reason()))
        guarded(m_onEnter);
}

void DBMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        guarded([this] { dblClick(); });
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    if (FieldDataLink::handsOverOnFocusOut(event->reason()))
        guarded([this] { writeToField(); });
    QPlainTextEdit::focusOutEvent(event);
}

} // namespace ui
