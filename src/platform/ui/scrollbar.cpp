#include "platform/ui/scrollbar.h"

namespace ui {

ScrollBar::ScrollBar(QWidget* parent, Qt::Orientation orientation) : QScrollBar(orientation, parent) {
    setRange(0, 100);
    // Right moves a horizontal bar towards its maximum; Down a vertical one.
    setInvertedControls(orientation == Qt::Vertical);
    // A control of the form's tab order: the arrow keys move it while it has the focus.
    setFocusPolicy(Qt::StrongFocus);
}

ScrollBar* ScrollBar::range(int min, int max) {
    setRange(min, max);
    return this;
}

ScrollBar* ScrollBar::steps(int smallChange, int largeChange) {
    setSingleStep(smallChange);
    setPageStep(largeChange);
    return this;
}

} // namespace ui
