#pragma once
// TZoomDBMemo: a data-aware memo that a double click enlarges over its parent and the next double
// click puts back. Zooming keeps Left and Top and stretches the box to the parent's right and
// bottom edges, in front of the parent's other controls; restoring sets Top, Left, Width and
// Height back in that order and leaves the stacking as it is. The zoomed size is worked out once,
// when zooming. The double click raises no double-click event.

#include "platform/ui/dbmemo.h"

class TZoomDBMemo : public ui::DBMemo {
    Q_OBJECT
public:
    explicit TZoomDBMemo(QWidget* parent = nullptr);

    bool zoomed() const { return FSavedHeight != 0; }

protected:
    // Toggles between the box's own bounds and the zoomed bounds.
    void dblClick() override;

private:
    int FSavedHeight = 0; // the Height before zooming; not 0 exactly while zoomed
    int FSavedWidth = 0;
    int FSavedTop = 0;
    int FSavedLeft = 0;
};
