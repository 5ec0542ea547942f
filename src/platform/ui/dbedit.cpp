#include "platform/ui/dbedit.h"

#include "platform/db/field.h"
#include "platform/ui/beep.h"
#include "platform/ui/editkeys.h"
#include "platform/ui/fielddatalink.h"
#include "platform/ui/guard.h"
#include "platform/ui/textlimit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace ui {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), FieldBinding(this) {
    m_link->setOnChange([this] { refresh(); });
    m_link->setOnUpdateData([this] { writeToField(); });
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userEdited);
    refresh();
}

DBEdit::DBEdit(db::DataSource* source, const QString& field, QWidget* parent) : DBEdit(parent) {
    setDataSource(source);
    setDataField(field);
}

void DBEdit::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    refresh();
}

void DBEdit::setMaxLength(int characters) {
    m_maxLength = characters;
    refresh();
}

void DBEdit::refresh() {
    const db::Field* f = m_link->field();
    QLineEdit::setReadOnly(m_readOnly || !m_link->canModify());
    applyTextLimit(this, m_link->maxLength(m_maxLength));
    const QString shown = f ? f->editText() : QString();
    if (text() != shown) {
        setText(shown);
        // QLineEdit leaves the cursor at the end, which scrolls a narrow box to the end of its text.
        if (!hasFocus())
            setCursorPosition(0);
    }
    m_modified = false;
}

// Checks single characters, not the number as a whole: a SmallInt field takes "-12" but refuses
// the "e" of "1e5", which a Float field accepts.
bool DBEdit::acceptsCharacters(const QString& typed) const {
    const db::Field* f = m_link->field();
    if (!f)
        return true;
    const db::FieldType type = f->dataType();
    if (type != db::FieldType::SmallInt && type != db::FieldType::Float && type != db::FieldType::Currency)
        return true;
    const QString separator = QLocale().decimalPoint();
    for (QChar c : typed) {
        // Backspace and Ctrl combinations arrive as control characters and must not be refused.
        if (!c.isPrint())
            continue;
        if (c.isDigit() || c == u'+' || c == u'-')
            continue;
        // A whole number has no exponent and no fraction.
        if (type != db::FieldType::SmallInt && (c == u'e' || c == u'E' || separator.contains(c)))
            continue;
        return false;
    }
    return true;
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    if (!QLineEdit::isReadOnly() && changesText(event, false, false)) {
        if (!acceptsCharacters(event->text())) {
            beep();
            event->accept();
            return;
        }
        // The edit has to start before the key is applied, because starting it reloads the row. If
        // it fails, the key is swallowed.
        if (!m_link->edit()) {
            event->accept();
            return;
        }
        // A copy of the event carries the capital; its accepted state goes back to the original,
        // which the sender looks at.
        if (m_upperCase && event->text() != event->text().toUpper()) {
            QKeyEvent upper(event->type(), event->key(), event->modifiers(), event->text().toUpper(),
                            event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&upper);
            event->setAccepted(upper.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Every change by the user, whatever its way in (keys, the context menu, dropping text).
void DBEdit::userEdited() {
    QString typed = text();
    int cursor = cursorPosition();
    if (!m_link->editing()) {
        // Starting the edit reloads the row; the user's change is put back afterwards.
        if (!m_link->edit()) {
            refresh();
            return;
        }
    }
    if (m_upperCase)
        typed = typed.toUpper();
    if (text() != typed) {
        // setText() does not emit textEdited, so this does not lead back into userEdited().
        setText(typed);
        setCursorPosition(cursor);
    }
    m_modified = true;
}

// The mark stays set when write() returns false, so the text remains pending for the next attempt.
void DBEdit::writeToField() {
    if (m_modified && m_link->write(text()))
        m_modified = false;
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    const bool handOver = FieldDataLink::handsOverOnFocusOut(event->reason());
    if (handOver)
        guarded([this] { writeToField(); });
    QLineEdit::focusOutEvent(event);
    // A box left for another control shows the start of its text again.
    if (handOver)
        setCursorPosition(0);
}

} // namespace ui
