#pragma once
// The text edit inside the rich-text editor: a QTextEdit that pastes nothing from an empty
// clipboard (see pasteguard.h) and on which Return always starts a new paragraph. A key bound to a
// command of the editor (an action of its parent with that shortcut) goes to the command, not to
// the text control; Ctrl+E, which the text control takes as a cursor move, does nothing unless a
// command is bound to it. Copies keep each paragraph's format and every character's font; a paste
// keeps the format of each pasted paragraph that ends in the pasted text.

#include "platform/ui/pasteguard.h"

#include <QTextEdit>

namespace richtext {

class RichTextEdit : public ui::PasteGuarded<QTextEdit> {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool isCommandKey(const QKeyEvent& event) const;
};

} // namespace richtext
