/*
 * Decides whether a key press would alter text, trying the platform's editing shortcuts first,
 * then the key code, then the characters the key carries.
 */
#include "platform/ui/editkeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace ui {

bool changesText(const QKeyEvent* event, bool multiLine, bool tabs) {
    static const QKeySequence::StandardKey editing[] = {
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
    };
    for (QKeySequence::StandardKey key : editing) {
        if (event->matches(key))
            return true;
    }
    switch (event->key()) {
    // Takes both keys with whatever modifiers are held, where the shortcuts above match fixed
    // combinations.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return multiLine;
    case Qt::Key_Tab:
        return tabs && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    default:
        break;
    }
    const QString text = event->text();
    // Arrow keys carry no text, and Ctrl with a letter usually gives a control character, which
    // isPrint rejects.
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace ui
