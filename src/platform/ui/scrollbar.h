#pragma once
// A scroll bar; its position always lies within its range (a value outside goes to the nearer end).
// It takes the focus by Tab and by a click; the arrow keys then move it by its small step.

#include "platform/ui/control.h"

#include <QScrollBar>

namespace ui {

class ScrollBar : public QScrollBar, public Control<ScrollBar> {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    ScrollBar* range(int min, int max);
    ScrollBar* steps(int smallChange, int largeChange);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }
};

} // namespace ui
