/*
 * Wraps Qt's caption and tick setters so that layout calls can be chained.
 */
#include "platform/ui/checkbox.h"

namespace ui {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

CheckBox* CheckBox::caption(const QString& text) {
    setText(text);
    return this;
}
CheckBox* CheckBox::checked(bool on) {
    setChecked(on);
    return this;
}

} // namespace ui
