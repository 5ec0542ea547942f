#pragma once
// ScrollBox: an area whose controls are placed on its content() and which scrolls when they reach
// beyond what it shows. Without a border; the content is at least the size shown.

#include "platform/ui/control.h"

#include <QScrollArea>

namespace ui {

class ScrollBox : public QScrollArea, public Control<ScrollBox> {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // The parent of the box's controls.
    QWidget* content() const { return m_content; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContent();

    QWidget* m_content;
};

} // namespace ui
