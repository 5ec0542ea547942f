/*
 * Swaps the box between its own bounds and bounds reaching its parent's edges, with the saved
 * height doubling as the zoom state.
 */
#include "controls/zoomdbmemo.h"

TZoomDBMemo::TZoomDBMemo(QWidget* parent) : ui::DBMemo(parent) {}

void TZoomDBMemo::dblClick() {
    if (FSavedHeight != 0) {
        // Each bound is a change of its own, in this order.
        move(x(), FSavedTop);
        move(FSavedLeft, y());
        resize(FSavedWidth, height());
        resize(width(), FSavedHeight);
        FSavedHeight = 0;
        return;
    }
    const QWidget* area = parentWidget();
    if (!area)
        return;
    FSavedHeight = height();
    FSavedWidth = width();
    FSavedTop = y();
    FSavedLeft = x();
    // At x 264 in a parent 706 wide, the new width is 442.
    resize(area->width() - x(), height());
    resize(width(), area->height() - y());
    raise();
}
