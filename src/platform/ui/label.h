#pragma once
// A static text. With auto size on (the default) it takes the size of its text whenever the text
// or the font changes; with a size given by the layout it keeps that size and clips.

#include "platform/ui/control.h"

#include <QLabel>

namespace ui {

class Label : public QLabel, public Control<Label> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    Label* caption(const QString& text);
    // Alignment of the text within the label; without a vertical part the text stands at the top.
    Label* alignText(Qt::Alignment alignment);
    Label* autoSize(bool on);
    Label* wrap(bool on);

    bool isAutoSize() const { return m_autoSize; }
    // Runtime text change; resizes when auto size is on.
    void setCaption(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit();
    bool m_autoSize = true;
};

} // namespace ui
