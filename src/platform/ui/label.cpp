/*
 * Keeps a label's size in step with its text: caption, auto size and font changes end in fit,
 * which acts only with auto size on and word wrap off.
 */
#include "platform/ui/label.h"

#include <QEvent>

namespace ui {

Label::Label(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

Label* Label::caption(const QString& text) {
    setCaption(text);
    return this;
}

void Label::setCaption(const QString& text) {
    setText(text);
    fit();
}

Label* Label::alignText(Qt::Alignment alignment) {
    // AlignRight becomes AlignRight | AlignTop, while AlignRight | AlignVCenter is kept unchanged.
    setAlignment(alignment | (alignment & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignTop));
    return this;
}

Label* Label::autoSize(bool on) {
    m_autoSize = on;
    fit();
    return this;
}

Label* Label::wrap(bool on) {
    setWordWrap(on);
    return this;
}

void Label::fit() {
    if (m_autoSize && !wordWrap())
        resize(sizeHint());
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

} // namespace ui
