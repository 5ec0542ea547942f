#include "platform/richtext/richtextedit.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace richtext {

RichTextEdit::RichTextEdit(QWidget* parent) : ui::PasteGuarded<QTextEdit>(parent) {}

void RichTextEdit::keyPressEvent(QKeyEvent* event) {
    // Qt's text control takes Return in an empty paragraph that has a block format of its own (every
    // paragraph here has one: its alignment and indents) as a request to reset that format, and
    // inserts nothing. Here it starts a new paragraph that takes the format over, as everywhere else.
    QTextCursor cursor = textCursor();
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator) && !cursor.hasSelection() &&
        cursor.block().length() == 1) {
        cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    ui::PasteGuarded<QTextEdit>::keyPressEvent(event);
}

} // namespace richtext
