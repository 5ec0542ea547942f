/*
 * Draws a sunken box frame that lets mouse events through to what lies beneath.
 */
#include "platform/ui/bevel.h"

namespace ui {

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace ui
