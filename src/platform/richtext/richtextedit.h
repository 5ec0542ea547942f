#pragma once
// The text edit inside the rich-text editor: a QTextEdit that pastes nothing from an empty
// clipboard (see pasteguard.h) and on which Return always starts a new paragraph.

#include "platform/ui/pasteguard.h"

#include <QTextEdit>

namespace richtext {

class RichTextEdit : public ui::PasteGuarded<QTextEdit> {
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace richtext
